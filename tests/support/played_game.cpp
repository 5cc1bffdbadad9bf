// SPDX-License-Identifier: GPL-3.0-or-later
#include "played_game.h"

#include <stdexcept>
#include <string>

#include "bonus.h"
#include "hand_flow.h"
#include "new_game.h"
#include "settings.h"
#include "stacked_deck.h"

namespace tabrill::testing {

// Drives the real rule steps on one shared state, set of looks and scripted services, so that a
// suite can play hands card by card. Deal scripts the shuffle first and only then lets DealHand
// use up those numbers. After it come Look and Hold, then Draw, and an answer to the bonus offer
// when Draw returns true. The constructor clears the recorded steps, so a test's recording starts
// with its own actions.
PlayedGame::PlayedGame() {
  boxes.yes_no_otherwise = BoxAnswer::Yes;
  ChooseCut(state, services, true);
  NewGame(state, services);
  listener.steps.clear();
}

void PlayedGame::NewGames() {
  AskForNewGame(state, services);
}

void PlayedGame::SetBet(std::int32_t bet) {
  ApplyOptions(state, services, std::to_string(state.CutCard), bet);
}

void PlayedGame::CutAt(int card) {
  // Switches to a numbered cut before the number itself is applied; the current bet is passed back
  // so that it stays as it is.
  ChooseCut(state, services, true);
  ApplyOptions(state, services, std::to_string(card), state.Bet);
}

void PlayedGame::CutAtRandom() {
  ChooseCut(state, services, false);
}

void PlayedGame::Deal(const std::vector<std::string_view>& cards, int random_start) {
  const bool random_cut = state.CutAtNumber == 0;
  const int from = random_cut ? random_start : state.CutCard;
  // A random cut needs one more scripted number after the deck's. With a numbered cut none is
  // pushed, because it would stay in the queue and shift the numbers of the next deal.
  // random_start is then ignored.
  StackDeck(random, DeckWithFrom(from, cards),
            random_cut ? std::optional<int>(random_start) : std::nullopt);
  if (!DealHand(state, looks, services)) throw std::logic_error("the deal was refused");
}

void PlayedGame::Hold(std::initializer_list<int> slots) {
  for (int slot : slots) ToggleHold(state, services, slot);
}

LookCharge PlayedGame::Look(int place) {
  // DeckPos already stands on the next card: at 6, place 1 looks at position 6 and place 3 at 8.
  // Nothing wraps here.
  return PayForLook(state, looks, services, state.DeckPos + place - 1);
}

bool PlayedGame::Draw() {
  DrawHand(state, services);
  return OfferBonusOrScore(state, services);
}

void PlayedGame::TakeBonus(int slot) {
  AnswerBonus(state, services, BonusChoice::Take);
  PlaceBonus(slot);
}

void PlayedGame::CloseBonus() {
  AnswerBonus(state, services, BonusChoice::Close);
}

void PlayedGame::PlaceBonus(int slot) {
  // The qualifier selects the free function; the bare name would find this member instead.
  if (!tabrill::PlaceBonus(state, services, slot)) throw std::logic_error("no bonus card waits");
}

void PlayedGame::DiscardBonus() {
  AnswerBonus(state, services, BonusChoice::Discard);
}

bool PlayedGame::StandPat(const std::vector<std::string_view>& cards, int random_start) {
  Deal(cards, random_start);
  // Hold toggles, so standing pat relies on no slot being held after the deal.
  Hold({1, 2, 3, 4, 5});
  return Draw();
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> HandOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::RoyalFlush:
      return {"TH", "JH", "QH", "KH", "AH"};
    case Outcome::StraightFlush:
      return {"5S", "6S", "7S", "8S", "9S"};
    case Outcome::FourOfAKind:
      return {"9H", "9D", "9C", "9S", "2H"};
    case Outcome::FullHouse:
      return {"QH", "QD", "QC", "5S", "5H"};
    case Outcome::Flush:
      return {"2C", "6C", "9C", "JC", "KC"};
    case Outcome::Straight:
      return {"4H", "5D", "6C", "7S", "8H"};
    case Outcome::ThreeOfAKind:
      return {"7H", "7D", "7C", "2S", "KH"};
    case Outcome::TwoPairs:
      return {"2H", "2D", "5C", "5S", "9H"};
    case Outcome::UpperPair:
      return {"AS", "AD", "4C", "7S", "9H"};
    case Outcome::LowerPair:
      return {"3H", "3D", "8C", "JS", "KH"};
    case Outcome::Nothing:
      break;
  }
  return {"2H", "5D", "8C", "JS", "KH"};
}

void PlaySession(PlayedGame& game) {
  game.CutAtRandom();
  game.StandPat(HandOf(Outcome::Nothing));
  game.StandPat(HandOf(Outcome::LowerPair));
  game.SetBet(1000);
  game.StandPat(HandOf(Outcome::Nothing));
  game.StandPat(HandOf(Outcome::Nothing));
  game.Deal(HandOf(Outcome::LowerPair));
  game.Look(1);
  game.Hold({1, 2, 3, 4, 5});
  game.Draw();
  // From 21 the hand ends at 25, and the card at 26 is offered.
  std::vector<std::string_view> jacks = HandOf(Outcome::UpperPair);
  jacks.push_back("2C");
  game.StandPat(jacks, 21);
  game.DiscardBonus();
  game.StandPat(HandOf(Outcome::Nothing));  // the balance is gone; the replay follows

  game.StandPat({"2H", "2D", "5C", "5S", "9H", "KD"}, 21);
  // KD, at position 26, replaces the 9H in slot 5, so both pairs survive.
  game.TakeBonus(5);
  for (Outcome outcome :
       {Outcome::ThreeOfAKind, Outcome::Straight, Outcome::Flush, Outcome::FullHouse,
        Outcome::FourOfAKind, Outcome::StraightFlush, Outcome::RoyalFlush, Outcome::UpperPair}) {
    game.StandPat(HandOf(outcome));
  }
}

}  // namespace tabrill::testing
