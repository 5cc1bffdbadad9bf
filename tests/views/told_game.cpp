// SPDX-License-Identifier: GPL-3.0-or-later
#include "told_game.h"

namespace tabrill::testing {

// Plays a game by hand for the listeners, with no rules engine behind it: each method first edits
// the shared state and then tells every listener, so a listener reads the figures as they stand
// after the step. Score closes a hand, and it alone can report the end of a game and go on to
// NewGame. PlaySession strings these steps into a fixed run, so its order of calls is what fixes
// the balances.
ToldGame::ToldGame() {
  state.Money = 5000;
  state.Bet = 100;
}

void ToldGame::NewGame() {
  state.Money = 5000;
  state.Bet = 100;
  listeners.TellAll([&](HandListener& l) { l.NewGameStarted(state); });
}

void ToldGame::Deal() {
  state.DeckPos = 6;
  listeners.TellAll([&](HandListener& l) { l.HandDealt(state); });
}

void ToldGame::SetBet(std::int32_t bet) {
  state.Bet = bet;
  listeners.TellAll([&](HandListener& l) { l.SettingsChanged(state); });
}

void ToldGame::Look(int position) {
  // The cost is kept before the bet can shrink, so listeners hear the price paid: $1,500 at a
  // $1,000 bet leaves both money and bet at $500, yet tells $1,000.
  const std::int32_t cost = state.Bet;
  state.Money -= cost;
  if (state.Money < state.Bet) state.Bet = state.Money;
  listeners.TellAll(
      [&](HandListener& l) { l.CardLookedAt(state, position, LookCharge::Charged, cost); });
}

void ToldGame::OfferBonus() {
  state.BonusPending = -1;
  listeners.TellAll([&](HandListener& l) { l.BonusOffered(state); });
}

void ToldGame::TakeBonus(int slot) {
  // BonusTaken is told while the bonus is still pending, BonusPlaced once it is cleared.
  listeners.TellAll([&](HandListener& l) { l.BonusTaken(state); });
  state.BonusPending = 0;
  listeners.TellAll([&](HandListener& l) { l.BonusPlaced(state, slot); });
}

void ToldGame::DiscardBonus() {
  state.BonusPending = 0;
  listeners.TellAll([&](HandListener& l) { l.BonusDiscarded(state); });
}

void ToldGame::Score(Outcome outcome, bool replay) {
  const std::int32_t amount = PayRowOf(outcome).multiplier * state.Bet;
  state.Money += amount;
  // Zero is left alone, since the game over below depends on it. The raise is not part of the
  // amount told.
  if (state.Money > 0 && state.Money < state.Bet) state.Money = state.Bet;
  listeners.TellAll([&](HandListener& l) { l.HandScored(state, outcome, amount); });
  if (state.Money > 0) return;
  listeners.TellAll([&](HandListener& l) { l.GameOver(state); });
  if (replay) NewGame();
}

}  // namespace tabrill::testing

namespace tabrill::testing {

void PlaySession(ToldGame& game) {
  const auto hand = [&](Outcome outcome) {
    game.Deal();
    game.Score(outcome);
  };
  hand(Outcome::Nothing);
  hand(Outcome::LowerPair);
  game.SetBet(1000);
  hand(Outcome::Nothing);
  hand(Outcome::Nothing);
  game.Deal();
  game.Look(6);
  game.Score(Outcome::LowerPair);
  game.Deal();
  game.OfferBonus();
  game.DiscardBonus();
  game.Score(Outcome::UpperPair);
  // This loss must empty the balance, so that Score's replay restores the $5,000 and $100 bet.
  hand(Outcome::Nothing);

  game.Deal();
  game.OfferBonus();
  game.TakeBonus(3);
  game.Score(Outcome::TwoPairs);
  for (Outcome outcome :
       {Outcome::ThreeOfAKind, Outcome::Straight, Outcome::Flush, Outcome::FullHouse,
        Outcome::FourOfAKind, Outcome::StraightFlush, Outcome::RoyalFlush, Outcome::UpperPair}) {
    hand(outcome);
  }
}

}  // namespace tabrill::testing
