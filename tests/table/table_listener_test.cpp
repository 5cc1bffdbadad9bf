// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "card_names.h"
#include "modal_watch.h"
#include "recording_listener.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// The table tells its listeners every step of a hand, in the order the steps happen.
class TableListener : public TableTest {
 protected:
  // The base class goes first, since the listener can only be added once there is a table.
  void SetUp() override {
    TableTest::SetUp();
    table->Listeners().Add(listener);
  }
  // The reverse order of SetUp: the listener is taken off before the base class cleans up.
  void TearDown() override {
    table->Listeners().Remove(listener);
    TableTest::TearDown();
  }

  // The window is looked up by object name among the top-level widgets, as the test holds no
  // pointer to it.
  void CloseViewCards() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "ViewForm") window->close();
    }
  }

  RecordingListener listener;
};

TEST_F(TableListener, HearsAHandWithALookAndAPlacedBonusCardInOrder) {
  ScriptBonusHand("2S");
  Deal();
  // Clicked twice to hear both steps; slot 2 is therefore not held when Go draws.
  Click(Hold(2));
  Click(Hold(2));
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  CloseViewCards();
  ASSERT_TRUE(Go("BonusTake"));
  ClickCard(3);
  {
    // The watch must exist before the menu command runs, because it presses OK while the dialog is
    // open. The block limits it to this one dialog.
    const ModalWatch options("OptionForm", [](QWidget& form) {
      QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
    });
    Action("MenuGamesOption")->trigger();
  }
  Action("MenuGamesNew")->trigger();
  // The whole list is compared, so an extra, missing or swapped step fails too, including the
  // repeated settings step before the new game.
  EXPECT_EQ(listener.steps,
            (std::vector<std::string>{
                "dealt", "hold 2 on", "hold 2 off", "look 21 charged 100", "drawn",
                "bonus offered " + std::to_string(PictureNamed("2S")), "bonus taken",
                "bonus placed 3", "scored LowerPair -100", "settings bet 100 cut random",
                "settings bet 100 cut random", "new game"}));
}

TEST_F(TableListener, HearsADiscardedBonusAndTheEndOfAGame) {
  ScriptBonusHand("2S");
  Deal();
  // Just one bet is left, so losing 100 brings the money to 0 and ends the game.
  state.Money = 100;
  ASSERT_TRUE(Go("BonusDiscard"));
  EXPECT_EQ(listener.steps,
            (std::vector<std::string>{"dealt", "drawn",
                                      "bonus offered " + std::to_string(PictureNamed("2S")),
                                      "bonus discarded", "scored Nothing -100", "game over"}));
  ExpectState(kGameOver);
}

}  // namespace
}  // namespace tabrill::testing
