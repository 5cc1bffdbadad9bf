// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "card_text.h"
#include "enumeration_oracle.h"
#include "judgement_text.h"
#include "look.h"
#include "play_judgement.h"
#include "play_text.h"

namespace tabrill {
namespace {

using strategy::Situation;
using strategy::testing::Dealt;

// "none", "random" or a fixed cut's card number.
Situation SituationNamed(const std::string& cut) {
  // Text that is neither of the two words must start with a number: "20" becomes FixedCut(20),
  // while std::stoi throws on text such as "none " with a trailing space.
  if (cut == "none") return Situation::NoBonus();
  if (cut == "random") return Situation::RandomCut();
  return Situation::FixedCut(std::stoi(cut));
}

// Builds the bit mask that JudgeHold and EnumerateHoldAt take, where bit 0 is the first dealt card
// and bit 4 the fifth. Holding "7h 7d 7s 9d" of "7h 7d 7s 2c 9d" gives 1 + 2 + 4 + 16 = 23. Cards
// are matched by value, so their order in the text is free, but a card that was not dealt sets no
// bit and raises no error; a mistyped row would judge a smaller hold.
std::uint8_t HeldCards(const strategy::DealtHand& dealt, const std::string& held) {
  const strategy::CardList cards = strategy::ParseCardList(held);
  std::uint8_t mask = 0;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    for (const strategy::CardCode card : cards.cards) {
      if (dealt[static_cast<std::size_t>(slot)] == card) mask |= 1 << slot;
    }
  }
  return mask;
}

// One hold to judge. The cost is text, not a number, so a row also pins the rounding to four
// decimals.
struct HoldCase {
  const char* hand;
  const char* cut;
  const char* seen;  // by place, "-" for a place not looked at
  const char* held;
  bool warned;
  const char* cost;  // as the box shows it
  bool enumerate;    // the player's and the best hold's values checked by enumeration
};

// Cut at 20 the draw of one card brings a bonus card, so trips keep a kicker, either one; cut
// at 47 the kickers of a three-card flush tie, and so does the kicker of a low pair at 20.
const HoldCase kHoldCases[] = {
    {"7h 7d 7s 2c 9d", "20", "", "7h 7d 7s 2c", false, "0.0000", true},
    {"7h 7d 7s 2c 9d", "20", "", "7h 7d 7s 9d", false, "0.0000", false},
    {"7h 7d 7s 2c 9d", "20", "", "7h 7d 7s", true, "0.5967", true},
    {"7h 7d 7s 2c 9d", "none", "", "7h 7d 7s 2c", true, "0.4542", true},
    {"7h 7d 7s 2c 9d", "random", "", "7h 7d 7s", false, "0.0000", false},
    {"Td 7s 4h 7h Ad", "20", "", "Td 7s 7h Ad", false, "0.0000", false},
    {"Td 7s 4h 7h Ad", "20", "", "7s 4h 7h Ad", false, "0.0000", false},
    {"3d As Kh 8d 9d", "47", "", "3d Kh 8d 9d", false, "0.0000", false},
    {"5h 5c 9h Kh 2h", "45", "", "5h 9h Kh 2h", true, "0.6953", false},
    {"5h 5c 9h Kh 2h", "random", "Ah", "5h 5c", true, "5.0124", true},
    {"5h 5c 9h Kh 2h", "random", "Ah", "5h 9h Kh 2h", false, "0.0000", true},
    {"2c 4c 7d 9h Js", "16", "- Ad", "Js", true, "0.4941", true},
    {"2c 4c 7d 9h Js", "16", "- Ad", "", false, "0.0000", false},
};

// Judges each row's hold against the advice for the same cards, cut and seen cards, then, where
// the row asks, recomputes both values by brute force. Trips held alone at cut 20 show the scale:
// the best hold there is worth about 4.8381 bets, so a cost of 0.5967 puts the trips at about
// 4.2414.
TEST(HoldJudgement, WarnsOnlyBelowTheBestHoldAndNamesTheCost) {
  const strategy::PayTable pay = strategy::GamePayTable();
  for (const HoldCase& c : kHoldCases) {
    SCOPED_TRACE(std::string(c.hand) + " cut " + c.cut + " seen " + c.seen + " held " + c.held);
    const strategy::DealtHand dealt = Dealt(c.hand);
    const Situation situation = SituationNamed(c.cut);
    // The text is positional: "- Ad" leaves the first coming card unknown and makes the second the
    // ace of diamonds.
    const strategy::ComingCards coming = strategy::ParseComingCards(c.seen).coming;
    // The pay table and situation used here must be the ones given to the enumeration below, or
    // the exact comparison would set two different games side by side.
    const strategy::Advice advice =
        strategy::AdviseAt(dealt, coming, situation, strategy::TablesFor(pay, situation));
    const HoldJudgement judgement = JudgeHold(advice, HeldCards(dealt, c.held));
    EXPECT_EQ(judgement.Mistake(), c.warned);
    EXPECT_EQ(play::BetsText(judgement.cost.ToDouble()), c.cost);
    // Enumeration is opt-in because its work grows steeply with the cards drawn: from 47 unseen
    // cards there are 1,081 draws of two but 178,365 of four, before any bonus card is counted.
    if (!c.enumerate) continue;
#ifdef TABRILL_SLOW_BUILD
    // Under the sanitizers only the holds of a few thousand finals are enumerated.
    constexpr long kMostFinals = 20000;
    // The set bits are the cards kept, so five less their count is the number drawn: a mask of 7
    // keeps three and draws two.
    auto finals = [&](std::uint8_t held) {
      return strategy::testing::FinalsToEnumerateAt(5 - std::popcount(held), coming, situation);
    };
    // One hold over the limit skips both exact comparisons; the warning and cost of the row have
    // been checked by now.
    if (finals(judgement.held) > kMostFinals || finals(judgement.best_held) > kMostFinals) continue;
#endif
    // The copy keeps the dealt order, which the bits of both masks refer to.
    const std::vector<strategy::CardCode> cards(dealt.begin(), dealt.end());
    const auto value =
        strategy::testing::EnumerateHoldAt(cards, judgement.held, coming, situation, pay).value;
    const auto best =
        strategy::testing::EnumerateHoldAt(cards, judgement.best_held, coming, situation, pay)
            .value;
    // The comparison is exact, with no tolerance. Equal fractions can have different terms, as 2/4
    // and 1/2, so the judgement's goes through Reduce first.
    EXPECT_EQ(value,
              strategy::testing::Reduce(judgement.value.numerator, judgement.value.denominator));
    EXPECT_EQ(best,
              strategy::testing::Reduce(judgement.best.numerator, judgement.best.denominator));
  }
}

TEST(HoldJudgement, TheWarningSaysTheCostTheBestHoldAndTheHoldsWorth) {
  const strategy::DealtHand dealt = Dealt("7h 7d 7s 2c 9d");
  const strategy::PayTable pay = strategy::GamePayTable();
  const strategy::Advice advice = strategy::Advise(
      dealt, {}, Situation::FixedCut(20), strategy::TablesFor(pay, Situation::FixedCut(20)));
  // The money comes from the unrounded cost: 5.0252 times 1000 would read $5,025.20, not
  // $5,025.16. The bets are rounded one by one too, so 4.8381 + 0.1870 differs from the printed
  // cost in the last digit.
  EXPECT_EQ(HoldWarning(dealt, JudgeHold(advice, HeldCards(dealt, "7h 7d")), 1000),
            "Holding 7\u2665 7\u2666 gives up 5.0252 bets ($5,025.16). Best play holds "
            "7\u2665 7\u2666 7\u2660 2\u2663 (+4.8381 bets); yours is worth \u22120.1870.");
  // An empty mask is a legal hold with its own wording, "Holding nothing".
  EXPECT_EQ(HoldWarning(dealt, JudgeHold(advice, 0), 5),
            "Holding nothing gives up 5.3842 bets ($26.92). Best play holds "
            "7\u2665 7\u2666 7\u2660 2\u2663 (+4.8381 bets); yours is worth \u22120.5461.");
}

struct BonusCase {
  const char* drawn;
  const char* bonus;
  BonusMove move;
  // Left at 0 for taking and discarding, which name no slot.
  int slot;  // kPlace: 1..5
  int cost;
  int best_slot;  // 0: discard
};

const BonusCase kBonusCases[] = {
    // Taking the king of hearts for the 3 makes a flush (+5) of a hand of nothing (-1).
    {"2h 5h 8h Jh 3c", "Kh", BonusMove::kDiscard, 0, 6, 5},
    {"2h 5h 8h Jh 3c", "Kh", BonusMove::kTake, 0, 0, 5},
    {"2h 5h 8h Jh 3c", "Kh", BonusMove::kPlace, 5, 0, 5},
    {"2h 5h 8h Jh 3c", "Kh", BonusMove::kPlace, 1, 6, 5},
    // A made flush: the club can only spoil it, so taking it costs.
    {"2h 5h 8h Jh Qh", "3c", BonusMove::kTake, 0, 6, 0},
    {"2h 5h 8h Jh Qh", "3c", BonusMove::kDiscard, 0, 0, 0},
    // Two pairs and a kicker: the card replaces the kicker alone, or a pair is broken.
    {"9c 9d 4h 4s Kd", "2c", BonusMove::kTake, 0, 0, 0},
    {"9c 9d 4h 4s Kd", "9h", BonusMove::kPlace, 1, 6, 5},
    {"9c 9d 4h 4s Kd", "9h", BonusMove::kPlace, 5, 0, 5},
};

// A take is judged by the best slot still open to it, a placement by the slot chosen. With 9c 9d
// 4h 4s Kd and 9h, slot 5 makes a full house, while slot 1 swaps one nine for another and stays at
// two pairs, 6 bets lower. When a take merely equals discarding, as with 2c there, neither is a
// mistake and the best slot is reported as 0.
TEST(BonusJudgement, CostsWhenTakingDiscardingOrTheSlotIsWorseThanBest) {
  const strategy::PayTable pay = strategy::GamePayTable();
  for (const BonusCase& c : kBonusCases) {
    SCOPED_TRACE(std::string(c.drawn) + " bonus " + c.bonus + " slot " + std::to_string(c.slot));
    // ParseCard's result is dereferenced unchecked, so each bonus text in the table must name a
    // real card.
    const BonusJudgement judgement =
        JudgeBonus(Dealt(c.drawn), *strategy::ParseCard(c.bonus), pay, c.move, c.slot);
    EXPECT_EQ(judgement.Cost(), c.cost);
    EXPECT_EQ(judgement.Mistake(), c.cost > 0);
    EXPECT_EQ(judgement.best_slot, c.best_slot);
  }
}

// Covers both directions of the advice: a best play that places the card, and one that discards
// it. The amount is the gap between the results times the bet: 5 - (-1) = 6 bets, $600.00 at 100.
TEST(BonusJudgement, TheWarningNamesBothPlays) {
  const strategy::PayTable pay = strategy::GamePayTable();
  const strategy::DealtHand drawn = Dealt("2h 5h 8h Jh 3c");
  const strategy::CardCode king = *strategy::ParseCard("Kh");
  EXPECT_EQ(BonusWarning(drawn, king, JudgeBonus(drawn, king, pay, BonusMove::kDiscard), 100),
            "Discarding the bonus card K\u2665 gives up 6 bets ($600.00). Best play puts it in "
            "place of 3\u2663 for a flush (+5 bets); yours keeps nothing (\u22121 bet).");
  const strategy::DealtHand flush = Dealt("2h 5h 8h Jh Qh");
  const strategy::CardCode three = *strategy::ParseCard("3c");
  EXPECT_EQ(BonusWarning(flush, three, JudgeBonus(flush, three, pay, BonusMove::kTake), 100),
            "Taking the bonus card 3\u2663 gives up 6 bets ($600.00). Best play discards it and "
            "keeps a flush (+5 bets); taken, the most it makes is nothing (\u22121 bet).");
}

// Best play with looks of a hand with View Cards open: stopping and the moves to places 3 and 5.
strategy::LookPolicy OpenPolicy(strategy::Fraction stop, std::optional<strategy::Fraction> third,
                                strategy::Fraction fifth, strategy::Fraction best, int best_place) {
  // Nothing here derives the best value: the caller must pass a best and best_place that agree
  // with the stop and move values, with place 0 meaning stopping.
  strategy::LookPolicy policy;
  policy.stop = stop;
  policy.move[3] = third;
  policy.move[5] = fifth;
  policy.best = best;
  policy.best_place = best_place;
  return policy;
}

// The cost is the best value less that of the place chosen. Place 3 valued at 1/8 against a best
// of 1/2 costs 0.375; with no value of its own it is charged as the fifth place, 1/2 - 1/4 = 0.25.
// The huge cases need exact comparison: two denominators near 6e15 multiply to about 3.6e31, far
// past 64 bits.
TEST(LookJudgement, CostsBelowBestPlayWithLooksAndNeverOnATie) {
  constexpr std::int64_t kHuge = 3'000'000'000'000'001;  // denominators past 32 bits
  struct Case {
    const char* name;
    strategy::LookPolicy policy;
    int place;
    double cost;
    bool mistake;
  } cases[] = {
      {"a move to the fifth place that does not pay", OpenPolicy({1, 2}, {}, {1, 4}, {1, 2}, 0), 5,
       0.25, true},
      {"drawing where the move to the fifth place pays", OpenPolicy({1, 4}, {}, {1, 2}, {1, 2}, 5),
       0, 0.25, true},
      {"the best move", OpenPolicy({1, 4}, {}, {1, 2}, {1, 2}, 5), 5, 0, false},
      {"stopping where a move ties it", OpenPolicy({1, 2}, {}, {2, 4}, {1, 2}, 0), 0, 0, false},
      {"a move that ties stopping", OpenPolicy({1, 2}, {}, {2, 4}, {1, 2}, 0), 5, 0, false},
      {"a shorter move, valued", OpenPolicy({1, 4}, {{1, 8}}, {1, 2}, {1, 2}, 5), 3, 0.375, true},
      {"a shorter move left out, no better than the fifth place",
       OpenPolicy({1, 2}, {}, {1, 4}, {1, 2}, 0), 3, 0.25, true},
      {"a tie between huge denominators",
       OpenPolicy({kHuge, 2 * kHuge}, {}, {1, 2}, {kHuge, 2 * kHuge}, 0), 5, 0, false},
      {"a difference of one in a huge denominator",
       OpenPolicy({kHuge, 2 * kHuge - 2}, {}, {kHuge - 1, 2 * kHuge - 2}, {kHuge, 2 * kHuge - 2},
                  0),
       5, 1.0 / (2 * kHuge - 2), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LookJudgement judgement = JudgeLook(c.policy, false, c.place);
    EXPECT_EQ(judgement.Mistake(), c.mistake);
    // The tolerance is wider than the last case's cost of about 1.7e-16, so that case rests on the
    // Mistake() check above.
    EXPECT_NEAR(judgement.cost.ToDouble(), c.cost, 1e-15);
    EXPECT_EQ(judgement.best_place, c.policy.best_place);
  }
}

TEST(LookJudgement, TheWarningAtGoNamesTheLookThatPaysAndItsWorth) {
  strategy::LookPolicy policy;
  policy.stop = {-479, 1000};
  policy.move[1] = {21, 1000};
  policy.best = {21, 1000};
  policy.best_place = 1;
  // Place 0 is drawing without a further look. The cost is 21/1000 - (-479/1000) = 0.5 bets, or
  // $50.00 at a bet of 100.
  const LookJudgement left_out = JudgeLook(policy, true, 0);
  EXPECT_EQ(LookLeftOutWarning(left_out, 100),
            "Drawing now gives up 0.5000 bets ($50.00). Best play opens View Cards first "
            "(+0.0210 bets, its looks paid); drawing now is worth \u22120.4790.");
  // Shifts the paying move from place 1 to place 5 and keeps its value, so the amounts stay the
  // same and just the advised action changes from opening View Cards to moving the slider.
  policy.move[1].reset();
  policy.move[5] = policy.best;
  policy.best_place = 5;
  EXPECT_EQ(LookLeftOutWarning(JudgeLook(policy, false, 0), 100),
            "Drawing now gives up 0.5000 bets ($50.00). Best play moves the slider to the 5th "
            "card first (+0.0210 bets, its looks paid); drawing now is worth \u22120.4790.");
  // LookPlay words the player's own move, here one that is also the best, so it does not depend on
  // there being a mistake.
  EXPECT_EQ(LookPlay(JudgeLook(policy, false, 5)), "moved the slider to the 5th card");
}

}  // namespace
}  // namespace tabrill
