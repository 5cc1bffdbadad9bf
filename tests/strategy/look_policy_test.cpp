// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "card_text.h"
#include "enumeration_oracle.h"

namespace tabrill::strategy {
namespace {

using strategy::testing::Dealt;
using strategy::testing::EnumerateHoldAt;
using strategy::testing::ExactValue;
using strategy::testing::Reduce;

ExactValue Sum(const ExactValue& a, const ExactValue& b) {
  return Reduce(a.numerator * b.denominator + b.numerator * a.denominator,
                a.denominator * b.denominator);
}
bool Below(const ExactValue& a, const ExactValue& b) {
  return a.numerator * b.denominator < b.numerator * a.denominator;
}
ExactValue Of(const Fraction& value) {
  return Reduce(value.numerator, value.denominator);
}

// Best play by enumeration knowing `coming`: the best of the 32 holds, each dealt out.
ExactValue BestByEnumeration(const DealtHand& dealt, const ComingCards& coming,
                             const Situation& situation) {
  ExactValue best;
  for (int held = 0; held < 32; ++held) {
    const ExactValue value =
        EnumerateHoldAt({dealt.begin(), dealt.end()}, held, coming, situation, GamePayTable())
            .value;
    if (held == 0 || Below(best, value)) best = value;
  }
  return best;
}

// The cards neither dealt nor seen.
std::vector<CardCode> Unseen(const DealtHand& dealt, const ComingCards& coming) {
  std::vector<CardCode> unseen;
  const std::vector<CardCode> seen = coming.Seen();
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    if (std::find(dealt.begin(), dealt.end(), code) == dealt.end() &&
        std::find(seen.begin(), seen.end(), code) == seen.end()) {
      unseen.push_back(code);
    }
  }
  return unseen;
}

// Best play after seeing every coming card from `from` (0-based) on, by enumeration, averaged
// over every order of them.
ExactValue FullSightByEnumeration(const DealtHand& dealt, const ComingCards& coming, int from,
                                  const Situation& situation) {
  if (from == 5) return BestByEnumeration(dealt, coming, situation);
  ExactValue sum;
  long orders = 0;
  for (const CardCode card : Unseen(dealt, coming)) {
    ComingCards more = coming;
    more.at[static_cast<std::size_t>(from)] = card;
    sum = Sum(sum, FullSightByEnumeration(dealt, more, from + 1, situation));
    ++orders;
  }
  return Reduce(sum.numerator, sum.denominator * orders);
}

// Best play after seeing the card at `place` (1-based) besides `coming`, by enumeration.
ExactValue SeeingOneByEnumeration(const DealtHand& dealt, const ComingCards& coming, int place,
                                  const Situation& situation) {
  ExactValue sum;
  long shown = 0;
  for (const CardCode card : Unseen(dealt, coming)) {
    ComingCards more = coming;
    more.at[static_cast<std::size_t>(place - 1)] = card;
    sum = Sum(sum, BestByEnumeration(dealt, more, situation));
    ++shown;
  }
  return Reduce(sum.numerator, sum.denominator * shown);
}

LookStage Stage(const std::string& seen) {
  LookStage stage;
  stage.seen = ComingCards::FromRun(ParseCardList(seen).cards);
  stage.paid_up_to = stage.seen.Count();
  return stage;
}

// With money for every look, the move to the fifth place shows the rest of the coming cards:
// its value is one bet less than best play at full sight averaged over every order of them,
// counted here card by card. Two, three or four cards seen leave the last three, two or one
// places to the count; the cuts take each way the fifth place is counted (a bonus card after a
// draw of two or three, of four, of five, at random, none).
TEST(BestLooks, MoveToTheFifthPlaceEqualsFullSightByEnumeration) {
  struct Case {
    std::string dealt;
    std::string seen;
    Situation situation;
  };
  const std::vector<Case> cases = {
      {"Kd Td 9d Jc 7c", "Qd 2s 8d", Situation::NoBonus()},
      {"Kd Td 9d Jc 7c", "Qd 2s 8d 3h", Situation::NoBonus()},
      // Two seen: each third card leaves the last two places, summed at once where the holds
      // keeping one card cannot beat the trips, whatever comes (the draw of five can).
      {"2d 2h 2s 4d 5h", "Qc Jc", Situation::NoBonus()},
      {"Kd Td 9d Jc 7c", "2s Qd", Situation::NoBonus()},
      {"5h 5c 9h Kh 2h", "Ac 5d Kd", Situation::FixedCut(45)},
      {"Ks Qs Js Ts 3h", "9d 4c 2h 9s", Situation::FixedCut(17)},
      {"2c 4c 7d 9h Js", "Ac Ad Kd 3s", Situation::FixedCut(16)},
      {"2c 4c 7d 9h Js", "Ac Qc 3s", Situation::RandomCut()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dealt + " seen " + c.seen);
    const DealtHand dealt = Dealt(c.dealt);
    const LookStage stage = Stage(c.seen);
#ifdef TABRILL_SLOW_BUILD
    // Two seen cards leave 85,140 orders to enumerate: the optimized build checks them.
    if (stage.paid_up_to < 3) continue;
#endif
    const LookPolicy policy = BestLooks(dealt, stage, {5000, 100}, c.situation, GamePayTable(), 2);
    const ExactValue full =
        FullSightByEnumeration(dealt, stage.seen, stage.paid_up_to, c.situation);
    ASSERT_TRUE(policy.move[5]);
    EXPECT_EQ(Of(*policy.move[5]), Sum(full, {-1, 1})) << policy.move[5]->ToDouble();
    // Free looks back make every shorter move no better: none is offered.
    for (int place = stage.paid_up_to + 1; place < 5; ++place) EXPECT_FALSE(policy.move[place]);
    EXPECT_EQ(Of(policy.stop), BestByEnumeration(dealt, stage.seen, c.situation));
    const bool moving = Below(Of(policy.stop), Of(*policy.move[5]));
    EXPECT_EQ(policy.best_place, moving ? 5 : 0);
    EXPECT_EQ(Of(policy.best), moving ? Of(*policy.move[5]) : Of(policy.stop));
  }
}

// The money: a change of the slider is refused while money - bet <= 0; a look that leaves less
// than the bet lowers the bet to what is left, and the hand is settled with it; the last look
// the money allows refuses the free looks back, so it shows only the card moved to.
TEST(BestLooks, TheMoneyDecidesWhichLooksThereAreAndWhatTheyShow) {
  const DealtHand dealt = Dealt("Kd Td 9d Jc 7c");
  const Situation situation = Situation::NoBonus();
  const LookStage stage = Stage("Qd 2s 8d");
  const ExactValue stop = BestByEnumeration(dealt, stage.seen, situation);
  struct Case {
    LookMoney money;
    ExactValue cost;       // of the one look, in bets
    ExactValue bet_after;  // the bet then in force, in bets
  };
  const std::vector<Case> cases = {
      {{200, 100}, {-1, 1}, {1, 1}},  // 100 left, no free look back
      {{150, 100}, {-1, 1}, {1, 2}},  // 50 left: the bet becomes 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money.money);
    const LookPolicy policy = BestLooks(dealt, stage, c.money, situation, GamePayTable(), 2);
    EXPECT_EQ(Of(policy.stop), stop);
    for (const int place : {4, 5}) {
      SCOPED_TRACE(place);
      const ExactValue seen = SeeingOneByEnumeration(dealt, stage.seen, place, situation);
      ASSERT_TRUE(policy.move[place]);
      EXPECT_EQ(Of(*policy.move[place]),
                Sum(c.cost, Reduce(seen.numerator * c.bet_after.numerator,
                                   seen.denominator * c.bet_after.denominator)));
    }
  }
  // Money - bet <= 0: no change of the slider at all, not even a free look back.
  for (const LookMoney money : {LookMoney{100, 100}, LookMoney{50, 100}}) {
    const LookPolicy policy = BestLooks(dealt, stage, money, situation, GamePayTable(), 2);
    EXPECT_TRUE(std::none_of(policy.move.begin(), policy.move.end(),
                             [](const auto& move) { return move.has_value(); }));
    EXPECT_EQ(policy.best_place, 0);
    EXPECT_EQ(Of(policy.best), stop);
  }
  // A bet of 0: a look costs nothing, so seeing everything is worth its full value, never less
  // than stopping. Here the straight the queen makes is already certain and no fourth or fifth
  // card beats it: the tie stops.
  const LookPolicy free = BestLooks(dealt, stage, {100, 0}, situation, GamePayTable(), 2);
  ASSERT_TRUE(free.move[5]);
  EXPECT_EQ(Of(*free.move[5]), FullSightByEnumeration(dealt, stage.seen, 3, situation));
  EXPECT_EQ(Of(*free.move[5]), stop);
  EXPECT_EQ(free.best_place, 0);
  const LookStage open = Stage("2s 3h 8c");
  const LookPolicy worth = BestLooks(dealt, open, {100, 0}, situation, GamePayTable(), 2);
  ASSERT_TRUE(worth.move[5]);
  EXPECT_EQ(Of(*worth.move[5]), FullSightByEnumeration(dealt, open.seen, 3, situation));
  EXPECT_EQ(worth.best_place, 5);
}

// Before View Cards is opened: opening pays for the first card; K♦ T♦ 9♦ J♣ 7♣ draws to a
// straight flush or a flush, and seeing the coming cards is worth about half a bet more than
// never looking.
TEST(BestLooks, OpeningOnKingTenNineOfDiamondsPaysAboutHalfABet) {
  const DealtHand dealt = Dealt("Kd Td 9d Jc 7c");
  const LookPolicy policy =
      BestLooks(dealt, {}, {5000, 100}, Situation::NoBonus(), GamePayTable(), 2);
  ASSERT_TRUE(policy.move[1]);
  EXPECT_EQ(policy.best_place, 1);
  const double gain = policy.best.ToDouble() - policy.stop.ToDouble();
  EXPECT_GT(gain, 0.4);
  EXPECT_LT(gain, 0.6);
  EXPECT_EQ(BestNextLook(dealt, {}, {5000, 100}, Situation::NoBonus(), GamePayTable(), 2).step,
            NextLook::Step::kOpen);
  // With money for one look, opening shows only the first card, which is not worth its bet.
  const LookPolicy short_of_money =
      BestLooks(dealt, {}, {200, 100}, Situation::NoBonus(), GamePayTable(), 2);
  ASSERT_TRUE(short_of_money.move[1]);
  EXPECT_LT(short_of_money.move[1]->ToDouble(), policy.move[1]->ToDouble());
}

// Best play at full sight is counted for every order of the coming cards at once, by the sets
// of the first four and of all five; before View Cards is opened the sums of all 47 first cards
// come from one count. Each must agree with the same count one card further on: opening is one
// bet less than the mean over the first card of best play from there (with 4,900 left), and
// full sight after one card is the mean over the second of full sight after two, which the
// enumeration above checks. The cuts take each way a bonus card is counted.
TEST(BestLooks, EachCountAgreesWithTheCountOneCardFurtherOn) {
  struct Case {
    std::string dealt;
    std::string first;
    Situation situation;
  };
  const std::vector<Case> cases = {
      {"Kd Td 9d Jc 7c", "Qd", Situation::NoBonus()},
      {"5h 5c 9h Kh 2h", "Ac", Situation::FixedCut(45)},
      {"Ks Qs Js Ts 3h", "9d", Situation::FixedCut(17)},
      {"2c 4c 7d 9h Js", "Ac", Situation::FixedCut(16)},
      {"Ah Kh 7s 4c 2d", "Qh", Situation::RandomCut()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dealt);
#ifdef TABRILL_SLOW_BUILD
    // Each case counts some ninety deals' looks: the fixed cuts are checked in the optimized build.
    if (c.situation.DrawsThatMayBringBonus() != 0 && !c.situation.CutUnknown()) continue;
#endif
    const DealtHand dealt = Dealt(c.dealt);
    const LookPolicy before = BestLooks(dealt, {}, {5000, 100}, c.situation, GamePayTable(), 2);
    ExactValue after;
    const std::vector<CardCode> firsts = Unseen(dealt, {});
    for (const CardCode first : firsts) {
      const LookPolicy from =
          BestLooks(dealt, Stage(CardName(first)), {4900, 100}, c.situation, GamePayTable(), 2);
      after = Sum(after, Of(from.best));
    }
    after = Reduce(after.numerator, after.denominator * static_cast<Int128>(firsts.size()));
    ASSERT_TRUE(before.move[1]);
    EXPECT_EQ(Of(*before.move[1]), Sum(after, {-1, 1})) << before.move[1]->ToDouble();

    const LookStage one = Stage(c.first);
    const LookPolicy seen_one = BestLooks(dealt, one, {5000, 100}, c.situation, GamePayTable(), 2);
    ExactValue two;
    const std::vector<CardCode> seconds = Unseen(dealt, one.seen);
    for (const CardCode second : seconds) {
      const LookPolicy seen_two = BestLooks(dealt, Stage(c.first + " " + CardName(second)),
                                            {5000, 100}, c.situation, GamePayTable(), 2);
      two = Sum(two, Of(*seen_two.move[5]));
    }
    two = Reduce(two.numerator, two.denominator * static_cast<Int128>(seconds.size()));
    ASSERT_TRUE(seen_one.move[5]);
    EXPECT_EQ(Of(*seen_one.move[5]), two) << seen_one.move[5]->ToDouble();
  }
}

// An independent sampling of the coming cards after the first, each order's best play counted
// by enumeration: the exact mean lies within four standard errors.
TEST(BestLooks, FullSightAgreesWithSampling) {
  const DealtHand dealt = Dealt("Ah Kh 7s 4c 2d");
  const Situation situation = Situation::RandomCut();
  const LookStage stage = Stage("Qh");
  const LookPolicy policy = BestLooks(dealt, stage, {5000, 100}, situation, GamePayTable(), 2);
  ASSERT_TRUE(policy.move[5]);
  std::mt19937 random(24);
  std::vector<CardCode> unseen = Unseen(dealt, stage.seen);
  constexpr int kSamples = 3000;
  double sum = 0;
  double squares = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    std::shuffle(unseen.begin(), unseen.end(), random);
    ComingCards coming = stage.seen;
    for (int place = 1; place < 5; ++place) {
      coming.at[static_cast<std::size_t>(place)] = unseen[static_cast<std::size_t>(place - 1)];
    }
    const ExactValue best = BestByEnumeration(dealt, coming, situation);
    const double value =
        static_cast<double>(best.numerator) / static_cast<double>(best.denominator);
    sum += value;
    squares += value * value;
  }
  const double mean = sum / kSamples;
  const double error = std::sqrt((squares / kSamples - mean * mean) / kSamples);
  EXPECT_NEAR(policy.move[5]->ToDouble() + 1, mean, 4 * error) << "standard error " << error;
}

TEST(BestNextLook, SaysWhatBestPlayDoesNext) {
  const DealtHand dealt = Dealt("Kd Td 9d Jc 7c");
  const Situation situation = Situation::NoBonus();
  // A paid place not seen yet is seen first, for nothing.
  LookStage gap = Stage("Qd");
  gap.paid_up_to = 5;
  gap.seen.at[4] = ParseCardList("3h").cards[0];
  const NextLook back = BestNextLook(dealt, gap, {5000, 100}, situation, GamePayTable(), 2);
  EXPECT_EQ(back.step, NextLook::Step::kLookBack);
  EXPECT_EQ(back.place, 2);
  // Everything seen: keep the three diamonds that the queen and jack make a straight flush.
  const NextLook hold =
      BestNextLook(dealt, Stage("Qd Jd 2s 3h 4h"), {5000, 100}, situation, GamePayTable(), 2);
  EXPECT_EQ(hold.step, NextLook::Step::kHold);
  EXPECT_EQ(hold.held, 0b00111);
  // The queen of diamonds first: seeing the rest pays.
  const NextLook move = BestNextLook(dealt, Stage("Qd"), {5000, 100}, situation, GamePayTable(), 2);
  EXPECT_EQ(move.step, NextLook::Step::kMoveTo);
  EXPECT_EQ(move.place, 5);
  EXPECT_THROW(BestLooks(dealt, gap, {5000, 100}, situation, GamePayTable(), 2),
               std::invalid_argument);
}

}  // namespace
}  // namespace tabrill::strategy
