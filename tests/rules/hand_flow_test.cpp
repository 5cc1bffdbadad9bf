// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "bonus.h"
#include "card_names.h"
#include "deck.h"
#include "hand_flow.h"
#include "new_game.h"
#include "scripted_services.h"
#include "stacked_deck.h"

namespace tabrill {
namespace {

using testing::CardNamed;
using testing::PictureNamed;

// The rule steps of a hand against scripted services, with a listener that writes them down.
class HandFlow : public ::testing::Test, public testing::ScriptedServices {
 protected:
  // The amounts expected below start from these: one lost hand takes 5000 to 4900.
  HandFlow() {
    state.Money = 5000;
    state.Bet = 100;
  }

  // A drawn hand of nothing (2H 7D 9C JS 4H) with the deck standing at `deck_pos`, where QS lies.
  void DrawnTo(int deck_pos) {
    // The deck is cut at 1 and the position set by hand at the end, because ShuffleDeck writes
    // DeckPos itself. The hand is likewise written in and not drawn, so its cards still lie in the
    // deck as well.
    testing::StackDeck(random, testing::DeckWith({{deck_pos, "QS"}}), 1);
    ClearTable(state);
    ShuffleDeck(state, random);
    testing::SetHand(state, "2H 7D 9C JS 4H");
    state.DeckPos = static_cast<std::int16_t>(deck_pos);
  }

  GameState state;
  // Kept apart from GameState, so a comparison of `state` says nothing about it and tests check it
  // separately.
  PaidLooks looks;
};

TEST_F(HandFlow, DealClearsShufflesDealsFiveAndShowsThem) {
  // The named cards lie from position 30, where the cut also falls, so the slots take 30 to 34 and
  // DeckPos ends at 35.
  testing::StackDeck(random, testing::DeckWithFrom(30, {"AH", "5C", "QS", "7D", "KH"}), 30);
  // This hold and the paid look below are leftovers of an earlier hand; a deal that kept them
  // would fail here.
  state.Held[2] = 1;
  looks.PaidUpTo = 40;
  ASSERT_TRUE(DealHand(state, looks, services));
  EXPECT_EQ(state.DeckPos, 35);
  EXPECT_EQ(state.Held[2], 0) << "the deal clears the holds";
  EXPECT_EQ(looks.PaidUpTo, 0) << "nothing of a new deck is paid for";
  const char* dealt[] = {"AH", "5C", "QS", "7D", "KH"};
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(state.Hand[slot].Picture, PictureNamed(dealt[slot - 1]));
    EXPECT_EQ(table.card_picture[static_cast<std::size_t>(slot)], state.Hand[slot].Picture);
  }
  // Dealing takes no money; the bet is settled when the hand is scored.
  EXPECT_EQ(state.Money, 5000);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(listener.steps, std::vector<std::string>{"dealt"});
}

TEST_F(HandFlow, DealIsRefusedWhileATakenBonusCardWaits) {
  DrawnTo(26);
  // -1 marks a bonus card as waiting and 0 as none; DealHand must refuse on this before it touches
  // anything.
  state.BonusPending = -1;
  state.BonusCard = CardNamed("QS");
  const GameState before = state;
  looks.PaidUpTo = 30;
  EXPECT_FALSE(DealHand(state, looks, services));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(IsBox(boxes.shown[0], "You Need To Replay A Card By Bonus-Card", "Bonus Card Error!",
                    BoxStyle::OkStop));
  // Comparing the whole state catches a change to any field, so a refusal that had already cleared
  // or shuffled would show.
  EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
  EXPECT_EQ(looks.PaidUpTo, 30);
  EXPECT_TRUE(table.log.empty());
  EXPECT_TRUE(listener.steps.empty());
}

TEST_F(HandFlow, HoldTogglesTheSlotAndNoOther) {
  ToggleHold(state, services, 3);
  EXPECT_EQ(state.Held[3], 1);
  ToggleHold(state, services, 3);
  ToggleHold(state, services, 5);
  // Slots run from 1 to 5. The numbers on either side are ignored, and the listener hears nothing
  // of them.
  ToggleHold(state, services, 0);
  ToggleHold(state, services, 6);
  EXPECT_EQ(state.Held[3], 0);
  EXPECT_EQ(state.Held[5], 1);
  EXPECT_EQ(listener.steps, (std::vector<std::string>{"hold 3 on", "hold 3 off", "hold 5 on"}));
}

TEST_F(HandFlow, TheBonusIsOfferedAtPositionsOneTwentySixAndFiftyTwoOnly) {
  // Runs one past each end of the deck, so 0 and 53 are shown to be refused too.
  for (int position = 0; position <= 53; ++position) {
    EXPECT_EQ(IsBonusPosition(position), position == 1 || position == 26 || position == 52)
        << position;
  }
}

TEST_F(HandFlow, AfterTheDrawABonusPositionOffersTheNextCardOtherwiseTheHandIsScored) {
  // 26 is a bonus position and 27 the one after it, so the two passes differ only in where the
  // deck stands.
  for (int deck_pos : {26, 27}) {
    SCOPED_TRACE(deck_pos);
    listener.steps.clear();
    boxes.shown.clear();
    // The first pass leaves a bonus card waiting, which must not carry over into the second.
    state.BonusPending = 0;
    DrawnTo(deck_pos);
    const bool offered = OfferBonusOrScore(state, services);
    EXPECT_EQ(offered, deck_pos == 26);
    // The offered card is read from the deck's current position, which stays at 26 instead of
    // moving to 27.
    EXPECT_EQ(state.DeckPos, deck_pos) << "the bonus does not advance the deck";
    if (offered) {
      EXPECT_EQ(state.BonusPending, -1);
      EXPECT_EQ(state.BonusCard.Picture, PictureNamed("QS"));
      EXPECT_EQ(state.BonusCard.Rank, 12);
      EXPECT_TRUE(boxes.shown.empty()) << "nothing is scored before the choice";
      EXPECT_EQ(listener.steps,
                std::vector<std::string>{"bonus offered " + std::to_string(PictureNamed("QS"))});
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, "You Have Nothing! You Lose $ 100");
      EXPECT_EQ(listener.steps, std::vector<std::string>{"scored Nothing -100"});
    }
  }
}

TEST_F(HandFlow, TakingMarksTheTableClosingLeavesItAndNeitherScores) {
  for (BonusChoice choice : {BonusChoice::Take, BonusChoice::Close}) {
    table.log.clear();
    listener.steps.clear();
    DrawnTo(26);
    ASSERT_TRUE(OfferBonusOrScore(state, services));
    // Drops the "bonus offered" step, so that only what the answer itself causes is compared.
    listener.steps.clear();
    AnswerBonus(state, services, choice);
    // Closing the offer does not refuse the card: it still waits to be placed, and the listener
    // hears the same step as for Take. Only the pointers tell the two apart.
    EXPECT_EQ(state.BonusPending, -1);
    EXPECT_EQ(state.BonusCard.Picture, PictureNamed("QS"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(listener.steps, std::vector<std::string>{"bonus taken"});
    if (choice == BonusChoice::Take) {
      EXPECT_EQ(table.log, (std::vector<std::string>{"window pointer 12", "card 1 pointer 4",
                                                     "card 2 pointer 4", "card 3 pointer 4",
                                                     "card 4 pointer 4", "card 5 pointer 4"}));
    } else {
      EXPECT_TRUE(table.log.empty()) << "closed by its frame, the pointers stay";
    }
  }
}

TEST_F(HandFlow, DiscardingDropsTheCardAndScoresTheHandAsDrawn) {
  DrawnTo(52);
  ASSERT_TRUE(OfferBonusOrScore(state, services));
  listener.steps.clear();
  AnswerBonus(state, services, BonusChoice::Discard);
  // The flag, suit and rank are reset but the picture is not, so Picture cannot tell whether a
  // bonus card is there.
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(state.BonusCard.Suit, 0);
  EXPECT_EQ(state.BonusCard.Rank, 0);
  EXPECT_EQ(state.BonusCard.Picture, PictureNamed("QS")) << "the picture is left";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(state.Money, 4900);
  // The discard is told before the score, so a listener can put the offer away before the result
  // arrives.
  EXPECT_EQ(listener.steps, (std::vector<std::string>{"bonus discarded", "scored Nothing -100"}));
}

TEST_F(HandFlow, APlacedBonusCardReplacesTheSlotRestoresThePointersAndScores) {
  // Tried before any offer: the slot is valid, yet the call must fail and leave the table alone.
  EXPECT_FALSE(PlaceBonus(state, services, 2)) << "no bonus card waits";
  EXPECT_TRUE(table.log.empty());

  DrawnTo(1);
  ASSERT_TRUE(OfferBonusOrScore(state, services));
  AnswerBonus(state, services, BonusChoice::Take);
  // Drops the pointer changes made by Take, so the log below holds only what placing does.
  table.log.clear();
  listener.steps.clear();
  // A slot outside 1 to 5 is refused without using up the bonus card, which is why the next call
  // can still place it.
  EXPECT_FALSE(PlaceBonus(state, services, 6));
  ASSERT_TRUE(PlaceBonus(state, services, 2));
  EXPECT_EQ(state.BonusPending, 0);
  // The order matters: the new card is shown and the pointers go back to 0 before the scoring
  // changes the money, so the player sees the finished hand when the result comes.
  EXPECT_EQ(table.log, (std::vector<std::string>{
                           "card 2 shows " + std::to_string(PictureNamed("QS")), "window pointer 0",
                           "card 1 pointer 0", "card 2 pointer 0", "card 3 pointer 0",
                           "card 4 pointer 0", "card 5 pointer 0", "money 4900"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "You Have Nothing! You Lose $ 100") << "2H QS 9C JS 4H";
  EXPECT_EQ(listener.steps, (std::vector<std::string>{"bonus placed 2", "scored Nothing -100"}));
}

TEST_F(HandFlow, TheLastHandOfAGameIsScoredThenToldOverBeforeTheReplayQuestion) {
  DrawnTo(27);
  // Equal to the bet, so losing this hand leaves 0 and ends the game.
  state.Money = 100;
  std::vector<std::string> heard_at_question;
  // Copies the steps at the moment the question appears. The list after the call also holds "new
  // game" and could not show what had been heard by then.
  boxes.on_show = [&](const testing::ScriptedBoxes::Shown& box) {
    if (box.title == "Games Over") heard_at_question = listener.steps;
  };
  // Answers are used in order: Ok for the box telling the loss, then Yes for the replay question.
  boxes.Answer(BoxAnswer::Ok);
  boxes.Answer(BoxAnswer::Yes);
  // False means only that no bonus was offered; by then the hand is scored and the new game begun.
  EXPECT_FALSE(OfferBonusOrScore(state, services));
  EXPECT_EQ(heard_at_question, (std::vector<std::string>{"scored Nothing -100", "game over"}));
  EXPECT_EQ(listener.steps,
            (std::vector<std::string>{"scored Nothing -100", "game over", "new game"}));
  // The new game puts the money back to 5000 from 0.
  EXPECT_EQ(state.Money, 5000);
}

}  // namespace
}  // namespace tabrill
