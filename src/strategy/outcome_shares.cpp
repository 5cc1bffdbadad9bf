// SPDX-License-Identifier: GPL-3.0-or-later
#include "outcome_shares.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <vector>

#include "card_sets.h"
#include "count_tables.h"
#include "hold_counts.h"
#include "hold_mask.h"
#include "parallel.h"
#include "wide_int.h"

namespace tabrill::strategy {

namespace {

// The value of every hold under the situation, over 52 x the unit of the counts.
std::int64_t WeightedHoldValue(const HoldCounts& counts, const Situation& situation, int held) {
  const int draws = kHandSize - CardsKept(held);
  const std::int64_t chance = situation.BonusChanceIn52(draws);
  return (52 - chance) * counts.plain[static_cast<std::size_t>(held)] +
         chance * counts.bonus[static_cast<std::size_t>(held)];
}

}  // namespace

std::array<double, kHandClassCount> OutcomeShares(const PayTable& pay, const Situation& situation,
                                                  const ReturnsOptions& options) {
  const bool bonus = situation.MayBringBonus();
  const std::vector<SuitClass> deals = SuitClassesOfSize(kHandSize);
  const auto stage = [&](int done) {
    if (options.progress) options.progress(done / static_cast<double>(kHandClassCount + 1));
  };

  // First the best hold of every deal, the first in ascending order among equals.
  std::vector<std::uint8_t> best_hold(deals.size());
  {
    const CountTables& five = FiveCardTables(pay, options.threads);
    const CountTables* six = bonus ? &SixCardTables(pay, options.threads) : nullptr;
    ParallelFor(deals.size(), options.threads, [&](std::size_t begin, std::size_t end) {
      HoldCounts counts;
      for (std::size_t i = begin; i < end; ++i) {
        std::array<CardCode, kHandSize> dealt{};
        std::copy_n(deals[i].cards.begin(), kHandSize, dealt.begin());
        CountHolds(dealt, {}, five, six, kEveryDraw, counts);
        int best = 0;
        for (int held = 1; held < kHoldCount; ++held) {
          if (WeightedHoldValue(counts, situation, held) >
              WeightedHoldValue(counts, situation, best))
            best = held;
        }
        best_hold[i] = static_cast<std::uint8_t>(best);
      }
    });
  }
  stage(1);

  // Then, class by class, how many of the finals of those holds are of the class.
  std::array<double, kHandClassCount> shares{};
  const std::int64_t unit = CommonUnit(kDeckSize - kHandSize);
  for (int c = 0; c < kHandClassCount; ++c) {
    const auto counted = static_cast<HandClass>(c);
    const auto five = CountTables::Build(pay, 5, options.threads, counted);
    const auto six = bonus ? CountTables::Build(pay, 6, options.threads, counted) : nullptr;
    Int128 total = 0;
    std::mutex merge;
    ParallelFor(deals.size(), options.threads, [&](std::size_t begin, std::size_t end) {
      HoldCounts counts;
      Int128 part = 0;
      for (std::size_t i = begin; i < end; ++i) {
        std::array<CardCode, kHandSize> dealt{};
        std::copy_n(deals[i].cards.begin(), kHandSize, dealt.begin());
        CountHolds(dealt, {}, *five, six.get(), kEveryDraw, counts);
        part += Int128{deals[i].weight} * WeightedHoldValue(counts, situation, best_hold[i]);
      }
      std::lock_guard lock(merge);
      total += part;
    });
    const long double all = static_cast<long double>(Choose(kDeckSize, kHandSize)) * 52 * unit;
    shares[static_cast<std::size_t>(c)] = static_cast<double>(ToLongDouble(total) / all);
    stage(c + 2);
  }
  return shares;
}

}  // namespace tabrill::strategy
