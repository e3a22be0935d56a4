// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/StartAtLoginBox.h"

#include "core/data/StartAtLogin.h"
#include "core/foundation/CalcError.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalBlocker>

namespace larkwell::ui {

StartAtLoginBox::StartAtLoginBox(UiServices &ui, QWidget *parent)
    : QCheckBox(tr("&Start Larkwell when I log in"), parent), ui_(ui) {
    setObjectName(QStringLiteral("startAtLoginOption"));
    setToolTip(tr("Starts Larkwell in the tray when you log in to the desktop, so "
                  "that its figures and notifications are there all day"));
    // The box takes its first state from the folder before onToggled is connected, so opening it
    // writes nothing.
    refresh();
    connect(this, &QCheckBox::toggled, this, &StartAtLoginBox::onToggled);
}

void StartAtLoginBox::refresh() {
    const auto folder = autostartFolder();
    // setChecked emits toggled when the state changes, which would run onToggled and write or
    // remove the entry that was only being read. The block lasts until this function returns.
    const QSignalBlocker quiet(this);
    // An unknown folder shows as unchecked.
    setChecked(folder && startsAtLogin(*folder, LARKWELL_APP_ID));
}

// The box has already changed when this runs, so a CalcError must turn it back.
void StartAtLoginBox::onToggled(bool on) {
    guarded([&] {
        try {
            const auto folder = autostartFolder();
            if (!folder)
                throw CalcError("the home folder is not known");
            if (on) {
                const QString program = QCoreApplication::applicationFilePath();
                writeStartAtLogin(*folder,
                                  {LARKWELL_APP_ID, QFile::encodeName(program).toStdString()});
            } else {
                removeStartAtLogin(*folder, LARKWELL_APP_ID);
            }
        } catch (const CalcError &error) {
            // Done before the message opens, so the box no longer shows the failed choice behind
            // it. The refresh emits no signal, so it starts no second attempt.
            refresh();
            const QString text =
                on ? tr("Larkwell cannot be set to start when you log in: %1")
                   : tr("Larkwell cannot be kept from starting when you log in: %1");
            ui_.messageBox(fromQt(text.arg(toQt(error.what()))), {Buttons::Ok, Icon::Exclamation});
        }
    });
}

} // namespace larkwell::ui
