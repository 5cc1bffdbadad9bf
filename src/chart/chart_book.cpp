// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_book.h"

#include <QtConcurrent/QtConcurrentRun>

#include "pay_table.h"

namespace tabrill::chart {

// Builds strategy charts on worker threads and keeps them by number, the random cut under 256.
// Find starts a missing build and returns null; when the build finishes, the chart is stored and
// ChartBuilt tells listeners to ask again.
int ChartNumber(const strategy::Situation& situation) {
  return situation.CutUnknown() ? 1 << 8 : situation.DrawsThatMayBringBonus();
}

ChartBook::ChartBook(QObject* parent) : QObject(parent) {}

ChartBook::~ChartBook() {
  // A build still running finishes before its watcher goes.
  for (auto& [number, build] : builds_) build->waitForFinished();
}

const strategy::StrategyChart* ChartBook::Find(const strategy::Situation& situation) {
  const int number = ChartNumber(situation);
  if (const auto built = charts_.find(number); built != charts_.end()) return &built->second;
  auto& build = builds_[number];
  // The watcher stays in builds_, so asking again during a build starts no second one.
  if (!build) {
    build = std::make_unique<QFutureWatcher<strategy::StrategyChart>>();
    auto* watcher = build.get();
    // Connected before setFuture, so that even a quick build cannot finish unheard.
    connect(watcher, &QFutureWatcher<strategy::StrategyChart>::finished, this,
            [this, watcher, number] {
              charts_[number] = watcher->result();
              emit ChartBuilt();
            });
    build->setFuture(QtConcurrent::run(
        [situation] { return strategy::BuildStrategyChart(strategy::GamePayTable(), situation); }));
  }
  return nullptr;
}

}  // namespace tabrill::chart
