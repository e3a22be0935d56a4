// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipboard/ClipboardTemplate.h"
#include "core/data/FileVersion.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/SecondaryWindow.h"

#include <array>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace larkwell::ui {

class LinkLabel;

// The clipboard settings window, where the selected person's clipboard template is written.
// The upper box holds the template with its variables; the lower, orange box shows it filled
// in with the person's figures, and that text is on the clipboard after every change. Save
// writes the template file of the selected row; closing in any other way discards the edit.
//
// Built afresh from the shared state each time it opens: the main window creates it with
// Qt::WA_DeleteOnClose and calls show(). It closes when another window of the program becomes
// active.
class ClipboardSettingsWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    ClipboardSettingsWindow(AppState &state, UiServices &ui, const Clock &clock,
                            const MainWindowLink &main, QWidget *parent = nullptr);
    ~ClipboardSettingsWindow() override;

    // The editor's template and the preview, as the core's Windows-1252 texts with CR LF.
    [[nodiscard]] std::string templateText() const;
    [[nodiscard]] std::string previewText() const;

  private:
    void buildControls();
    void buildLinks();   // the instruction and the links that add a variable
    void buildBoxes();   // the editor and the preview under their captions
    void buildButtons(); // the buttons below them
    void orderTabs();
    void load(const MainWindowLink &main);
    void setTemplate(const std::string &text);
    void onTemplateChanged();
    void onVariableLinkClicked(TemplateVariable variable, const char *includedMessage);
    void onSave();
    void onDefault(const char *templateText);
    void onHelp();

    // A closing other than Save or Cancel / Exit keeps an edited template for the next opening.
    void closeEvent(QCloseEvent *event) override;

    AppState &state_;
    int row_;                                 // the row the window opened for
    std::string loadedTemplate_;              // the template as the file (or the default) gave it
    std::optional<FileVersion> templateRead_; // the template file as the window found it
    bool keepEdit_ = true;                    // false once saved or cancelled: nothing to keep
    UiServices &ui_;
    const Clock &clock_;

    QLabel *instructionLabel =
        nullptr; // Label10: "Click any of the below to add them to the clipboard settings."
    LinkLabel *timeNotSmokedLink = nullptr;     // Label3: inserts <time not smoked>
    LinkLabel *cigarettesLink = nullptr;        // Label4: inserts <cigarettes not smoked>
    LinkLabel *moneyLink = nullptr;             // Label6: inserts <money saved>
    LinkLabel *quitDateLink = nullptr;          // Label1: inserts <quit date and time>
    LinkLabel *currentDateLink = nullptr;       // Label5: inserts <current date and time>
    LinkLabel *startDateLink = nullptr;         // Label9: inserts <start date and time>
    LinkLabel *timeLifePerMinuteLink = nullptr; // Label11: inserts <time/life saved per minute>
    LinkLabel *timeLifeLink = nullptr;          // Label8: inserts <time/life saved>
    QLabel *editorCaption =
        nullptr; // Label7: names the editor: "Enter text for <name>'s clipboard here..."
    QPlainTextEdit *templateEditor = nullptr; // Text1: the template as typed
    QLabel *previewCaption =
        nullptr; // Label2: names the preview: "<name>'s clipboard now looks like..."
    QPlainTextEdit *previewBox = nullptr; // Text2: the template filled in, read-only, light orange
    QPushButton *saveButton = nullptr;    // Command1: "Save": write the template file and close
    QPushButton *cancelButton = nullptr;  // Command2: "Cancel / Exit": close without saving
    QPushButton *clearButton = nullptr;   // Command4: "Clear": empty the editor
    QPushButton *firstDefaultButton = nullptr;  // Command3: "Default Settings #1"
    QPushButton *secondDefaultButton = nullptr; // Command6: "Default Settings #2"
    QPushButton *helpButton = nullptr;          // Command5: "Help"
};

} // namespace larkwell::ui
