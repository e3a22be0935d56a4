// SPDX-License-Identifier: GPL-3.0-or-later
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
    std::string shownText_;  // what subjectText shows
    std::string shownCount_; // what deathCountLabel shows

    QLabel *deathCountLabel = nullptr;      // Label11: the death count
    QLabel *deathCountCaption = nullptr;    // Label10: what the count counts
    LinkLabel *additivesLink = nullptr;     // Label1: subject 1: the disclosed additives
    LinkLabel *benefitsLink = nullptr;      // Label3: subject 2: benefits of quitting
    LinkLabel *lowTarLink = nullptr;        // Label4: subject 3: low-tar cigarettes
    LinkLabel *famousSmokersLink = nullptr; // Label5: subject 4: famous smokers and chewers
    LinkLabel *mortalityLink = nullptr;     // Label9: subject 5: mortality figures
    QPlainTextEdit *subjectText = nullptr;  // Text1: the subject being read, read only
    QLabel *versionNoteLabel = nullptr;     // Label6: where newer versions are to be had
    LinkLabel *homePageLink = nullptr;      // Label8: the home-page address: copies it
    LinkLabel *copyTextLink = nullptr;      // Label7: copies the text of the box
    LinkLabel *returnLink = nullptr;        // Label2: "Return": closes the window
    SecondTimer *countTimer = nullptr;      // Timer1: refreshes the count at each whole second
};

} // namespace larkwell::ui
