// SPDX-License-Identifier: GPL-3.0-or-later
#include "balance_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "design_style.h"
#include "number_text.h"
#include "qt_text.h"
#include "table_palette.h"

namespace tabrill {

namespace {

// Draws the session's balance as a line with dots at game starts, both sharing one hand axis and
// one money axis. The constructor builds and dresses the series and axes once; Show then compares
// the record with the points already in the line, extends or replaces them, and fits the axes. The
// line's own points are the sole memory of what was shown last, so changing them elsewhere affects
// the next comparison.
QPointF ToPoint(const BalancePoint& point) {
  return QPointF(point.hand, static_cast<double>(point.money));
}

QList<QPointF> ToPoints(const std::vector<BalancePoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const BalancePoint& point : points) list.append(ToPoint(point));
  return list;
}

// Gives both axes the same look, with whole-number labels as the default that the money axis later
// overrides.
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

// The chart is read as a chart, not as the scroll area that draws it.
QAccessibleInterface* BalanceChartInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("tabrill::BalanceChart") || !object->isWidgetType()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

// What a screen reader hears of the chart: the last balance and how far the run has ranged.
QString FiguresInWords(const std::vector<BalancePoint>& balance) {
  if (balance.empty()) return QStringLiteral("No hand recorded yet");
  std::int64_t low = balance.front().money;
  std::int64_t high = low;
  for (const BalancePoint& point : balance) {
    low = std::min(low, point.money);
    high = std::max(high, point.money);
  }
  const BalancePoint& last = balance.back();
  const QString now =
      last.hand == 0
          ? QString("Before the first hand: %1").arg(ToQString(MoneyText(last.money)))
          : QString("After hand %1: %2").arg(last.hand).arg(ToQString(MoneyText(last.money)));
  return QString("%1; highest %2, lowest %3")
      .arg(now, ToQString(MoneyText(high)), ToQString(MoneyText(low)));
}

}  // namespace

BalanceChart::BalanceChart(QWidget* parent)
    : QChartView(parent),
      balance_(new QLineSeries),
      starts_(new QScatterSeries),
      hands_axis_(new QValueAxis),
      money_axis_(new QValueAxis) {
  setObjectName("BalanceChart");
  static const bool read_as_chart = [] {
    QAccessible::installFactory(&BalanceChartInterface);
    return true;
  }();
  (void)read_as_chart;
  setAccessibleName("Balance after each hand");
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
  // Made while the view was still a plain scroll area, an earlier interface would read it so.
  if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(this);
      earlier != nullptr && earlier->role() != QAccessible::Chart) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
  }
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
  if (const QList<QPointF> dots = ToPoints(starts); dots != starts_->points()) {
    starts_->replace(dots);
  }
  FitAxes(balance);
  setAccessibleDescription(FiguresInWords(balance));
}

void BalanceChart::FitAxes(const std::vector<BalancePoint>& balance) {
  std::int64_t low = 0;
  std::int64_t high = 0;
  for (const BalancePoint& point : balance) {
    low = std::min(low, point.money);
    high = std::max(high, point.money);
  }
  const int last = balance.empty() ? 0 : balance.back().hand;
  FitAxis(*hands_axis_, 0, std::max(last, 10));
  FitAxis(*money_axis_, static_cast<double>(low), static_cast<double>(high) * 1.1 + 100.0);
}

void BalanceChart::FitAxis(QValueAxis& axis, double low, double high) {
  // The round range and ticks are worked out on an axis of no chart; the chart's own changes
  // only when they differ, since each change lays the whole chart out and draws it again,
  // and a hand seldom moves them.
  fitter_.setTickCount(axis.tickCount());
  fitter_.setRange(low, high);
  fitter_.applyNiceNumbers();
  if (fitter_.min() == axis.min() && fitter_.max() == axis.max() &&
      fitter_.tickCount() == axis.tickCount()) {
    return;
  }
  axis.setRange(fitter_.min(), fitter_.max());
  axis.setTickCount(fitter_.tickCount());
}

}  // namespace tabrill
