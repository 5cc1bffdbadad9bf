// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "card_text.h"

namespace tabrill::play {
namespace {

// Pins the exact strings that the text functions return for cards, holds, amounts, moves and hand
// names. Most card tests start from Dealt, which parses a typed hand and copies its first five
// cards; it does not look at how many were read, so the text given to it must name at least five.
// The tests share no state and call the functions directly, some of them in both forms, the
// symbols of the windows and the letters of the command line.
strategy::DealtHand Dealt(const char* text) {
  const strategy::CardList list = strategy::ParseCardList(text);
  strategy::DealtHand dealt{};
  std::copy_n(list.cards.begin(), strategy::kHandSize, dealt.begin());
  return dealt;
}

// The one text of cards and holds every window beside the table shows.
TEST(PlayTextTest, CardsHoldsAndSeenCardsAsThePlayerReadsThem) {
  const strategy::DealtHand dealt = Dealt("Th Ks 2c Ad 9d");
  EXPECT_EQ(CardText(dealt[0]), "10\u2665");
  EXPECT_EQ(HandText(dealt), "10\u2665 K\u2660 2\u2663 A\u2666 9\u2666");
  // A hold is a mask whose lowest bit is the first card dealt: 0b00011 keeps the 10 and the king,
  // and each card let go leaves a dash in its place.
  EXPECT_EQ(HoldText(dealt, 0b00011), "10\u2665  K\u2660  \u2013  \u2013  \u2013");
  // Bits 2 and 4 are set, so the third and fifth cards remain; unlike HoldText, the cards let go
  // leave no mark.
  EXPECT_EQ(KeptText(dealt, 0b10100), "2\u2663 9\u2666");
  EXPECT_EQ(KeptText(dealt, 0), "nothing");
  // The place not looked at still counts, so the king is third, not second.
  EXPECT_EQ(SeenText(strategy::ParseComingCards("9d - Ks").coming),
            "Seen coming: 9\u2666 first, K\u2660 third.");
  EXPECT_EQ(SeenText({}), "");
  // Places count from 0 here, and place 5, past the five coming cards, has no ordinal.
  const std::string places[] = {"next", "2nd", "3rd", "4th", "5th", "a"};
  for (int place = 0; place <= 5; ++place) EXPECT_EQ(PlaceText(place), places[place]);
}

TEST(PlayTextTest, AmountsInBetsAndDollars) {
  // The texts use the real minus sign, U+2212; a plain hyphen would not match.
  const std::string minus = "\u2212";
  EXPECT_EQ(SignedBetsText(0.12344), "+0.1234");
  EXPECT_EQ(SignedBetsText(-1), minus + "1.0000");
  EXPECT_EQ(BetsText(1000), "1,000.0000");
  EXPECT_EQ(NetBetsText(1000), "+1,000");
  // Zero takes neither sign.
  EXPECT_EQ(NetBetsText(0), "0");
  EXPECT_EQ(WholeBetsText(1), "1 bet");
  EXPECT_EQ(WholeBetsText(-1), minus + "1 bet");
  EXPECT_EQ(WholeBetsText(3), "3 bets");
  EXPECT_EQ(DollarsText(1234.5), "$1,234.50");
  EXPECT_EQ(SignedDollarsText(12.34), "+$12.34");
  EXPECT_EQ(CostText(0.69542, 695.42), "0.6954 bets ($695.42)");
  EXPECT_EQ(PercentText(98.46), "98.5%");
  EXPECT_EQ(PercentText(-3.04), minus + "3.0%");
  // 6.25 is exact in binary, so this is a true tie between 6.2 and 6.3, and it goes to the even
  // digit.
  EXPECT_EQ(ShareText(0.0625), "6.2%");
  // A share that one decimal would show as 0.0% gets more digits, so that it differs from a share
  // of exactly zero.
  EXPECT_EQ(ShareText(0.00002), "0.002%");
  EXPECT_EQ(ShareText(0.0), "0.0%");
  EXPECT_EQ(ShareText(1.0), "100.0%");
}

// The command line, the cards typed into the Hand Analyzer and the saved hands write cards in
// two letters; the Hand Analyzer's deck shows the letter with the suit's symbol.
TEST(PlayTextTest, CardsInTheLettersTheCommandLineReadsAndWrites) {
  const strategy::DealtHand dealt = Dealt("Th Ks 2c Ad 9d");
  const TextForm letters = TextForm::kCommandLine;
  EXPECT_EQ(CardText(dealt[0], letters), "Th");
  EXPECT_EQ(CardFaceText(dealt[0]), "T\u2665");
  EXPECT_EQ(CardFaceText(dealt[2]), "2\u2663");
  EXPECT_EQ(HandText(dealt, letters), "Th Ks 2c Ad 9d");
  EXPECT_EQ(KeptText(dealt, 0b10010, letters), "Ks 9d");
  // In letters an empty hold is a dash, where the windows say "nothing".
  EXPECT_EQ(KeptText(dealt, 0, letters), "-");
  // Every place up to the last one seen, and none after it.
  const struct {
    const char* seen;
    const char* text;
  } coming[] = {{"9d - Ks", "9d - Ks"}, {"- - Ks - -", "- - Ks"},
                {"- 3c", "- 3c"},       {"Qh 3d 4s 5c 6h", "Qh 3d 4s 5c 6h"},
                {"- - - - -", ""},      {"", ""}};
  for (const auto& c : coming) {
    SCOPED_TRACE(c.seen);
    EXPECT_EQ(ComingText(strategy::ParseComingCards(c.seen).coming), c.text);
  }
}

TEST(PlayTextTest, PaidMovesOfViewCardsInTheWindowsAndOnTheCommandLine) {
  const struct {
    // Places count from 1 here: the first is reached by opening View Cards, the later ones by
    // moving on.
    int place;
    const char* window;
    const char* command_line;
  } moves[] = {{1, "open View Cards", "open View Cards"},
               {2, "move the slider to the 2nd card", "move to place 2"},
               {5, "move the slider to the 5th card", "move to place 5"}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.place);
    EXPECT_EQ(MoveText(move.place), move.window);
    EXPECT_EQ(MoveText(move.place, TextForm::kCommandLine), move.command_line);
  }
  const strategy::DealtHand dealt = Dealt("Th Ks 2c Ad 9d");
  // The second value is the place, which gives the same words as MoveText.
  EXPECT_EQ(NextLookText(dealt, {strategy::NextLook::Step::kOpen, 1, 0}), "open View Cards");
  EXPECT_EQ(NextLookText(dealt, {strategy::NextLook::Step::kMoveTo, 4, 0}),
            "move the slider to the 4th card");
}

// Hand names in running text come from the pay table's names, an article before a hand that is
// counted one by one.
TEST(PlayTextTest, EveryHandInRunningText) {
  using strategy::HandClass;
  // The list is written out by hand: a class added to HandClass goes unchecked until it has a row
  // here.
  const std::pair<HandClass, const char*> hands[] = {
      {HandClass::kRoyalFlush, "a royal flush"},
      {HandClass::kStraightFlush, "a straight flush"},
      {HandClass::kFourOfAKind, "four of a kind"},
      {HandClass::kFullHouse, "a full house"},
      {HandClass::kFlush, "a flush"},
      {HandClass::kStraight, "a straight"},
      {HandClass::kThreeOfAKind, "three of a kind"},
      {HandClass::kTwoPairs, "two pairs"},
      {HandClass::kUpperPair, "jacks or better"},
      {HandClass::kLowerPair, "a lower pair"},
      {HandClass::kNothing, "nothing"}};
  for (const auto& [hand, words] : hands) EXPECT_EQ(HandInWords(hand), words);
}

}  // namespace
}  // namespace tabrill::play
