// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

#include <vector>

class QWidget;

namespace larkwell::ui {

// One report to print: its lines, and where the print dialog opens and what it proposes.
struct PrintRequest {
    std::vector<QString> lines;
    QString documentName;
    // The file the dialog proposes with printing to a file chosen; empty: the default printer,
    // or `proposedPdfFile` when there is no printer.
    QString pdfOutput;
    QString proposedPdfFile;
    QWidget *dialogParent = nullptr;
};

enum class PrintOutcome {
    Printed,
    Cancelled,       // the user closed the dialog: nothing printed
    PrinterUnusable, // the chosen printer could not be opened
    NewPageRefused,
    NotPrinted, // the printer did not take the document at its end
};

// Printing lives in a plugin of its own, so that the print support library (and the network
// and printing-system libraries it brings) is loaded only when the user first prints. The
// plugin's root object implements this.
class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    // Shows the print dialog and prints the lines in a fixed-width font, page after page.
    virtual PrintOutcome print(const PrintRequest &request) = 0;
};

} // namespace larkwell::ui

// The interface and its version: a change of the interface above changes the number, and the
// program loads no plugin of another number (nor of another build, ui/services/ProgramPlugin.h).
#define LarkwellReportPrinter_iid "org.example.larkwell.ReportPrinter/2"
Q_DECLARE_INTERFACE(larkwell::ui::ReportPrinter, LarkwellReportPrinter_iid)
