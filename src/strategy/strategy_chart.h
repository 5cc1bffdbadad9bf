// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "card_code.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::strategy {

// One line of a strategy chart: a kind of hold in plain words, and the patterns of hold it
// stands for (HoldPattern::Key).
struct ChartLine {
  std::string hold;
  std::vector<std::uint32_t> patterns;
  double value = 0;  // the average net win in bets over the deals this line decides
  double share = 0;  // the share of all deals it decides
};

// What a chart does with one dealt hand: the line that decides it and the hold it keeps (bit i
// keeps dealt[i]).
struct ChartChoice {
  int line = 0;
  std::uint8_t held = 0;
};

// A page of lines, best first, to play by without an advisor: keep the hold of the first line
// that one of the hand's holds fits; where the line fits several, keep the lower cards
// (LowerCardsOrder). The last line, drawing five cards, fits every hand.
class StrategyChart {
 public:
  StrategyChart() = default;
  explicit StrategyChart(std::vector<ChartLine> lines);

  const std::vector<ChartLine>& Lines() const { return lines_; }
  ChartChoice Choose(const std::array<CardCode, kHandSize>& dealt) const;
  // The line a pattern key belongs to, or -1 for one no line names.
  int LineOfPattern(std::uint32_t key) const;

  // The return (1 + the mean net win per bet) of following the chart over every deal, of best
  // play, and the loss between them, exact to the last digit of a double.
  double chart_return = 0;
  double best_return = 0;
  double Loss() const { return best_return - chart_return; }

 private:
  std::vector<ChartLine> lines_;
  std::vector<std::pair<std::uint32_t, int>> line_of_;  // pattern key, line; sorted by key
};

// The draws after which a fixed cut brings a bonus card, in a chart's words: "a bonus card
// after drawing 2 or 3 cards", or "no draw brings a bonus card".
std::string BonusDrawsInWords(const Situation& situation);

struct ChartOptions {
  int threads = 0;      // 0: every core
  int most_lines = 60;  // a page
  // Called now and then from the calling thread with the share done, 0 to 1.
  std::function<void(double done)> progress;
};

// The chart of a pay table and a situation, found from the exact values of every hold of every
// deal (the 134,459 suit classes of deals, weighted): the lines are ordered so that where two
// compete the one above wins more in total, then the lines that decide too little are dropped
// until the chart fits its page. A few seconds on 15 cores.
StrategyChart BuildStrategyChart(const PayTable& pay, const Situation& situation,
                                 const ChartOptions& options = {});

}  // namespace tabrill::strategy
