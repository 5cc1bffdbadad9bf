// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <optional>

#include "expected_shares.h"
#include "hold_pattern.h"
#include "play_session.h"
#include "strategy_chart.h"

namespace tabrill::testing {

// What the session works out in the background, quick, for play tests that are not about it:
// the real shares and charts take seconds of every core for each cut. Both are still handed over
// from a worker thread as the real ones are. Header only: a suite using it links the session.

// Every outcome an equal share.
inline std::optional<play::OutcomeShares> QuickShares(const play::Cut& /*cut*/,
                                                      const std::atomic<bool>& /*stop*/) {
  play::OutcomeShares shares{};
  shares.share.fill(1.0 / kOutcomes);
  return shares;
}

// A chart of one line, drawing five cards, that fits every hand.
inline std::optional<strategy::StrategyChart> QuickChart(const strategy::Situation& /*situation*/,
                                                         const std::atomic<bool>& /*stop*/) {
  const std::uint32_t draw_five = strategy::PatternOf({0, 1, 2, 3, 4}, 0).Key();
  strategy::StrategyChart chart(
      {strategy::ChartLine{"nothing: draw five cards", {draw_five}, 0, 1}});
  chart.chart_return = chart.best_return = 1;
  return chart;
}

// Best play with looks that never looks and values stopping at nothing: the exact policy takes
// seconds at some cuts.
inline play::LookAdvice QuickLooks(const play::LookQuestion& /*question*/) {
  play::LookAdvice advice;
  advice.policy = strategy::LookPolicy{};
  return advice;
}

inline void UseQuickLoaders(tabrill::PlaySession& session) {
  session.Shares().CountWith(QuickShares);
  session.Odds().LooksWith(QuickLooks);
  session.Charts().BuildWith(QuickChart);
}

}  // namespace tabrill::testing
