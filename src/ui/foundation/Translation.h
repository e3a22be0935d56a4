// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace larkwell::ui {

// Where the program's translations are: beside the built program as in an installation, and in
// the installed place of the system.
[[nodiscard]] QStringList translationFolders();

// Shows the windows in `language` ("de"; English needs nothing): loads the program's texts
// from the first of `folders` that holds them and the toolkit's own (its dialogs' buttons), and
// lets the core's texts follow. Returns what could not be loaded, one line each (English then
// stays), empty when all was found.
QStringList showInLanguage(const QString &language, const QStringList &folders);

// Loads the English forms of the windows' counted texts ("%n minute(s)": "1 minute",
// "3 minutes") from the first of `folders` that holds them, once; false when none does.
// showInLanguage() does this for every language.
bool loadEnglishPluralForms(const QStringList &folders);

// Installs a translator of the program's own texts (the tests' marking one) and lets the
// core's texts go through it; removeProgramTranslator() takes it away again.
void installProgramTranslator(QTranslator *translator);
void removeProgramTranslator(QTranslator *translator);

// A numerus text of a window: the language's form for `n`, or `english` where the language has
// none (English itself says "1 Day" and "2 Days" without the "%n Day(s)" source form).
[[nodiscard]] QString countText(const char *context, const char *source, int n,
                                const QString &english);

} // namespace larkwell::ui
