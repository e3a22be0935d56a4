// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ProgressWindowFactory.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QObject>

namespace larkwell::ui {

// The root object of the progress window's plugin.
class ProgressPlugin : public QObject, public ProgressWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LarkwellProgressWindowFactory_iid FILE "larkwell-plugin.json")
    Q_INTERFACES(larkwell::ui::ProgressWindowFactory)
  public:
    QWidget *createProgressWindow(const ProgressWindowContext &context, QWidget *parent) override {
        return new ProgressWindow(context, parent);
    }
};

} // namespace larkwell::ui

#include "ProgressPlugin.moc"
