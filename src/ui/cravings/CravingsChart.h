// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingSummary.h"

#include <QWidget>

#include <vector>

namespace larkwell::ui {

// Cravings per day of the current attempt as bars, slips marked on them, in the colours and
// fonts of the progress window's charts. Shows as many of the latest days as fit.
class CravingsChart : public QWidget {
    Q_OBJECT
  public:
    explicit CravingsChart(QWidget *parent = nullptr);

    void setDays(std::vector<DayCravings> days);
    [[nodiscard]] const std::vector<DayCravings> &days() const { return days_; }
    // How many of the latest days the bars show at the current width.
    [[nodiscard]] int daysShown() const;

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    [[nodiscard]] QRect plotArea() const;

    std::vector<DayCravings> days_;
};

} // namespace larkwell::ui
