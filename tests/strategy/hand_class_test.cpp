// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bonus_use.h"
#include "card_text.h"
#include "enumeration_oracle.h"

namespace tabrill::strategy {
namespace {

TEST(ClassOfFive, AgreesWithTheGamesRulesOnEveryHand) {
  std::array<CardCode, 5> five{};
  long disagreements = 0;
  for (five[4] = 4; five[4] < 52; ++five[4])
    for (five[3] = 3; five[3] < five[4]; ++five[3])
      for (five[2] = 2; five[2] < five[3]; ++five[2])
        for (five[1] = 1; five[1] < five[2]; ++five[1])
          for (five[0] = 0; five[0] < five[1]; ++five[0]) {
            disagreements += static_cast<int>(ClassOfFive(five.data())) !=
                             testing::RulesOutcomeOfFive(five.data());
          }
  EXPECT_EQ(disagreements, 0);
}

std::vector<CardCode> Cards(const std::string& text) {
  return ParseCardList(text).cards;
}

TEST(BestPayOfSix, TheBonusCardReplacesAnyCardOrIsDiscarded) {
  struct Case {
    std::string six;
    int net;
  };
  const std::vector<Case> cases = {
      {"Ts Js Qs Ks 3d As", 1000},  // completes the royal flush in place of the 3d
      {"Ts Js Qs Ks As 3d", 1000},  // a made royal flush keeps it
      {"2c 2d 7h 9s Jd 2h", 3},     // three twos
      {"2c 2d 7h 9s Jd Qs", -1},    // nothing better than the lower pair
      {"5h 6h 7h 8h Kc 4h", 50},    // a straight flush from the low end
      {"2h 5h 7h 9h Jh Kh", 5},     // six of one suit: a flush whichever card goes
      {"9h Th Jh Qh Kh Ah", 1000},  // six of one suit holding a royal flush
      {"3c 4c 5c 6c 7d 2c", 50},    // the straight flush takes the low card, not the seven
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BestPayOfSix(Cards(c.six).data(), GamePayTable()), c.net) << c.six;
  }
}

// Every multiset of six ranks, dealt round the suits so that no five share one: the best pay
// is the best of the six fives, under the game's pay table and under one that pays the
// classes in reverse, so that the lowest class a six holds is the best.
TEST(BestPayOfSix, IsTheBestOfItsSixFivesForEveryRunOfRanks) {
  PayTable reversed;
  for (int c = 0; c < kHandClassCount; ++c) reversed.net[static_cast<std::size_t>(c)] = c;
  long checked = 0;
  long disagreements = 0;
  std::array<int, 6> rank{};
  const auto check = [&] {
    std::array<CardCode, 6> six{};
    for (std::size_t i = 0; i < six.size(); ++i) {
      six[i] = MakeCard(rank[i], static_cast<int>(i % 4));
    }
    for (const PayTable& pay : {GamePayTable(), reversed}) {
      int best = -1000000;
      for (std::size_t out = 0; out < six.size(); ++out) {
        std::array<CardCode, 5> five{};
        for (std::size_t i = 0, k = 0; i < six.size(); ++i) {
          if (i != out) five[k++] = six[i];
        }
        best = std::max(best, PayOfFive(five.data(), pay));
      }
      disagreements += BestPayOfSix(six.data(), pay) != best;
      ++checked;
    }
  };
  const auto fill = [&](const auto& self, std::size_t place, int lowest) -> void {
    if (place == rank.size()) return check();
    for (int r = lowest; r < 13; ++r) {
      if (place >= 4 && rank[place - 4] == r) continue;  // a fifth card of one rank
      rank[place] = r;
      self(self, place + 1, r);
    }
  };
  fill(fill, 0, 0);
  EXPECT_EQ(disagreements, 0);
  // C(18, 6) multisets, less five of a rank with another rank (13 x 12) and six of one (13).
  EXPECT_EQ(checked, 2 * (18564 - 13 * 12 - 13));
}

// Finals are valued by the number of their ranks' multiset: every multiset of up to six ranks,
// no rank more than four times, must have a number of its own.
TEST(RankMultisetNumber, GivesEveryMultisetOfUpToSixRanksItsOwnNumber) {
  std::vector<int> owners(kRankMultisets, 0);
  long multisets = 0;
  long out_of_range = 0;
  std::array<int, 13> count{};
  const auto fill = [&](const auto& self, int rank, int left) -> void {
    if (rank == 13) {
      CardSums sums;
      for (int r = 0; r < 13; ++r) {
        for (int suit = 0; suit < count[static_cast<std::size_t>(r)]; ++suit) {
          sums = sums + SumsOf(MakeCard(r, suit));
        }
      }
      const std::uint32_t number = RankMultisetNumber(sums.rank_key);
      if (number < owners.size()) {
        ++owners[number];
      } else {
        ++out_of_range;
      }
      ++multisets;
      return;
    }
    for (int c = 0; c <= std::min(4, left); ++c) {
      count[static_cast<std::size_t>(rank)] = c;
      self(self, rank + 1, left - c);
    }
  };
  fill(fill, 0, 6);
  EXPECT_EQ(out_of_range, 0);
  EXPECT_EQ(multisets, kRankMultisets);
  EXPECT_EQ(std::count(owners.begin(), owners.end(), 1), kRankMultisets);
}

// Of the fives of six cards that pay the same, the higher class is the hand's.
TEST(BestClassOfSix, IsTheHigherOfEquallyPaidFives) {
  struct Case {
    std::string six;
    HandClass best;
  };
  const std::vector<Case> cases = {
      {"2c 2d 7h 9s Jd 4s", HandClass::kLowerPair},  // nothing pays as little
      {"2c 5d 7h 9s Jd 4s", HandClass::kNothing},   {"Jc Jd 7h 9s 3d 4s", HandClass::kUpperPair},
      {"2c 2d 7h 7s Jd 4s", HandClass::kTwoPairs},  {"Ts Js Qs Ks 3d As", HandClass::kRoyalFlush},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BestClassOfSix(Cards(c.six).data(), GamePayTable()), c.best) << c.six;
  }
}

TEST(BestBonusUse, NamesTheSlotToReplaceOrDiscards) {
  struct Case {
    std::string drawn;
    std::string bonus;
    int slot;
    HandClass result;
  };
  const std::vector<Case> cases = {
      {"Ts Js Qs 3d Ks", "As", 3, HandClass::kRoyalFlush},
      {"Ts Js Qs Ks As", "2c", -1, HandClass::kRoyalFlush},
      {"2c 7h 2d 9s Jd", "2h", 1, HandClass::kThreeOfAKind},  // first kicker of equal choices
      {"2c 7h 2d 9s Jd", "4s", -1, HandClass::kLowerPair},
  };
  for (const Case& c : cases) {
    const std::vector<CardCode> drawn = Cards(c.drawn);
    DealtHand hand{};
    std::copy(drawn.begin(), drawn.end(), hand.begin());
    const BonusUse use = BestBonusUse(hand, Cards(c.bonus)[0], GamePayTable());
    EXPECT_EQ(use.replaced_slot, c.slot) << c.drawn << " + " << c.bonus;
    EXPECT_EQ(use.result, c.result) << c.drawn << " + " << c.bonus;
    EXPECT_EQ(use.net, GamePayTable().Of(c.result));
  }
}

TEST(CardText, ReadsAndNamesCards) {
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    EXPECT_EQ(ParseCard(CardName(code)), code);
  }
  EXPECT_EQ(ParseCard("qH"), ParseCard("Qh"));
  for (const char* bad : {"", "Q", "Qx", "1h", "10h", "Qhh"}) EXPECT_FALSE(ParseCard(bad)) << bad;

  EXPECT_EQ(CardListName(ParseCardList("  2c 4c\t7d 9h  Js ").cards), "2c 4c 7d 9h Js");
  EXPECT_NE(ParseCardList("2c 4c Xd").error.find("\"Xd\""), std::string::npos);
  EXPECT_NE(ParseCardList("2c 4c 2c").error.find("2c is named twice"), std::string::npos);
  EXPECT_TRUE(ParseCardList("2c 4c 2c").cards.empty());

  const ComingCards gaps = ParseComingCards(" Qh - 3d ").coming;
  EXPECT_EQ(gaps.at[0], ParseCard("Qh"));
  EXPECT_FALSE(gaps.at[1]);
  EXPECT_EQ(gaps.at[2], ParseCard("3d"));
  EXPECT_EQ(gaps.Count(), 2);
  EXPECT_NE(ParseComingCards("Qh - Xd").error.find("\"Xd\""), std::string::npos);
  EXPECT_NE(ParseComingCards("Qh - Qh").error.find("Qh is named twice"), std::string::npos);
  EXPECT_NE(ParseComingCards("- - - - - 2c").error.find("at most five"), std::string::npos);
}

}  // namespace
}  // namespace tabrill::strategy
