// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

class QLineEdit;
class QPlainTextEdit;

namespace larkwell::ui {

// For line edits and editable combo boxes whose text ends up in a data file: characters the
// code page cannot hold are dropped as they are typed or pasted, the rest of the input stays, and
// a note under the field names what was left out.
class Cp1252Validator : public QValidator {
    Q_OBJECT
  public:
    explicit Cp1252Validator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Installs a Cp1252Validator owned by the line edit.
void refuseNonCp1252(QLineEdit *edit);
// The same for a multi-line editor: every insertion (typing, a paste, a drop) is cleaned of the
// characters the code page cannot hold in one pass over what was inserted, however long, and the
// note names them.
void refuseNonCp1252(QPlainTextEdit *editor);

} // namespace larkwell::ui
