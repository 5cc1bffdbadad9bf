// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "card_text.h"

namespace tabrill::play {
namespace {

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
  EXPECT_EQ(HoldText(dealt, 0b00011), "10\u2665  K\u2660  \u2013  \u2013  \u2013");
  EXPECT_EQ(KeptText(dealt, 0b10100), "2\u2663 9\u2666");
  EXPECT_EQ(KeptText(dealt, 0), "nothing");
  EXPECT_EQ(SeenText(strategy::ParseComingCards("9d - Ks").coming),
            "Seen coming: 9\u2666 first, K\u2660 third.");
  EXPECT_EQ(SeenText({}), "");
  const std::string places[] = {"next", "2nd", "3rd", "4th", "5th", "a"};
  for (int place = 0; place <= 5; ++place) EXPECT_EQ(PlaceText(place), places[place]);
}

TEST(PlayTextTest, AmountsInBetsAndDollars) {
  const std::string minus = "\u2212";
  EXPECT_EQ(SignedBetsText(0.12344), "+0.1234");
  EXPECT_EQ(SignedBetsText(-1), minus + "1.0000");
  EXPECT_EQ(BetsText(1000), "1,000.0000");
  EXPECT_EQ(NetBetsText(1000), "+1,000");
  EXPECT_EQ(NetBetsText(0), "0");
  EXPECT_EQ(WholeBetsText(1), "1 bet");
  EXPECT_EQ(WholeBetsText(-1), minus + "1 bet");
  EXPECT_EQ(WholeBetsText(3), "3 bets");
  EXPECT_EQ(DollarsText(1234.5), "$1,234.50");
  EXPECT_EQ(SignedDollarsText(12.34), "+$12.34");
  EXPECT_EQ(CostText(0.69542, 695.42), "0.6954 bets ($695.42)");
  EXPECT_EQ(HandInWords(strategy::HandClass::kUpperPair), "jacks or better");
  EXPECT_EQ(HandInWords(strategy::HandClass::kFlush), "a flush");
}

}  // namespace
}  // namespace tabrill::play
