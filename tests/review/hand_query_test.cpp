// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_query.h"

#include <gtest/gtest.h>

#include "best_play.h"
#include "card_text.h"
#include "enumeration_oracle.h"
#include "hold_pattern.h"
#include "look.h"

namespace tabrill::review {
namespace {

using strategy::testing::Dealt;

// Follows a hand from typed text to its analysis. Input packs the texts, Read turns them into
// either a setup or an error tied to one field, and Analyze takes the setup with its tables and
// gives the holds or, once a bonus card is named, the uses of that card. The results are held
// against draws enumerated one by one, against the advice of the plain game and against a small
// chart built here. A setup exists only when the input was good, so it has to be there before it
// is read.
HandInput Input(std::string hand, play::Cut cut = {}, std::string seen = "", std::string bonus = "",
                std::int32_t bet = 1) {
  return {std::move(hand), cut, std::move(seen), std::move(bonus), bet};
}

// Tables are worked out for one situation, so a caller passes the one its hand is played in.
strategy::AdviceTables GameTables(const strategy::Situation& situation) {
  return strategy::TablesFor(play::GamePay(), situation);
}

TEST(HandQuery, BadInputIsNamedInItsField) {
  struct Case {
    HandInput input;
    InputField field;
    // Part of the message, looked for anywhere in the text.
    std::string message;
  };
  const std::vector<Case> cases = {
      {Input("7h Ad 7d 7s 4x"), InputField::kHand, "unknown card \"4x\""},
      {Input("7h Ad 7d 7s 7h"), InputField::kHand, "7h is named twice"},
      {Input("7h Ad 7d 7s"), InputField::kHand, "five cards, not 4"},
      {Input(""), InputField::kHand, "five cards, not 0"},
      {Input("7h Ad 7d 7s 4c 5c"), InputField::kHand, "five cards, not 6"},
      {Input("7h Ad 7d 7s 4c", {}, "Qh - Ad"), InputField::kSeen,
       "the seen card Ad is in the hand"},
      {Input("7h Ad 7d 7s 4c", {}, "Qh Zz"), InputField::kSeen, "unknown card \"Zz\""},
      {Input("7h Ad 7d 7s 4c", {}, "Qh - - - - 2c"), InputField::kSeen, "five"},
      {Input("7h Ad 7d 7s 4c", {}, "", "4c"), InputField::kBonus,
       "the bonus card 4c is in the hand"},
      {Input("7h Ad 7d 7s 4c", {}, "", "Kh Qh"), InputField::kBonus, "one bonus card, not 2"},
  };
  for (const Case& c : cases) {
    const ReadHand read = Read(c.input);
    // Stops the test here when there is no error, since the lines below read through it.
    ASSERT_TRUE(read.error) << c.input.hand << " | " << c.input.seen;
    EXPECT_FALSE(read.setup);
    EXPECT_EQ(read.error->field, c.field) << c.message;
    EXPECT_NE(read.error->message.find(c.message), std::string::npos) << read.error->message;
  }
  // Ranks and suits are read in either case: ad and 7D give the same cards as Ad and 7d.
  const ReadHand good = Read(Input("7h ad 7D 7s 4c", play::Cut::AtCard(20), "- Qh", "", 25));
  ASSERT_TRUE(good.setup) << good.error->message;
  EXPECT_EQ(good.setup->cards, Dealt("7h Ad 7d 7s 4c"));
  // Places count from 0: the dash leaves at[0] empty and Qh lands in at[1].
  EXPECT_EQ(good.setup->seen.at[1], strategy::ParseCard("Qh"));
  EXPECT_FALSE(good.setup->seen.at[0]);
  EXPECT_EQ(good.setup->bet, 25);
}

// The holds' values are the enumeration's, with a fixed cut whose draws of two bring a bonus
// card and a card seen past a place not looked at.
TEST(HandQuery, HoldsAreWorthWhatEveryDrawDealtOutGives) {
  // Cut at 19, the hand takes positions 20 to 24 and a draw of two ends at 26, a bonus position.
  const ReadHand read = Read(Input("7h Ad 7d 7s 4c", play::Cut::AtCard(19), "- Qh"));
  ASSERT_TRUE(read.setup);
  const strategy::Situation situation = read.setup->Situation();
  // Without this, a cut that brings no bonus card would leave the bonus side of the values
  // untested.
  ASSERT_TRUE(situation.MayBringBonus());
  const HandAnalysis analysis = Analyze(*read.setup, GameTables(situation), nullptr);
  ASSERT_EQ(analysis.holds.size(), 32u);
  EXPECT_FALSE(analysis.after_draw);
  for (std::size_t i = 1; i < analysis.holds.size(); ++i) {
    // Equal neighbours are allowed, since different holds can be worth the same.
    EXPECT_GE(analysis.holds[i - 1].bets.ToDouble(), analysis.holds[i].bets.ToDouble());
  }
  // The lowest bit is the first card, so bits 0, 2 and 3 are 7h, 7d and 7s.
  EXPECT_EQ(analysis.holds[0].held, 0b01101);  // the three sevens
  EXPECT_TRUE(analysis.holds[0].best);
  const std::vector<strategy::CardCode> dealt = {read.setup->cards.begin(),
                                                 read.setup->cards.end()};
  for (const HoldLine& hold : analysis.holds) {
    // Holds of three, four and five cards go on: 10 + 5 + 1, or 16 of the 32.
    if (strategy::CardsKept(hold.held) < 3) continue;  // the long draws are the library's tests
    const auto enumerated = strategy::testing::EnumerateHoldAt(dealt, hold.held, read.setup->seen,
                                                               situation, play::GamePay());
    // Both sides are fractions in lowest terms, so they must agree exactly, with no rounding to
    // allow for.
    EXPECT_EQ(strategy::testing::Reduce(hold.bets.numerator, hold.bets.denominator),
              enumerated.value)
        << int{hold.held};
    // The cards drawn are five less those kept: the three sevens draw two and reach the bonus
    // position, while a hold of four draws one and stops short of it.
    EXPECT_EQ(hold.brings_bonus, situation.BringsBonus(5 - strategy::CardsKept(hold.held)));
  }
  // The look is at the first place not looked at.
  ASSERT_TRUE(analysis.look);
  const auto look = strategy::ValueOfLookAt(read.setup->cards, read.setup->seen, situation,
                                            GameTables(situation));
  // Cross-multiplying compares the fractions exactly without reducing them: 1/2 and 2/4 both give
  // 4.
  EXPECT_EQ(analysis.look->numerator * look->denominator,
            look->numerator * analysis.look->denominator);
}

// A cut none of whose draws reach a bonus position plays the plain game, and five seen cards
// leave nothing to look at.
TEST(HandQuery, CutWithoutBonusDrawsIsThePlainGame) {
  // Looks for the first cut that brings no bonus card, compares that one and returns; the failure
  // after the loop is reached only if there is none.
  for (int card = 1; card <= 52; ++card) {
    const strategy::Situation situation = play::Cut::AtCard(card).Situation();
    if (situation.MayBringBonus()) continue;
    const ReadHand read = Read(Input("2c 4c 7d 9h Js", play::Cut::AtCard(card), "3h 3d 3s 3c 5d"));
    ASSERT_TRUE(read.setup);
    const HandAnalysis analysis = Analyze(*read.setup, GameTables(situation), nullptr);
    // Worked out by AdviseAt under NoBonus, not by Analyze, so the two sides come by different
    // routes.
    const HandAnalysis plain = [&] {
      strategy::Advice advice =
          strategy::AdviseAt(read.setup->cards, read.setup->seen, strategy::Situation::NoBonus(),
                             GameTables(strategy::Situation::NoBonus()));
      HandAnalysis a;
      for (const auto& hold : advice.holds) a.holds.push_back({hold.held, advice.ValueOf(hold)});
      return a;
    }();
    for (std::size_t i = 0; i < 32; ++i) {
      // Compared index by index, so the holds must also stand in the same order.
      EXPECT_EQ(analysis.holds[i].held, plain.holds[i].held);
      EXPECT_FALSE(analysis.holds[i].brings_bonus);
    }
    EXPECT_FALSE(analysis.look);
    return;
  }
  FAIL() << "every cut brings a bonus card";
}

TEST(HandQuery, BonusCardAfterTheDrawShowsEverySlotAndTheDiscard) {
  const ReadHand read = Read(Input("2h 5h 8h Jh 4c", play::Cut::AtCard(1), "", "Kh", 10));
  ASSERT_TRUE(read.setup);
  // With the bonus card named the draw is over and there is nothing left to count, so empty tables
  // will do.
  const HandAnalysis analysis = Analyze(*read.setup, {}, nullptr);
  ASSERT_TRUE(analysis.after_draw);
  EXPECT_TRUE(analysis.holds.empty());
  ASSERT_EQ(analysis.bonus_uses.size(), 6u);
  // Slot -1 stands for the discard; the slots of the hand run from 0 to 4, which puts slot 4 at
  // index 5.
  EXPECT_EQ(analysis.bonus_uses[0].slot, -1);
  EXPECT_EQ(analysis.bonus_uses[0].makes, strategy::HandClass::kNothing);
  EXPECT_EQ(analysis.bonus_uses[5].slot, 4);
  EXPECT_EQ(analysis.bonus_uses[5].makes, strategy::HandClass::kFlush);
  // The value is in bets, so the bet of 10 given above does not enter into it.
  EXPECT_EQ(analysis.bonus_uses[5].bets, play::GamePay().Of(strategy::HandClass::kFlush));
  // Exactly one line is marked best, the one that completes the flush.
  for (const BonusLine& line : analysis.bonus_uses) EXPECT_EQ(line.best, line.slot == 4);
}

TEST(HandQuery, ChartLineIsTheFirstThatAHoldFits) {
  const strategy::DealtHand dealt = Dealt("7h Ad 7d 7s 4c");
  // Each line is given the key of a hold taken from a real hand, so the test does not depend on
  // how keys are written.
  strategy::ChartLine three{"three of a kind", {strategy::PatternOf(dealt, 0b01101).Key()}};
  strategy::ChartLine none{"draw five", {strategy::PatternOf(dealt, 0).Key()}};
  const strategy::StrategyChart chart({three, none});
  const ReadHand read = Read(Input("7h Ad 7d 7s 4c"));
  const HandAnalysis analysis = Analyze(*read.setup, GameTables(read.setup->Situation()), &chart);
  ASSERT_TRUE(analysis.chart);
  EXPECT_EQ(analysis.chart->line, 0);
  EXPECT_EQ(analysis.chart->words, "three of a kind");
  EXPECT_EQ(analysis.chart->held, 0b01101);
  // This hand has no three of a kind, so the first line fits none of its holds and the empty hold
  // matches the second. Both hands have the default cut, so the first hand's situation serves here
  // too.
  const HandAnalysis other =
      Analyze(*Read(Input("2c 4c 7d 9h Js")).setup, GameTables(read.setup->Situation()), &chart);
  EXPECT_EQ(other.chart->words, "draw five");
}

}  // namespace
}  // namespace tabrill::review
