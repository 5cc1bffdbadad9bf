// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <map>
#include <memory>

#include "situation.h"
#include "strategy_chart.h"

namespace tabrill::chart {

// The strategy charts of the game's pay table, one for each way the cut brings bonus cards
// (cuts whose bonus draws are the same share one), each built on a worker thread when first
// asked for and kept for the run.
class ChartBook : public QObject {
  Q_OBJECT

 public:
  explicit ChartBook(QObject* parent = nullptr);
  ~ChartBook() override;

  // The chart of the situation if it is built, else null; asking starts its build.
  const strategy::StrategyChart* Find(const strategy::Situation& situation);

 signals:
  // A chart asked for is ready.
  void ChartBuilt();

 private:
  std::map<int, std::unique_ptr<QFutureWatcher<strategy::StrategyChart>>> builds_;
  std::map<int, strategy::StrategyChart> charts_;
};

// The number a chart is kept under: the draws that may bring a bonus card, and the random cut
// apart from the fixed cuts.
int ChartNumber(const strategy::Situation& situation);

}  // namespace tabrill::chart
