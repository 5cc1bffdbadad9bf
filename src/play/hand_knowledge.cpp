// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_knowledge.h"

#include "hand_codes.h"
#include "paid_look.h"

namespace tabrill::play {

// Records one hand step by step, from the deal through looks, draw and bonus to the score. Deal
// wipes the record, and the later steps do nothing when they come out of order. Follow copies the
// bet and the holds and is run by the other steps, so the flags it tests decide what each step can
// still change.
void HandKnowledge::Deal(const GameState& state) {
  *this = HandKnowledge();
  has_hand_ = true;
  dealt_ = HandCodes(state);
  held_ = HeldOf(state);
  bet_ = state.Bet;
  cut_ = CutInForce(state);
  situation_ = cut_.Situation();
  deck_pos_ = state.DeckPos;
}

void HandKnowledge::Follow(const GameState& state) {
  if (!has_hand_ || scored_) return;
  bet_ = state.Bet;
  if (!drawn_) held_ = HeldOf(state);
}

void HandKnowledge::Look(const GameState& state, int position) {
  if (!has_hand_ || drawn_) return;
  // Adding the deck size keeps the remainder from going negative: with the next card at 50,
  // positions 53 and 1 both give place 3.
  const int place = ((position - deck_pos_) % kDeckSize + kDeckSize) % kDeckSize;
  if (place >= kLookReach) return;
  const int wrapped = (position - 1) % kDeckSize + 1;
  const auto card = CardCodeAt(state, wrapped);
  seen_.at[static_cast<std::size_t>(place)] = card;
  if (card) latest_look_ = SeenCard{place, *card};
  // Every position up to the furthest one looked at counts as paid.
  if (place > paid_through_) paid_through_ = place;
  Follow(state);
}

void HandKnowledge::Draw(const GameState& state) {
  if (!has_hand_ || drawn_) return;
  // Must come before `drawn_` is set, since Follow leaves the holds alone after that.
  Follow(state);
  drawn_ = true;
  final_ = HandCodes(state);
}

void HandKnowledge::OfferBonus(const GameState& state) {
  if (!drawn_) return;
  bonus_card_ = BonusCardCode(state);
  Follow(state);
}

void HandKnowledge::PlaceBonus(const GameState& state) {
  if (!drawn_) return;
  final_ = HandCodes(state);
  Follow(state);
}

void HandKnowledge::Score(const GameState& state, Outcome outcome) {
  if (!drawn_) return;
  // The last copy of the bet: once `scored_` is set, Follow returns at once.
  Follow(state);
  scored_ = outcome;
}

int HandKnowledge::NextLookCostInBets() const {
  return LookCostInBets(seen_.FirstUnseen(), paid_through_);
}

}  // namespace tabrill::play
