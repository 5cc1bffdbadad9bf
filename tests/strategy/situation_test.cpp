// SPDX-License-Identifier: GPL-3.0-or-later
#include "situation.h"

#include <gtest/gtest.h>

#include "deck.h"
#include "game_state.h"
#include "rules_cards.h"

namespace tabrill::strategy {
namespace {

// Deals from a fixed cut through the game's own deck and draws `draws` cards; returns DeckPos
// after the deal and after the draw.
std::pair<int, int> PlayFixedCut(int cut, int draws) {
  GameState state;
  // Ranks and suits count from 1 here, so row 0 and column 0 of Deck are left alone.
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 1; suit <= 4; ++suit) {
      state.Deck[rank][suit] = static_cast<std::int16_t>(PictureOf(rank, suit) + 1);
    }
  }
  state.CutAtNumber = 1;
  state.CutCard = static_cast<std::int16_t>(cut);
  // Dealing starts at the cut itself and runs round the end of the deck: from a cut at 48, five
  // cards leave DeckPos at 1.
  state.DeckPos = state.CutCard;
  DrawUnheld(state);
  const int after_deal = state.DeckPos;
  // Slots above `draws` are held, so the second DrawUnheld replaces just the first `draws` cards;
  // with 2, slots 1 and 2 are redrawn.
  for (int slot = 1; slot <= 5; ++slot) state.Held[slot] = slot > draws ? 1 : 0;
  DrawUnheld(state);
  return {after_deal, state.DeckPos};
}

TEST(Situation, AFixedCutBringsTheBonusCardWhereTheGamesDrawEnds) {
  for (int cut = 1; cut <= 52; ++cut) {
    const Situation situation = Situation::FixedCut(cut);
    EXPECT_EQ(DeckPosAfterDeal(cut), PlayFixedCut(cut, 0).first) << "cut " << cut;
    for (int draws = 0; draws <= 5; ++draws) {
      const bool bonus = Situation::IsBonusPosition(PlayFixedCut(cut, draws).second);
      EXPECT_EQ(situation.BringsBonus(draws), bonus) << "cut " << cut << ", drawing " << draws;
      // A known cut leaves nothing to chance, so the chance is all 52 parts or none.
      EXPECT_EQ(situation.BonusChanceIn52(draws), bonus ? 52 : 0);
    }
  }
  // Cut at 48 with every card held: DeckPos stays 1 and the card there is offered.
  EXPECT_TRUE(Situation::FixedCut(48).BringsBonus(0));
  // Five dealt and five drawn from 16 end at 16 + 10 = 26.
  EXPECT_TRUE(Situation::FixedCut(16).BringsBonus(5));
}

TEST(Situation, ARandomCutGivesEveryDrawTheChanceOfThreeCutsIn52) {
  for (int draws = 0; draws <= 5; ++draws) {
    int cuts = 0;
    // Each cut is equally likely, so the number of fixed cuts that bring the card is the chance in
    // 52.
    for (int cut = 1; cut <= 52; ++cut) cuts += Situation::FixedCut(cut).BringsBonus(draws);
    EXPECT_EQ(Situation::RandomCut().BonusChanceIn52(draws), cuts);
    // BringsBonus is true just for a certainty; with the cut unknown, the chance has to be read
    // from BonusChanceIn52.
    EXPECT_FALSE(Situation::RandomCut().BringsBonus(draws));
  }
  EXPECT_TRUE(Situation::RandomCut().CutUnknown());
  EXPECT_FALSE(Situation::NoBonus().MayBringBonus());
}

TEST(Situation, RefusesCutsAndPositionsOutsideTheDeck) {
  for (const int bad : {0, 53, -1}) {
    EXPECT_THROW(Situation::FixedCut(bad), std::invalid_argument);
    EXPECT_THROW(Situation::AfterDeal(bad), std::invalid_argument);
  }
}

TEST(RulesCards, ConvertBothWays) {
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    const Card rec = ToRulesCard(code);
    EXPECT_EQ(FromRulesCard(rec), code);
    EXPECT_EQ(rec.Picture, PictureOf(rec.Rank, rec.Suit));
  }
  // A round trip alone would miss a consistent mix-up of suits or ranks, so one card is pinned:
  // the ace is rank 12 in a code but 1 in the rules.
  EXPECT_EQ(ToRulesCard(MakeCard(12, 2)).Rank, 1);  // the ace of hearts
  EXPECT_EQ(ToRulesCard(MakeCard(12, 2)).Suit, 1);
}

}  // namespace
}  // namespace tabrill::strategy
