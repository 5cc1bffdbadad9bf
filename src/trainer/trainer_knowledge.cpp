// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainer_knowledge.h"

#include "best_hold.h"
#include "hand_codes.h"
#include "odds_loader.h"

namespace tabrill::trainer {

// Follows one hand for the trainer, keeping beside the shared knowledge the deck position from
// which the draw will deal. Deal must come first: it stores that position, and PlaceOf and Look
// count places from it. The static functions pass straight to the advisor's, so both read a table
// state the same way.
void TrainerKnowledge::Deal(const GameState& state) {
  knowledge_.Deal(state);
  deck_pos_ = state.DeckPos;
}

int TrainerKnowledge::PlaceOf(int position) const {
  if (!knowledge_.HasHand()) return -1;
  // Adding the deck size keeps the remainder from going negative past the deck's end: with 52
  // cards, the next card at 50 and position 2, -48 becomes 4, the fifth place.
  const int place = ((position - deck_pos_) % kDeckSize + kDeckSize) % kDeckSize;
  return place < strategy::ComingCards::kPlaces ? place : -1;
}

int TrainerKnowledge::Look(const GameState& state, int position) {
  const int place = PlaceOf(position);
  knowledge_.Look(state, position);
  return place;
}

std::optional<strategy::AdviceTables> TrainerKnowledge::ReadyTables(
    const strategy::Situation& situation) {
  return advisor::ReadyTables(situation);
}

void TrainerKnowledge::BuildTables() {
  advisor::BuildGameTables();
}

strategy::Advice TrainerKnowledge::AdviceWith(const strategy::AdviceTables& tables) const {
  return strategy::AdviseAt(knowledge_.Dealt(), knowledge_.Coming(), knowledge_.Situation(),
                            tables);
}

std::uint8_t TrainerKnowledge::HeldOf(const GameState& state) {
  return advisor::HeldOf(state);
}

strategy::DealtHand TrainerKnowledge::HandOf(const GameState& state) {
  return advisor::HandCodes(state);
}

std::optional<strategy::CardCode> TrainerKnowledge::BonusOf(const GameState& state) {
  return advisor::BonusCardCode(state);
}

std::optional<strategy::CardCode> TrainerKnowledge::CardAt(const GameState& state, int position) {
  // Wraps a position just past either end: 53 reads card 1 and 0 reads card 52.
  return advisor::CardCodeAt(state, (position - 1 + kDeckSize) % kDeckSize + 1);
}

}  // namespace tabrill::trainer
