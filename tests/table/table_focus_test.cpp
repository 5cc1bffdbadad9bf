// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>

#include "card_names.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// Where the keyboard is once a hand has ended, each way it can end, and what Return then does.
class TableFocus : public TableTest {
 public:
  void Type(Qt::Key key) { QTest::keyClick(table->windowHandle(), key); }
  // The table's own focus widget: the keyboard's place once the table is active again.
  std::string Focused() const {
    return table->focusWidget() != nullptr ? table->focusWidget()->objectName().toStdString()
                                           : "nothing";
  }
};

struct EndCase {
  const char* name;
  std::function<void(TableFocus&)> play;
  const char* focused;
};

void BonusHand(TableFocus& t, const QString& answer) {
  t.ScriptBonusHand("2S");
  t.Deal();
  ASSERT_TRUE(t.Go(answer));
}

TEST_F(TableFocus, AfterEachEndOfAHandReturnDealsOrPlacesTheTakenBonusCard) {
  const EndCase cases[] = {
      {"scored at once",
       [](TableFocus& t) {
         t.ScriptDeckFrom(1, kNothingThenLowerPair);
         t.Deal();
         t.Go();
       },
       "Deal"},
      {"bonus discarded", [](TableFocus& t) { BonusHand(t, "BonusDiscard"); }, "Deal"},
      {"bonus taken", [](TableFocus& t) { BonusHand(t, "BonusTake"); }, "Card1"},
      // Closed through its frame, the offer leaves the card taken all the same.
      {"bonus offer closed", [](TableFocus& t) { BonusHand(t, ""); }, "Card1"},
      // New Deal refuses while the card waits: the keyboard goes where it is placed.
      {"bonus taken, then New Deal refused",
       [](TableFocus& t) {
         BonusHand(t, "BonusTake");
         t.Click(t.Button("Deal"));
         ASSERT_EQ(t.boxes.shown.back().title, "Bonus Card Error!");
       },
       "Card1"},
      {"bonus placed by key",
       [](TableFocus& t) {
         BonusHand(t, "BonusTake");
         t.Type(Qt::Key_3);
       },
       "Deal"},
      {"bonus placed by a click",
       [](TableFocus& t) {
         BonusHand(t, "BonusTake");
         t.ClickCard(4);
       },
       "Deal"},
      {"game over, then New Games",
       [](TableFocus& t) {
         t.ScriptDeckFrom(1, kNothingThenLowerPair);
         t.Deal();
         t.state.Money = 100;
         t.Go();  // the replay question is answered No
         t.ExpectState(kGameOver);
         t.Action("MenuGamesNew")->trigger();
       },
       "Deal"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.play(*this);
    EXPECT_EQ(Focused(), c.focused);
    const std::size_t boxes_before = boxes.shown.size();
    ScriptDeckFrom(30, {"AS", "AD", "7C", "8D", "2H"});
    Type(Qt::Key_Return);
    if (std::string_view(c.focused) == "Deal") {
      ExpectState(kHandDealt);
      EXPECT_EQ(CardBox(1)->PictureIndex(), PictureNamed("AS"));
      EXPECT_EQ(boxes.shown.size(), boxes_before);
    } else {
      // The bonus card goes to the first slot and the hand is scored.
      EXPECT_EQ(state.BonusPending, 0);
      EXPECT_EQ(CardBox(1)->PictureIndex(), PictureNamed("2S"));
      ASSERT_EQ(boxes.shown.size(), boxes_before + 1);
      EXPECT_NE(boxes.shown.back().title, "Bonus Card Error!");
      EXPECT_EQ(Focused(), "Deal");
    }
  }
}

// Menus opened and closed from the keyboard leave it with the table: Return deals after each
// way of going in and out of the menu bar.
TEST_F(TableFocus, TheMenuBarGivesTheKeyboardBackToTheTable) {
  const std::vector<std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>> ways = {
      {{Qt::Key_M, Qt::AltModifier}, {Qt::Key_Escape, {}}, {Qt::Key_Escape, {}}},
      {{Qt::Key_M, Qt::AltModifier},
       {Qt::Key_Escape, {}},
       {Qt::Key_V, Qt::AltModifier},
       {Qt::Key_Escape, {}},
       {Qt::Key_Escape, {}}},
      {{Qt::Key_V, Qt::AltModifier},
       {Qt::Key_Right, {}},
       {Qt::Key_Escape, {}},
       {Qt::Key_Escape, {}}},
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    Restart();
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    for (const auto& [key, modifiers] : ways[i]) {
      QTest::keyClick(table->windowHandle(), key, modifiers);
      QApplication::processEvents();
    }
    QTest::qWait(20);
    EXPECT_EQ(Focused(), "Deal");
    ScriptDeckFrom(30, {"AS", "AD", "7C", "8D", "2H"});
    Type(Qt::Key_Return);
    ExpectState(kHandDealt);
  }
}

}  // namespace
}  // namespace tabrill::testing
