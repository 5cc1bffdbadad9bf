// SPDX-License-Identifier: GPL-3.0-or-later
#include "hold_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "card_text.h"
#include "hand_text.h"

namespace tabrill::strategy {
namespace {

// The mask of the cards of `kept` in `dealt`.
std::uint8_t Held(const std::array<CardCode, kHandSize>& dealt, const std::string& kept) {
  // Bit i of the mask stands for slot i of `dealt`, so the order of the cards in `kept` makes no
  // difference. In "Ah Kd Qc Js 3h", keeping "Js" gives 0b01000.
  std::uint8_t held = 0;
  for (const CardCode card : ParseCardList(kept).cards) {
    // Each kept card must be one of the five: for any other, `find` returns the end, and the shift
    // would set bit 5, which stands for no slot.
    held |= static_cast<std::uint8_t>(
        1 << (std::find(dealt.begin(), dealt.end(), card) - dealt.begin()));
  }
  return held;
}

TEST(HoldPattern, NamesEachKindOfHoldInAChartsWords) {
  struct Case {
    std::string hand, kept, words;
  };
  // The whole hand matters, not just the cards kept: "Ts Js Qs" is worded with one of its suit
  // thrown because the 4s goes, and "Kh" likewise because of the 2h, while "Jh" thrown with no
  // other heart is plain "J alone". Some words cover several holds on purpose, such as "K Q or K J
  // suited".
  const Case cases[] = {
      {"Ts Js Qs Ks As", "Ts Js Qs Ks As", "royal flush"},
      {"Ah 2h 3h 4h 5h", "Ah 2h 3h 4h 5h", "straight flush"},  // the ace low
      {"Ac 2d 3h 4s 5c", "Ac 2d 3h 4s 5c", "straight"},
      {"Tc Jd Qh Ks Ac", "Tc Jd Qh Ks Ac", "straight"},
      // Straights never wrap past the ace.
      {"Qc Kd Ah 2s 3c", "Qc Kd Ah 2s 3c", "all five cards, 3 high cards"},
      {"2c 5c 9c Jc 3d", "2c 5c 9c Jc 3d", "all five cards, 4 to a flush, 1 high card"},
      {"7c 7d 7h 7s 2c", "7c 7d 7h 7s", "four of a kind"},
      {"7c 7d 7h 2s 2c", "7c 7d 7h 2s 2c", "full house"},
      {"7c 7d 7h 2s Kc", "7c 7d 7h", "three of a kind"},
      {"7c 7d 7h 2s Kc", "7c 7d 7h Kc", "three of a kind and a high card, 2 of one suit"},
      {"Jh Js 4c 4d 9s", "Jh Js 4c 4d", "two pairs"},
      {"Jh Js 4c 5d 9s", "Jh Js", "high pair"},
      {"Th Ts 4c 5d 9s", "Th Ts", "low pair"},
      {"7c 7d 8c Kh 2s", "7c 7d 8c", "low pair and a low card, 2 of one suit, its ranks in 4 runs"},
      {"Ts Js Qs Ks 3d", "Ts Js Qs Ks", "4 to a royal flush"},
      {"Ts Js Qs 4s 3d", "Ts Js Qs", "3 to a royal flush (Q J T), 1 of its suit thrown"},
      {"Jh Qh 2c 5d 9s", "Jh Qh", "Q J suited"},
      {"Jh Kh 2c 5d 9s", "Jh Kh", "K Q or K J suited"},
      {"Jh Qc 2c 5d 9s", "Jh Qc", "Q J unsuited"},
      {"Ah Qc 2c 5d 9s", "Ah Qc", "A K, A Q or A J unsuited"},
      {"Jh Qc Kd 5d 9s", "Jh Qc Kd", "K Q J unsuited"},
      {"Kh 2h 5c 8d 9s", "Kh", "A or K alone, 1 of its suit thrown"},
      {"Jh 2c 5c 8d 9s", "Jh", "J alone"},
      {"9s Js Qs 2d 3c", "9s Js Qs", "3 to a straight flush (2 runs), 2 high cards"},
      {"5c 6c 7h 8s Kd", "5c 6c 7h 8s", "4 to an outside straight, no high card, 2 of one suit"},
      {"Ac 2d 3h 4s 9c", "Ac 2d 3h 4s", "4 to an inside straight, 1 high card"},
      {"Jc Qd Kh As 9c", "Jc Qd Kh As", "A K Q J unsuited"},
      {"5c 6c 7c 8c Kd", "5c 6c 7c 8c", "4 to an outside straight flush, no high card"},
      {"2c 5c 9c Jc 3d", "2c 5c 9c Jc", "4 to a flush, 1 high card"},
      {"2c 5d 9h Jc Kd", "", "nothing: draw five cards"},
  };
  for (const Case& c : cases) {
    const auto dealt = HandOf(c.hand);
    // The words are made from the pattern alone, so a mismatch can come from either step: sorting
    // the hold into a pattern or wording it.
    EXPECT_EQ(PatternWords(PatternOf(dealt, Held(dealt, c.kept))), c.words)
        << c.hand << " keeping " << c.kept;
  }
}

TEST(HoldPattern, KeysTellPatternsApartAndGiveThemBack) {
  const auto dealt = HandOf("Jh Qh 2h 5d 9s");
  std::vector<std::uint32_t> keys;
  // Masks run in ascending order, so `keys[m]` is the key of hold m in the checks after the loop.
  for (int held = 0; held < 32; ++held) {
    const HoldPattern pattern = PatternOf(dealt, static_cast<std::uint8_t>(held));
    // The key must carry every feature that pattern equality compares, or the pattern rebuilt from
    // it would differ.
    EXPECT_EQ(HoldPattern::FromKey(pattern.Key()), pattern);
    keys.push_back(pattern.Key());
  }
  // Jh and Qh, Jh and 2h... differ; the suits of the cards do not make a pattern of their own.
  EXPECT_NE(keys[0b00011], keys[0b00101]);
  // Clubs stand in for the hearts, including the thrown deuce, so both holds throw one card of
  // their suit and must give one pattern.
  EXPECT_EQ(PatternOf(dealt, 0b00011), PatternOf(HandOf("Jc Qc 2c 5d 9s"), 0b00011));
}

TEST(LinePattern, FitsThePatternsOfItsFeaturesLeftOpen) {
  // All five are clubs, so both four-card holds below are flush draws that throw one club; they
  // differ in having one high card (J) or two (J Q).
  const auto dealt = HandOf("2c 5c 9c Jc Qc");
  const HoldPattern one_high = PatternOf(dealt, 0b01111);  // 2 5 9 J
  const HoldPattern two_high = PatternOf(dealt, 0b11011);  // 2 5 J Q
  // With no feature open, the line fits its own pattern but not one that differs in its high
  // cards.
  const LinePattern exact{one_high, 0};
  EXPECT_TRUE(exact.Fits(one_high));
  EXPECT_FALSE(exact.Fits(two_high));
  const std::optional<LinePattern> joined = LinePattern::Joined(exact, {two_high, 0});
  // The checks after this dereference `joined`, so an empty result has to end the test here.
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->open, kHighCardsFeature);
  EXPECT_TRUE(joined->Fits(two_high));
  // An open feature drops out of the words: the exact line would read "4 to a flush, 1 high card".
  EXPECT_EQ(PatternWords(joined->pattern, joined->open), "4 to a flush");
  // Holds of different kinds or sizes never share a line.
  EXPECT_FALSE(LinePattern::Joined(exact, {PatternOf(dealt, 0b00111), 0}));
  EXPECT_FALSE(LinePattern::Joined(exact, {PatternOf(HandOf("2c 2d 9c Jc Qc"), 0b00011), 0}));
}

TEST(LowerCardsOrder, PutsTheHoldWithTheLowerCardsFirst) {
  const auto dealt = HandOf("Ah Kd Qc Js 3h");
  const auto order = [&](const std::string& kept) {
    return LowerCardsOrder(dealt, Held(dealt, kept));
  };
  // The jack is common to both holds, so the queen against the king decides.
  EXPECT_LT(order("Qc Js"), order("Kd Js"));
  EXPECT_LT(order("Kd Js"), order("Ah Js"));
  EXPECT_LT(order("Js"), order("Qc"));
  EXPECT_LT(order("Kd"), order("Ah"));
  // An added card puts a hold later even when that card is the lowest of the hand.
  EXPECT_LT(order("Kd"), order("Kd 3h"));  // the same cards and one more
  EXPECT_EQ(order(""), 0U);
}

}  // namespace
}  // namespace tabrill::strategy
