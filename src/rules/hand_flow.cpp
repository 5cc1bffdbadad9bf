// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_flow.h"

#include "deck.h"
#include "new_game.h"

namespace tabrill {

bool DealHand(GameState& state, PaidLooks& looks, RunTimeServices& services) {
  // Refused before anything changes, because ClearTable would wipe the pending bonus.
  if (state.BonusPending == -1) {
    services.boxes.Show("You Need To Replay A Card By Bonus-Card", BoxStyle::OkStop,
                        "Bonus Card Error!");
    return false;
  }
  // ClearTable comes before the shuffle, which places a card only in a cell holding -1, and before
  // the deal, which then finds no slot held and fills all five.
  ClearTable(state);
  ShuffleDeck(state, services.random);
  looks.NewDeck();
  DrawUnheld(state);
  ShowHand(state, services.table);
  state.phase = HandPhase::Dealt;
  services.listeners.TellAll([&](HandListener& listener) { listener.HandDealt(state); });
  return true;
}

void ToggleHold(GameState& state, RunTimeServices& services, int slot) {
  if (slot < 1 || slot > kHandSize) return;
  // Held is 0 after a deal, and exclusive or with 1 flips it between 0 and 1; DrawUnheld spares
  // only slots holding 1.
  state.Held[slot] = static_cast<std::int16_t>(state.Held[slot] ^ 1);
  services.listeners.TellAll([&](HandListener& listener) { listener.HoldToggled(state, slot); });
}

void DrawHand(GameState& state, RunTimeServices& services) {
  // DeckPos is where the deal left it: dealt from 50, the hand takes 50, 51, 52, 1 and 2, and the
  // first replacement is 3.
  DrawUnheld(state);
  ShowHand(state, services.table);
  state.phase = HandPhase::Drawn;
  services.listeners.TellAll([&](HandListener& listener) { listener.HandDrawn(state); });
}

}  // namespace tabrill
