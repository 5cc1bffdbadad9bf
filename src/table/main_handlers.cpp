/*
 * Carries a hand of the game from the window's buttons, card pictures and menus through the shared
 * state_. DealClick shuffles and draws, HoldClick and ClickOnCards mark cards to keep, and GoClick
 * replaces the rest. The hand is then scored at once, unless the deck stopped at a bonus position:
 * BonusPending is then -1, and scoring waits until ClickOnCards has put the bonus card in place of
 * a chosen one. Enabling and disabling the buttons keeps these steps in order.
 */
#include <string>

#include "about.h"
#include "bonus.h"
#include "deck.h"
#include "main_window.h"
#include "new_game.h"
#include "num_text.h"
#include "options.h"
#include "scoring.h"

namespace tabrill {

namespace {

// The answers as the confirmation boxes report them: OK 1, Cancel 2, Yes 6, No 7.
std::int16_t AnswerCode(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok:
      return 1;
    case BoxAnswer::Cancel:
      return 2;
    case BoxAnswer::Yes:
      return 6;
    case BoxAnswer::No:
      return 7;
  }
  return 0;
}

bool IsBonusPosition(std::int16_t position) {
  return position == 1 || position == 52 || position == 26;
}

}  // namespace

void Main::Load() {
  seams_.random.SeedFromClock();
  NewGame(state_, *this);
  HoldCaption[0] = "UnHold";
  HoldCaption[1] = "Hold";
  // HoldCaption has to be filled before this line reads it.
  for (int i = 1; i <= 5; ++i) hold_[static_cast<std::size_t>(i)]->setText(HoldCaption[0]);
  go_->setEnabled(false);
  SetHoldsEnabled(false);
  menuGamesViewCards_->setEnabled(false);
  for (int i = 1; i <= 5; ++i) {
    QPushButton& hold = *hold_[static_cast<std::size_t>(i)];
    hold.resize(card_[static_cast<std::size_t>(i)]->width(), hold.height());
  }
  deal_->setFocus();
}

void Main::DealClick() {
  // An unplaced bonus card means the last hand has not been scored yet, so no new one may start.
  if (state_.BonusPending == -1) {
    seams_.boxes.Show("You Need To Replay A Card By Bonus-Card", BoxStyle::OkStop,
                      "Bonus Card Error!");
    return;
  }
  ClearTable(state_);
  ShuffleDeck(state_, seams_.random);
  viewCards_.NewDeck();
  DrawUnheld(state_);
  ShowHand(state_, *this);
  for (int i = 1; i <= 5; ++i) SetHoldCaption(i);
  go_->setEnabled(true);
  SetHoldsEnabled(true);
  // Deal stays off until GoClick, so a hand cannot be dealt again halfway through.
  deal_->setEnabled(false);
  menuGamesViewCards_->setEnabled(true);
}

void Main::HoldClick(int index) {
  if (index < 1 || index > 5) return;
  std::int16_t& held = state_.Held[index];
  // Flips between 0 and 1, the two values SetHoldCaption tells apart.
  held = static_cast<std::int16_t>(held ^ 1);
  SetHoldCaption(index);
}

// A click on a picture has two meanings: with a bonus card pending it picks the card to replace
// and finishes the hand; otherwise it acts as that card's hold button, but only while the button
// is enabled.
void Main::ClickOnCards(std::int16_t cardNumber) {
  if (cardNumber < 1 || cardNumber > 5) return;
  if (state_.BonusPending == -1) {
    state_.Hand[cardNumber] = state_.BonusCard;
    ShowCardPicture(cardNumber, state_.Hand[cardNumber].Picture);
    SetWindowPointer(Pointer::Default);
    for (int i = 1; i <= 5; ++i) SetCardPointer(i, Pointer::Default);
    // Cleared before scoring, which also lets DealClick accept the next hand.
    state_.BonusPending = 0;
    ScoreHand(state_, seams_);
    return;
  }
  if (hold_[static_cast<std::size_t>(cardNumber)]->isEnabledTo(this)) HoldClick(cardNumber);
}

void Main::GoClick() {
  DrawUnheld(state_);
  ShowHand(state_, *this);
  go_->setEnabled(false);
  deal_->setEnabled(true);
  SetHoldsEnabled(false);
  // The keyboard goes on to the next hand rather than to the first card picture.
  deal_->setFocus();
  // DeckPos is tested after the draw, so the number of cards replaced decides whether the hand
  // ends on a bonus position.
  if (IsBonusPosition(state_.DeckPos)) {
    state_.BonusPending = -1;
    state_.BonusCard = CardAt(state_, state_.DeckPos);
  }
  if (state_.BonusPending != -1) {
    ScoreHand(state_, seams_);
  } else {
    ShowBonus(*this, state_, seams_);
  }
  menuGamesViewCards_->setEnabled(false);
}

void Main::MenuGamesNewClick() {
  // Exactly 5000 does not ask. At 5001 or more, any answer but Yes keeps the current game.
  if (state_.Money > 5000) {
    const std::string question =
        "You Have $" + NumTextSpaced(state_.Money) + ". Are You Sure For New Game?";
    if (seams_.boxes.Show(question, BoxStyle::YesNoQuestion, "New Game?") != BoxAnswer::Yes) {
      return;
    }
  }
  // Between DealClick and GoClick this button is disabled, so a new game started then has to
  // enable it again.
  deal_->setEnabled(true);
  NewGame(state_, *this);
}

void Main::MenuGamesOptionClick() {
  ShowOptions(*this, state_, seams_);
}

void Main::MenuGamesViewCardsClick() {
  const BoxAnswer answer = seams_.boxes.Show("Each Card You View Will Cost 1 Bet, Continue?",
                                             BoxStyle::OkCancelStop, "Warning!");
  Answer = AnswerCode(answer);
  if (answer == BoxAnswer::Ok) viewCards_.Show(this);
}

void Main::MenuGamesExitClick() {
  const BoxAnswer answer = seams_.boxes.Show("Are You Sure, You Want To Quit?",
                                             BoxStyle::YesNoQuestion, "Quit Tabrill 3.0");
  Answer = AnswerCode(answer);
  if (answer == BoxAnswer::Yes) close();
}

void Main::MenuAboutClick() {
  ShowAbout(*this, state_, seams_);
}

// The caption names the card's present state, not what a click would do: "Hold" when Held is 1,
// "UnHold" otherwise.
void Main::SetHoldCaption(int index) {
  QPushButton& hold = *hold_[static_cast<std::size_t>(index)];
  hold.setText(HoldCaption[static_cast<std::size_t>(state_.Held[index] == 1 ? 1 : 0)]);
}

void Main::SetHoldsEnabled(bool enabled) {
  for (int i = 1; i <= 5; ++i) hold_[static_cast<std::size_t>(i)]->setEnabled(enabled);
}

}  // namespace tabrill
