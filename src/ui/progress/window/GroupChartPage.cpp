// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/GroupChartPage.h"

#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartKit.h"
#include "ui/progress/window/ChartReader.h"
#include "ui/progress/window/ChartTable.h"
#include "ui/progress/window/ProgressCharts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace larkwell::ui {

using namespace charts;

// Shows the group's chart and lets the user pick how far back it reaches. The constructor draws
// the first chart from the model, and a change in the combo box runs rebuild(), which draws a new
// one for span() and then emits chartReplaced. The model is held by reference, so rebuild() works
// from its present figures.
GroupChartPage::GroupChartPage(const ProgressModel &model, QWidget *parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("groupPage"));
    spanLabel = new QLabel(tr("&Span:"), this);
    spanLabel->setObjectName(QStringLiteral("groupSpanLabel"));
    spanChoice = new QComboBox(this);
    spanChoice->setObjectName(QStringLiteral("groupSpan"));
    spanChoice->addItem(tr("Since the first quit"), static_cast<int>(GroupSpan::All));
    spanChoice->addItem(tr("Last year"), static_cast<int>(GroupSpan::LastYear));
    spanChoice->addItem(tr("Last month"), static_cast<int>(GroupSpan::LastMonth));
    spanLabel->setBuddy(spanChoice);
    chartView = newView(buildGroupChart(model_, this), "groupChart");
    // Connected only once the box is filled and the view exists: the first addItem already moves
    // the index from -1 to 0, which would run rebuild() on a null chartView.
    connect(spanChoice, &QComboBox::currentIndexChanged, this, &GroupChartPage::rebuild);

    auto *choice = new QHBoxLayout;
    choice->addStretch();
    choice->addWidget(spanLabel);
    choice->addWidget(spanChoice);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, twips(60), 0, 0);
    layout->setSpacing(twips(60));
    layout->addLayout(choice);
    page = new ChartPage(chartView, this);
    layout->addWidget(page, 1);
    setTabOrder(spanChoice, chartView);
}

GroupSpan GroupChartPage::span() const {
    return static_cast<GroupSpan>(spanChoice->currentData().toInt());
}

void GroupChartPage::rebuild() {
    QChart *old = chartView->chart();
    chartView->setChart(buildGroupChart(model_, this, span()));
    // setChart releases the previous chart to the caller, so it is freed here, after the view has
    // let go of it.
    delete old;
    emit chartReplaced();
}

} // namespace larkwell::ui
