// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QWidget;

namespace larkwell::ui {

// The file dialogs. Where the desktop offers its own dialog (through the platform's theme or
// its portal) that one is shown; the toolkit's own dialog otherwise, with its drop-downs named
// for screen readers, which it leaves without names.
class FileDialogs : public QObject {
    Q_OBJECT
  public:
    // The file to save under, or empty when the person cancels. `types` lists the file types
    // as "Text (*.txt);;All files (*)"; `chosenType` receives the one picked.
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                const QString &types, QString *chosenType);
    // The file to open, or empty when the person cancels.
    static QString openFileName(QWidget *parent, const QString &caption, const QString &folder);

    // Names the drop-downs of `dialog` once it builds its controls (only the toolkit's own
    // dialog has them).
    static void nameControlsWhenShown(QFileDialog &dialog);
    // Names them now, where they exist.
    static void nameControls(QFileDialog &dialog);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    using QObject::QObject;
};

} // namespace larkwell::ui
