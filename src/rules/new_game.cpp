// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_game.h"

#include <string>

#include "amount_text.h"

namespace tabrill {

void NewGame(GameState& state, RunTimeServices& services) {
  TableControls& table = services.table;
  state.Money = 5000;
  state.Bet = 100;
  state.CutCard = 1;
  // A hand in play or just scored stays where it is; after a game over the next deal is open.
  if (state.phase == HandPhase::GameOver) state.phase = HandPhase::BeforeDeal;
  table.SetMoneyCaption(FormatAmount(state.Money));
  table.SetBetCaption(FormatAmount(state.Bet));
  // Undo the pointers that taking a bonus card sets; the bonus itself stays pending.
  table.SetWindowPointer(Pointer::Default);
  for (int slot = 1; slot <= kHandSize; ++slot) table.SetCardPointer(slot, Pointer::Default);
  services.listeners.TellAll([&](HandListener& listener) { listener.NewGameStarted(state); });
}

bool AskForNewGame(GameState& state, RunTimeServices& services) {
  if (state.Money > 5000) {
    const std::string question =
        "You Have $" + FormatAmountSpaced(state.Money) + ". Are You Sure For New Game?";
    if (services.boxes.Show(question, BoxStyle::YesNoQuestion, "New Game?") != BoxAnswer::Yes) {
      return false;
    }
  }
  services.table.SetDealEnabled(true);
  NewGame(state, services);
  return true;
}

void ClearTable(GameState& state) {
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) state.Deck[rank][suit] = -1;
  }
  for (int slot = 1; slot <= kHandSize; ++slot) {
    state.Held[slot] = 0;
    state.Hand[slot].Suit = 1;
    state.Hand[slot].Rank = 1;
  }
  state.BonusCard.Suit = 0;
  state.BonusCard.Rank = 0;
  state.BonusPending = 0;
}

}  // namespace tabrill
