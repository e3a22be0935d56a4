#pragma once

// Conversions between the stored texts and dates or numbers, calendar arithmetic and the number
// and date formats of the program, one header for each subject; this one brings them all. All
// texts are Windows-1252 strings (one byte a character). Every function that cannot do its
// work throws CalcError.
#include "foundation/Arithmetic.h"
#include "foundation/BasicColors.h"
#include "foundation/Blanks.h"
#include "foundation/Calendar.h"
#include "foundation/DateText.h"
#include "foundation/DateTime.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberReading.h"
