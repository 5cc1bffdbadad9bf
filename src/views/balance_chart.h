// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QValueAxis>
#include <vector>

#include "session_record.h"

class QLineSeries;
class QScatterSeries;

namespace tabrill {

// The balance hand by hand as a line on the felt, with a white dot where each new game began.
class BalanceChart : public QChartView {
  Q_OBJECT

 public:
  explicit BalanceChart(QWidget* parent = nullptr);

  // Brings the chart up to the record; a record that only grew is appended to, not redrawn.
  void Show(const std::vector<BalancePoint>& balance, const std::vector<BalancePoint>& starts);

  QLineSeries* BalanceLine() const { return balance_; }
  QScatterSeries* GameStartDots() const { return starts_; }
  QValueAxis* HandsAxis() const { return hands_axis_; }
  QValueAxis* MoneyAxis() const { return money_axis_; }

 private:
  void FitAxes(const std::vector<BalancePoint>& balance);
  // Sets `axis` to the round range and ticks that hold `low` to `high`.
  void FitAxis(QValueAxis& axis, double low, double high);

  QLineSeries* balance_;
  QScatterSeries* starts_;
  QValueAxis* hands_axis_;
  QValueAxis* money_axis_;
  QValueAxis fitter_;  // of no chart
};

}  // namespace tabrill
