// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "amount_text.h"
#include "card_number.h"

namespace tabrill {

namespace {

void TellSettingsChanged(const GameState& state, RunTimeServices& services) {
  services.listeners.TellAll([&](HandListener& listener) { listener.SettingsChanged(state); });
}

}  // namespace

void ChooseCut(GameState& state, RunTimeServices& services, bool at_card_number) {
  state.CutAtNumber = at_card_number ? 1 : 0;
  // Told at once, because the choice holds without waiting for ApplyOptions.
  TellSettingsChanged(state, services);
}

bool ApplyOptions(GameState& state, RunTimeServices& services, std::string_view card_number,
                  std::int32_t bet) {
  // With the random cut the typed text is not read at all, so a bad number cannot block a new bet,
  // and CutCard keeps its value.
  if (state.CutAtNumber == 1) {
    const auto number = ReadCardNumber(card_number);
    if (!number) {
      services.boxes.Show("Card Number Must Be Form 1 to 52", BoxStyle::OkExclamation,
                          "Invalid Card Number");
      // Leaves before either store, so CutCard and Bet change together or not at all.
      return false;
    }
    state.CutCard = *number;
  }
  // The bet is stored as given; no range is checked here.
  state.Bet = bet;
  services.table.SetBetCaption(FormatAmount(state.Bet));
  TellSettingsChanged(state, services);
  return true;
}

}  // namespace tabrill
