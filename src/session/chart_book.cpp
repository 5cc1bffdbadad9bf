// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_book.h"

#include <QtConcurrent/QtConcurrentRun>

#include "pay_table.h"
#include "stored_charts.h"

namespace tabrill {

int ChartNumber(const strategy::Situation& situation) {
  return situation.CutUnknown() ? 1 << 8 : situation.DrawsThatMayBringBonus();
}

namespace {

// Thrown between the stages of a build to stop it.
struct Stopped {};

}  // namespace

std::optional<strategy::StrategyChart> BuildGameChart(const strategy::Situation& situation,
                                                      const std::atomic<bool>& stop) {
  // The game's charts are stored in the program: read at once, no deal gathered.
  if (const strategy::StrategyChart* stored = strategy::StoredGameChart(situation)) return *stored;
  strategy::ChartOptions options;
  options.progress = [&stop](double /*done*/) {
    if (stop) throw Stopped{};
  };
  try {
    return strategy::BuildStrategyChart(strategy::GamePayTable(), situation, options);
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

ChartBook::ChartBook(QObject* parent) : QObject(parent), build_chart_(BuildGameChart) {
  connect(&build_, &QFutureWatcher<std::optional<strategy::StrategyChart>>::finished, this, [this] {
    if (const std::optional<strategy::StrategyChart>& chart = build_.result()) {
      charts_[building_] = *chart;
    }
    building_ = -1;
    emit ChartBuilt();
    BuildNext();
  });
}

ChartBook::~ChartBook() {
  *stop_ = true;
  build_.waitForFinished();
}

const strategy::StrategyChart* ChartBook::Find(const strategy::Situation& situation) {
  if (const auto built = charts_.find(ChartNumber(situation)); built != charts_.end()) {
    return &built->second;
  }
  wanted_ = situation;
  BuildNext();
  return nullptr;
}

void ChartBook::BuildNext() {
  // A build counts as running until its result is kept: its thread may have ended before the
  // watcher has told of it, and a new build then would drop that result.
  if (building_ != -1 || !wanted_ || charts_.contains(ChartNumber(*wanted_))) return;
  const strategy::Situation situation = *wanted_;
  building_ = ChartNumber(situation);
  build_.setFuture(QtConcurrent::run(
      [situation, build = build_chart_, stop = stop_] { return build(situation, *stop); }));
}

}  // namespace tabrill
