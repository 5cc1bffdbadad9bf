// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_judgement.h"

#include <numeric>

#include "bonus_use.h"
#include "wide_int.h"

namespace tabrill::trainer {

namespace {

// The class of the hand with `bonus` put in `slot`, or of the hand as drawn when `slot` is
// negative. It works on a copy, so callers can try slot after slot on the same hand.
strategy::HandClass ClassWith(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                              int slot) {
  strategy::DealtHand hand = drawn;
  if (slot >= 0) hand[static_cast<std::size_t>(slot)] = bonus;
  return strategy::ClassOfFive(hand.data());
}

// The best slot for the card, the leftmost of equals.
int BestSlot(const strategy::DealtHand& drawn, strategy::CardCode bonus,
             const strategy::PayTable& pay) {
  int best = 0;
  for (int slot = 1; slot < strategy::kHandSize; ++slot) {
    // Strictly greater keeps the leftmost of equals: with wins of 0, 2, 2, 0, 1 the best moves
    // from slot 0 to slot 1 and stays there.
    if (pay.Of(ClassWith(drawn, bonus, slot)) > pay.Of(ClassWith(drawn, bonus, best))) {
      best = slot;
    }
  }
  return best;
}

// Euclid's method on the absolute values, so the result is never negative: -12 and 18 give 6. It
// is 0 only when both numbers are 0, which WorthOfLook checks before dividing.
strategy::Int128 Gcd(strategy::Int128 a, strategy::Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const strategy::Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

}  // namespace

// Value, best and cost all come from the same advice, so they rest on the same knowledge of the
// hand.
HoldJudgement JudgeHold(const strategy::Advice& advice, std::uint8_t held) {
  HoldJudgement judgement;
  judgement.held = held;
  judgement.best_held = advice.Best().held;
  judgement.value = advice.ValueOf(advice.ForHold(held));
  judgement.best = advice.ValueOf(advice.Best());
  judgement.cost = advice.CostOf(held);
  return judgement;
}

BonusJudgement JudgeBonus(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const strategy::PayTable& pay, BonusMove move, int slot) {
  BonusJudgement judgement;
  judgement.move = move;
  const int best_slot = BestSlot(drawn, bonus, pay);
  const strategy::HandClass at_best_slot = ClassWith(drawn, bonus, best_slot);
  // Placing is measured against the best slot alone, since discarding is no longer open. If the
  // drawn hand pays 2 and the best slot pays 1, the take costs 1 and placing the card at that slot
  // then costs 0, so the same loss is not charged twice.
  if (move == BonusMove::kPlace) {
    judgement.slot = slot;
    judgement.result = ClassWith(drawn, bonus, slot);
    judgement.best_slot = best_slot;
    judgement.best_result = at_best_slot;
  } else {
    // Here discarding is still open, so the best play may be to leave the hand alone.
    // `judgement.slot` stays -1, as no slot has been chosen yet.
    const strategy::BonusUse best = strategy::BestBonusUse(drawn, bonus, pay);
    judgement.result = move == BonusMove::kDiscard ? ClassWith(drawn, bonus, -1) : at_best_slot;
    judgement.best_slot = best.replaced_slot;
    judgement.best_result = best.result;
  }
  judgement.value = pay.Of(judgement.result);
  judgement.best = pay.Of(judgement.best_result);
  return judgement;
}

// Asks for the best play once as things stand and once for every card that could lie at `place`,
// then returns the average gain as an exact fraction. A place outside the five gives nothing too.
std::optional<strategy::Fraction> WorthOfLook(const strategy::DealtHand& dealt,
                                              const strategy::ComingCards& coming,
                                              const strategy::Situation& situation,
                                              const strategy::AdviceTables& tables, int place) {
  if (place < 0 || place >= strategy::ComingCards::kPlaces) return std::nullopt;
  if (coming.at[static_cast<std::size_t>(place)]) return std::nullopt;
  const strategy::Advice now = strategy::AdviseAt(dealt, coming, situation, tables);
  // One bit for each card already dealt or seen; the loop skips these, since they cannot lie at
  // the unknown place.
  std::uint64_t known = 0;
  for (const strategy::CardCode card : dealt) known |= strategy::CardBit(card);
  for (const strategy::CardCode card : coming.Seen()) known |= strategy::CardBit(card);

  // Every card the look can show is equally likely, and each leaves as many cards unseen, so
  // their advice shares one denominator.
  strategy::ComingCards more = coming;
  strategy::Int128 sum_of_best = 0;
  std::int64_t shown = 0;
  std::int64_t after = 1;
  for (int card = 0; card < strategy::kDeckSize; ++card) {
    if (known & strategy::CardBit(static_cast<strategy::CardCode>(card))) continue;
    more.at[static_cast<std::size_t>(place)] = static_cast<strategy::CardCode>(card);
    const strategy::Advice next = strategy::AdviseAt(dealt, more, situation, tables);
    sum_of_best += next.Best().numerator;
    after = next.denominator;
    ++shown;
  }
  // The average sum / (shown * after) less the present best, over a common denominator. With 2
  // cards, bests of 4/10 and 5/10 and a present best of 2/5, this is 9*5 - 2*2*10 = 5 over 2*10*5
  // = 100, which reduces to 1/20. The products are formed in 128 bits because they can outgrow 64.
  const strategy::Int128 numerator =
      sum_of_best * now.denominator - strategy::Int128{now.Best().numerator} * shown * after;
  const strategy::Int128 denominator = strategy::Int128{shown} * after * now.denominator;
  const strategy::Int128 divisor = Gcd(numerator, denominator);
  // The divisor is 0 only if both parts are, as when no card was left to show; the worth is then
  // 0/1.
  strategy::Int128 reduced_numerator = divisor == 0 ? 0 : numerator / divisor;
  strategy::Int128 reduced_denominator = divisor == 0 ? 1 : denominator / divisor;
  // Only an extreme pay table leaves a fraction beyond 64 bits; it is then rounded.
  const strategy::Int128 limit = strategy::Int128{1} << 62;
  while (reduced_denominator >= limit || reduced_numerator >= limit ||
         reduced_numerator <= -limit) {
    // Halving both parts keeps their ratio nearly unchanged and ends once both fit a signed 64-bit
    // number.
    reduced_numerator /= 2;
    reduced_denominator /= 2;
  }
  return strategy::Fraction{static_cast<std::int64_t>(reduced_numerator),
                            static_cast<std::int64_t>(reduced_denominator)};
}

}  // namespace tabrill::trainer
