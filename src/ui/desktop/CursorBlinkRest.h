// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace larkwell::ui {

// The text cursor stops blinking after a while without input and stays shown; the next key or
// click makes it blink again. A blinking cursor in a window left open all day would otherwise
// wake the machine twice a second for nothing, as desktops that rest the cursor know.
class CursorBlinkRest : public QObject {
    Q_OBJECT
  public:
    static constexpr int defaultRestAfterMs = 10'000;

    // Watches the application's input; install once, for the life of the application.
    explicit CursorBlinkRest(int restAfterMs = defaultRestAfterMs, QObject *parent = nullptr);
    ~CursorBlinkRest() override;

    [[nodiscard]] bool resting() const { return resting_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void rest();
    void wake();

    QTimer idle_;
    int flashTime_ = 0; // the desktop's flash time, given back on input
    bool resting_ = false;
};

} // namespace larkwell::ui
