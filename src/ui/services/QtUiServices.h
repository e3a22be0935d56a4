// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace larkwell::ui {

class ReportPrinter;

// What a print says when the part of the program that prints cannot be loaded.
inline constexpr const char *printingMissingText =
    "The report cannot be printed: a part of the program is missing or damaged. Installing the "
    "program again puts it back.";

// The desktop services with real dialogs, the system clipboard, the print dialog and the
// desktop's default applications.
class QtUiServices final : public UiServices {
  public:
    QtUiServices();
    ~QtUiServices() override;
    QtUiServices(const QtUiServices &) = delete;
    QtUiServices &operator=(const QtUiServices &) = delete;

    // The window that owns the dialogs. When none is set, a dialog opens over the window of the
    // program that the user last had in front (also between two dialogs, when the first has
    // closed and the window system has not yet given that window back its activation).
    void setDialogParent(QWidget *parent);
    // The file that the print dialog proposes, with printing to a file chosen. Without it the
    // dialog chooses the default printer, or a PDF file in the documents folder when there is no
    // printer.
    void setPdfOutput(const QString &path);
    // The program that opens a file with the desktop's default application (xdg-open); tests
    // put a stand-in here.
    void setOpener(const QString &program);
    // Where the printing plugin is looked for, in order (by default beside the program, then
    // where an installation keeps its plugins). Printing loads it the first time.
    void setPluginSearchPath(QStringList directories);

    Answer messageBox(std::string_view text, MessageKind kind, const Title &title) override;
    std::string inputBox(std::string_view prompt, const Title &title,
                         std::string_view defaultText) override;
    void setClipboardText(std::string_view text) override;
    void clearClipboard() override;
    void printLine(std::string_view text) override;
    bool endDocument() override;
    void openFile(const std::string &path) override;
    void startProgram(const std::string &program, const std::string &argument) override;
    void restartProgram() override;
    std::string saveFileName(std::string_view prompt, std::string_view suggestedName) override;
    std::string openFileName(std::string_view prompt) override;

    // The window a dialog opens over now.
    [[nodiscard]] QWidget *dialogParent() const;

  private:
    void onFocusWindowChanged();
    ReportPrinter *loadReportPrinter();

    QMetaObject::Connection focusTracking_;
    QPointer<QWidget> dialogParent_;
    QPointer<QWidget> lastProgramWindow_; // the program's window the user last had in front
    QString pdfOutput_;
    QString opener_ = QStringLiteral("xdg-open");
    QStringList pluginPath_;
    bool printerIsOtherBuild_ = false;       // the printing plugin found is of another build
    ReportPrinter *reportPrinter_ = nullptr; // the plugin's, once loaded: it is never unloaded
    struct PrintJob;
    std::unique_ptr<PrintJob> printJob_;
};

// The caption of a dialog: no title is the application title, an empty one an empty bar.
QString dialogTitle(const Title &title);

} // namespace larkwell::ui
