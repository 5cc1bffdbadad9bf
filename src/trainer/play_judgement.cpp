// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_judgement.h"

#include "bonus_use.h"

namespace tabrill::trainer {

namespace {

// Slots run from 1 to 5; slot 0 leaves the hand as drawn, which is how a discard is classed. The
// change is made on a copy, so `drawn` can be tried with one slot after another.
strategy::HandClass ClassWith(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                              int slot) {
  strategy::DealtHand hand = drawn;
  if (slot >= 1) hand[static_cast<std::size_t>(slot - 1)] = bonus;
  return strategy::ClassOfFive(hand.data());
}

// The best slot for the card, the leftmost of equals.
int BestSlot(const strategy::DealtHand& drawn, strategy::CardCode bonus,
             const strategy::PayTable& pay) {
  int best = 1;
  for (int slot = 2; slot <= strategy::kHandSize; ++slot) {
    // Only a strictly higher pay moves the choice: if slots 1 to 5 paid 1, 3, 3, 0, 2, slot 2
    // would stay the best.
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
  judgement.cost = advice.CostOf(held);
  return judgement;
}

BonusJudgement JudgeBonus(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const strategy::PayTable& pay, BonusMove move, int slot) {
  BonusJudgement judgement;
  judgement.move = move;
  const int best_slot = BestSlot(drawn, bonus, pay);
  const strategy::HandClass at_best_slot = ClassWith(drawn, bonus, best_slot);
  // A placed card is measured against the best slot only; discarding it does not enter the
  // comparison.
  if (move == BonusMove::kPlace) {
    judgement.slot = slot;
    judgement.result = ClassWith(drawn, bonus, slot);
    judgement.best_slot = best_slot;
    judgement.best_result = at_best_slot;
  } else {
    const strategy::BonusUse best = strategy::BestBonusUse(drawn, bonus, pay);
    // A discard is classed as the hand drawn; any other move here is credited with the best slot's
    // result. Adding 1 below turns replaced card 2 into slot 3, and -1 into 0, the slot for no
    // replacement.
    judgement.result = move == BonusMove::kDiscard ? ClassWith(drawn, bonus, 0) : at_best_slot;
    // The library counts the replaced card from 0, -1 for a discard.
    judgement.best_slot = best.replaced_slot + 1;
    judgement.best_result = best.result;
  }
  judgement.value = pay.Of(judgement.result);
  judgement.best = pay.Of(judgement.best_result);
  return judgement;
}

}  // namespace tabrill::trainer
