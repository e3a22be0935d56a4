// SPDX-License-Identifier: GPL-3.0-or-later
// Every window suite loads the English forms of the counted texts, as the program does at start,
// so that English reads "3 minutes" in the tests too.
#include "ui/foundation/Translation.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void loadEnglishPlurals() {
    if (!larkwell::ui::loadEnglishPluralForms({QStringLiteral(LARKWELL_ENGLISH_PLURALS_DIR)}))
        std::fprintf(stderr, "no larkwell_en.qm in %s\n", LARKWELL_ENGLISH_PLURALS_DIR);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadEnglishPlurals)
