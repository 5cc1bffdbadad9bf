// SPDX-License-Identifier: GPL-3.0-or-later
#include "balance_chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "design_style.h"
#include "table_palette.h"

namespace tabrill {

namespace {

QPointF ToPoint(const BalancePoint& point) {
  return QPointF(point.hand, static_cast<double>(point.money));
}

QList<QPointF> ToPoints(const std::vector<BalancePoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const BalancePoint& point : points) list.append(ToPoint(point));
  return list;
}

void StyleAxis(QValueAxis& axis, const QString& title) {
  axis.setTitleText(title);
  axis.setTitleBrush(kChalkWhite);
  axis.setTitleFont(SerifFont(10, true));
  axis.setLabelsBrush(kChalkWhite);
  axis.setLabelsFont(SansFont(8.25, false));
  axis.setLinePenColor(kChalkWhite);
  axis.setGridLineColor(QColor(255, 255, 255, 50));
  axis.setLabelFormat("%.0f");
}

}  // namespace

BalanceChart::BalanceChart(QWidget* parent)
    : QChartView(parent),
      balance_(new QLineSeries),
      starts_(new QScatterSeries),
      hands_axis_(new QValueAxis),
      money_axis_(new QValueAxis) {
  setObjectName("BalanceChart");
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(220);

  // The view comes with a chart of its own and owns it; a chart set in its place would leave
  // that one to the caller, so the view's own is the one dressed.
  QChart* chart = this->chart();
  chart->setBackgroundBrush(kFeltGreen);
  chart->setPlotAreaBackgroundBrush(kFeltDarkGreen);
  chart->setPlotAreaBackgroundVisible(true);
  chart->setTitle("Balance after each hand");
  chart->setTitleBrush(kChalkWhite);
  chart->setTitleFont(SerifFont(12, true));
  chart->setMargins(QMargins(4, 4, 4, 4));

  balance_->setName("Balance");
  balance_->setPen(QPen(kScoredGold, 2));
  starts_->setName("A new game begins");
  starts_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  starts_->setMarkerSize(9);
  starts_->setColor(kChalkWhite);
  starts_->setBorderColor(Qt::black);

  chart->addSeries(balance_);
  chart->addSeries(starts_);
  StyleAxis(*hands_axis_, "Hand");
  StyleAxis(*money_axis_, "Money");
  money_axis_->setLabelFormat("$%'.0f");
  chart->addAxis(hands_axis_, Qt::AlignBottom);
  chart->addAxis(money_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(balance_), static_cast<QAbstractSeries*>(starts_)}) {
    series->attachAxis(hands_axis_);
    series->attachAxis(money_axis_);
  }
  chart->legend()->setLabelColor(kChalkWhite);
  chart->legend()->setFont(SansFont(8.25, true));
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The chart owns its series and axes.
  setBackgroundBrush(kFeltGreen);
}

void BalanceChart::Show(const std::vector<BalancePoint>& balance,
                        const std::vector<BalancePoint>& starts) {
  const auto shown = static_cast<std::size_t>(balance_->count());
  const bool grew = shown <= balance.size() && shown > 0 &&
                    std::equal(balance.begin(), balance.begin() + static_cast<long>(shown - 1),
                               balance_->points().begin(),
                               [](const BalancePoint& a, QPointF b) { return ToPoint(a) == b; });
  if (grew) {
    // Only the last point shown can have moved: a new game before any hand restates it.
    if (balance_->at(static_cast<int>(shown - 1)) != ToPoint(balance[shown - 1])) {
      balance_->replace(static_cast<int>(shown - 1), ToPoint(balance[shown - 1]));
    }
    for (std::size_t i = shown; i < balance.size(); ++i) balance_->append(ToPoint(balance[i]));
  } else {
    balance_->replace(ToPoints(balance));
  }
  starts_->replace(ToPoints(starts));
  FitAxes(balance);
}

void BalanceChart::FitAxes(const std::vector<BalancePoint>& balance) {
  std::int64_t low = 0;
  std::int64_t high = 0;
  for (const BalancePoint& point : balance) {
    low = std::min(low, point.money);
    high = std::max(high, point.money);
  }
  const int last = balance.empty() ? 0 : balance.back().hand;
  hands_axis_->setRange(0, std::max(last, 10));
  money_axis_->setRange(static_cast<double>(low), static_cast<double>(high) * 1.1 + 100.0);
  hands_axis_->applyNiceNumbers();
  money_axis_->applyNiceNumbers();
}

}  // namespace tabrill
