// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace larkwell::ui {

// A multi-line editor for a text that goes into a data file whose readers take lines of at most
// `lineLimit` characters. A paste or a drop that would make a line longer is refused as it comes,
// with a note under the box, instead of being laid out for a minute and refused only at Save.
// Text with a word far wider than the box (a pasted block of encoded data) is wrapped anywhere
// while it is there: wrapping such a word at word boundaries takes time that grows with the square
// of its length.
class LineLimitedEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit LineLimitedEdit(qsizetype lineLimit, QWidget *parent = nullptr);

    // The longest line that `insert` would make in place of the selection, in characters.
    [[nodiscard]] qsizetype longestLineWith(const QString &insert) const;

    // Sentence of the note shown when an insertion is refused.
    [[nodiscard]] static QString refusedText(qsizetype lineLimit);

  protected:
    void insertFromMimeData(const QMimeData *source) override;

  private:
    void followLongWords(const QString &inserted);

    qsizetype limit_;
};

// Whether `text` holds a run of characters without a blank or a line break that is longer than
// `length`.
[[nodiscard]] bool hasWordLongerThan(QStringView text, qsizetype length);

} // namespace larkwell::ui
