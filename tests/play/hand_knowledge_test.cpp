// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_knowledge.h"

#include <gtest/gtest.h>

#include <vector>

#include "card_names.h"
#include "card_text.h"
#include "cut.h"
#include "hand_codes.h"
#include "model_game.h"
#include "rules_cards.h"

namespace tabrill::play {
namespace {

using testing::ModelGame;

strategy::CardCode Code(const char* name) {
  return *strategy::ParseCard(name);
}

TEST(HandCodes, TheGamesCardsAreTheSameCardsInCode) {
  GameState state;
  testing::SetHand(state, "AH TC KS 2D JH");
  const strategy::DealtHand expected = {Code("Ah"), Code("Tc"), Code("Ks"), Code("2d"), Code("Jh")};
  EXPECT_EQ(HandCodes(state), expected);
  for (strategy::CardCode card : expected) {
    EXPECT_EQ(strategy::FromRulesCard(strategy::ToRulesCard(card)), card);
  }
}

TEST(CutInForce, IsTheFixedCutOnlyWhileChosenAtACardNumber) {
  const struct {
    int cut_at_number;
    int cut_card;
    Cut cut;
  } cases[] = {
      {0, 5, Cut::Random()},    {1, 20, Cut::AtCard(20)}, {1, 1, Cut::AtCard(1)},
      {1, 52, Cut::AtCard(52)}, {1, 0, Cut::Random()},    {1, 53, Cut::Random()},
  };
  for (const auto& c : cases) {
    GameState state;
    state.CutAtNumber = static_cast<std::int16_t>(c.cut_at_number);
    state.CutCard = static_cast<std::int16_t>(c.cut_card);
    EXPECT_EQ(CutInForce(state), c.cut) << c.cut_at_number << " " << c.cut_card;
  }
}

TEST(CutInForce, SaysWhichDrawsOfTheHandReachABonusPosition) {
  ModelGame game;
  // Cut at 48: the deal takes 48..52 and the next card is at 1, so standing pat brings one.
  game.CutAt(48);
  game.Deal(testing::HandOf(Outcome::Nothing));
  for (int draws = 0; draws <= 5; ++draws) {
    EXPECT_EQ(game.model.Hand().Situation().BringsBonus(draws), draws == 0) << draws;
  }
  // Cut at 20: the next card is at 25, so a draw of one ends at 26.
  game.CutAt(20);
  game.Deal(testing::HandOf(Outcome::Nothing));
  for (int draws = 0; draws <= 5; ++draws) {
    EXPECT_EQ(game.model.Hand().Situation().BringsBonus(draws), draws == 1) << draws;
  }
  // At random from 20, a draw of one would end at 26 too, but the player cannot know it.
  game.CutAtRandom();
  game.Deal(testing::HandOf(Outcome::Nothing), 20);
  for (int draws = 0; draws <= 5; ++draws) {
    EXPECT_EQ(game.model.Hand().Situation().BonusChanceIn52(draws), 3) << draws;
  }
}

// Deck cut at 48: the hand is 48..52 and the coming cards 5H 6H 7H 8H 9H at 1 to 5.
class SeenCards : public ::testing::Test {
 protected:
  SeenCards() {
    game.CutAt(48);
    game.Deal({"2C", "5D", "8C", "JS", "KD", "5H", "6H", "7H", "8H", "9H"});
  }
  const HandKnowledge& Known() const { return game.model.Hand(); }

  ModelGame game;
};

TEST_F(SeenCards, EachSeenCardIsKnownAtItsPlace) {
  EXPECT_EQ(Known().Coming().Count(), 0);
  game.Look(3);  // past two cards not looked at
  EXPECT_EQ(Known().Coming().at[2], Code("7h"));
  EXPECT_FALSE(Known().Coming().at[0]);
  EXPECT_FALSE(Known().Coming().IsRun());
  game.Look(1);
  game.Look(2);
  EXPECT_EQ(Known().Coming().Run(), (std::vector{Code("5h"), Code("6h"), Code("7h")}));
}

TEST(SeenCardsPastTheEnd, SliderPositionsPastTheLastCardWrapToTheFirst) {
  ModelGame game;
  game.CutAt(47);  // the next card lies at 52
  game.Deal({"2C", "5D", "8C", "JS", "KD", "9C", "4C"});
  game.Look(1);
  game.Look(2);
  EXPECT_EQ(game.model.Hand().Coming().Run(), (std::vector{Code("9c"), Code("4c")}));
}

TEST_F(SeenCards, TheNextLookCostsWhatTheRulesThenCharge) {
  const struct {
    std::vector<int> looks;  // places, 1 for the next card
    int cost;                // of a look at the first place not seen
  } cases[] = {
      {{}, 1},        {{1}, 1},       {{3}, 0}, {{3, 1}, 0}, {{4, 1}, 0},
      {{4, 1, 2}, 0}, {{1, 2, 3}, 1}, {{2}, 0}, {{5, 1}, 0}, {{1, 2, 3, 4, 5}, 1},
  };
  for (const auto& c : cases) {
    ModelGame fresh;
    fresh.CutAt(48);
    fresh.Deal({"2C", "5D", "8C", "JS", "KD", "5H", "6H", "7H", "8H", "9H"});
    std::string seen;
    for (int place : c.looks) {
      fresh.Look(place);
      seen += std::to_string(place) + " ";
    }
    const HandKnowledge& known = fresh.model.Hand();
    EXPECT_EQ(known.NextLookCostInBets(), c.cost) << "looked at " << seen;
    // The rules charge what was foretold, at the first place not looked at.
    const int first_unseen = known.Coming().FirstUnseen() + 1;
    if (first_unseen > HandKnowledge::kLookReach) continue;
    EXPECT_EQ(fresh.Look(first_unseen), c.cost == 1 ? LookCharge::Charged : LookCharge::Free)
        << "looked at " << seen;
  }
}

TEST_F(SeenCards, ARefusedLookTeachesNothing) {
  const struct {
    const char* name;
    std::int32_t money;
    bool pay_first;  // the card was paid for by a look further on
    LookCharge charge;
    bool seen;
  } cases[] = {
      {"charged", 5000, false, LookCharge::Charged, true},
      {"free", 5000, true, LookCharge::Free, true},
      {"refused", 100, false, LookCharge::Refused, false},
  };
  for (const auto& c : cases) {
    ModelGame fresh;
    fresh.CutAt(48);
    fresh.Deal({"2C", "5D", "8C", "JS", "KD", "5H", "6H", "7H", "8H", "9H"});
    if (c.pay_first) fresh.Look(2);
    fresh.state.Money = c.money;
    const int cost_before = fresh.model.Hand().NextLookCostInBets();
    ASSERT_EQ(fresh.Look(1), c.charge) << c.name;
    EXPECT_EQ(fresh.model.Hand().Coming().at[0].has_value(), c.seen) << c.name;
    if (!c.seen) {
      EXPECT_EQ(fresh.model.Hand().Coming().Count(), 0) << c.name;
      EXPECT_EQ(fresh.model.Hand().NextLookCostInBets(), cost_before) << c.name;
    }
  }
}

TEST_F(SeenCards, ANewDealForgetsWhatWasSeenAndPaid) {
  game.Look(1);
  game.Deal({"2C", "5D", "8C", "JS", "KD"});
  EXPECT_EQ(Known().Coming().Count(), 0);
  EXPECT_EQ(Known().NextLookCostInBets(), 1);
}

TEST(SeenCardsAfterTheDraw, ALookWhileABonusCardIsOfferedTeachesNothing) {
  ModelGame game;
  game.CutAt(21);
  ASSERT_TRUE(game.StandPat({"2C", "5D", "8C", "JS", "KD", "5H", "6H"}));
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  EXPECT_EQ(game.model.Hand().Coming().Count(), 0);
}

}  // namespace
}  // namespace tabrill::play
