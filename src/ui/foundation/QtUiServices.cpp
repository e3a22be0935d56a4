// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/QtUiServices.h"

#include "core/foundation/CalcError.h"
#include "ui/foundation/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace larkwell::ui {

// Carries out the core's requests for dialogs, clipboard, printing and files with Qt, turning its
// Windows-1252 texts into QString on the way. Dialogs block until they are answered and share one
// choice of parent and pointer. Printing has two phases: printLine only gathers lines in this job,
// and endDocument lays them out in pages and sends them off. Both need a PDF path or a default
// printer, so a PDF path has to be set before the first line. Printing, opening and starting
// report failure by throwing CalcError.
struct QtUiServices::PrintJob {
    std::vector<QString> lines;
};

QtUiServices::QtUiServices() = default;
QtUiServices::~QtUiServices() = default;

void QtUiServices::setDialogParent(QWidget *parent) {
    dialogParent_ = parent;
}

void QtUiServices::setPdfOutput(const QString &path) {
    pdfOutput_ = path;
}

QWidget *QtUiServices::dialogParent() const {
    // The QPointer turns null when the window is destroyed, so a stale parent is never handed out.
    // The active window may be null too; the dialog then has no parent.
    if (!dialogParent_.isNull()) {
        return dialogParent_.data();
    }
    return QApplication::activeWindow();
}

namespace {

// A dialog shows the normal pointer, also while the work that opened it shows the wait pointer.
class NormalPointer {
  public:
    // Override pointers form a stack: the arrow is pushed over the wait pointer and popped again
    // by the destructor. The flag keeps the two balanced, so nothing is popped when nothing was
    // pushed.
    NormalPointer() : waiting_(QGuiApplication::overrideCursor() != nullptr) {
        if (waiting_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~NormalPointer() {
        if (waiting_)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would pop the stack a second time and take away the wait pointer of the work still
    // running.
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;

  private:
    bool waiting_;
};

} // namespace

QString dialogTitle(const Title &title) {
    if (!title.has_value()) {
        return QString::fromLatin1(applicationTitle);
    }
    return toQt(*title);
}

Answer QtUiServices::messageBox(std::string_view text, MessageKind kind, const Title &title) {
    // Declared before the box, so it is destroyed after it, on every return path.
    const NormalPointer pointer;
    QMessageBox box(dialogParent());
    box.setWindowTitle(dialogTitle(title));
    box.setText(messageText(text));
    // By default Qt guesses the format, and a text such as "<b>x</b>" would lose its tags; as
    // plain text it shows as written.
    box.setTextFormat(Qt::PlainText);
    switch (kind.icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (kind.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(kind.defaultNo ? QMessageBox::No : QMessageBox::Yes);
        // Esc and the close box answer No, even when Yes is the default button.
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Only an OK-only box can end without one of the other buttons (its close box).
        return Answer::Ok;
    }
}

std::string QtUiServices::inputBox(std::string_view prompt, const Title &title,
                                   std::string_view defaultText) {
    const NormalPointer pointer;
    QInputDialog dialog(dialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(dialogTitle(title));
    dialog.setLabelText(messageText(prompt));
    dialog.setTextValue(toQt(defaultText));
    // What is typed here is stored in a Windows-1252 file.
    if (auto *edit = dialog.findChild<QLineEdit *>()) {
        refuseNonCp1252(edit);
    }
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling gives the same empty string as accepting an empty field, so the caller cannot
        // tell the two apart.
        return {};
    }
    return fromQt(dialog.textValue());
}

void QtUiServices::setClipboardText(std::string_view text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQt(text));
}

void QtUiServices::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void QtUiServices::requirePrinter() const {
    // With a PDF path set the printers are not asked at all. Otherwise the default printer is
    // looked up anew on each call, so one removed between printLine and endDocument is noticed.
    if (pdfOutput_.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        throw CalcError("no default printer");
    }
}

void QtUiServices::printLine(std::string_view text) {
    requirePrinter();
    // The first line after a finished document opens a new job.
    if (!printJob_) {
        printJob_ = std::make_unique<PrintJob>();
    }
    // A text of several lines (CR LF, CR or LF between them) prints as those lines.
    const QStringList lines = messageText(text).split(QChar(u'\n'));
    // Empty parts are kept: an empty text adds one blank line, and "a\r\n" adds "a" and a blank
    // line.
    printJob_->lines.insert(printJob_->lines.end(), lines.begin(), lines.end());
}

void QtUiServices::endDocument() {
    // Taking the job out first empties the member, so if anything below throws, these lines are
    // dropped and do not turn up in the next document.
    std::unique_ptr<PrintJob> job = std::move(printJob_);
    requirePrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (pdfOutput_.isEmpty()) {
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfOutput_);
    }
    printer.setDocName(QString::fromLatin1(applicationTitle));
    // Declared after the printer, so it is destroyed first: a painter must not outlive the device
    // it paints on.
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw CalcError("the printer cannot be used");
    }
    // Sized in points: the printer's pixels are far smaller than a screen's.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10.0);
    painter.setFont(font);
    // Measured for the printer, not the screen: at 1200 dots per inch 10 points are about 167
    // pixels, at 96 only about 13. Screen metrics would pile the lines on top of each other.
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    // drawText takes the baseline, so the first line starts one ascent down; at 0 its letters
    // would lie above the page.
    int y = metrics.ascent();
    // Without a printLine before it there is no job, and the document ends with nothing drawn.
    if (job) {
        for (const QString &line : job->lines) {
            // Tested before drawing, so a new page begins only when a line is left for it and a
            // full last page is not followed by an empty one.
            if (y > pageHeight) {
                printer.newPage();
                y = metrics.ascent();
            }
            painter.drawText(0, y, line);
            y += lineHeight;
        }
    }
    if (!painter.end()) {
        throw CalcError("the document could not be printed");
    }
}

void QtUiServices::openFile(const std::string &path) {
    // A file URL needs a full path; a relative one is taken from the working directory.
    const QString file = QFileInfo(toQt(path)).absoluteFilePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        throw CalcError("no application opens " + path);
    }
}

void QtUiServices::startProgram(const std::string &program, const std::string &argument) {
    // Never through a shell: the argument is handed over as one word, whatever it holds.
    QStringList arguments;
    // An empty argument is left out altogether; passed on, the program would receive one empty
    // word.
    if (!argument.empty()) {
        arguments << toQt(argument);
    }
    // The program runs on by itself. Only a failure to start it is reported, not how it ends.
    if (!QProcess::startDetached(toQt(program), arguments)) {
        throw CalcError("cannot start " + program);
    }
}

std::string QtUiServices::saveFileName(std::string_view prompt, std::string_view suggestedName) {
    // A bare name is proposed in the home directory; an absolute path is kept as it is.
    const QString proposed = QDir::home().filePath(toQt(suggestedName));
    const QString path = QFileDialog::getSaveFileName(dialogParent(), toQt(prompt), proposed);
    // A cancelled dialog gives a null path, which comes back as an empty string.
    return path.toLocal8Bit().toStdString();
}

} // namespace larkwell::ui
