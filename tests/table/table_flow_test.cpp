// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <cstring>
#include <set>

#include "card.h"
#include "deck.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableFlow = TableTest;

// The hand as the card pictures show it, slot by slot.
std::vector<int> Shown(const std::vector<PictureBox*>& cards) {
  // Copies the picture numbers, so a row taken before a step can be compared with one taken after
  // it.
  std::vector<int> pictures;
  for (PictureBox* card : cards) pictures.push_back(card->PictureIndex());
  return pictures;
}

TEST_F(TableFlow, DealShowsFiveCardsAndOpensTheHand) {
  ScriptDeckFrom(30, {"AH", "5C", "QS", "7D", "KH"});
  // Taken before the deal, while the pictures are still empty, to compare with the size once the
  // faces are in.
  const QSize empty_size = CardBox(1)->size();
  Deal();
  // The faces fill the pictures as they stood, so the row keeps its place and its holds.
  EXPECT_EQ(CardBox(1)->size(), empty_size);
  EXPECT_EQ(CardBox(1)->width(), Hold(1)->width());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.Money, 5000) << "no money moves at the deal";
  // Five cards from position 30 use up 30 to 34; DeckPos names the next card to come.
  EXPECT_EQ(state.DeckPos, 35);
  const std::array<std::string_view, 5> dealt = {"AH", "5C", "QS", "7D", "KH"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(CardBox(i)->PictureIndex(), PictureNamed(dealt[static_cast<std::size_t>(i - 1)]));
    EXPECT_EQ(CardBox(i)->PictureIndex(), state.Hand[i].Picture);
    // The caption tells the state and not what a click would do: "UnHold" on a card that is not
    // held, "Hold" on one that is.
    EXPECT_EQ(Hold(i)->text(), "UnHold");
  }
  EXPECT_TRUE(CardBox(3)->accessibleName().contains("Queen of Spades"));
  ExpectState(kHandDealt);
}

TEST_F(TableFlow, ACardActsOnTheReleaseInsideItAndADoubleClickIsOneClick) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  PictureBox& card = *CardBox(1);
  // Press and release are sent apart here, as Click would join them and hide which of the two
  // acts.
  QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(state.Held[1], 0) << "nothing happens while the button is down";
  QTest::mouseRelease(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(state.Held[1], 1);
  // Let go outside the card, the press is taken back.
  QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(&card, Qt::LeftButton, Qt::NoModifier, QPoint(-20, card.height() + 20));
  EXPECT_EQ(state.Held[1], 1);

  DoubleClick(CardBox(2));
  // Taken as two clicks, the double click would hold the card and let it go again, leaving 0.
  EXPECT_EQ(state.Held[2], 1);
  EXPECT_EQ(Hold(2)->text(), "Hold");
  DoubleClick(CardBox(2));
  EXPECT_EQ(state.Held[2], 0);
}

TEST_F(TableFlow, ADoubleClickPlacesATakenBonusCardOnce) {
  ScriptBonusHand("2S");
  Deal();
  ASSERT_TRUE(Go("BonusTake"));
  DoubleClick(CardBox(4));
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(CardBox(4)->PictureIndex(), PictureNamed("2S"));
  // The one box is the score. A second click taken from the double click must not place or score
  // again.
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TableFlow, HoldByButtonAndByCardClickThenNoToggleAfterTheDraw) {
  ScriptDeckFrom(1, {"AH", "AD", "3C", "7S", "9H", "4C", "8D", "QS"});
  Deal();
  Click(Hold(1));
  ClickCard(2);
  // Both ways of holding must end in the same field, whichever control was clicked.
  EXPECT_EQ(state.Held[1], 1);
  EXPECT_EQ(state.Held[2], 1);
  EXPECT_EQ(Hold(1)->text(), "Hold");
  EXPECT_EQ(Hold(2)->text(), "Hold") << "a card click sets the caption as its button does";
  // Slots 3 and 4 are toggled twice, once by the card and once by the button, so both must be back
  // at not held and be replaced in the draw.
  ClickCard(3);
  ClickCard(3);
  Click(Hold(4));
  Click(Hold(4));
  EXPECT_EQ(state.Held[3], 0);
  EXPECT_EQ(state.Held[4], 0);
  EXPECT_EQ(Hold(3)->text(), "UnHold");

  EXPECT_FALSE(Go());
  // The two aces stay, slots 3 to 5 get positions 6 to 8: an upper pair, even money.
  EXPECT_EQ(CardBox(1)->PictureIndex(), PictureNamed("AH"));
  EXPECT_EQ(CardBox(2)->PictureIndex(), PictureNamed("AD"));
  EXPECT_EQ(CardBox(3)->PictureIndex(), PictureNamed("4C"));
  EXPECT_EQ(CardBox(5)->PictureIndex(), PictureNamed("QS"));
  // Three cards drawn from 6, 7 and 8. The deck is not at a bonus position, which is why Go opened
  // no dialog.
  EXPECT_EQ(state.DeckPos, 9);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "An Upper Pair. Even Money");
  // Even money gives the bet back and no more, so the amount stands where it began.
  EXPECT_EQ(state.Money, 5000);
  ExpectState(kNoHandYet);
  EXPECT_EQ(Hold(1)->text(), "Hold") << "captions keep showing this hand's holds";

  // Slot 1 ended the hand held and slot 3 not held, so a toggle that still worked would show in
  // either direction.
  ClickCard(1);
  ClickCard(3);
  Click(Hold(3));
  EXPECT_EQ(state.Held[1], 1);
  EXPECT_EQ(state.Held[3], 0);
  EXPECT_EQ(Hold(1)->text(), "Hold");
  EXPECT_EQ(Hold(3)->text(), "UnHold");
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TableFlow, GoWithoutBonusScoresOnceAndClosesTheHand) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  EXPECT_FALSE(Go());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A Lower Pair! You Lose $ 100");
  // The loss is the bet of 100, taken from 5000 when the hand is scored and not at the deal.
  EXPECT_EQ(state.Money, 4900);
  EXPECT_EQ(Caption("MoneyLCD"), "4900");
  EXPECT_EQ(state.BonusPending, 0);
  ExpectState(kNoHandYet);
}

TEST_F(TableFlow, BonusOfferedAtPosition26ButNotAt27) {
  // From 16 the deal and a full draw use up 16 to 25 and leave the deck at 26. From 17 they use up
  // 17 to 26, so the 6C is drawn into slot 5 and the deck stands at 27.
  for (int cut : {16, 17}) {
    SCOPED_TRACE(cut);
    // Both passes share one table, so the boxes of the first must be cleared for the count of one
    // below to hold.
    boxes.shown.clear();
    ScriptDeck({{26, "6C"}}, cut);
    Deal();
    // Shows that the checks inside the dialog ran at all; without it, a callback that was never
    // called would pass unnoticed.
    bool row_checked = false;
    const bool offered = Go("BonusDiscard", [&] {
      EXPECT_EQ(state.BonusPending, -1);
      EXPECT_EQ(state.DeckPos, 26) << "the bonus does not advance the deck";
      EXPECT_EQ(state.BonusCard.Rank, 6);
      EXPECT_EQ(state.BonusCard.Suit, 3) << "clubs";
      EXPECT_EQ(state.BonusCard.Picture, PictureNamed("6C"));
      EXPECT_TRUE(boxes.shown.empty()) << "nothing is scored before the choice";
      ExpectState(kBonusOffered);
      row_checked = true;
    });
    EXPECT_EQ(offered, cut == 16);
    EXPECT_EQ(row_checked, cut == 16);
    EXPECT_EQ(boxes.shown.size(), 1u) << "scored once either way";
    EXPECT_EQ(state.BonusPending, 0);
    ExpectState(kNoHandYet);
  }
}

TEST_F(TableFlow, FixedCutAt48WithAllHeldOffersTheCardAtPosition1) {
  // Set before the deck is stacked, because ScriptDeck scripts no random cut once a fixed one is
  // in force.
  state.CutAtNumber = 1;
  state.CutCard = 48;
  ScriptDeck({{1, "KS"}, {48, "2H"}}, 48);
  Deal();
  EXPECT_EQ(state.DeckPos, 1) << "the deal wraps from 52 to 1";
  // With all five held nothing is drawn, so the deck is still at position 1 when Go looks for a
  // bonus.
  for (int i = 1; i <= 5; ++i) Click(Hold(i));
  const auto before = Shown({CardBox(1), CardBox(2), CardBox(3), CardBox(4), CardBox(5)});
  EXPECT_TRUE(Go("BonusDiscard", [&] {
    EXPECT_EQ(state.DeckPos, 1);
    EXPECT_EQ(state.BonusCard.Picture, PictureNamed("KS"));
  }));
  EXPECT_EQ(before, Shown({CardBox(1), CardBox(2), CardBox(3), CardBox(4), CardBox(5)}));
  // Slot 1 keeps the card from the cut position, so neither the draw nor the offered KS touched
  // the hand.
  EXPECT_EQ(CardBox(1)->PictureIndex(), PictureNamed("2H"));
}

TEST_F(TableFlow, TakeRefusesTheDealThenACardClickPlacesAndScores) {
  ScriptBonusHand("2S");
  Deal();
  ASSERT_TRUE(Go("BonusTake"));
  EXPECT_TRUE(boxes.shown.empty()) << "taking scores nothing yet";
  EXPECT_EQ(state.BonusPending, -1);
  // No-drop over the table's surface and the icon over the cards; every other control, the menu
  // included, keeps the arrow.
  EXPECT_EQ(table->centralWidget()->cursor().shape(), Qt::ForbiddenCursor);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(CardBox(i)->cursor().shape(), Qt::BitmapCursor) << i;
  // A Qt widget without a cursor of its own shows its parent's, so controls on the central widget
  // would turn to the no-drop sign unless they set an arrow themselves.
  std::vector<QWidget*> others = {table->menuBar(), Button("Deal"), Button("Go")};
  for (int i = 1; i <= 5; ++i) others.push_back(Hold(i));
  for (const char* name : {"Label1", "MoneyLCD", "Label2", "BetLCD"}) {
    others.push_back(table->findChild<QLabel*>(name));
  }
  for (QWidget* other : others) {
    EXPECT_EQ(other->cursor().shape(), Qt::ArrowCursor) << qPrintable(other->objectName());
  }
  // Deal has to stay enabled in this state, or the click below would never reach the refusal.
  ExpectState(kBonusTaken);

  // New Deal refuses and changes nothing.
  const GameState before = state;
  Deal();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(IsBox(boxes.shown[0], "You Need To Replay A Card By Bonus-Card", "Bonus Card Error!",
                    BoxStyle::OkStop));
  // Comparing the bytes takes in the whole state at once, without naming its fields: hand, holds,
  // money, deck position and pending bonus.
  EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
  EXPECT_EQ(CardBox(3)->PictureIndex(), PictureNamed("9C"));
  ExpectState(kBonusTaken);

  // The same click that toggles a hold in an open hand places the bonus card while one is pending,
  // and the score follows at once.
  ClickCard(3);
  EXPECT_EQ(CardBox(3)->PictureIndex(), PictureNamed("2S"));
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(table->centralWidget()->cursor().shape(), Qt::ArrowCursor)
      << "window pointer back to default";
  // The shape alone could not tell a removed cursor from one set to an arrow; this attribute is
  // true only while the widget has its own.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(CardBox(i)->testAttribute(Qt::WA_SetCursor)) << i;
  // The refusal was the first box and the score is the second.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "A Lower Pair! You Lose $ 100") << "2, 7, 2, J, 4";
  EXPECT_EQ(state.Money, 4900);
  std::set<int> hand;
  for (int i = 1; i <= 5; ++i) hand.insert(state.Hand[i].Picture);
  // Five different pictures, so the bonus card sits in one slot and no card is doubled.
  EXPECT_EQ(hand.size(), 5u);
  EXPECT_EQ(hand.count(PictureNamed("9C")), 0u) << "the replaced card is dropped";

  // The hand is over: further card clicks do nothing, and a new deal is possible.
  ClickCard(1);
  EXPECT_EQ(boxes.shown.size(), 2u);
  ExpectState(kNoHandYet);
  Deal();
  ExpectState(kHandDealt);
}

TEST_F(TableFlow, DiscardScoresTheHandAsDrawnExactlyOnce) {
  ScriptBonusHand("2S");
  Deal();
  ASSERT_TRUE(Go("BonusDiscard"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The drawn 2H 7D 9C JS 4H hold no pair, whereas the 2S in slots 2 to 5 would have made one. The
  // text thus shows that the discarded card was left out.
  EXPECT_EQ(boxes.shown[0].text, "You Have Nothing! You Lose $ 100");
  EXPECT_EQ(state.Money, 4900);
  EXPECT_EQ(state.BonusPending, 0);
  // Discarding clears the suit and rank but leaves the picture number as it was.
  EXPECT_EQ(state.BonusCard.Suit, 0);
  EXPECT_EQ(state.BonusCard.Rank, 0);
  EXPECT_EQ(state.BonusCard.Picture, PictureNamed("2S"));
  EXPECT_EQ(table->centralWidget()->cursor().shape(), Qt::ArrowCursor);
  // After a discard no placement is open, so the click must neither put the 2S in slot 2 nor score
  // again.
  ClickCard(2);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(CardBox(2)->PictureIndex(), PictureNamed("7D"));
}

TEST_F(TableFlow, BonusClosedByItsFrameStaysPendingWithPointersUnchanged) {
  ScriptBonusHand("2S");
  Deal();
  // The empty name makes Go close the dialog without pressing either of its buttons.
  ASSERT_TRUE(Go(""));
  EXPECT_EQ(state.BonusPending, -1);
  // Only the Take button changes the pointers, so the arrow stays although the bonus is still
  // pending.
  EXPECT_EQ(table->centralWidget()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(boxes.shown.empty());
  ClickCard(5);
  // Placement follows BonusPending and not the pointer, so the card can still be put down. The
  // hand becomes 2H 7D 9C JS 2S, a pair of twos.
  EXPECT_EQ(CardBox(5)->PictureIndex(), PictureNamed("2S"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A Lower Pair! You Lose $ 100");
}

}  // namespace
}  // namespace tabrill::testing
