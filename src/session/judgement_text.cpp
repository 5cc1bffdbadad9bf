// SPDX-License-Identifier: GPL-3.0-or-later
#include "judgement_text.h"

#include "play_text.h"

namespace tabrill {

namespace {

// Turns finished judgements into sentences: warnings that weigh a play against the best one, and
// short phrases for the list of mistakes. Nothing is judged here; values, costs and best moves
// come ready in the judgement, and the wording branches on its place, slot and move. Hand slots
// count from 1 and 0 means that no card is replaced, so a slot must be 1 or more before it reaches
// this lookup.
std::string SlotCard(const strategy::DealtHand& hand, int slot) {
  return play::CardText(hand[static_cast<std::size_t>(slot - 1)]);
}

// Best play's move with looks: "opens View Cards", "moves the slider to the 5th card".
std::string MoveText(int place, bool before_open, bool present) {
  // Place 1 means opening the window only while it is still closed. Otherwise PlaceText is given
  // one less than the place, so place 3 passes 2.
  if (place == 1 && before_open) return present ? "opens View Cards" : "open View Cards";
  return (present ? "moves the slider to the " : "move the slider to the ") +
         play::PlaceText(place - 1) + " card";
}

}  // namespace

// Call this only when best_place is 1 or more: MoveText has no words for place 0, which stands for
// drawing at once.
std::string LookLeftOutWarning(const LookJudgement& judgement, std::int32_t bet) {
  const double cost = judgement.cost.ToDouble();
  return "Drawing now gives up " + play::BetsText(cost) + " bets (" +
         play::DollarsText(cost * bet) + "). Best play " +
         MoveText(judgement.best_place, judgement.before_open, true) + " first (" +
         play::SignedBetsText(judgement.best.ToDouble()) +
         " bets, its looks paid); drawing now is worth " +
         play::SignedBetsText(judgement.value.ToDouble()) + ".";
}

std::string LookPlay(const LookJudgement& judgement) {
  // Place 0 is the draw itself, so before_open tells whether the player never opened the window or
  // stopped after some looks.
  if (judgement.place == 0) {
    return judgement.before_open ? "drew without opening View Cards"
                                 : "drew without looking further";
  }
  if (judgement.place == 1 && judgement.before_open) return "opened View Cards";
  return "moved the slider to the " + play::PlaceText(judgement.place - 1) + " card";
}

std::string BestLookPlay(const LookJudgement& judgement) {
  const std::string value = " (" + play::SignedBetsText(judgement.best.ToDouble()) + ")";
  // Place 0 has to be answered before MoveText, which would ask PlaceText for -1.
  if (judgement.best_place == 0) return "no further look" + value;
  return MoveText(judgement.best_place, judgement.before_open, false) + value;
}

std::string HoldWarning(const strategy::DealtHand& dealt, const HoldJudgement& judgement,
                        std::int32_t bet) {
  // The dollars come from this unrounded cost, not from the printed bets: a cost of 1/8 at a bet
  // of 100 gives 0.125 bets and 12.5 dollars.
  const double cost = judgement.cost.ToDouble();
  return "Holding " + play::KeptText(dealt, judgement.held) + " gives up " + play::BetsText(cost) +
         " bets (" + play::DollarsText(cost * bet) + "). Best play holds " +
         play::KeptText(dealt, judgement.best_held) + " (" +
         play::SignedBetsText(judgement.best.ToDouble()) + " bets); yours is worth " +
         play::SignedBetsText(judgement.value.ToDouble()) + ".";
}

std::string BonusWarning(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                         const BonusJudgement& judgement, std::int32_t bet) {
  const std::string card = play::CardText(bonus);
  std::string choice;
  switch (judgement.move) {
    case BonusMove::kDiscard:
      choice = "Discarding the bonus card " + card;
      break;
    case BonusMove::kTake:
      choice = "Taking the bonus card " + card;
      break;
    case BonusMove::kPlace:
      choice = "Putting the bonus card " + card + " in place of " + SlotCard(drawn, judgement.slot);
      break;
  }
  // Slot 0 is the discard, where best_result is the hand as drawn; any other slot names the card
  // that gives way.
  const std::string best =
      judgement.best_slot == 0
          ? "Best play discards it and keeps " + play::HandInWords(judgement.best_result)
          : "Best play puts it in place of " + SlotCard(drawn, judgement.best_slot) + " for " +
                play::HandInWords(judgement.best_result);
  // A take has no slot chosen yet, so JudgeBonus fills result with the best slot's hand, and the
  // wording calls it the most the card makes.
  const std::string yours = judgement.move == BonusMove::kTake      ? "taken, the most it makes is "
                            : judgement.move == BonusMove::kDiscard ? "yours keeps "
                                                                    : "yours makes ";
  // The cast comes before the product, so a large bet is multiplied in floating point and cannot
  // overflow an integer. Zero gets no plus sign.
  return choice + " gives up " + play::WholeBetsText(judgement.Cost()) + " (" +
         play::DollarsText(static_cast<double>(judgement.Cost()) * bet) + "). " + best + " (" +
         (judgement.best > 0 ? "+" : "") + play::WholeBetsText(judgement.best) + "); " + yours +
         play::HandInWords(judgement.result) + " (" + (judgement.value > 0 ? "+" : "") +
         play::WholeBetsText(judgement.value) + ").";
}

std::string HoldPlay(const strategy::DealtHand& dealt, std::uint8_t held) {
  // An empty hold gets its own words here, while HoldWarning passes it on to KeptText.
  return held == 0 ? "drew five cards" : "held " + play::KeptText(dealt, held);
}

std::string BonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                      const BonusJudgement& judgement) {
  const std::string card = play::CardText(bonus);
  switch (judgement.move) {
    case BonusMove::kDiscard:
      return "discarded the bonus card " + card;
    case BonusMove::kTake:
      return "took the bonus card " + card;
    case BonusMove::kPlace:
      return "put the bonus card " + card + " in place of " + SlotCard(drawn, judgement.slot);
  }
  // Reached only if move is none of the three named values, since each case above returns.
  return {};
}

std::string BestBonusPlay(const strategy::DealtHand& drawn, strategy::CardCode /*bonus*/,
                          const BonusJudgement& judgement) {
  // The judgement already holds the best slot and its hand, so the bonus card itself is not
  // needed.
  if (judgement.best_slot == 0) return "discard it: " + play::HandInWords(judgement.best_result);
  return "put it in place of " + SlotCard(drawn, judgement.best_slot) + ": " +
         play::HandInWords(judgement.best_result);
}

}  // namespace tabrill
