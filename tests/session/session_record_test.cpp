// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model_game.h"
#include "scoring.h"
#include "session_record.h"

namespace tabrill {
namespace {

using testing::HandOf;

class SessionRecordTest : public ::testing::Test {
 protected:
  SessionRecordTest() { game.Listeners().Add(record); }

  testing::ModelGame game;
  SessionRecord record{game.model, game.state.Money};
};

TEST_F(SessionRecordTest, AddsUpAScriptedSession) {
  testing::PlaySession(game);

  EXPECT_EQ(record.Hands(), 16);
  // Bets: 100 + 100, then five hands at 1000, then nine at 100.
  EXPECT_EQ(record.MoneyBet(), 6100);
  // 200 + 300 + 400 + 500 + 800 + 2500 + 5000 + 100000.
  EXPECT_EQ(record.MoneyWon(), 109700);
  // 100 + 100 + 1000 + 1000 + 1000 + 1000.
  EXPECT_EQ(record.MoneyLost(), 4200);
  EXPECT_EQ(record.LooksBought(), 1);
  EXPECT_EQ(record.LooksCost(), 1000);
  EXPECT_EQ(record.Net(), 109700 - 4200 - 1000);
  ASSERT_TRUE(record.ReturnPercent());
  EXPECT_DOUBLE_EQ(*record.ReturnPercent(), 100.0 * (6100 + 104500) / 6100);
  ASSERT_TRUE(record.BiggestWin());
  EXPECT_EQ(*record.BiggestWin(), 100000);
  EXPECT_EQ(record.BiggestWinHand(), Outcome::RoyalFlush);
  EXPECT_EQ(record.BonusesOffered(), 2);
  EXPECT_EQ(record.BonusesTaken(), 1);
  EXPECT_EQ(record.BonusesDiscarded(), 1);
  // Five losses open the session; the ninth hand, jacks or better, is neither.
  EXPECT_EQ(record.LongestLossRun(), 5);
  EXPECT_EQ(record.LongestWinRun(), 8);
  EXPECT_EQ(record.GamesOver(), 1);
  EXPECT_EQ(record.GamesStarted(), 1);

  for (Outcome outcome : kAllOutcomes) {
    const int expected = outcome == Outcome::Nothing                                      ? 4
                         : outcome == Outcome::LowerPair || outcome == Outcome::UpperPair ? 2
                                                                                          : 1;
    EXPECT_EQ(record.Count(outcome), expected) << HandName(outcome);
    ASSERT_TRUE(record.Share(outcome));
    EXPECT_DOUBLE_EQ(*record.Share(outcome), expected / 16.0) << HandName(outcome);
  }

  // Money after each hand, the lower pair at $800 raised to the bet, and the new game's $5000
  // at the hand that ended the old one.
  const std::vector<BalancePoint> balance = {
      {0, 5000},  {1, 4900},  {2, 4800},  {3, 3800},   {4, 2800},    {5, 1000},
      {6, 1000},  {7, 0},     {7, 5000},  {8, 5200},   {9, 5500},    {10, 5900},
      {11, 6400}, {12, 7200}, {13, 9700}, {14, 14700}, {15, 114700}, {16, 114700}};
  EXPECT_EQ(record.Balance(), balance);
  EXPECT_EQ(record.GameStarts(), (std::vector<BalancePoint>{{7, 5000}}));
}

TEST_F(SessionRecordTest, CountsOnlyLooksThatWerePaidFor) {
  game.Deal(HandOf(Outcome::Nothing));
  EXPECT_EQ(game.Look(1), LookCharge::Charged);
  EXPECT_EQ(game.Look(1), LookCharge::Free);
  EXPECT_EQ(game.Look(2), LookCharge::Charged);
  game.state.Money = 100;  // no more than the bet: the next look is refused
  EXPECT_EQ(game.Look(3), LookCharge::Refused);
  EXPECT_EQ(record.LooksBought(), 2);
  EXPECT_EQ(record.LooksCost(), 200);
  EXPECT_EQ(record.Net(), -200);
  // No hand was played, so there is no return to speak of yet.
  EXPECT_FALSE(record.ReturnPercent());
}

TEST_F(SessionRecordTest, BeforeAnyHandHasNeitherSharesNorBiggestWin) {
  EXPECT_EQ(record.Balance(), (std::vector<BalancePoint>{{0, 5000}}));
  EXPECT_FALSE(record.Share(Outcome::Nothing));
  EXPECT_FALSE(record.BiggestWin());
  // A game begun before the first hand is marked where the line starts, not added to it.
  game.NewGames();
  game.NewGames();
  EXPECT_EQ(record.Balance(), (std::vector<BalancePoint>{{0, 5000}}));
  EXPECT_EQ(record.GameStarts(), (std::vector<BalancePoint>{{0, 5000}}));
}

TEST_F(SessionRecordTest, JacksOrBetterAndZeroBetsEndRunsWithoutWinningOrLosing) {
  const struct {
    Outcome outcome;
    std::int32_t bet;
  } hands[] = {
      {Outcome::TwoPairs, 100}, {Outcome::Flush, 100},   {Outcome::UpperPair, 100},
      {Outcome::Straight, 100}, {Outcome::Nothing, 100}, {Outcome::Nothing, 100},
      {Outcome::Nothing, 0},    {Outcome::Nothing, 100}, {Outcome::RoyalFlush, 0},
  };
  for (const auto& hand : hands) {
    game.SetBet(hand.bet);
    game.StandPat(HandOf(hand.outcome));
  }
  EXPECT_EQ(record.LongestWinRun(), 2);
  EXPECT_EQ(record.LongestLossRun(), 2);
  // The royal flush at a bet of 0 won nothing.
  ASSERT_TRUE(record.BiggestWin());
  EXPECT_EQ(*record.BiggestWin(), 500);
  EXPECT_EQ(record.MoneyBet(), 700);
}

TEST_F(SessionRecordTest, ResetStartsAgainFromTheBalanceGiven) {
  testing::PlaySession(game);
  record.Reset(game.state.Money);
  EXPECT_EQ(record.Hands(), 0);
  EXPECT_EQ(record.MoneyBet(), 0);
  EXPECT_EQ(record.Net(), 0);
  EXPECT_EQ(record.LongestWinRun(), 0);
  EXPECT_EQ(record.BonusesOffered(), 0);
  EXPECT_EQ(record.Count(Outcome::Nothing), 0);
  EXPECT_EQ(record.Balance(), (std::vector<BalancePoint>{{0, 114700}}));
  EXPECT_TRUE(record.GameStarts().empty());
  // Runs begin afresh too: a loss after a reset is a run of one.
  game.StandPat(HandOf(Outcome::Nothing));
  EXPECT_EQ(record.LongestLossRun(), 1);
}

// The record keeps every hand as played, read from the model: the cards dealt, the looks and
// what they showed, the hold and the draw, the bonus card and where it went, the outcome. A
// reset forgets them with the figures, all but the hand in play, which goes on as the first.
TEST_F(SessionRecordTest, KeepsTheHandsAsPlayedAndResetsThemWithTheFigures) {
  struct Counter : RecordWatcher {
    void RecordChanged(const SessionRecord& /*record*/) override { ++told; }
    int told = 0;
  } watcher;
  record.Watch(watcher);
  game.CutAt(20);
  game.Deal({"7H", "7D", "7S", "2C", "9D", "AH", "KD", "4C"});
  ASSERT_EQ(game.Look(2), LookCharge::Charged);
  ASSERT_EQ(game.Look(1), LookCharge::Free);
  game.Hold({1, 2, 3});
  if (game.Draw()) game.DiscardBonus();
  ASSERT_EQ(record.Played().Hands().size(), 1u);
  const HandRecord& hand = record.Played().Hands()[0];
  EXPECT_TRUE(hand.cut_at_number);
  EXPECT_EQ(hand.cut_card, 20);
  EXPECT_EQ(hand.dealt, game.model.Hand().Dealt());
  ASSERT_EQ(hand.looks.size(), 2u);
  EXPECT_EQ(hand.looks[0].place, 1);
  EXPECT_EQ(hand.looks[0].price, 100);
  EXPECT_EQ(hand.looks[1].place, 0);
  EXPECT_EQ(hand.looks[1].price, 0);
  EXPECT_EQ(hand.seen.at, game.model.Hand().Coming().at);
  EXPECT_EQ(hand.held, 0b00111);
  EXPECT_TRUE(hand.drawn_yet);
  EXPECT_EQ(hand.drawn, game.model.Hand().Final());
  EXPECT_NE(hand.drawn, hand.dealt);
  EXPECT_EQ(hand.hold_bet, 100);
  EXPECT_TRUE(hand.scored);
  EXPECT_EQ(hand.outcome, Outcome::ThreeOfAKind);
  EXPECT_FALSE(hand.hold) << "judged by the trainer, not here";
  EXPECT_GE(watcher.told, 5) << "the deal, each look, the draw and the score";

  game.Deal(HandOf(Outcome::Nothing));
  const int told = watcher.told;
  record.Reset(game.state.Money);
  EXPECT_EQ(watcher.told, told + 1);
  EXPECT_EQ(record.Hands(), 0);
  EXPECT_TRUE(record.Played().Hands().empty());
  ASSERT_NE(record.Played().InPlay(), nullptr);
  EXPECT_EQ(record.Played().InPlay()->number, 1);
  game.Hold({1, 2, 3, 4, 5});
  game.Draw();
  ASSERT_EQ(record.Played().Hands().size(), 1u);
  EXPECT_EQ(record.Played().Hands()[0].outcome, Outcome::Nothing);
  // Copying a record copies its hands, never its watchers.
  const SessionRecord copy = record;
  EXPECT_EQ(copy.WatcherCount(), 0u);
  EXPECT_EQ(copy.Played().Hands().size(), 1u);
  record.Unwatch(watcher);
}

TEST_F(SessionRecordTest, TheBiggestWinNamesTheFirstOfEqualWins) {
  // A straight at $250 and a flush at $200 both win $1000.
  const struct {
    Outcome first;
    std::int32_t first_bet;
    Outcome second;
    std::int32_t second_bet;
  } cases[] = {
      {Outcome::Straight, 250, Outcome::Flush, 200},
      {Outcome::Flush, 200, Outcome::Straight, 250},
      {Outcome::TwoPairs, 500, Outcome::ThreeOfAKind, 100},  // the smaller win comes second
  };
  for (const auto& c : cases) {
    record.Reset(game.state.Money);
    game.SetBet(c.first_bet);
    game.StandPat(HandOf(c.first));
    game.SetBet(c.second_bet);
    game.StandPat(HandOf(c.second));
    ASSERT_TRUE(record.BiggestWin());
    EXPECT_EQ(*record.BiggestWin(), 1000) << HandName(c.first);
    EXPECT_EQ(record.BiggestWinHand(), c.first) << HandName(c.first);
  }
}

}  // namespace
}  // namespace tabrill
