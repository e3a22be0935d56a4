// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin that prints the reports: the print dialog, and the lines drawn page after page.

#include "ui/services/print/ReportPrinterPlugin.h"

#include "ui/foundation/WaitCursor.h"

#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace larkwell::ui {

namespace {

PrintOutcome printLines(QPrinter &printer, const std::vector<QString> &lines) {
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::PrinterUnusable;
    // Sized in points: the printer's pixels are far smaller than a screen's.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10.0);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = metrics.ascent();
    for (const QString &line : lines) {
        if (y > pageHeight) {
            if (!printer.newPage())
                return PrintOutcome::NewPageRefused;
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::NotPrinted;
}

} // namespace

PrintOutcome ReportPrinterPlugin::print(const PrintRequest &request) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.documentName);
    // Most desktops have no printer: the dialog then proposes a PDF file, so that the report
    // can be kept all the same.
    if (!request.pdfOutput.isEmpty() || QPrinterInfo::defaultPrinter().isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request.pdfOutput.isEmpty() ? request.proposedPdfFile
                                                              : request.pdfOutput);
    }
    {
        const NormalPointer pointer;
        QPrintDialog dialog(&printer, request.dialogParent);
        dialog.setObjectName(QStringLiteral("printDialog"));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return PrintOutcome::Cancelled;
    }
    return printLines(printer, request.lines);
}

} // namespace larkwell::ui
