// SPDX-License-Identifier: GPL-3.0-or-later
#include "advice.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

#include "card_text.h"
#include "hold_counts.h"
#include "hold_mask.h"

namespace tabrill::strategy {

// Values the 32 ways to hold a dealt hand and ranks them. Advise and AdviseAt check the cards,
// then the tables, and only then count what each hold wins with and without a bonus card;
// RankHolds blends the two counts by the chance of a bonus and sorts the result. CheckCards
// reports a problem as text, which its callers here turn into an exception. The lookup by hold has
// to search, because the holds stand in order of value, and it needs `held` to be 0 to 31.
const HoldValue& Advice::ForHold(std::uint8_t held) const {
  return *std::find_if(holds.begin(), holds.end(),
                       [held](const HoldValue& hold) { return hold.held == held; });
}

namespace {

// The compare-exchanges of Batcher's odd-even merge sort of 32 keys: the same fixed steps
// whatever the keys, so sorting the holds waits on no mispredicted branch.
struct SortingNetwork {
  std::array<std::array<std::uint8_t, 2>, 191> steps{};
  std::size_t count = 0;
  constexpr SortingNetwork() {
    // Runs of p keys are already sorted and get merged in pairs, p going from 1 to 16; k is the
    // distance between the two places compared.
    for (int p = 1; p < kHoldCount; p <<= 1) {
      for (int k = p; k >= 1; k >>= 1) {
        for (int j = k % p; j + k < kHoldCount; j += 2 * k) {
          for (int i = 0; i < std::min(k, kHoldCount - j - k); ++i) {
            // Both places must lie in the same block of 2p keys. At p = 2, k = 1 the pair (1, 2)
            // is kept, while (3, 4) would cross from block 0 into block 1 and is left out.
            if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) {
              steps[count++] = {static_cast<std::uint8_t>(i + j),
                                static_cast<std::uint8_t>(i + j + k)};
            }
          }
        }
      }
    }
  }
};
constexpr SortingNetwork kSortingNetwork;
// One step too many already fails to compile as a write past the array; this catches too few,
// which would leave idle {0, 0} steps at the end.
static_assert(kSortingNetwork.count == kSortingNetwork.steps.size());

void SortDescending(std::array<std::uint64_t, kHoldCount>& keys) {
  // Unrolled, every step's places are constants.
#pragma GCC unroll 191
  for (const auto& [first, second] : kSortingNetwork.steps) {
    const std::uint64_t a = keys[first];
    const std::uint64_t b = keys[second];
    const bool swap = a < b;
    keys[first] = swap ? b : a;
    keys[second] = swap ? a : b;
  }
}

}  // namespace

AdviceTables TablesFor(const PayTable& pay, const Situation& situation, int threads) {
  AdviceTables tables;
  tables.five = &FiveCardTables(pay, threads);
  // Otherwise `six` stays null, which CheckTables accepts for such a situation.
  if (situation.MayBringBonus()) tables.six = &SixCardTables(pay, threads);
  return tables;
}

std::string CheckCards(const DealtHand& dealt, std::span<const CardCode> seen) {
  if (seen.size() > kMostSeen) return "at most five coming cards can be seen";
  std::uint64_t used = 0;
  for (const CardCode card : dealt) {
    // The range comes first: CardBit would shift by too much for a number of 64 or more, and
    // CardName would index past its letters.
    if (card >= kDeckSize) return "a card number must be 0 to 51";
    if (used & CardBit(card)) return "the card " + CardName(card) + " is dealt twice";
    used |= CardBit(card);
  }
  for (const CardCode card : seen) {
    if (card >= kDeckSize) return "a card number must be 0 to 51";
    if (used & CardBit(card)) {
      return "the card " + CardName(card) + " is seen but is already dealt or seen";
    }
    used |= CardBit(card);
  }
  return {};
}

namespace {

void CheckTables(const Situation& situation, const AdviceTables& tables) {
  if (!tables.five || (situation.MayBringBonus() && !tables.six)) {
    throw std::invalid_argument("the tables for this situation are missing");
  }
}

Advice RankHolds(const HoldCounts& counts, const Situation& situation) {
  // Best first, equal values in ascending order of the hold: one integer key per hold, the
  // value above the hold's place. Values stay well within 58 bits (kLargestNetWin).
  constexpr std::int64_t kBias = std::int64_t{1} << 57;
  std::array<std::int64_t, kHandSize + 1> chance{};
  int certain = 0;  // bit k: drawing k cards certainly brings a bonus card
  for (int draws = 0; draws <= kHandSize; ++draws) {
    chance[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
    certain |= situation.BringsBonus(draws) ? 1 << draws : 0;
  }
  std::array<std::uint64_t, kHoldCount> keys;  // every one written below
  for (int held = 0; held < kHoldCount; ++held) {
    const auto at = static_cast<std::size_t>(held);
    const std::int64_t c = chance[static_cast<std::size_t>(kHandSize - CardsKept(held))];
    // Weighted in 52nds to stay in integers: with c = 13 this is 39 parts plain and 13 parts
    // bonus, which is why the denominator is 52 times the unit.
    const std::int64_t numerator = (52 - c) * counts.plain[at] + c * counts.bonus[at];
    // The bias makes negative values non-negative, so unsigned order is the order of value. The
    // low five bits hold 31 - at, so of two equal values hold 3 (28) sorts before hold 5 (26).
    keys[at] = (static_cast<std::uint64_t>(numerator + kBias) << 5) | (31 - at);
  }
  SortDescending(keys);
  Advice advice;
  advice.denominator = 52 * counts.unit;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    HoldValue& hold = advice.holds[i];
    // Undoes the packing above: the low five bits give back the hold, the rest its value.
    const auto held = static_cast<std::uint8_t>(31 - (keys[i] & 31));
    hold.held = held;
    hold.numerator = static_cast<std::int64_t>(keys[i] >> 5) - kBias;
    hold.brings_bonus = (certain >> (kHandSize - CardsKept(held))) & 1;
  }
  return advice;
}

}  // namespace

Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const AdviceTables& tables) {
  if (const std::string problem = CheckCards(dealt, seen); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  CheckTables(situation, tables);
  HoldCounts counts;
  CountHolds(dealt, seen, *tables.five, tables.six, situation.DrawsThatMayBringBonus(), counts);
  return RankHolds(counts, situation);
}

Advice AdviseAt(const DealtHand& dealt, const ComingCards& coming, const Situation& situation,
                const AdviceTables& tables) {
  // Cards seen without a gap take the simpler count; the checks are then made in Advise.
  if (coming.IsRun()) return Advise(dealt, coming.Run(), situation, tables);
  if (const std::string problem = CheckCards(dealt, coming.Seen()); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  CheckTables(situation, tables);
  HoldCounts counts;
  CountHoldsAt(dealt, coming, *tables.five, tables.six, situation.DrawsThatMayBringBonus(), counts);
  return RankHolds(counts, situation);
}

Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const PayTable& pay) {
  // The tables are fetched, and if need be built, before the cards are checked, so bad cards throw
  // only after that work.
  return Advise(dealt, seen, situation, TablesFor(pay, situation));
}

}  // namespace tabrill::strategy
