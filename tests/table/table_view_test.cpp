// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include "advice.h"
#include "card_names.h"
#include "card_text.h"
#include "count_tables.h"
#include "hand_codes.h"
#include "hint_frame.h"
#include "modal_watch.h"
#include "outcome_shares.h"
#include "play_text.h"
#include "qt_text.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// The View menu of the real table and the windows it opens beside it.
class TableView : public TableTest {
 protected:
  void Type(Qt::Key key) { QTest::keyClick(table->windowHandle(), key); }

  QWidget* HintFrame(int slot) const {
    return table->findChild<QWidget*>(QString("Hint%1").arg(slot));
  }
  // The slots whose card pictures show the hint's frame.
  std::vector<int> HintedSlots() const {
    std::vector<int> marked;
    for (int i = 1; i <= 5; ++i) {
      if (HintFrame(i)->isVisibleTo(CardBox(i))) marked.push_back(i);
    }
    return marked;
  }
  static bool TablesReady() { return strategy::TablesReady(strategy::GamePayTable(), true); }
  static QString Text(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label != nullptr ? label->text() : QString();
  }
};

TEST_F(TableView, TheMenuSitsBetweenGamesAndAboutWithItsItemsInOrder) {
  const QList<QAction*> bar = table->menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  QMenu* view = bar[1]->menu();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title(), "&View");
  EXPECT_EQ(bar[0]->menu(), table->findChild<QMenu*>("MenuGames"));
  EXPECT_EQ(bar[2], Action("MenuAbout"));
  struct Item {
    const char* name;  // nullptr for a separator
    const char* caption;
    QKeySequence shortcut;
  };
  const Item items[] = {{"MenuViewAdvisor", "&Advisor", QKeySequence()},
                        {"MenuViewHint", "&Hint", QKeySequence(Qt::Key_H)},
                        {"MenuViewWarnOnMistakes", "Warn on &Mistakes", QKeySequence()},
                        {nullptr, "", QKeySequence()},
                        {"MenuViewPayTable", "&Pay Table", QKeySequence()},
                        {"MenuViewStatistics", "&Statistics", QKeySequence()},
                        {"MenuViewStrategyChart", "Strategy &Chart", QKeySequence()},
                        {"MenuViewHandAnalyzer", "Hand A&nalyzer", QKeySequence()},
                        {"MenuViewHowToPlay", "Ho&w to Play", QKeySequence(Qt::Key_F1)},
                        {nullptr, "", QKeySequence()},
                        {"MenuViewLargeCards", "&Large Cards", QKeySequence()}};
  const QList<QAction*> actions = view->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
  for (std::size_t i = 0; i < std::size(items); ++i) {
    SCOPED_TRACE(i);
    if (items[i].name == nullptr) {
      EXPECT_TRUE(actions[static_cast<qsizetype>(i)]->isSeparator());
      continue;
    }
    EXPECT_EQ(actions[static_cast<qsizetype>(i)], Action(items[i].name));
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), items[i].caption);
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->shortcut(), items[i].shortcut);
  }
  // Alt+V opens the menu.
  Type(Qt::Key_V);  // a plain V does nothing on the table
  EXPECT_FALSE(view->isVisible());
  QTest::keyClick(table->windowHandle(), Qt::Key_V, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
  QTest::keyClick(view, Qt::Key_Escape);
}

TEST_F(TableView, EachItemOpensItsWindowWithItsCaptionAndOnlyOneOfIt) {
  struct Item {
    const char* action;
    const char* window;
    const char* caption;
  };
  for (const Item& item : {Item{"MenuViewAdvisor", "AdvisorWindow", "Advisor"},
                           Item{"MenuViewPayTable", "PayTableWindow", "Pay Table"},
                           Item{"MenuViewStatistics", "StatisticsWindow", "Statistics"},
                           Item{"MenuViewHowToPlay", "HowToPlayWindow", "How to Play"},
                           Item{"MenuViewStrategyChart", "StrategyChartWindow", "Strategy Chart"},
                           Item{"MenuViewHandAnalyzer", "HandAnalyzerWindow", "Hand Analyzer"}}) {
    SCOPED_TRACE(item.action);
    Action(item.action)->trigger();
    std::vector<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == item.window) found.push_back(window);
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->isVisible());
    EXPECT_EQ(found[0]->windowTitle(), item.caption);
    // Closed and asked for again: the same window comes back.
    found[0]->close();
    Action(item.action)->trigger();
    EXPECT_TRUE(found[0]->isVisible());
  }
  // Exit closes them all with the table.
  boxes.Answer(BoxAnswer::Yes);
  Action("MenuGamesExit")->trigger();
  EXPECT_FALSE(table->isVisible());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
  }
}

TEST_F(TableView, F1OpensHowToPlayAndTheCloseBoxClosesItWithTheTable) {
  EXPECT_EQ(table->Views().HowToPlay(), nullptr) << "made on first use";
  Type(Qt::Key_F1);
  HowToPlayWindow* help = table->Views().HowToPlay();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "How to Play");
  table->close();
  EXPECT_FALSE(help->isVisible());
}

TEST_F(TableView, HintFramesTheBestHoldWithoutHoldingAndGoesAtTheNextToggle) {
  QAction* hint = Action("MenuViewHint");
  EXPECT_FALSE(hint->isEnabled()) << "no hand yet";
  ScriptDeckFrom(1, {"TH", "JH", "QH", "KH", "2C"});
  Deal();
  EXPECT_TRUE(hint->isEnabled());
  Type(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !HintedSlots().empty(); }, 60000));
  EXPECT_EQ(HintedSlots(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(CardBox(2)->accessibleDescription(), "The hint holds this card");
  EXPECT_TRUE(CardBox(5)->accessibleDescription().isEmpty());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(state.Held[i], 0) << i;
    EXPECT_EQ(Hold(i)->text(), "UnHold") << i;
  }
  EXPECT_EQ(table->Views().Advisor(), nullptr) << "the hint needs no Advisor window";
  // The frames let a click through to the card: it toggles the hold, and the marks go.
  ClickCard(1);
  EXPECT_EQ(state.Held[1], 1);
  EXPECT_TRUE(HintedSlots().empty());
  EXPECT_TRUE(CardBox(2)->accessibleDescription().isEmpty());
  // Asked again with the tables ready, the hint marks at once; the draw takes it away.
  hint->trigger();
  EXPECT_EQ(HintedSlots(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(state.Held[1], 1) << "the hint leaves the player's holds as they are";
  Go();
  EXPECT_TRUE(HintedSlots().empty());
  EXPECT_FALSE(hint->isEnabled());
  Type(Qt::Key_H);
  EXPECT_TRUE(HintedSlots().empty());
}

// Plain play, the deck cut at card 10, on K♦ T♦ 9♦ J♣ 7♣ with Q♦ next: best play opens View
// Cards, and then, the straight seen, moves the slider to the fifth card. The hint says so on
// a banner over the row of cards, to a screen reader too, and marks no hold until best play
// holds.
TEST_F(TableView, TheHintFramesTheLookBestPlayTakesFirst) {
  state.CutAtNumber = 1;
  state.CutCard = 10;
  ScriptDeckFrom(10, {"KD", "TD", "9D", "JC", "7C", "QD", "3S", "4H", "5C", "6H"});
  Deal();
  auto* banner = table->findChild<HintBanner*>("HintBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->isVisible());
  Type(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 60000));
  EXPECT_EQ(banner->Caption(), "Hint: open View Cards");
  EXPECT_EQ(banner->accessibleName(), "Hint: open View Cards");
  EXPECT_TRUE(HintedSlots().empty());
  EXPECT_EQ(CardBox(3)->accessibleDescription(), "The hint: open View Cards before holding");
  // The banner lies over the cards and moves none of them.
  EXPECT_TRUE(banner->geometry().contains(CardBox(1)->geometry()));
  EXPECT_TRUE(banner->geometry().contains(CardBox(5)->geometry()));

  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  ASSERT_EQ(state.Money, 4900);
  EXPECT_FALSE(banner->isVisible()) << "a look takes the hint away";
  Type(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 60000));
  EXPECT_EQ(banner->Caption(), "Hint: move the slider to the 5th card");
  EXPECT_TRUE(HintedSlots().empty());
  // A hold taken takes the banner away as it takes the frames.
  ClickCard(1);
  EXPECT_FALSE(banner->isVisible());
  EXPECT_TRUE(CardBox(3)->accessibleDescription().isEmpty());
}

// Where no look pays, the hint frames the hold and shows no banner.
TEST_F(TableView, TheHintFramesTheHoldWhereNoLookPays) {
  state.CutAtNumber = 1;
  state.CutCard = 10;
  ScriptDeckFrom(10, {"TS", "JS", "QS", "KS", "AS", "2H", "3H"});
  Deal();
  Type(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !HintedSlots().empty(); }, 60000));
  EXPECT_EQ(HintedSlots(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(table->findChild<HintBanner*>("HintBanner")->isVisible());
}

TEST_F(TableView, AdvisorFollowsAHandPlayedAtTheTableFromTheDealToThePlacedBonus) {
  // Cut at card 20: four spades to the king, then the 9 of diamonds at 25 and the ace of spades
  // at 26, offered as the bonus card after a draw of one card.
  state.CutAtNumber = 1;
  state.CutCard = 20;
  ScriptDeckFrom(20, {"KS", "QS", "JS", "TS", "3H", "9D", "AS"});
  Deal();
  // Opened between the deal and the draw, it takes up the hand on the table.
  Action("MenuViewAdvisor")->trigger();
  advisor::AdvisorWindow* advisor = table->Views().Advisor();
  ASSERT_NE(advisor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TablesReady() && Text(*advisor, "AdvisorStatus").isEmpty(); }, 60000));
  const strategy::DealtHand dealt = play::HandCodes(state);
  const strategy::Situation cut_20 = strategy::Situation::FixedCut(20);
  const strategy::Advice blind = strategy::Advise(dealt, {}, cut_20, strategy::GamePayTable());
  auto* holds = advisor->findChild<QTableWidget*>("AdvisorHolds");
  ASSERT_NE(holds, nullptr);
  EXPECT_EQ(holds->item(0, 0)->text(), ToQString(play::HoldText(dealt, blind.Best().held)));
  EXPECT_EQ(advisor->BestHold(), (play::HoldFlags{true, true, true, true, false}));

  // The keys hold the four spades; the advisor sees the player's hold is the best.
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
  for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) Type(key);
  EXPECT_TRUE(Text(*advisor, "AdvisorChoice").contains("is the best"));
  Type(Qt::Key_4);
  EXPECT_TRUE(Text(*advisor, "AdvisorChoice")
                  .contains(QString::number(blind.CostOf(0b00111).ToDouble(), 'f', 4)));
  Type(Qt::Key_4);

  // A look at the next card: the advice now knows the 9 of diamonds is coming.
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  EXPECT_EQ(state.Money, 4900);
  const strategy::Advice knowing = strategy::Advise(dealt, std::vector{*strategy::ParseCard("9d")},
                                                    cut_20, strategy::GamePayTable());
  EXPECT_EQ(holds->item(0, 1)->text(),
            ToQString(play::SignedBetsText(knowing.Bets(knowing.Best()))));
  // With View Cards open, best play with looks weighs a move of its slider to the fifth card.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Text(*advisor, "AdvisorLook").contains("Moving the slider to the 5th card"); },
      60000))
      << Text(*advisor, "AdvisorLook").toStdString();

  // The draw ends at 26: while the offer is open the advisor names the card to replace.
  QString bonus_advice;
  ASSERT_TRUE(Go("BonusTake", [&] { bonus_advice = Text(*advisor, "AdvisorBonus"); }));
  EXPECT_TRUE(Text(*advisor, "AdvisorChoice").contains("the best hold"));
  EXPECT_TRUE(bonus_advice.contains(QStringLiteral("in place of the 9\u2666")))
      << bonus_advice.toStdString();
  // The key of the fifth card puts the ace there: a royal flush.
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
  Type(Qt::Key_5);
  EXPECT_EQ(state.BonusPending, 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(state.Money, 4900 + 1000 * 100);
  EXPECT_FALSE(advisor->BestHold());
}

// The options set the cut at a card number.
void CutAtCardNumber(TableTest& test, int card) {
  const ModalWatch options("OptionForm", [card](QWidget& form) {
    QTest::mouseClick(Child<QRadioButton>(form, "NumberCut"), Qt::LeftButton);
    Child<QLineEdit>(form, "CardID")->setText(QString::number(card));
    QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
  });
  test.Action("MenuGamesOption")->trigger();
}

TEST_F(TableView, TheExpectedColumnShowsTheCutInForceAfterOptionsNewGamesAndReplays) {
  // A quick count that says which cut it was made for: its royal flush share is the card,
  // or 99 for the random cut.
  table->Session().Shares().CountWith([](const play::Cut& cut, const std::atomic<bool>&) {
    play::OutcomeShares shares{};
    shares[static_cast<std::size_t>(Outcome::RoyalFlush)] =
        (cut.IsRandom() ? 99 : cut.card) / 100.0;
    return std::optional<play::OutcomeShares>(shares);
  });
  Action("MenuViewStatistics")->trigger();
  auto* outcomes = table->Views().Statistics()->findChild<QTableWidget*>("OutcomeTable");
  ASSERT_NE(outcomes, nullptr);
  const auto royal = [&] { return outcomes->item(0, 3)->text().toStdString(); };
  // The game begins cut at random.
  ASSERT_TRUE(QTest::qWaitFor([&] { return royal() == std::string("99.0%"); })) << royal();
  CutAtCardNumber(*this, 20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return royal() == std::string("20.0%"); })) << royal();
  Action("MenuGamesNew")->trigger();  // New Games puts the cut back at card 1
  ASSERT_TRUE(QTest::qWaitFor([&] { return royal() == std::string("1.0%"); })) << royal();
  CutAtCardNumber(*this, 45);
  ASSERT_TRUE(QTest::qWaitFor([&] { return royal() == std::string("45.0%"); })) << royal();
  // The last of the money lost, and the replay: cut at card 1 again.
  boxes.Answer(BoxAnswer::Ok);
  boxes.Answer(BoxAnswer::Yes);
  state.Money = 100;
  ScriptDeckFrom(45, kNothingThenLowerPair);
  Deal();
  Go();
  ASSERT_EQ(state.Money, 5000) << "replayed";
  ASSERT_TRUE(QTest::qWaitFor([&] { return royal() == std::string("1.0%"); })) << royal();
}

TEST_F(TableView, ThePayTableMarksTheHandJustScoredWhenOpenedAfterIt) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  Go();
  Action("MenuViewPayTable")->trigger();
  PayTableWindow* pay = table->Views().PayTable();
  ASSERT_NE(pay, nullptr);
  EXPECT_TRUE(pay->findChild<QWidget*>("PayRow10")->property("scored").toBool());
  Deal();
  EXPECT_FALSE(pay->findChild<QWidget*>("PayRow10")->property("scored").toBool());
}

TEST_F(TableView, ARefusedLookLeavesTheHintAsItWas) {
  ScriptDeckFrom(1, {"TH", "JH", "QH", "KH", "2C"});
  Deal();
  Type(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !HintedSlots().empty(); }, 60000));
  // With no more money than the bet, View Cards shows nothing and takes nothing.
  state.Money = state.Bet;
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  ASSERT_TRUE(
      IsBox(boxes.shown.back(), "Not Enough Money To View Next Card!", kAppTitle, BoxStyle::Ok));
  EXPECT_EQ(HintedSlots(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(table->Session().Model().Hand().Coming().Count(), 0);
}

}  // namespace
}  // namespace tabrill::testing
