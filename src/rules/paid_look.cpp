// SPDX-License-Identifier: GPL-3.0-or-later
#include "paid_look.h"

#include "amount_text.h"
#include "deck.h"

namespace tabrill {

// Settles what a look costs and finds the face to show. PayForLook and FindViewedPicture both fold
// the slider value into a deck position here, but the charge is compared and stored unfolded, so a
// look past the deck's end still counts as farther: with 52 cards, slider 54 reads position 2 and
// sets PaidUpTo to 54.
int LookedAtPosition(int slider_value) {
  return slider_value > kDeckSize ? slider_value - kDeckSize : slider_value;
}

LookCharge PayForLook(GameState& state, PaidLooks& looks, RunTimeServices& services,
                      int slider_value) {
  const int position = LookedAtPosition(slider_value);
  const auto tell = [&](LookCharge charge, std::int32_t cost) {
    services.listeners.TellAll(
        [&](HandListener& listener) { listener.CardLookedAt(state, position, charge, cost); });
  };
  if (LookRefused(state)) {
    services.boxes.Show("Not Enough Money To View Next Card!", BoxStyle::Ok);
    tell(LookCharge::Refused, 0);
    return LookCharge::Refused;
  }
  if (LookCostInBets(slider_value, looks.PaidUpTo) == 0) {
    tell(LookCharge::Free, 0);
    return LookCharge::Free;
  }
  const std::int32_t cost = state.Bet;
  state.Money -= cost;
  // LookRefused has already returned unless Money exceeds Bet, so at least 1 remains here. From
  // 150 with a bet of 100, 50 is left and the bet drops to 50.
  const bool bet_lowered = state.Money < state.Bet;
  if (bet_lowered) state.Bet = state.Money;
  services.table.SetMoneyCaption(FormatAmount(state.Money));
  if (bet_lowered) services.table.SetBetCaption(FormatAmount(state.Bet));
  looks.PaidUpTo = static_cast<std::int16_t>(slider_value);
  tell(LookCharge::Charged, cost);
  if (bet_lowered) {
    services.listeners.TellAll([&](HandListener& listener) { listener.SettingsChanged(state); });
  }
  return LookCharge::Charged;
}

int FindViewedPicture(const GameState& state, PaidLooks& looks, int slider_value) {
  const Card card = CardAt(state, LookedAtPosition(slider_value));
  if (card.Rank != 0) looks.ViewedPicture = card.Picture;
  return looks.ViewedPicture;
}

}  // namespace tabrill
