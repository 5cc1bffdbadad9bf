// SPDX-License-Identifier: GPL-3.0-or-later
#include "played_hand.h"

namespace tabrill::trainer {

review::PlayedHand PlayedHandOf(const HandRecord& record) {
  review::PlayedHand hand;
  hand.number = record.number;
  hand.cut = record.cut_at_number && record.cut_card >= 1 && record.cut_card <= strategy::kDeckSize
                 ? play::Cut::AtCard(record.cut_card)
                 : play::Cut::Random();
  hand.bet = record.bet;
  hand.hold_bet = record.hold_bet;
  hand.dealt = record.dealt;
  hand.held = record.held;
  hand.seen = record.seen;
  for (const LookRecord& look : record.looks) {
    // What a look was worth in bets, against its one bet: one bet less what it gave up against
    // best play with looks (a look that paid is worth its bet, as far as the review counts).
    std::optional<strategy::Fraction> worth;
    if (look.judgement) {
      const strategy::Fraction& cost = look.judgement->cost;
      worth = strategy::Fraction{cost.denominator - cost.numerator, cost.denominator};
    }
    hand.looks.push_back(
        {look.place >= 0 ? look.place : review::PlayedLook::kAfterDraw, look.price, worth});
  }
  hand.drawn = record.drawn;
  hand.bonus = record.bonus;
  if (record.bonus_place) {
    hand.bonus_end = review::BonusEnd::kPlaced;
    hand.bonus_slot = record.bonus_place->slot - 1;  // the record counts slots from 1
  } else if (record.bonus_choice) {
    hand.bonus_end = record.bonus_choice->move == BonusMove::kDiscard ? review::BonusEnd::kDiscarded
                                                                      : review::BonusEnd::kTaken;
  }
  hand.amount = record.amount;
  if (record.hold) {
    hand.hold_value = record.hold->value;
    hand.best_value = record.hold->best;
  }
  return hand;
}

std::vector<review::PlayedHand> PlayedHandsOf(const std::vector<HandRecord>& hands) {
  std::vector<review::PlayedHand> played;
  played.reserve(hands.size());
  for (const HandRecord& hand : hands) played.push_back(PlayedHandOf(hand));
  return played;
}

}  // namespace tabrill::trainer
