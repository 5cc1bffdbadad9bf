// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_judgement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bonus_use.h"
#include "wide_int.h"

namespace tabrill {

namespace {

// Measures a play against the best one available and records both values and the gap. Holds are
// read from the advice and looks from a policy, while bonus choices are scored here by building
// the five cards and looking up their pay. Hands are therefore compared by what they pay, not by
// rank. Slots count from 1, and slot 0 leaves the drawn hand unchanged.
strategy::HandClass ClassWith(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                              int slot) {
  strategy::DealtHand hand = drawn;
  if (slot >= 1) hand[static_cast<std::size_t>(slot - 1)] = bonus;
  return strategy::ClassOfFive(hand.data());
}

// The best slot for the card, the leftmost of equals.
int BestSlot(const strategy::DealtHand& drawn, strategy::CardCode bonus,
             const strategy::PayTable& pay) {
  // Some slot is returned even when every replacement lowers the pay; keeping the drawn hand is
  // not weighed here.
  int best = 1;
  for (int slot = 2; slot <= strategy::kHandSize; ++slot) {
    if (pay.Of(ClassWith(drawn, bonus, slot)) > pay.Of(ClassWith(drawn, bonus, best))) {
      best = slot;
    }
  }
  return best;
}

}  // namespace

HoldJudgement JudgeHold(const strategy::Advice& advice, std::uint8_t held) {
  HoldJudgement judgement;
  judgement.held = held;
  judgement.best_held = advice.Best().held;
  judgement.value = advice.ValueOf(advice.ForHold(held));
  judgement.best = advice.ValueOf(advice.Best());
  // Value, best and cost are all taken from the same advice, so they must not be mixed with
  // figures for another deal or cut.
  judgement.cost = advice.CostOf(held);
  return judgement;
}

LookJudgement JudgeLook(const strategy::LookPolicy& policy, bool before_open, int place) {
  LookJudgement judgement;
  judgement.place = place;
  judgement.best_place = policy.best_place;
  judgement.before_open = before_open;
  judgement.best = policy.best;
  // Starting from the best value means that a place with no move of its own, in a policy with no
  // farthest move either, costs nothing. The place is used as an index, so it must lie within
  // policy.move.
  judgement.value = policy.best;
  if (place == 0) {
    judgement.value = policy.stop;
  } else if (const auto& move = policy.move[static_cast<std::size_t>(place)]) {
    judgement.value = *move;
  } else if (const auto& farthest = policy.move[strategy::ComingCards::kPlaces]) {
    judgement.value = *farthest;
  }
  const strategy::Fraction& value = judgement.value;
  // With best 1/2 and value 1/6 this gives 1*6 - 1*2 = 4 over 12, which the divisor 4 reduces to
  // 1/3. Denominators must be positive for the sign test below to hold.
  const strategy::Fraction& best = judgement.best;
  // Exact: the denominators of best play with looks outgrow 32 bits, their products 64.
  const strategy::Int128 numerator =
      static_cast<strategy::Int128>(best.numerator) * value.denominator -
      static_cast<strategy::Int128>(value.numerator) * best.denominator;
  const strategy::Int128 denominator =
      static_cast<strategy::Int128>(best.denominator) * value.denominator;
  // Euclid's algorithm needs the size without the sign. For a tie it ends with the whole
  // denominator as divisor, leaving 0 over 1.
  strategy::Int128 a = numerator < 0 ? -numerator : numerator;
  strategy::Int128 b = denominator;
  while (b != 0) {
    const strategy::Int128 r = a % b;
    a = b;
    b = r;
  }
  const strategy::Int128 divisor = a == 0 ? 1 : a;
  const strategy::Int128 top = numerator / divisor;
  const strategy::Int128 bottom = denominator / divisor;
  constexpr strategy::Int128 kMost = std::numeric_limits<std::int64_t>::max();
  if (top <= 0) {
    // The best is the largest value, so the cost is never below 0: this is a tie.
    judgement.cost = {0, 1};
  } else if (top <= kMost && bottom <= kMost) {
    judgement.cost = {static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom)};
  } else {
    // Past 64 bits the cost is kept to 2^-40 of a bet, and a cost above 0 stays above 0.
    constexpr std::int64_t kUnit = std::int64_t{1} << 40;
    const long double bets = strategy::ToLongDouble(top) / strategy::ToLongDouble(bottom);
    // A cost of 2^-50 would round to 0 units and is raised to 1. The scaled number fits 64 bits
    // only while the cost is below 2^23 bets.
    judgement.cost = {std::max<std::int64_t>(1, std::llround(bets * kUnit)), kUnit};
  }
  return judgement;
}

LookJudgement LookAfterDraw() {
  LookJudgement judgement;
  // These are fixed figures that need no policy: the look loses one whole bet against a best of 0.
  judgement.value = {-1, 1};
  judgement.best = {0, 1};
  judgement.cost = {1, 1};
  return judgement;
}

bool AnyMove(const strategy::LookPolicy& policy) {
  // The value of stopping is held apart from these entries, so it does not count as a move.
  for (const auto& move : policy.move) {
    if (move) return true;
  }
  return false;
}

BonusJudgement JudgeBonus(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const strategy::PayTable& pay, BonusMove move, int slot) {
  BonusJudgement judgement;
  judgement.move = move;
  const int best_slot = BestSlot(drawn, bonus, pay);
  const strategy::HandClass at_best_slot = ClassWith(drawn, bonus, best_slot);
  // Once the card is taken, discarding is no longer open, so a placement is measured only against
  // the best slot. If the drawn hand pays 3 and the best slot 1, the take costs 2, and placing it
  // there then costs 0: the loss is counted once.
  if (move == BonusMove::kPlace) {
    judgement.slot = slot;
    judgement.result = ClassWith(drawn, bonus, slot);
    judgement.best_slot = best_slot;
    judgement.best_result = at_best_slot;
  } else {
    const strategy::BonusUse best = strategy::BestBonusUse(drawn, bonus, pay);
    judgement.result = move == BonusMove::kDiscard ? ClassWith(drawn, bonus, 0) : at_best_slot;
    // The library counts the replaced card from 0, -1 for a discard.
    judgement.best_slot = best.replaced_slot + 1;
    judgement.best_result = best.result;
  }
  judgement.value = pay.Of(judgement.result);
  judgement.best = pay.Of(judgement.best_result);
  return judgement;
}

}  // namespace tabrill
