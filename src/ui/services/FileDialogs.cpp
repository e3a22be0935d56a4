// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/FileDialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>

namespace larkwell::ui {

void FileDialogs::nameControls(QFileDialog &dialog) {
    // The toolkit's own dialog names its controls so; the desktop's dialog has none of them.
    const std::pair<const char *, QString> named[] = {
        {"lookInCombo", tr("Look in")},
        {"fileTypeCombo", tr("Files of type")},
    };
    for (const auto &[name, text] : named)
        if (auto *box = dialog.findChild<QComboBox *>(QString::fromLatin1(name)))
            box->setAccessibleName(text);
}

void FileDialogs::nameControlsWhenShown(QFileDialog &dialog) {
    dialog.installEventFilter(new FileDialogs(&dialog));
}

bool FileDialogs::eventFilter(QObject *watched, QEvent *event) {
    // The dialog builds its controls only as it is first shown, and only when it is its own.
    if (event->type() == QEvent::Show)
        if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            nameControls(*dialog);
    return false;
}

QString FileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                  const QString &types, QString *chosenType) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks before it replaces a file, in a dialog of its own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (!types.isEmpty())
        dialog.setNameFilter(types);
    nameControlsWhenShown(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenType != nullptr)
        *chosenType = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString FileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder) {
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    nameControlsWhenShown(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace larkwell::ui
