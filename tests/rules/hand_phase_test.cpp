// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "played_game.h"

namespace tabrill {
namespace {

using testing::HandOf;
using testing::PlayedGame;

// Plays whole hands through a PlayedGame and checks which HandPhase each step leaves behind. One
// test runs a table of ways through a hand, each on a fresh game whose steps build on one another,
// and compares the phase after each step. The other registers a listener, plays two hands and
// compares the notes it took, which shows that the phase has already moved when a listener is
// called. Step phases are compared as words, so a failure reads as text.
const char* Named(HandPhase phase) {
  switch (phase) {
    case HandPhase::BeforeDeal:
      return "before the deal";
    case HandPhase::Dealt:
      return "dealt";
    case HandPhase::Drawn:
      return "drawn";
    case HandPhase::BonusOffered:
      return "bonus offered";
    case HandPhase::BonusTaken:
      return "bonus taken";
    case HandPhase::Scored:
      return "scored";
    case HandPhase::GameOver:
      return "game over";
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // warn when a new phase is left out.
  return "?";
}

// The phase each way through a hand leaves, step by step.
TEST(HandPhaseTest, EachRuleStepMovesThePhaseOn) {
  // The phase is the one expected after act has run, not the one the step starts from.
  struct Step {
    const char* name;
    std::function<void(PlayedGame&)> act;
    HandPhase phase;
  };
  const auto deal = [](PlayedGame& game) { game.Deal(HandOf(Outcome::Nothing)); };
  // From 21 the hand ends at 25 and the card at 26 is offered when standing pat.
  const auto offered = [](PlayedGame& game) {
    game.CutAt(21);
    game.StandPat({"2H", "5D", "8C", "JS", "KH", "KD"});
  };
  // NewGames is tried in several phases: it leaves Dealt, Scored and BonusTaken as they are and
  // moves on to BeforeDeal only from GameOver.
  const struct {
    const char* way;
    std::vector<Step> steps;
  } ways[] = {
      {"scored at once",
       {{"deal", deal, HandPhase::Dealt},
        {"hold", [](PlayedGame& game) { game.Hold({2}); }, HandPhase::Dealt},
        {"look", [](PlayedGame& game) { game.Look(1); }, HandPhase::Dealt},
        {"new games", [](PlayedGame& game) { game.NewGames(); }, HandPhase::Dealt},
        {"go", [](PlayedGame& game) { game.Draw(); }, HandPhase::Scored},
        {"bet", [](PlayedGame& game) { game.SetBet(200); }, HandPhase::Scored},
        {"new games", [](PlayedGame& game) { game.NewGames(); }, HandPhase::Scored},
        {"deal", deal, HandPhase::Dealt}}},
      {"bonus taken",
       {{"offer", offered, HandPhase::BonusOffered},
        {"take", [](PlayedGame& game) { game.TakeBonus(5); }, HandPhase::Scored}}},
      {"bonus closed, then placed",
       {{"offer", offered, HandPhase::BonusOffered},
        {"close", [](PlayedGame& game) { game.CloseBonus(); }, HandPhase::BonusTaken},
        {"new games", [](PlayedGame& game) { game.NewGames(); }, HandPhase::BonusTaken},
        {"place", [](PlayedGame& game) { game.PlaceBonus(1); }, HandPhase::Scored}}},
      {"bonus discarded",
       {{"offer", offered, HandPhase::BonusOffered},
        {"discard", [](PlayedGame& game) { game.DiscardBonus(); }, HandPhase::Scored}}},
      {"game over, no replay",
       {{"last hand",
         [](PlayedGame& game) {
           // Without this answer the replay is accepted, as the last way shows, and the step would
           // end in BeforeDeal.
           game.boxes.yes_no_otherwise = BoxAnswer::No;
           // The losing hand takes the whole 5000 a game starts with, 5000 - 5000 = 0, and that
           // brings the game over.
           game.SetBet(5000);
           game.StandPat(HandOf(Outcome::Nothing));
         },
         HandPhase::GameOver},
        {"new games", [](PlayedGame& game) { game.NewGames(); }, HandPhase::BeforeDeal},
        {"deal", deal, HandPhase::Dealt}}},
      {"game over, replayed",
       {{"last hand",
         [](PlayedGame& game) {
           game.SetBet(5000);
           // GameOver is passed inside this call: the accepted replay has moved the phase on
           // before the step is checked.
           game.StandPat(HandOf(Outcome::Nothing));
         },
         HandPhase::BeforeDeal}}},
  };
  for (const auto& way : ways) {
    // A new game for each way keeps the money, cut and phase of one way out of the next.
    PlayedGame game;
    EXPECT_EQ(game.state.phase, HandPhase::BeforeDeal) << way.way;
    for (const Step& step : way.steps) {
      step.act(game);
      EXPECT_STREQ(Named(game.state.phase), Named(step.phase)) << way.way << ": " << step.name;
    }
  }
}

// Listeners hear each step in the phase it left: the draw as drawn, the score as scored, the
// game over before the replay question.
TEST(HandPhaseTest, ListenersAreToldOnceThePhaseHasMovedOn) {
  struct Phases : HandListener {
    void HandDealt(const GameState& state) override { Note("dealt", state); }
    void HandDrawn(const GameState& state) override { Note("drawn", state); }
    void BonusOffered(const GameState& state) override { Note("offered", state); }
    void BonusTaken(const GameState& state) override { Note("taken", state); }
    void HandScored(const GameState& state, Outcome, std::int32_t) override {
      Note("scored", state);
    }
    void GameOver(const GameState& state) override { Note("over", state); }
    // The text is built during the call, because state refers to the game in play and later steps
    // change its phase.
    void Note(const char* step, const GameState& state) {
      heard.push_back(std::string(step) + ": " + Named(state.phase));
    }
    std::vector<std::string> heard;
  } phases;
  PlayedGame game;
  game.Listeners().Add(phases);
  game.CutAt(21);
  game.StandPat({"2H", "5D", "8C", "JS", "KH", "KD"});
  game.CloseBonus();
  // KD in slot 1 makes KD 5D 8C JS KH, a pair of kings at even money, so the full 5000 is still
  // there to be lost below.
  game.PlaceBonus(1);
  // With the cut back at card 1 the second hand brings no offer, so the expected list has no
  // second offered or taken entry.
  game.CutAt(1);
  game.SetBet(5000);
  game.StandPat(HandOf(Outcome::Nothing));
  // The losing score is heard with the phase already at game over, ahead of the GameOver call
  // itself.
  EXPECT_EQ(phases.heard,
            (std::vector<std::string>{"dealt: dealt", "drawn: drawn", "offered: bonus offered",
                                      "taken: bonus taken", "scored: scored", "dealt: dealt",
                                      "drawn: drawn", "scored: game over", "over: game over"}));
}

}  // namespace
}  // namespace tabrill
