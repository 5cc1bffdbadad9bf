// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_text.h"
#include "enumeration_oracle.h"

namespace tabrill::strategy {
namespace {

using strategy::testing::Dealt;
using strategy::testing::EnumerateHold;
using strategy::testing::ExactValue;
using strategy::testing::Reduce;

// Best play by enumeration, as a fraction over a denominator common to the calls below.
Int128 BestEnumerated(const DealtHand& dealt, const std::vector<CardCode>& seen,
                      const Situation& situation, Int128 denominator) {
  Int128 best = 0;
  for (int held = 0; held < 32; ++held) {
    const ExactValue value =
        EnumerateHold({dealt.begin(), dealt.end()}, held, seen, situation, GamePayTable()).value;
    const Int128 scaled = value.numerator * (denominator / value.denominator);
    best = held == 0 ? scaled : std::max(best, scaled);
  }
  return best;
}

TEST(ValueOfLook, EqualsBestPlayKnowingTheNextCardLessBestPlayWithout) {
  struct Case {
    std::string dealt;
    std::string seen;
    Situation situation;
  };
  const std::vector<Case> cases = {
      {"Ts Js Qs Ks 3d", "2c 3c 4c", Situation::NoBonus()},
      {"5h 5c 9h Kh 2h", "Ac Ad Kd 3s", Situation::FixedCut(16)},
      // The deck cut at card 20: a draw of one card brings the bonus card.
      {"Ks Qs Js Ts 3h", "9d", Situation::FixedCut(20)},
      // A look shows a card, not DeckPos: the cut stays unknown, every draw's bonus 3 in 52.
      {"2c 4c 7d 9h Js", "Ac Ad Kd 3s", Situation::RandomCut()},
  };
  // Every value here has a denominator dividing this one.
  const Int128 common = Int128{52} * 2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23 * 29 * 31 * 37 * 41 *
                        43 * 44 * 42 * 40 * 9 * 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dealt + " seen " + c.seen);
    const DealtHand dealt = Dealt(c.dealt);
    const std::vector<CardCode> seen = ParseCardList(c.seen).cards;
    Int128 sum = 0;
    Int128 cases_shown = 0;
    for (int card = 0; card < 52; ++card) {
      const auto code = static_cast<CardCode>(card);
      if (std::find(dealt.begin(), dealt.end(), code) != dealt.end() ||
          std::find(seen.begin(), seen.end(), code) != seen.end()) {
        continue;
      }
      std::vector<CardCode> more = seen;
      more.push_back(code);
      sum += BestEnumerated(dealt, more, c.situation, common);
      ++cases_shown;
    }
    const ExactValue expected = Reduce(
        sum - cases_shown * BestEnumerated(dealt, seen, c.situation, common), cases_shown * common);
    const auto look = ValueOfLook(dealt, seen, c.situation, TablesFor(GamePayTable(), c.situation));
    ASSERT_TRUE(look);
    EXPECT_TRUE(Reduce(look->numerator, look->denominator) == expected) << look->ToDouble();
    EXPECT_GE(look->numerator, 0);
  }
}

// Seen cards past a place not looked at: the look is at that place, and every card it can be
// is weighed with the cards seen beyond it.
TEST(ValueOfLook, LooksAtTheFirstPlaceNotLookedAt) {
  const DealtHand dealt = Dealt("Ks Qs Js Ts 3h");
  const ComingCards coming = ParseComingCards("2c - Kd 3s").coming;
  const Situation situation = Situation::FixedCut(20);
  const auto best_enumerated = [&](const ComingCards& known) {
    ExactValue best;
    for (int held = 0; held < 32; ++held) {
      const ExactValue value =
          strategy::testing::EnumerateHoldAt({dealt.begin(), dealt.end()}, held, known, situation,
                                             GamePayTable())
              .value;
      if (held == 0 || value.numerator * best.denominator > best.numerator * value.denominator) {
        best = value;
      }
    }
    return best;
  };
  // The mean of the best over the cards the second place can hold, less the best now.
  const ExactValue now = best_enumerated(coming);
  Int128 numerator = 0;
  Int128 denominator = 1;
  int shown = 0;
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    if (std::find(dealt.begin(), dealt.end(), code) != dealt.end() ||
        std::any_of(coming.at.begin(), coming.at.end(),
                    [&](const auto& seen) { return seen == code; })) {
      continue;
    }
    ComingCards more = coming;
    more.at[1] = code;
    const ExactValue best = best_enumerated(more);
    numerator = numerator * best.denominator + best.numerator * denominator;
    denominator *= best.denominator;
    const ExactValue reduced = Reduce(numerator, denominator);
    numerator = reduced.numerator;
    denominator = reduced.denominator;
    ++shown;
  }
  const ExactValue expected =
      Reduce(numerator * now.denominator - now.numerator * shown * denominator,
             shown * denominator * now.denominator);
  const auto look = ValueOfLookAt(dealt, coming, situation, TablesFor(GamePayTable(), situation));
  ASSERT_TRUE(look);
  EXPECT_TRUE(Reduce(look->numerator, look->denominator) == expected) << look->ToDouble();
  EXPECT_FALSE(ValueOfLookAt(dealt, ParseComingCards("2c 5d Kd 3s 4s").coming, situation,
                             TablesFor(GamePayTable(), situation)));
}

TEST(ValueOfLook, IsNothingWhenEveryCardLeavesTheSameBestHold) {
  const DealtHand royal = Dealt("Ts Js Qs Ks As");
  const auto look =
      ValueOfLook(royal, {}, Situation::NoBonus(), TablesFor(GamePayTable(), Situation::NoBonus()));
  ASSERT_TRUE(look);
  EXPECT_EQ(look->numerator, 0);
}

TEST(ValueOfLook, IsNotOfferedWithTheFiveCardsOfADrawSeen) {
  const Situation situation = Situation::RandomCut();
  EXPECT_FALSE(ValueOfLook(Dealt("2c 7d 9h 3s 4h"), ParseCardList("5c 6c 8c Tc Jc").cards,
                           situation, TablesFor(GamePayTable(), situation)));
}

}  // namespace
}  // namespace tabrill::strategy
