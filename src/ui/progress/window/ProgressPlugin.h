// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/progress/ProgressWindowFactory.h"

#include <QObject>

namespace larkwell::ui {

// The root object of the progress window's plugin. Declared in a header, so that its moc output
// is compiled with the target's others in the same build that regenerates it, and a plugin never
// keeps the metadata of an earlier build.
class ProgressPlugin : public QObject, public ProgressWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LarkwellProgressWindowFactory_iid FILE "larkwell-plugin.json")
    Q_INTERFACES(larkwell::ui::ProgressWindowFactory)
  public:
    QWidget *createProgressWindow(const ProgressWindowContext &context, QWidget *parent) override;
};

} // namespace larkwell::ui
