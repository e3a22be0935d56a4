// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/Headline.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace larkwell::ui {

class ElidedLabel;

// The large figures above the charts for the selected person: the time not smoked, the money
// saved, the cigarettes not smoked, the time of life regained and the next milestone with the
// time left to it. Follows the desktop's palette; every text is plain text.
class HeadlinePanel : public QWidget {
    Q_OBJECT
  public:
    explicit HeadlinePanel(QWidget *parent = nullptr);

    // Shows the texts; a label whose text did not change is not touched, so a second that
    // changes only the time repaints only the time.
    void showTexts(const std::string &name, const HeadlineTexts &texts);
    // The headline as one sentence: the person and the time not smoked, as shown now. (Each
    // figure is read with its caption, as it is shown when it is read.)
    [[nodiscard]] QString spokenHeadline() const;
    // Smaller type, and two figures a row with their captions beside them, where the window is
    // low or narrow (a small or strongly scaled screen), so the charts keep most of its height.
    void setCompact(bool compact);
    [[nodiscard]] bool isCompact() const noexcept { return compact_; }

  private:
    struct Figure {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
    };
    Figure addFigure(const char *name, const QString &caption);
    void arrange();

    ElidedLabel *leadCaption = nullptr; // "Anna has not smoked for:", as much of it as fits
    QLabel *leadValue = nullptr;        // the time not smoked, in the largest type
    Figure money;
    Figure cigarettes;
    Figure life;
    Figure next;
    QLabel *nextDue = nullptr; // when the next milestone comes and the time left to it
    QLabel *problem = nullptr; // the figures cannot be calculated
    QGridLayout *grid_ = nullptr;
    bool compact_ = false;
};

} // namespace larkwell::ui
