// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/foundation/ProgramWindows.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QColor;

namespace larkwell::ui {

// Where a secondary window opens and how large it is, in twips.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The base of every window but the main one. It gives the window its historical name and its
// caption, the program's font and an opaque background, marks it as one of the program's
// windows and closes it as soon as another of them becomes active. Esc (without a modifier)
// runs escapePressed(), which closes the window unless a window says otherwise; Return presses
// the focused button, as Space does. A window may have a background picture, drawn from the
// top left corner under its controls, and may take the main window's colour.
class SecondaryWindow : public QWidget {
    Q_OBJECT
  public:
    // Whether the window's background picture was loaded.
    [[nodiscard]] bool hasPicture() const noexcept { return !picture_.isNull(); }

  protected:
    // `name` is the historical form name ("Form2"); the caption may be set later.
    SecondaryWindow(const char *name, const QString &caption, QWidget *parent,
                    Qt::WindowFlags flags = fixedDialogFlags);

    enum class Sizing { Fixed, Sizable };
    // Moves the window to its place and gives it its size, fixed unless `sizing` says so.
    void place(const WindowPlace &where, Sizing sizing = Sizing::Fixed);

    // Loads the background picture; without the file the background colour shows.
    void loadPicture(const QString &fileName);
    // The colour the window fills its background with.
    void setWindowColor(const QColor &color);
    // Fills the background with the main window's current colour.
    void takeMainWindowColor(const MainWindowLink &main);

    // What Esc does; closes the window.
    virtual void escapePressed();

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    QImage picture_;
};

} // namespace larkwell::ui
