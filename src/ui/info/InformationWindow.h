#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include "ui/foundation/SecondaryWindow.h"

#include <string>

class QLabel;
class QPlainTextEdit;

namespace larkwell::ui {

class LinkLabel;
class SecondTimer;

// The information window: a running count of the smoking deaths since the program started,
// the five information texts, copying them (or the home-page address) to the clipboard.
//
// Built afresh at each opening: the main window creates it with Qt::WA_DeleteOnClose. It
// closes itself when another window of the program becomes active.
class InformationWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    InformationWindow(const AppState &state, UiServices &ui, const Clock &clock,
                      std::string homePage = LARKWELL_HOME_PAGE, QWidget *parent = nullptr);
    ~InformationWindow() override;

    // Shows subject 1..5 of the information file in the box.
    void showSubject(int subject);
    // The text the box shows, as the core's Windows-1252 text.
    [[nodiscard]] const std::string &shownText() const noexcept { return shownText_; }

  private:
    void buildControls();
    void updateCount();
    void onCopyText();
    void onCopyAddress();

    const AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    std::string homePage_;
    std::string shownText_;  // what Text1 shows
    std::string shownCount_; // what Label11 shows

    QLabel *Label11 = nullptr;       // the death count
    QLabel *Label10 = nullptr;       // what the count counts
    LinkLabel *Label1 = nullptr;     // subject 1: the disclosed additives
    LinkLabel *Label3 = nullptr;     // subject 2: benefits of quitting
    LinkLabel *Label4 = nullptr;     // subject 3: low-tar cigarettes
    LinkLabel *Label5 = nullptr;     // subject 4: famous smokers and chewers
    LinkLabel *Label9 = nullptr;     // subject 5: mortality figures
    QPlainTextEdit *Text1 = nullptr; // the subject being read, read only
    QLabel *Label6 = nullptr;        // where newer versions are to be had
    LinkLabel *Label8 = nullptr;     // the home-page address: copies it
    LinkLabel *Label7 = nullptr;     // copies the text of the box
    LinkLabel *Label2 = nullptr;     // "Return": closes the window
    SecondTimer *Timer1 = nullptr;   // refreshes the count at each whole second
};

} // namespace larkwell::ui
