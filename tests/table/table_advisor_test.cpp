// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "count_tables.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// What the Advisor shows of a hand played at the real table: the cards seen coming, the
// player's own hold in sight, and the drawn hand in the table's order.
class TableAdvisor : public TableTest {
 protected:
  advisor::AdvisorWindow& OpenAdvisor() {
    Action("MenuViewAdvisor")->trigger();
    advisor::AdvisorWindow* advisor = table->Views().Advisor();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return strategy::TablesReady(strategy::GamePayTable(), true); }, 120000));
    QApplication::processEvents();
    return *advisor;
  }
  static QString Text(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label != nullptr ? label->text() : QString();
  }
  void LookAtTheNextCard() {
    boxes.Answer(BoxAnswer::Ok);
    Action("MenuGamesViewCards")->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "ViewForm") window->close();
    }
  }
};

TEST_F(TableAdvisor, ListsTheCardsSeenComingUntilTheDraw) {
  state.CutAtNumber = 1;
  state.CutCard = 20;
  ScriptDeckFrom(20, {"KS", "QS", "JS", "TS", "3H", "9D", "AS"});
  Deal();
  advisor::AdvisorWindow& advisor = OpenAdvisor();
  auto* seen = advisor.findChild<QLabel*>("AdvisorSeen");
  ASSERT_NE(seen, nullptr);
  EXPECT_FALSE(seen->isVisibleTo(&advisor)) << "nothing seen yet";
  LookAtTheNextCard();
  EXPECT_EQ(seen->text(), QStringLiteral("Seen coming: 9\u2666 first."));
  EXPECT_TRUE(seen->isVisibleTo(&advisor));
  Go("BonusDiscard");
  EXPECT_FALSE(seen->isVisibleTo(&advisor)) << "the seen card is in the hand now";
}

TEST_F(TableAdvisor, KeepsThePlayersOwnHoldInSightWhereverItRanks) {
  ScriptDeckFrom(1, {"KS", "QS", "JS", "TS", "3H"});
  Deal();
  advisor::AdvisorWindow& advisor = OpenAdvisor();
  advisor.resize(540, 500);  // room for a few rows only
  auto* holds = advisor.findChild<QTableWidget*>("AdvisorHolds");
  ASSERT_NE(holds, nullptr);
  const auto players_row_in_sight = [&] {
    for (int row = 0; row < holds->rowCount(); ++row) {
      if (holds->item(row, 0)->background().color() != QColor(255, 255, 0)) continue;
      return holds->viewport()->rect().contains(holds->visualItemRect(holds->item(row, 0)));
    }
    ADD_FAILURE() << "no row is the player's";
    return false;
  };
  // Keeping the 3♥ alone ranks among the worst of the 32; keeping the four spades, the best.
  Click(Hold(5));
  EXPECT_TRUE(players_row_in_sight());
  EXPECT_GT(holds->verticalScrollBar()->value(), 0);
  Click(Hold(5));
  for (int slot : {1, 2, 3, 4}) Click(Hold(slot));
  EXPECT_TRUE(players_row_in_sight());
  EXPECT_EQ(holds->verticalScrollBar()->value(), 0);
}

TEST_F(TableAdvisor, ShowsTheDrawnHandInTheTablesOrder) {
  // Nothing held: the draw deals K♥ 2♦ 9♠ 5♣ 2♥ into slots 1 to 5, a lower pair.
  ScriptDeckFrom(1, {"3H", "4H", "6C", "8S", "TH", "KH", "2D", "9S", "5C", "2H"});
  advisor::AdvisorWindow& advisor = OpenAdvisor();
  Deal();
  Go();
  EXPECT_TRUE(Text(advisor, "AdvisorHand")
                  .endsWith(QStringLiteral("Drawn: K\u2665 2\u2666 9\u2660 5\u2663 2\u2665")))
      << Text(advisor, "AdvisorHand").toStdString();
}

}  // namespace
}  // namespace tabrill::testing
