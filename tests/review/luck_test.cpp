// SPDX-License-Identifier: GPL-3.0-or-later
#include "luck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "best_play.h"
#include "card_text.h"
#include "enumeration_oracle.h"
#include "hand_query.h"
#include "played_hands_csv.h"

namespace tabrill::review {
namespace {

using strategy::testing::Dealt;

// Checks the sums behind the luck figures, from exact fractions of a bet to totals in cents, and
// the reading of saved hands from comma-separated text. Records are built by hand and passed to
// JudgeHand, which values one hand's hold, looks and bonus card, or to LuckOf, which adds several
// hands up. Both take a function that supplies counting tables, so a test decides whether a value
// missing from the record can still be worked out.
strategy::CardCode Card(const char* name) {
  return *strategy::ParseCard(name);
}

std::optional<strategy::AdviceTables> CountedTables(const strategy::Situation& situation) {
  return strategy::TablesFor(play::GamePay(), situation);
}

// Stands for tables that are not ready: a hand is then judged from the values stored in its
// record, or not at all if the hold's value is missing.
std::optional<strategy::AdviceTables> NoTables(const strategy::Situation&) {
  return std::nullopt;
}

TEST(ExactDollars, SumsLoseNothingAndRoundOnceToTheCent) {
  ExactDollars third;
  // Three exact thirds make a whole dollar; rounded to the cent first, they would add up to 33 +
  // 33 + 33 = 99 cents.
  for (int i = 0; i < 3; ++i) third += ExactDollars::AtBet({1, 3}, 1);
  EXPECT_EQ(third, ExactDollars::Whole(1));
  EXPECT_EQ(third.Cents(), 100);
  struct Case {
    strategy::Fraction bets;
    std::int64_t bet;
    std::int64_t cents;
  };
  // Each fraction of a bet is multiplied by the bet in dollars, then rounded: -2/3 of $5 is
  // -333.33 cents and gives -333, 7/6 of $100 is 11666.67 and gives 11667, and 1/201 of $1 is just
  // under half a cent and gives 0.
  for (const Case& c : std::vector<Case>{{{1, 200}, 1, 1},    // half a cent goes up
                                         {{-1, 200}, 1, -1},  // and away from zero below it
                                         {{1, 201}, 1, 0},
                                         {{-2, 3}, 5, -333},
                                         {{7, 6}, 100, 11667},
                                         {{-3, 4}, 0, 0}}) {
    EXPECT_EQ(ExactDollars::AtBet(c.bets, c.bet).Cents(), c.cents)
        << c.bets.numerator << "/" << c.bets.denominator << " x " << c.bet;
  }
  EXPECT_EQ((ExactDollars::AtBet({1, 3}, 1) - ExactDollars::AtBet({1, 3}, 1)), ExactDollars());
  // Denominators with nothing in common beyond 128 bits together still sum to the cent.
  const std::int64_t prime = (std::int64_t{1} << 61) - 1;
  // The denominators are odd and differ by 2 or 4, so they share no factor and their product needs
  // about 183 bits. Each term is 1 less 1/denominator, which leaves the sum short of 3 by about
  // 3/2^61, far too little to change the cents.
  ExactDollars near_three;
  for (const std::int64_t denominator : {prime, prime - 2, prime - 4}) {
    near_three += ExactDollars::AtBet({denominator - 1, denominator}, 1);
  }
  EXPECT_EQ(near_three.Cents(), 300);
  EXPECT_NEAR(near_three.ToDouble(), 3, 1e-6);
}

// Three hands judged as they were played, worth a third of a dollar each: per hand they round
// to 33 cents, in total to the dollar.
TEST(Luck, TotalsAreExactThenRoundedOnce) {
  std::vector<PlayedHand> hands(3);
  for (PlayedHand& hand : hands) {
    hand.bet = hand.hold_bet = 1;
    hand.dealt = Dealt("2c 4c 7d 9h Js");
    hand.drawn = Dealt("2c 4c 7d 9h Js");
    // The values are stored in bets, not dollars, and having them in the record lets NoTables do
    // for this hand.
    hand.hold_value = strategy::Fraction{1, 3};
    hand.best_value = strategy::Fraction{1, 2};
    hand.amount = -1;
  }
  const LuckFigures figures = LuckOf(hands, NoTables);
  EXPECT_EQ(figures.hands_judged, 3);
  EXPECT_EQ(figures.net_cents, -300);
  EXPECT_EQ(figures.expected_played_cents, 100);
  EXPECT_EQ(figures.expected_best_cents, 150);
  // Luck is the net less the expectation of the play as made, -300 - 100; mistakes are the gap
  // between the two expectations, 150 - 100.
  EXPECT_EQ(figures.LuckCents(), -400);
  EXPECT_EQ(figures.MistakesCents(), 50);
}

// A hand with a paid look worth less than its bet, a free look, a look after the draw, and a
// bonus card put in the wrong slot; then a hand played before the counting tables were ready.
TEST(Luck, EveryDecisionCountsAtItsBet) {
  PlayedHand looked;
  looked.cut = play::Cut::AtCard(20);
  looked.bet = looked.hold_bet = 100;
  looked.dealt = Dealt("7h 7d 7s 2c 9d");
  // Bit 0 is the first card dealt, so 0b00111 holds the three sevens. The other two slots take the
  // cards at places 0 and 1, which is why the drawn hand ends in Ah 4d.
  looked.held = 0b00111;
  looked.seen.at[0] = Card("Ah");
  looked.seen.at[1] = Card("4d");
  // A look gives its place, the dollars paid and its worth in bets. The look after the draw has no
  // stored worth, yet the hand is still judged without tables.
  looked.looks = {
      {0, 100, strategy::Fraction{1, 4}}, {1, 0, {}}, {PlayedLook::kAfterDraw, 100, {}}};
  looked.drawn = Dealt("7h 7d 7s Ah 4d");
  looked.hold_value = strategy::Fraction{3, 1};
  looked.best_value = strategy::Fraction{13, 4};
  looked.amount = 300;
  const HandValues first = JudgeHand(looked, NoTables);
  ASSERT_TRUE(first.judged);
  EXPECT_EQ(first.net, 100);  // 300 won less two looks
  EXPECT_EQ(first.hold_played, ExactDollars::Whole(300));
  EXPECT_EQ(first.hold_best, ExactDollars::Whole(325));
  EXPECT_EQ(first.looks_played, ExactDollars::Whole(-200));
  // At best neither paid look is made: the first gives up its worth of $25, the one after the
  // draw is worth nothing.
  EXPECT_EQ(first.looks_best, ExactDollars::Whole(-25));
  EXPECT_EQ(first.ExpectedPlayed(), ExactDollars::Whole(100));
  EXPECT_EQ(first.ExpectedBest(), ExactDollars::Whole(300));

  PlayedHand bonus;
  bonus.cut = play::Cut::Random();
  bonus.bet = bonus.hold_bet = 50;
  bonus.dealt = Dealt("2h 5h 8h Jh 3c");
  bonus.held = 0b01111;
  bonus.drawn = Dealt("2h 5h 8h Jh 4c");
  bonus.bonus = Card("Kh");
  bonus.bonus_end = BonusEnd::kPlaced;
  // Slot 0 puts the king where 2h was and keeps 4c, so there are still four hearts and the bet is
  // lost. In place of 4c it would have made a flush.
  bonus.bonus_slot = 0;
  bonus.amount = -50;
  // Judged late: the hold's value comes from the tables, and is the enumeration's.
  EXPECT_FALSE(JudgeHand(bonus, NoTables).judged);
  const HandValues second = JudgeHand(bonus, CountedTables);
  ASSERT_TRUE(second.judged);
  const strategy::Situation random = strategy::Situation::RandomCut();
  const auto enumerated = strategy::testing::EnumerateHold({bonus.dealt.begin(), bonus.dealt.end()},
                                                           bonus.held, {}, random, play::GamePay());
  const strategy::Advice advice = strategy::Advise(bonus.dealt, {}, random, play::GamePay());
  // Compares the fractions by cross-multiplying, so nothing is rounded. The hold is in dollars and
  // the enumerated value in bets, hence the factor 50.
  EXPECT_EQ(second.hold_played.Numerator() * enumerated.value.denominator,
            enumerated.value.numerator * 50 * second.hold_played.Denominator());
  EXPECT_EQ(second.hold_best, ExactDollars::AtBet(advice.ValueOf(advice.Best()), 50));
  const int flush = play::GamePay().Of(strategy::HandClass::kFlush);
  EXPECT_EQ(second.bonus_best, ExactDollars::Whole(flush * 50));
  EXPECT_EQ(second.bonus_played, ExactDollars::Whole(-50));
  EXPECT_EQ(second.ExpectedBest() - second.ExpectedPlayed(),
            second.hold_best - second.hold_played + ExactDollars::Whole((flush + 1) * 50));

  const LuckFigures both = LuckOf({looked, bonus}, CountedTables);
  EXPECT_EQ(both.net_cents, 5000);
  const ExactDollars played = first.ExpectedPlayed() + second.ExpectedPlayed();
  EXPECT_EQ(both.expected_played_cents, played.Cents());
  EXPECT_EQ(both.LuckCents(), 5000 - played.Cents());
  // The hand that cannot be judged is left out of the net as well, so its $50 loss is missing and
  // the first hand's $100 remains.
  const LuckFigures without = LuckOf({looked, bonus}, NoTables);
  EXPECT_EQ(without.hands_judged, 1);
  EXPECT_EQ(without.hands_not_judged, 1);
  EXPECT_EQ(without.net_cents, 10000);
}

// A paid look not judged as it was made is judged with the cards seen before it, also at a
// place past one not looked at.
TEST(Luck, LooksJudgedLateSeeOnlyTheCardsBeforeThem) {
  PlayedHand hand;
  hand.cut = play::Cut::AtCard(30);
  hand.bet = hand.hold_bet = 10;
  hand.dealt = Dealt("Kh Qh 7c 4d 2s");
  hand.held = 0b00011;
  hand.seen.at[2] = Card("Jh");
  hand.seen.at[0] = Card("3c");
  hand.looks = {{2, 10, {}}, {0, 10, {}}};
  hand.drawn = Dealt("Kh Qh 3c 5d Jh");
  hand.amount = -10;
  const HandValues values = JudgeHand(hand, CountedTables);
  ASSERT_TRUE(values.judged);
  const strategy::Situation situation = hand.cut.Situation();
  const strategy::AdviceTables tables = *CountedTables(situation);
  strategy::ComingCards before;
  // The first look is valued with no coming card known; Jh is entered after that, so that the
  // second look is valued with it. The order must follow that of hand.looks.
  const auto third = LookWorth(hand.dealt, before, situation, tables, 2);
  before.at[2] = Card("Jh");
  const auto next = LookWorth(hand.dealt, before, situation, tables, 0);
  ASSERT_TRUE(third && next);
  // Starts with both looks paid and takes back those worth less than a bet: the price is saved and
  // the worth given up. A worth of 1/4 would add 10 - 2.50, leaving -2.50 for that look.
  ExactDollars best = ExactDollars::Whole(-20);
  for (const auto& worth : {*third, *next}) {
    if (worth.numerator < worth.denominator) {
      best += ExactDollars::Whole(10) - ExactDollars::AtBet(worth, 10);
    }
  }
  EXPECT_EQ(values.looks_best, best);
  // Shows that at least one look was worth less than its price, so the loop above did change the
  // sum.
  EXPECT_NE(values.looks_best, ExactDollars::Whole(-20));
}

TEST(SavedHands, MalformedLinesAreNamed) {
  const std::string header =
      "hand,cut,bet,dealt,held,seen,drawn,bonus card,bonus use,outcome,amount,looks\r\n";
  const std::string good =
      "1,card 20,100,7h 7d 7s 2c 9d,7h 7d 7s,Ah,7h 7d 7s Ah 4d,,,Three of a kind,300,1:100\r\n";
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"", "line 1: no line of column names"},
      {"hand,cut\r\n", "line 1: no \"bet\" column"},
      {header + good + "2,random,100,7h 7d 7s 2c,,,7h 7d 7s Ah 4d,,,Nothing,-100,\r\n",
       "line 3: dealt has 4 cards, not five"},
      {header + "1,card 53,100,7h 7d 7s 2c 9d,,,7h 7d 7s Ah 4d,,,x,1,\r\n", "line 2: cut is"},
      {header + "1,random,100,7h 7d 7s 2c 9x,,,7h 7d 7s Ah 4d,,,x,1,\r\n",
       "line 2: dealt: unknown card \"9x\""},
      {header + "1,random,100,7h 7d 7s 2c 9d,Ah,,7h 7d 7s Ah 4d,,,x,1,\r\n",
       "line 2: held: Ah was not dealt"},
      {header + "1,random,ten,7h 7d 7s 2c 9d,,,7h 7d 7s Ah 4d,,,x,1,\r\n",
       "line 2: bet is not a whole number: \"ten\""},
      {header + "1,random,100,7h 7d 7s 2c 9d,,,7h 7d 7s Ah 4d,,,x,1,2:100\r\n",
       "line 2: a look at place 2 shows no seen card"},
      {header + "1,random,100,7h 7d 7s 2c 9d,,,7h 7d 7s Ah 4d,,,x,1,next\r\n",
       "line 2: a look is PLACE:DOLLARS"},
      {header + "1,random,100,7h 7d 7s 2c 9d,,,7h 7d 7s Ah 4d,Kd,in place of Qs,x,1,\r\n",
       "line 2: bonus use: not a card drawn"},
      {header + "1,random,100\r\n", "line 2: 3 fields, not 12"},
      {header + "1,random,100,\"7h 7d\r\n", "a quoted field is not closed"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    const SavedHands saved = ReadSavedHands(in);
    // One bad line empties the whole result, even when a good hand comes before it, as in the
    // third case.
    EXPECT_TRUE(saved.hands.empty());
    EXPECT_NE(saved.error.find(c.message), std::string::npos) << saved.error;
  }
  std::istringstream in(header + good + "\r\n" +
                        "2,random,50,2h 5h 8h Jh 3c,2h 5h 8h Jh,,2h 5h 8h Jh 4c,Kh,"
                        "in place of 2h,Nothing,-50,after:50\r\n");
  const SavedHands saved = ReadSavedHands(in);
  ASSERT_EQ(saved.error, "");
  ASSERT_EQ(saved.hands.size(), 2u);
  EXPECT_EQ(saved.hands[0].cut, play::Cut::AtCard(20));
  // The held cards are matched to the dealt ones: 7h 7d 7s came first, giving bits 0 to 2.
  EXPECT_EQ(saved.hands[0].held, 0b00111);
  EXPECT_EQ(saved.hands[0].looks.size(), 1u);
  EXPECT_EQ(saved.hands[1].bonus_end, BonusEnd::kPlaced);
  EXPECT_EQ(saved.hands[1].bonus_slot, 0);
  EXPECT_EQ(saved.hands[1].looks[0].place, PlayedLook::kAfterDraw);
  EXPECT_EQ(LooksText(saved.hands[1].looks), "after:50");
}

}  // namespace
}  // namespace tabrill::review
