// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus.h"

#include "deck.h"
#include "scoring.h"

namespace tabrill {

// Takes a hand from the draw to its score, with or without a bonus card. OfferBonusOrScore scores
// at once or leaves BonusPending at -1, the mark that PlaceBonus asks for. AnswerBonus either
// drops the card and scores, or leaves it waiting for PlaceBonus.
bool IsBonusPosition(int position) {
  return position == 1 || position == 52 || position == 26;
}

bool OfferBonusOrScore(GameState& state, RunTimeServices& services) {
  if (IsBonusPosition(state.DeckPos)) {
    state.BonusPending = -1;
    state.BonusCard = CardAt(state, state.DeckPos);
  }
  if (state.BonusPending != -1) {
    ScoreHand(state, services);
    return false;
  }
  // Set before the listeners are told, since they may read the phase from the state.
  state.phase = HandPhase::BonusOffered;
  services.listeners.TellAll([&](HandListener& listener) { listener.BonusOffered(state); });
  return true;
}

void AnswerBonus(GameState& state, RunTimeServices& services, BonusChoice choice) {
  switch (choice) {
    case BonusChoice::Take:
      services.table.SetWindowPointer(Pointer::NoDrop);
      for (int slot = 1; slot <= kHandSize; ++slot) {
        services.table.SetCardPointer(slot, Pointer::Icon);
      }
      break;
    case BonusChoice::Close:
      break;
    case BonusChoice::Discard:
      // Mark and card are cleared first, so listeners find no bonus card on offer when they hear
      // of the discard.
      state.BonusPending = 0;
      state.BonusCard.Suit = 0;
      state.BonusCard.Rank = 0;
      services.listeners.TellAll([&](HandListener& listener) { listener.BonusDiscarded(state); });
      ScoreHand(state, services);
      // Returns here because the lines below would mark the scored hand as still waiting for its
      // card.
      return;
  }
  // Closed or taken, the card waits to be placed.
  state.phase = HandPhase::BonusTaken;
  services.listeners.TellAll([&](HandListener& listener) { listener.BonusTaken(state); });
}

bool PlaceBonus(GameState& state, RunTimeServices& services, int slot) {
  if (state.BonusPending != -1 || slot < 1 || slot > kHandSize) return false;
  state.Hand[slot] = state.BonusCard;
  services.table.ShowCardPicture(slot, state.Hand[slot].Picture);
  services.table.SetWindowPointer(Pointer::Default);
  for (int i = 1; i <= kHandSize; ++i) services.table.SetCardPointer(i, Pointer::Default);
  // Clearing the mark makes a second click fail the test at the top, so the hand is not scored
  // twice.
  state.BonusPending = 0;
  // Told before the scoring, so that listeners have the final cards when the hand is settled.
  services.listeners.TellAll([&](HandListener& listener) { listener.BonusPlaced(state, slot); });
  ScoreHand(state, services);
  return true;
}

}  // namespace tabrill
