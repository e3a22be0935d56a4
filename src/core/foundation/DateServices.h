// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the stored texts and dates or numbers, calendar arithmetic and the number
// and date formats of the program, one header for each subject; this one brings them all. All
// texts are Windows-1252 strings (one byte a character). Every function that cannot do its
// work throws CalcError.
#include "core/foundation/Arithmetic.h"
#include "core/foundation/BasicColors.h"
#include "core/foundation/Blanks.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DateTime.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/NumberReading.h"
