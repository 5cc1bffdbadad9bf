// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game_returns.h"
#include "situation.h"
#include "strategy_chart.h"

namespace tabrill::strategy {

// The situations the game's charts differ by: no bonus, the deck cut at random, and each way a
// fixed cut brings bonus cards (cuts whose draws that may bring one are the same share a chart);
// 13 in all.
std::vector<Situation> GameChartSituations();

// The chart BuildStrategyChart works out for the game's pay table and the situation on a page
// of 60 lines, made ahead when the program is built: found at once, with no counting and no
// memory beyond the charts themselves. Null for a situation none of the game's settings gives.
// tabrill_chart_maker writes them (stored_game_charts.cpp), and a test checks them against the
// charts worked out.
const StrategyChart* StoredGameChart(const Situation& situation);

// The returns ComputeGameReturns works out for the game's pay table at every setting, made
// ahead with the charts, so that the game states them without counting; a test checks them
// against the returns worked out.
extern const GameReturns kStoredGameReturns;

// What a stored chart is made of, as tabrill_chart_maker writes it.
struct StoredLine {
  const char* hold;
  double value;
  double share;
  unsigned first_pattern, patterns;  // in kStoredPatterns
};
struct StoredChart {
  int chances_in_52[6];  // Situation::BonusChanceIn52 of 0 to 5 draws
  double chart_return, best_return;
  unsigned first_line, lines;  // in kStoredLines
};
extern const StoredLine kStoredLines[];
extern const unsigned kStoredPatterns[];
extern const StoredChart kStoredCharts[];
extern const unsigned kStoredChartCount;

}  // namespace tabrill::strategy
