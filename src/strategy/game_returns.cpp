// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_returns.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <vector>

#include "card_sets.h"
#include "count_tables.h"
#include "hold_counts.h"
#include "hold_mask.h"
#include "parallel.h"
#include "situation.h"
#include "wide_int.h"

namespace tabrill::strategy {

namespace {

// The draws (bit k: drawing k cards) that bring a bonus card under a fixed cut.
int BonusDraws(const Situation& situation) {
  int draws = 0;
  for (int k = 0; k <= kHandSize; ++k) draws |= situation.BringsBonus(k) ? 1 << k : 0;
  return draws;
}

// Net wins summed over the weighted deals and still multiplied by the common unit; ReturnOf takes
// both factors out again.
struct Totals {
  std::vector<Int128> fixed;  // one per pattern of bonus draws
  Int128 random = 0;          // over 52 x unit
};

// Counts each deal's 32 holds once, then picks the best hold separately for each pattern and for
// the random cut from those same counts. Without `with_bonus`, CountHolds sets every bonus count
// to 0, so `patterns` must then have no bit set.
Totals SumBestPlay(const PayTable& pay, const std::vector<int>& patterns, bool with_bonus,
                   const ReturnsOptions& options) {
  // `from` and `to` are copied because they end with this call, while the returned function runs
  // later. With no callback the result is an empty function.
  const auto progress_of = [&](double from, double to) {
    return options.progress ? std::function<void(double)>([&, from, to](double done) {
      options.progress(from + (to - from) * done);
    })
                            : std::function<void(double)>();
  };
  if (options.progress) options.progress(0);
  const CountTables& five = FiveCardTables(pay, options.threads);
  const CountTables* six = with_bonus ? &SixCardTables(pay, options.threads) : nullptr;
  if (options.progress) options.progress(0.3);

  const std::vector<SuitClass> deals = SuitClassesOfSize(kHandSize);
  std::array<int, kHoldCount> draws_of{};
  for (int held = 0; held < kHoldCount; ++held) {
    draws_of[static_cast<std::size_t>(held)] = kHandSize - CardsKept(held);
  }
  Totals totals;
  totals.fixed.assign(patterns.size(), 0);
  std::mutex merge;
  ParallelFor(
      deals.size(), options.threads,
      [&](std::size_t begin, std::size_t end) {
        Totals part;
        part.fixed.assign(patterns.size(), 0);
        // Reused from deal to deal without a reset: CountHolds writes all 32 entries of both
        // arrays each time.
        HoldCounts counts;
        for (std::size_t i = begin; i < end; ++i) {
          std::array<CardCode, kHandSize> dealt{};
          std::copy_n(deals[i].cards.begin(), kHandSize, dealt.begin());
          CountHolds(dealt, {}, five, six, kEveryDraw, counts);
          const Int128 weight = deals[i].weight;
          for (std::size_t p = 0; p < patterns.size(); ++p) {
            // Even the best hold may lose on average, so the search cannot start from 0.
            std::int64_t best = INT64_MIN;
            for (std::size_t held = 0; held < kHoldCount; ++held) {
              // With pattern 0b000110, holds drawing one or two cards take their bonus count and
              // the others their plain one.
              const bool bonus = (patterns[p] >> draws_of[held]) & 1;
              best = std::max(best, bonus ? counts.bonus[held] : counts.plain[held]);
            }
            part.fixed[p] += weight * best;
          }
          if (with_bonus) {
            // One hold must serve all 52 cuts, so the maximum is taken over the mix and not per
            // cut. A hold with plain 10 and bonus 30 scores 49 * 10 + 3 * 30 = 580, in 52nds.
            std::int64_t best = INT64_MIN;
            for (std::size_t held = 0; held < kHoldCount; ++held) {
              best = std::max(best, 49 * counts.plain[held] + 3 * counts.bonus[held]);
            }
            part.random += weight * best;
          }
        }
        // Integer sums come out the same in whatever order the chunks finish.
        std::lock_guard lock(merge);
        for (std::size_t p = 0; p < patterns.size(); ++p) totals.fixed[p] += part.fixed[p];
        totals.random += part.random;
      },
      progress_of(0.3, 1.0));
  if (options.progress) options.progress(1);
  return totals;
}

// The total is a net win, so 1 is added for the bet itself: a total of 0 returns exactly 1.
double ReturnOf(Int128 total, std::int64_t per_deal_unit) {
  const long double deals = static_cast<long double>(Choose(kDeckSize, kHandSize));
  return static_cast<double>(1 + ToLongDouble(total) /
                                     (deals * static_cast<long double>(per_deal_unit)));
}

}  // namespace

GameReturns ComputeGameReturns(const PayTable& pay, const ReturnsOptions& options) {
  // Many cuts share one pattern of bonus draws; each pattern is summed once.
  std::vector<int> patterns = {0};
  std::array<std::size_t, 52> pattern_of_cut{};
  for (int cut = 1; cut <= 52; ++cut) {
    const int draws = BonusDraws(Situation::FixedCut(cut));
    auto found = std::find(patterns.begin(), patterns.end(), draws);
    // Inserting may move the elements, so `found` is taken anew from insert, and an index is
    // stored.
    if (found == patterns.end()) found = patterns.insert(patterns.end(), draws);
    pattern_of_cut[static_cast<std::size_t>(cut - 1)] =
        static_cast<std::size_t>(found - patterns.begin());
  }
  const Totals totals = SumBestPlay(pay, patterns, true, options);
  // With 47 cards unseen the unit is 53687865, a multiple of the number of draws of every size up
  // to six; 52 times that no longer fits 32 bits.
  const std::int64_t unit = CommonUnit(kDeckSize - kHandSize);
  GameReturns returns;
  returns.plain = ReturnOf(totals.fixed[0], unit);
  returns.random = ReturnOf(totals.random, 52 * unit);
  for (std::size_t cut = 0; cut < 52; ++cut) {
    returns.cut[cut] = ReturnOf(totals.fixed[pattern_of_cut[cut]], unit);
  }
  return returns;
}

double PlainGameReturn(const PayTable& pay, const ReturnsOptions& options) {
  // Passing false leaves the six-card tables unbuilt.
  const Totals totals = SumBestPlay(pay, {0}, false, options);
  return ReturnOf(totals.fixed[0], CommonUnit(kDeckSize - kHandSize));
}

}  // namespace tabrill::strategy
