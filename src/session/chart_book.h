// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "situation.h"
#include "strategy_chart.h"

namespace tabrill {

// The strategy charts of the game's pay table, one for each way the cut brings bonus cards
// (cuts whose bonus draws are the same share one), each built on worker threads when first
// asked for and kept for the run. One is built at a time: a player who runs through the cuts
// gets the chart of the last one asked for next, and the program never waits at its end for
// more than the stage of one build. The session of play owns the one book of the run.
class ChartBook : public QObject {
  Q_OBJECT

 public:
  // Builds the chart of a situation on a worker thread; gives nothing once `stop` is set.
  using Build = std::function<std::optional<strategy::StrategyChart>(
      const strategy::Situation& situation, const std::atomic<bool>& stop)>;

  explicit ChartBook(QObject* parent = nullptr);
  ~ChartBook() override;

  // How the charts are built: from every deal of the game's pay table by default. Play tests
  // that are not about the chart give a quick one of their own.
  void BuildWith(Build build) { build_chart_ = std::move(build); }

  // The chart of the situation if it is built, else null; asking makes it the next to build.
  const strategy::StrategyChart* Find(const strategy::Situation& situation);
  // A chart is being built.
  bool Building() const { return building_ != -1; }

 signals:
  // A chart asked for is ready.
  void ChartBuilt();

 private:
  // Starts building the chart last asked for, unless one is being built or it is built.
  void BuildNext();

  Build build_chart_;
  QFutureWatcher<std::optional<strategy::StrategyChart>> build_;
  int building_ = -1;  // the number of the chart being built
  std::optional<strategy::Situation> wanted_;
  std::map<int, strategy::StrategyChart> charts_;
  // Set as the book goes: a build still running stops at its next stage.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};

// The chart of the game's pay table at `situation`: the one stored in the program, or else
// worked out from every deal (seconds on every core).
std::optional<strategy::StrategyChart> BuildGameChart(const strategy::Situation& situation,
                                                      const std::atomic<bool>& stop);

// The number a chart is kept under: the draws that may bring a bonus card, and the random cut
// apart from the fixed cuts.
int ChartNumber(const strategy::Situation& situation);

}  // namespace tabrill
