// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/ReportPrinter.h"

#include <QObject>

namespace larkwell::ui {

// The root object of the printing plugin. Declared in a header, so that its moc output is
// compiled with the target's others in the same build that regenerates it, and a plugin never
// keeps the metadata of an earlier build.
class ReportPrinterPlugin : public QObject, public ReportPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LarkwellReportPrinter_iid FILE "larkwell-plugin.json")
    Q_INTERFACES(larkwell::ui::ReportPrinter)
  public:
    PrintOutcome print(const PrintRequest &request) override;
};

} // namespace larkwell::ui
