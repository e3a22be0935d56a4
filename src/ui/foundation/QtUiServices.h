// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;
class QPrinter;

namespace larkwell::ui {

// The desktop services with real dialogs, the system clipboard and the default printer.
class QtUiServices final : public UiServices {
  public:
    QtUiServices();
    ~QtUiServices() override;

    // The window that owns the dialogs (the active window of the program when none is set).
    void setDialogParent(QWidget *parent);
    // Prints into a PDF file instead of the default printer (tests have no printer).
    void setPdfOutput(const QString &path);

    Answer messageBox(std::string_view text, MessageKind kind, const Title &title) override;
    std::string inputBox(std::string_view prompt, const Title &title,
                         std::string_view defaultText) override;
    void setClipboardText(std::string_view text) override;
    void clearClipboard() override;
    void printLine(std::string_view text) override;
    void endDocument() override;
    void openFile(const std::string &path) override;
    void startProgram(const std::string &program, const std::string &argument) override;
    std::string saveFileName(std::string_view prompt, std::string_view suggestedName) override;

  private:
    [[nodiscard]] QWidget *dialogParent() const;
    // Throws CalcError when neither a PDF file nor a default printer is there.
    void requirePrinter() const;

    QPointer<QWidget> dialogParent_;
    QString pdfOutput_;
    struct PrintJob;
    std::unique_ptr<PrintJob> printJob_;
};

// The caption of a dialog: no title is the application title, an empty one an empty bar.
QString dialogTitle(const Title &title);

} // namespace larkwell::ui
