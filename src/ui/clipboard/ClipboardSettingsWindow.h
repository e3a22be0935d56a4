#pragma once

#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/SecondaryWindow.h"

#include <array>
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
    void load(const MainWindowLink &main);
    void setTemplate(const std::string &text);
    void onTemplateChanged();
    void onVariableLinkClicked(TemplateVariable variable, const char *includedMessage);
    void onSave();
    void onDefault(const char *templateText);
    void onHelp();

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;

    QLabel *Label10 = nullptr;    // "Click any of the below to add them to the clipboard settings."
    LinkLabel *Label3 = nullptr;  // inserts <time not smoked>
    LinkLabel *Label4 = nullptr;  // inserts <cigarettes not smoked>
    LinkLabel *Label6 = nullptr;  // inserts <money saved>
    LinkLabel *Label1 = nullptr;  // inserts <quit date and time>
    LinkLabel *Label5 = nullptr;  // inserts <current date and time>
    LinkLabel *Label9 = nullptr;  // inserts <start date and time>
    LinkLabel *Label11 = nullptr; // inserts <time/life saved per minute>
    LinkLabel *Label8 = nullptr;  // inserts <time/life saved>
    QLabel *Label7 = nullptr;     // names the editor: "Enter text for <name>'s clipboard here..."
    QPlainTextEdit *Text1 = nullptr; // the template as typed
    QLabel *Label2 = nullptr;        // names the preview: "<name>'s clipboard now looks like..."
    QPlainTextEdit *Text2 = nullptr; // the template filled in, read-only, light orange
    QPushButton *Command1 = nullptr; // "Save": write the template file and close
    QPushButton *Command2 = nullptr; // "Cancel / Exit": close without saving
    QPushButton *Command4 = nullptr; // "Clear": empty the editor
    QPushButton *Command3 = nullptr; // "Default Settings #1"
    QPushButton *Command6 = nullptr; // "Default Settings #2"
    QPushButton *Command5 = nullptr; // "Help"
};

} // namespace larkwell::ui
