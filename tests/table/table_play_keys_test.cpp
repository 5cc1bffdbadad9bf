// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>

#include "card_names.h"
#include "modal_watch.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// The number keys play the card pictures: 1 to 5 toggle a hold while the holds are open and
// place a taken bonus card; the keys reach the table as the window system sends them, to its
// window, so that a modal window in front of it takes them instead.
class TablePlayKeys : public TableTest {
 protected:
  // Sends a press and a release through the table's QWindow, which exists only once the table has
  // a native window, so the table must have been shown first.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(table->windowHandle(), key, modifiers);
  }
};

// Picks the group of checks run after the key; every group also compares the number of boxes shown
// before and after.
enum class Effect { kNothing, kToggles, kPlacesBonus };

struct KeyCase {
  const char* name;
  // Runs on a freshly restarted table and brings it to the state in which the key is typed.
  std::function<void(TablePlayKeys&)> reach;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // It is 0 for a key that names no card, and is read only for kToggles and kPlacesBonus, where it
  // indexes arrays that count from 1.
  int slot;  // the slot the key names
  Effect effect;
};

void DealNothing(TablePlayKeys& t) {
  t.ScriptDeckFrom(1, kNothingThenLowerPair);
  t.Deal();
}

// Stops with the taken card still waiting for a slot. A failed ASSERT_TRUE here leaves only this
// helper, so the calling test runs on with the failure recorded.
void TakeBonus(TablePlayKeys& t) {
  t.ScriptBonusHand("2S");
  t.Deal();
  ASSERT_TRUE(t.Go("BonusTake"));
}

TEST_F(TablePlayKeys, EachKeyDoesWhatAClickOnItsCardDoesInEveryStateOfAHand) {
  const KeyCase cases[] = {
      {"no hand yet", [](TablePlayKeys&) {}, Qt::Key_1, Qt::NoModifier, 1, Effect::kNothing},
      {"dealt, 1", DealNothing, Qt::Key_1, Qt::NoModifier, 1, Effect::kToggles},
      {"dealt, 5", DealNothing, Qt::Key_5, Qt::NoModifier, 5, Effect::kToggles},
      {"dealt, keypad 3", DealNothing, Qt::Key_3, Qt::KeypadModifier, 3, Effect::kToggles},
      {"dealt, 3 held before",
       [](TablePlayKeys& t) {
         DealNothing(t);
         // Slot 3 is already held when the key arrives, so the key has to release it: 1 ^ 1 gives
         // 0 and the button reads "UnHold".
         t.Click(t.Hold(3));
       },
       Qt::Key_3, Qt::NoModifier, 3, Effect::kToggles},
      {"dealt, 6", DealNothing, Qt::Key_6, Qt::NoModifier, 0, Effect::kNothing},
      {"dealt, 0", DealNothing, Qt::Key_0, Qt::NoModifier, 0, Effect::kNothing},
      {"dealt, Ctrl+2", DealNothing, Qt::Key_2, Qt::ControlModifier, 2, Effect::kNothing},
      {"New Games after the deal",
       [](TablePlayKeys& t) {
         DealNothing(t);
         t.Action("MenuGamesNew")->trigger();
       },
       Qt::Key_2, Qt::NoModifier, 2, Effect::kToggles},
      {"hand scored",
       [](TablePlayKeys& t) {
         DealNothing(t);
         t.Go();
       },
       Qt::Key_2, Qt::NoModifier, 2, Effect::kNothing},
      {"bonus taken, 4", TakeBonus, Qt::Key_4, Qt::NoModifier, 4, Effect::kPlacesBonus},
      {"bonus taken, keypad 1", TakeBonus, Qt::Key_1, Qt::KeypadModifier, 1, Effect::kPlacesBonus},
      {"bonus taken, 9", TakeBonus, Qt::Key_9, Qt::NoModifier, 0, Effect::kNothing},
      {"game over",
       [](TablePlayKeys& t) {
         DealNothing(t);
         // Set before Go so that the hand is settled against it: losing a bet of 100 leaves 0,
         // which ends the game.
         t.state.Money = 100;
         t.Go();  // the replay question is answered No
       },
       Qt::Key_1, Qt::NoModifier, 1, Effect::kNothing},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so each needs a new table, or holds and money from the case
    // before would leak into it.
    Restart();
    c.reach(*this);
    // Both snapshots are taken after reach, because reaching a state may itself set holds or show
    // boxes; what differs later is the key's doing.
    const GameState before = state;
    const std::size_t boxes_before = boxes.shown.size();
    Type(c.key, c.modifiers);
    switch (c.effect) {
      case Effect::kNothing:
        for (int i = 1; i <= 5; ++i) {
          EXPECT_EQ(state.Held[i], before.Held[i]) << i;
          EXPECT_EQ(state.Hand[i].Picture, before.Hand[i].Picture) << i;
        }
        EXPECT_EQ(state.BonusPending, before.BonusPending);
        EXPECT_EQ(boxes.shown.size(), boxes_before);
        break;
      case Effect::kToggles:
        EXPECT_EQ(state.Held[c.slot], before.Held[c.slot] ^ 1);
        // The caption tells the slot's present state, not what a click would do: "Hold" stands for
        // a held card.
        EXPECT_EQ(Hold(c.slot)->text(), state.Held[c.slot] == 1 ? "Hold" : "UnHold");
        // The other four slots must keep their holds, so a key that toggled the wrong card, or
        // several, fails here.
        for (int i = 1; i <= 5; ++i) {
          if (i != c.slot) {
            EXPECT_EQ(state.Held[i], before.Held[i]) << i;
          }
        }
        EXPECT_EQ(boxes.shown.size(), boxes_before);
        break;
      case Effect::kPlacesBonus:
        // BonusPending is -1 while a taken card waits and returns to 0 once it has been placed.
        EXPECT_EQ(state.BonusPending, 0);
        EXPECT_EQ(CardBox(c.slot)->PictureIndex(), PictureNamed("2S"));
        EXPECT_EQ(boxes.shown.size(), boxes_before + 1) << "the hand is scored";
        break;
    }
  }
}

TEST_F(TablePlayKeys, KeysTypedWhileAModalWindowIsUpGoToItNotToTheTable) {
  DealNothing(*this);
  // Shows that the callback ran; without it the checks below would also pass if the dialog had
  // never opened.
  bool typed = false;
  {
    // The watch must exist before the menu action is triggered, since its callback types from
    // inside the dialog's loop and then closes the form to let the action return.
    const ModalWatch options("OptionForm", [&](QWidget& form) {
      Type(Qt::Key_2);
      Type(Qt::Key_H);
      typed = true;
      form.close();
    });
    Action("MenuGamesOption")->trigger();
  }
  ASSERT_TRUE(typed);
  EXPECT_EQ(state.Held[2], 0);
  EXPECT_FALSE(table->findChild<QWidget*>("Hint1")->isVisibleTo(CardBox(1)));
  // The offered bonus card: its dialog takes the keys, and the card is not placed by them.
  ScriptBonusHand("2S");
  Click(Button("Go"));  // the old hand is drawn first
  Deal();
  // The callback types 3 while the offer is still open, before the card is taken. The -1 below
  // shows that the card still waits for a slot, so the key was not kept and applied later.
  ASSERT_TRUE(Go("BonusTake", [&] { Type(Qt::Key_3); }));
  EXPECT_EQ(state.BonusPending, -1);
  EXPECT_NE(CardBox(3)->PictureIndex(), PictureNamed("2S"));
}

TEST_F(TablePlayKeys, ReturnPlaysHandAfterHandWithTheFocusOnGoThenOnNewDeal) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal"));
  Type(Qt::Key_Return);
  ExpectState(kHandDealt);
  EXPECT_EQ(QApplication::focusWidget(), Button("Go"));
  // Holds slots 2 and 4, so the Return that follows must draw only three cards.
  Type(Qt::Key_2);
  Type(Qt::Key_4);
  EXPECT_EQ(QApplication::focusWidget(), Button("Go")) << "the number keys leave the focus";
  Type(Qt::Key_Return);
  // Slots 2 and 4 were kept and the rest drawn: 4H and 8S stay among the new cards.
  EXPECT_EQ(CardBox(2)->PictureIndex(), PictureNamed("4H"));
  EXPECT_EQ(CardBox(4)->PictureIndex(), PictureNamed("8S"));
  // One box for the one hand scored: Return pressed Go once and did not also start the next deal.
  ASSERT_EQ(boxes.shown.size(), 1u);
  ExpectState(kNoHandYet);
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal"));
  ScriptDeckFrom(30, {"AS", "AD", "7C", "8D", "2H"});
  Type(Qt::Key_Return);
  ExpectState(kHandDealt);
  EXPECT_EQ(CardBox(1)->PictureIndex(), PictureNamed("AS"));
}

}  // namespace
}  // namespace tabrill::testing
