// SPDX-License-Identifier: GPL-3.0-or-later
#include "return_table.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "advice.h"
#include "count_tables.h"
#include "hold_counts.h"
#include "hold_mask.h"
#include "parallel.h"
#include "wide_int.h"

namespace tabrill::strategy {

namespace {

// Counts how best play ends in two passes over the deals. BestHolds first fixes one hold per deal
// by its value under the pay table; then, for each hand class, the same holds are valued again
// with tables that count only that class. The totals are scaled to whole combinations, and
// TableOfCombinations turns these into probabilities, return and variance. Up to that last step
// the arithmetic is in integers, so the result does not depend on how the threads split the deals.
constexpr int kUnseen = kDeckSize - kHandSize;

// The value of a hold under the situation, over 52 x the unit of the counts: a draw brings a
// bonus card `chance` times in 52.
std::int64_t WeightedHoldValue(const HoldCounts& counts, const Situation& situation, int held) {
  const int draws = kHandSize - CardsKept(held);
  const std::int64_t chance = situation.BonusChanceIn52(draws);
  // With the random cut the chance is 3, so the value is 49 x plain + 3 x bonus; with 0 or 52 only
  // one of the two counts has any weight.
  return (52 - chance) * counts.plain[static_cast<std::size_t>(held)] +
         chance * counts.bonus[static_cast<std::size_t>(held)];
}

DealtHand CardsOf(const SuitClass& deal) {
  DealtHand dealt{};
  std::copy_n(deal.cards.begin(), kHandSize, dealt.begin());
  return dealt;
}

// The hold best play takes on each deal: the most valuable, and of equals the first in
// ascending hold order, the deal's cards ascending (as Advise orders equal holds).
std::vector<std::uint8_t> BestHolds(const PayTable& pay, const Situation& situation,
                                    std::span<const SuitClass> deals, int threads) {
  const CountTables& five = FiveCardTables(pay, threads);
  // Without six-card tables the chance is 0 for every draw, so the bonus counts add nothing to a
  // hold's value.
  const CountTables* six = situation.MayBringBonus() ? &SixCardTables(pay, threads) : nullptr;
  std::vector<std::uint8_t> best_hold(deals.size());
  ParallelFor(deals.size(), threads, [&](std::size_t begin, std::size_t end) {
    HoldCounts counts;
    for (std::size_t i = begin; i < end; ++i) {
      CountHolds(CardsOf(deals[i]), {}, five, six, kEveryDraw, counts);
      int best = 0;
      std::int64_t best_value = WeightedHoldValue(counts, situation, 0);
      for (int held = 1; held < kHoldCount; ++held) {
        const std::int64_t value = WeightedHoldValue(counts, situation, held);
        // Strictly greater, so of equal holds the lowest mask stays. The class passes all use this
        // one choice, which keeps a deal from being counted under different holds.
        if (value > best_value) {
          best = held;
          best_value = value;
        }
      }
      // Chunks write separate elements, so no lock is needed.
      best_hold[i] = static_cast<std::uint8_t>(best);
    }
  });
  return best_hold;
}

ReturnTable TableOfCombinations(const PayTable& pay,
                                const std::array<std::int64_t, kHandClassCount>& combinations) {
  ReturnTable table;
  Int128 net_total = 0;
  std::int64_t hits = 0;
  for (int c = 0; c < kHandClassCount; ++c) {
    const auto at = static_cast<std::size_t>(c);
    const auto outcome = static_cast<HandClass>(c);
    table.rows[at].outcome = outcome;
    table.rows[at].pays = pay.Of(outcome);
    table.rows[at].combinations = combinations[at];
    table.combinations += combinations[at];
    net_total += Int128{combinations[at]} * pay.Of(outcome);
    // An even-money hand, net 0, counts as a hit because the bet comes back.
    if (pay.Of(outcome) >= 0) hits += combinations[at];
  }
  // With no deals the probabilities and the return stay 0 instead of being divided by zero.
  if (table.combinations == 0) return table;
  const auto all = static_cast<long double>(table.combinations);
  const long double mean = ToLongDouble(net_total) / all;
  long double variance = 0;
  for (ReturnTableRow& row : table.rows) {
    const long double probability = static_cast<long double>(row.combinations) / all;
    const long double spread = (row.pays - mean) * (row.pays - mean);
    row.probability = static_cast<double>(probability);
    // The added 1 is the stake: a loss of -1 contributes nothing, an even-money hand its full
    // probability.
    row.return_part = static_cast<double>(probability * (row.pays + 1));
    row.variance_part = static_cast<double>(probability * spread);
    variance += probability * spread;
  }
  table.return_ = static_cast<double>(1 + mean);
  table.variance = static_cast<double>(variance);
  table.standard_deviation = static_cast<double>(std::sqrt(variance));
  table.hit_rate = static_cast<double>(static_cast<long double>(hits) / all);
  return table;
}

}  // namespace

std::int64_t CombinationsPerDeal(const Situation& situation) {
  std::int64_t count = 1;
  int cut_parts = 52;  // the random cut's 52 places shared out in parts this large
  for (int draws = 0; draws <= kHandSize; ++draws) {
    const int chance = situation.BonusChanceIn52(draws);
    const std::int64_t ways = Choose(kUnseen, draws);
    // A draw that is certain to bring a bonus has no plain outcomes, and one that cannot has no
    // bonus outcomes, so only the cases that occur enter the multiple.
    if (chance < 52) count = std::lcm(count, ways);
    if (chance > 0) count = std::lcm(count, ways * (kUnseen - draws));
    cut_parts = std::gcd(cut_parts, chance);
  }
  // The random cut has chance 3, and gcd(52, 3) = 1 gives a factor of 52. Chances of only 0 and 52
  // leave the gcd at 52 and the factor at 1, as in plain draw poker.
  return count * (52 / cut_parts);
}

ReturnTable ReturnTableOfDeals(const PayTable& pay, const Situation& situation,
                               std::span<const SuitClass> deals, const ReturnsOptions& options) {
  const auto stage = [&](int done) {
    // Twelve steps in all: one for choosing the holds and one for each of the eleven classes, so
    // the last call reports 1.
    if (options.progress) options.progress(done / static_cast<double>(kHandClassCount + 1));
  };
  stage(0);
  const std::vector<std::uint8_t> best_hold = BestHolds(pay, situation, deals, options.threads);
  stage(1);

  // Class by class, the finals of the best holds that are of the class, as their weighted
  // values in tables that count 1 for a final of the class and 0 for any other.
  const bool bonus = situation.MayBringBonus();
  const Int128 per_deal = CombinationsPerDeal(situation);
  // The scale of WeightedHoldValue: its factor of 52 times the common unit of the counts. Dividing
  // by it turns a weighted count into a share of the deal's finals.
  const Int128 unit = Int128{52} * CommonUnit(kUnseen);
  std::array<std::int64_t, kHandClassCount> combinations{};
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
        CountHolds(CardsOf(deals[i]), {}, *five, six.get(), kEveryDraw, counts);
        // Each chunk sums into its own `part` and takes the lock once at the end, rather than once
        // per deal.
        part += Int128{deals[i].weight} * WeightedHoldValue(counts, situation, best_hold[i]);
      }
      std::lock_guard lock(merge);
      total += part;
    });
    // Each deal's share is a whole number of combinations (CombinationsPerDeal), so the sum is.
    const Int128 scaled = total * per_deal;
    // Checked before the division, which would otherwise drop a remainder silently and leave the
    // combinations short.
    if (scaled % unit != 0) throw std::logic_error("a share of combinations is not whole");
    combinations[static_cast<std::size_t>(c)] = static_cast<std::int64_t>(scaled / unit);
    stage(c + 2);
  }
  return TableOfCombinations(pay, combinations);
}

ReturnTable ComputeReturnTable(const PayTable& pay, const Situation& situation,
                               const ReturnsOptions& options) {
  const std::vector<SuitClass> deals = SuitClassesOfSize(kHandSize);
  return ReturnTableOfDeals(pay, situation, deals, options);
}

}  // namespace tabrill::strategy
