// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_charts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace tabrill::strategy {

namespace {

// Compares the chances for 0 to 5 draws and nothing else, so situations made in different ways
// share a chart when these agree.
bool SameChances(const Situation& situation, const StoredChart& stored) {
  for (int draws = 0; draws <= kHandSize; ++draws) {
    if (situation.BonusChanceIn52(draws) != stored.chances_in_52[draws]) return false;
  }
  return true;
}

StrategyChart ChartOf(const StoredChart& stored) {
  std::vector<ChartLine> lines;
  for (unsigned i = stored.first_line; i < stored.first_line + stored.lines; ++i) {
    const StoredLine& line = kStoredLines[i];
    // Patterns are copied as a half-open range: first_pattern 10 with patterns 3 takes entries 10,
    // 11 and 12.
    lines.push_back(
        {line.hold,
         std::vector<std::uint32_t>(kStoredPatterns + line.first_pattern,
                                    kStoredPatterns + line.first_pattern + line.patterns),
         line.value, line.share});
  }
  StrategyChart chart(std::move(lines));
  chart.chart_return = stored.chart_return;
  chart.best_return = stored.best_return;
  return chart;
}

}  // namespace

std::vector<Situation> GameChartSituations() {
  std::vector<Situation> situations = {Situation::NoBonus(), Situation::RandomCut()};
  for (int cut = 1; cut <= 52; ++cut) {
    const Situation fixed = Situation::FixedCut(cut);
    // Cut 1 leaves DeckPos 6, no draw reaches a bonus position, and NoBonus already covers it; cut
    // 20 leaves DeckPos 25, so drawing one reaches 26 and adds a situation. The random cut is
    // passed over because the mask drops how likely a bonus is.
    const bool known = std::any_of(situations.begin(), situations.end(), [&](const Situation& s) {
      return !s.CutUnknown() && s.DrawsThatMayBringBonus() == fixed.DrawsThatMayBringBonus();
    });
    if (!known) situations.push_back(fixed);
  }
  return situations;
}

const StrategyChart* StoredGameChart(const Situation& situation) {
  // Each chart is made from its stored lines when first asked for, and kept.
  static std::array<std::unique_ptr<StrategyChart>, 16> charts;
  // One flag per chart: threads asking together build it once, and the pointer returned stays
  // valid until the statics are destroyed at exit.
  static std::array<std::once_flag, 16> made;
  for (unsigned i = 0; i < kStoredChartCount && i < charts.size(); ++i) {
    if (!SameChances(situation, kStoredCharts[i])) continue;
    std::call_once(made[i],
                   [&] { charts[i] = std::make_unique<StrategyChart>(ChartOf(kStoredCharts[i])); });
    return charts[i].get();
  }
  return nullptr;
}

}  // namespace tabrill::strategy
