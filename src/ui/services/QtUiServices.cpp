// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/QtUiServices.h"

#include "core/foundation/CalcError.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/services/FileDialogs.h"
#include "ui/services/ProgramPlugin.h"
#include "ui/services/ProgramRestart.h"
#include "ui/services/ReportPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QWindow>

#include <vector>

namespace larkwell::ui {

struct QtUiServices::PrintJob {
    std::vector<QString> lines;
};

QtUiServices::QtUiServices() : pluginPath_(programPluginDirectories()) {
    focusTracking_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                                      [this](QWindow *) { onFocusWindowChanged(); });
    onFocusWindowChanged();
}

QtUiServices::~QtUiServices() {
    QObject::disconnect(focusTracking_);
}

void QtUiServices::setDialogParent(QWidget *parent) {
    dialogParent_ = parent;
}

void QtUiServices::setPdfOutput(const QString &path) {
    pdfOutput_ = path;
}

void QtUiServices::setPluginSearchPath(QStringList directories) {
    pluginPath_ = std::move(directories);
    reportPrinter_ = nullptr;
}

void QtUiServices::setOpener(const QString &program) {
    opener_ = program;
}

void QtUiServices::onFocusWindowChanged() {
    QWidget *active = QApplication::activeWindow();
    if (!isProgramWindow(active)) {
        return;
    }
    std::erase_if(programWindows_, [active](const QPointer<QWidget> &window) {
        return window.isNull() || window.data() == active;
    });
    programWindows_.insert(programWindows_.begin(), active);
}

QWidget *QtUiServices::dialogParent() const {
    if (!dialogParent_.isNull()) {
        return dialogParent_.data();
    }
    // A dialog or window of the program that is in front asks; between two dialogs none is, and
    // the window that was in front before the first one asks again.
    if (QWidget *active = QApplication::activeWindow(); active != nullptr && active->isVisible()) {
        return active;
    }
    for (const QPointer<QWidget> &window : programWindows_) {
        if (!window.isNull() && window->isVisible()) {
            return window.data();
        }
    }
    // Never none while a window of the program is on the screen: a box without an owner opens in
    // the middle of the screen, apart from the window it speaks of.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isProgramWindow(window) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QString dialogTitle(const Title &title) {
    if (!title.has_value()) {
        return QString::fromLatin1(applicationTitle);
    }
    return toQt(*title);
}

Answer QtUiServices::messageBox(std::string_view text, MessageKind kind, const Title &title) {
    const NormalPointer pointer;
    QMessageBox box(dialogParent());
    box.setWindowTitle(dialogTitle(title));
    box.setText(messageText(text));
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
        box.setEscapeButton(QMessageBox::No);
        if (!kind.yesText.empty())
            box.button(QMessageBox::Yes)
                ->setText(QString::fromUtf8(kind.yesText.data(),
                                            static_cast<qsizetype>(kind.yesText.size())));
        if (!kind.noText.empty())
            box.button(QMessageBox::No)
                ->setText(QString::fromUtf8(kind.noText.data(),
                                            static_cast<qsizetype>(kind.noText.size())));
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
        return {};
    }
    return fromQt(dialog.textValue());
}

void QtUiServices::setClipboardText(std::string_view text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The programs of this desktop end lines with LF: a CR would show in a terminal as ^M.
    clipboard->setText(messageText(text));
}

void QtUiServices::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void QtUiServices::printLine(std::string_view text) {
    if (!printJob_) {
        printJob_ = std::make_unique<PrintJob>();
    }
    // A text of several lines (CR LF, CR or LF between them) prints as those lines.
    const QStringList lines = messageText(text).split(QChar(u'\n'));
    printJob_->lines.insert(printJob_->lines.end(), lines.begin(), lines.end());
}

namespace {

// The document's name: its first line that says something, else the program's name.
QString documentName(const std::vector<QString> &lines) {
    for (const QString &line : lines) {
        QString name = line.trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QString::fromLatin1(applicationTitle);
}

// Where a report printed to a file goes when the user does not say otherwise: the documents
// folder (the home folder where there is none), named after the document.
QString proposedPdfFile(const QString &documentName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = documentName;
    name.replace(QChar(u'/'), QChar(u'-'));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

} // namespace

bool QtUiServices::endDocument() {
    const std::unique_ptr<PrintJob> job = std::move(printJob_);
    ReportPrinter *printer = loadReportPrinter();
    if (printer == nullptr) {
        if (printerIsOtherBuild_)
            offerRestartAfterUpdate(*this);
        else
            messageBox(printingMissingText, MessageKind{}, std::nullopt);
        return false;
    }
    PrintRequest request;
    if (job)
        request.lines = job->lines;
    request.documentName = documentName(request.lines);
    request.pdfOutput = pdfOutput_;
    request.proposedPdfFile = proposedPdfFile(request.documentName);
    request.dialogParent = dialogParent();
    switch (printer->print(request)) {
    case PrintOutcome::Printed:
        return true;
    case PrintOutcome::Cancelled:
        return false; // nothing printed, nothing to say
    case PrintOutcome::PrinterUnusable:
        throw CalcError("the printer cannot be used");
    case PrintOutcome::NewPageRefused:
        throw CalcError("the printer refused a new page");
    case PrintOutcome::NotPrinted:
        break;
    }
    throw CalcError("the document could not be printed");
}

ReportPrinter *QtUiServices::loadReportPrinter() {
    if (reportPrinter_ == nullptr) {
        const ProgramPluginLoad load = loadProgramPlugin(
            pluginPath_, QString::fromLatin1(reportPrinterPlugin), LarkwellReportPrinter_iid);
        printerIsOtherBuild_ = load.outcome == ProgramPluginLoad::Outcome::OtherBuild;
        reportPrinter_ = qobject_cast<ReportPrinter *>(load.root);
    }
    return reportPrinter_;
}

void QtUiServices::restartProgram() {
    RestartAtExit::requestRestart();
}

namespace {

// How long the opener may take to say that nothing opens the file. An opener that is still at
// work after this has started an application (some run it in the foreground until it ends).
constexpr int openerAnswerMilliseconds = 2000;

} // namespace

void QtUiServices::openFile(const std::string &path) {
    // The desktop's launcher is started and asked: a launcher exists on most desktops even where
    // nothing opens the kind of file, and only its exit status tells.
    const QString file = QFileInfo(toQt(path)).absoluteFilePath();
    const QString program = QStandardPaths::findExecutable(opener_);
    if (program.isEmpty()) {
        throw CalcError("no program opens " + path);
    }
    auto *opener = new QProcess(qApp);
    opener->setProgram(program);
    opener->setArguments({file});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        throw CalcError("no program opens " + path);
    }
    if (!opener->waitForFinished(openerAnswerMilliseconds)) {
        // Still at work: the application runs. The launcher goes when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    if (!opened) {
        throw CalcError("no application opens " + path);
    }
}

void QtUiServices::startProgram(const std::string &program, const std::string &argument) {
    // Never through a shell: the argument is handed over as one word, whatever it holds.
    QStringList arguments;
    if (!argument.empty()) {
        arguments << toQt(argument);
    }
    if (!QProcess::startDetached(toQt(program), arguments)) {
        throw CalcError("cannot start " + program);
    }
}

std::string QtUiServices::saveFileName(std::string_view prompt, std::string_view suggestedName,
                                       std::string_view fileTypes) {
    const QString proposed = QDir::home().filePath(toQt(suggestedName));
    const QString types = toQt(fileTypes);
    QString chosenType;
    // The caller asks before it replaces a file (mayReplaceFile), in a dialog that tests see;
    // the file dialog's own question would come first and ask twice.
    QString path =
        FileDialogs::saveFileName(dialogParent(), toQt(prompt), proposed, types, &chosenType);
    // A name typed without an extension is saved as the type chosen beside it.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        static const QRegularExpression pattern(QStringLiteral("\\(\\*(\\.[^ )]+)"));
        if (const QRegularExpressionMatch match = pattern.match(chosenType); match.hasMatch())
            path += match.captured(1);
    }
    return path.toLocal8Bit().toStdString();
}

std::string QtUiServices::openFileName(std::string_view prompt) {
    const QString path = FileDialogs::openFileName(dialogParent(), toQt(prompt), QDir::homePath());
    return path.toLocal8Bit().toStdString();
}

} // namespace larkwell::ui
