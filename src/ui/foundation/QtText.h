// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

#include <string>
#include <string_view>

class QLineEdit;
class QTextDocument;

namespace larkwell::ui {

// The core keeps Windows-1252 texts; the toolkit shows QString.
QString toQt(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become "?" (text fields refuse them as they are
// typed, so this only matters for texts that did not come from the user).
std::string fromQt(const QString &text);
// Message texts break lines at character 13 and CR LF.
QString messageText(std::string_view cp1252);
// Whether every character of the text can be stored in a Windows-1252 file.
bool fitsCp1252(const QString &text);
// The text without the characters that Windows-1252 cannot hold.
QString keepCp1252(const QString &text);

// For line edits and editable combo boxes whose text ends up in a data file: characters the
// code page cannot hold are dropped as they are typed or pasted, the rest of the input stays.
class Cp1252Validator : public QValidator {
    Q_OBJECT
  public:
    explicit Cp1252Validator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Installs a Cp1252Validator owned by the line edit.
void refuseNonCp1252(QLineEdit *edit);
// The same for multi-line editors (QPlainTextEdit::document(), QTextEdit::document()): every
// insertion is cleaned of the characters the code page cannot hold.
void refuseNonCp1252(QTextDocument *document);

} // namespace larkwell::ui
