// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include "how_to_play_text.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableMenu = TableTest;

// New Games asks before it throws away a balance above 5000, so 5000 and 5001 test the two sides
// of the limit. A negative balance starts again unasked. Declining must leave both money and bet
// as they were.
TEST_F(TableMenu, NewGamesAsksOnlyAboveFiveThousandWithOneBlankAfterTheDollar) {
  struct Case {
    std::int32_t money;
    BoxAnswer answer;
    bool asked;
    std::int32_t after;
  };
  for (const Case& c :
       {Case{5000, BoxAnswer::Yes, false, 5000}, Case{5001, BoxAnswer::No, true, 5001},
        Case{5001, BoxAnswer::Yes, true, 5000}, Case{-900, BoxAnswer::Yes, false, 5000}}) {
    SCOPED_TRACE(c.money);
    boxes.shown.clear();
    state.Money = c.money;
    state.Bet = 300;
    // The answer is queued before the command runs, because the question is asked and answered
    // inside trigger().
    boxes.Answer(c.answer);
    Action("MenuGamesNew")->trigger();
    ASSERT_EQ(boxes.shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_TRUE(IsBox(boxes.shown[0], "You Have $ 5001. Are You Sure For New Game?", "New Game?",
                        BoxStyle::YesNoQuestion));
    } else {
      boxes = ScriptedBoxes();  // the answer meant for a question never asked goes
    }
    EXPECT_EQ(state.Money, c.after);
    // The bet tells a new game from a refused command where the money cannot: in the first case
    // the balance is 5000 before and after, yet the bet must fall from 300 to 100.
    EXPECT_EQ(state.Bet, c.after == 5000 ? 100 : 300);
  }
}

// New Games during a dealt hand resets the money but not the hand: holds and cards stay, and the
// same hand can still be drawn to and scored.
TEST_F(TableMenu, NewGamesAfterTheDealLeavesDealAndGoOpenAndTheCardsInPlace) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  Click(Hold(2));
  Action("MenuGamesNew")->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  ExpectState(kNewGamesAfterDeal);
  EXPECT_EQ(state.Held[2], 1);
  EXPECT_EQ(CardBox(1)->PictureIndex(), state.Hand[1].Picture);
  // Go draws to the old hand: slot 2 is kept.
  const int kept = CardBox(2)->PictureIndex();
  EXPECT_FALSE(Go());
  EXPECT_EQ(CardBox(2)->PictureIndex(), kept);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TableMenu, NewGamesAfterTheDealThenNewDealDealsAFreshHandWithHoldsCleared) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  Click(Hold(2));
  Action("MenuGamesNew")->trigger();
  ScriptDeckFrom(40, {"AS", "2S", "3S", "4S", "6S"});
  Deal();
  EXPECT_EQ(state.Held[2], 0);
  EXPECT_EQ(Hold(2)->text(), "UnHold");
  // A picture index is four times the rank's place plus the suit, with the ace at 0 and spades at
  // 3. The fifth card, 6S, is therefore 4 * 5 + 3 = 23.
  EXPECT_EQ(CardBox(5)->PictureIndex(), 4 * 5 + 3);
  ExpectState(kHandDealt);
}

TEST_F(TableMenu, NewGamesWithATakenBonusRestoresPointersButTheCardMustStillBePlaced) {
  ScriptBonusHand("KS");
  Deal();
  ASSERT_TRUE(Go("BonusTake"));
  state.Money = 1200;
  Action("MenuGamesNew")->trigger();
  EXPECT_EQ(state.Money, 5000);
  // The new game does not cancel the bonus card. The flag stays at -1 until a slot is chosen, and
  // the deal below is refused for that reason.
  EXPECT_EQ(state.BonusPending, -1);
  EXPECT_EQ(table->centralWidget()->cursor().shape(), Qt::ArrowCursor);
  // Qt sets this attribute when a widget gets a cursor of its own and clears it on unsetCursor().
  // The cards must inherit the arrow again, not carry one set for placing.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(CardBox(i)->testAttribute(Qt::WA_SetCursor)) << i;
  Deal();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Bonus Card Error!");
  // Placing the card also ends the hand and scores it, so the second box is the outcome. The lost
  // bet of 100 comes off the restored 5000, not the earlier 1200.
  ClickCard(1);
  EXPECT_EQ(state.BonusPending, 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "You Have Nothing! You Lose $ 100");
  EXPECT_EQ(state.Money, 4900) << "scored against the new balance";
}

TEST_F(TableMenu, GameOverWithReplayDeclinedLeavesOnlyTheMenuUntilNewGames) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  // Lowered to exactly one bet after the deal, so that losing with the lower pair brings the
  // balance to 0 and ends the game.
  state.Money = 100;
  EXPECT_FALSE(Go());  // the outcome box is answered OK, the replay question No
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "Games Over. Do You Want To Re-Play?");
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(Caption("MoneyLCD"), "0");
  ExpectState(kGameOver);
  ClickCard(1);
  Click(Button("Deal"));
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(state.Money, 0);

  Action("MenuGamesNew")->trigger();
  EXPECT_EQ(boxes.shown.size(), 2u) << "no question at $5000 or less";
  EXPECT_EQ(state.Money, 5000);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_EQ(Caption("MoneyLCD"), "5000");
  ExpectState(kNoHandYet);
}

TEST_F(TableMenu, GameOverWithReplayAcceptedStartsAgainAtOnce) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  state.Money = 100;
  // Answers are used in the order they are queued: the first closes the outcome box, the second
  // accepts the replay.
  boxes.Answer(BoxAnswer::Ok);
  boxes.Answer(BoxAnswer::Yes);
  EXPECT_FALSE(Go());
  EXPECT_EQ(state.Money, 5000);
  ExpectState(kNoHandYet);
}

TEST_F(TableMenu, NewGamesAfterAScoredHandChangesOnlyTheMoney) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  EXPECT_FALSE(Go());
  Action("MenuGamesNew")->trigger();
  EXPECT_EQ(state.Money, 5000);
  ExpectState(kNoHandYet);
  EXPECT_EQ(CardBox(1)->PictureIndex(), 4 * 1 + 0) << "2 of hearts stays on the table";
}

TEST_F(TableMenu, ViewCardsWarnsThenOpensTheModelessWindowOnlyOnOk) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  boxes.Answer(BoxAnswer::Cancel);
  Action("MenuGamesViewCards")->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(IsBox(boxes.shown[0], "Each Card You View Will Cost 1 Bet, Continue?", "Warning!",
                    BoxStyle::OkCancelStop));
  // Counts only visible forms, so one that is closed but not yet destroyed does not count as open.
  auto open_view_forms = [] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "ViewForm" && w->isVisible()) ++open;
    }
    return open;
  };
  EXPECT_EQ(open_view_forms(), 0);
  EXPECT_EQ(state.Money, 5000);

  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  EXPECT_EQ(open_view_forms(), 1);
  // A modal window would show up here and would also keep the click on the hold button below from
  // reaching the table.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The table stays usable while it is open.
  Click(Hold(1));
  EXPECT_EQ(state.Held[1], 1);
}

TEST_F(TableMenu, EveryDealStartsTheViewsPaidForAfresh) {
  auto view_first_card = [&] {
    boxes.Answer(BoxAnswer::Ok);
    Action("MenuGamesViewCards")->trigger();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "ViewForm") w->close();
    }
    // Deferred deletions normally wait for the event loop, which is not running here. Sending them
    // now finishes off a closed form before the next one is opened.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  view_first_card();
  EXPECT_EQ(state.Money, 4900);
  EXPECT_FALSE(Go());
  EXPECT_EQ(state.Money, 4800) << "the lower pair loses a bet";
  // The same cut again: the card at the same position is a card of a new deck, paid again.
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  // The cut at 1 plus five dealt cards gives 6, the same position as in the first hand. If paid
  // views outlived the deal, this look would be free and the money would stay at 4800 instead of
  // falling to 4700.
  ASSERT_EQ(state.DeckPos, 6);
  view_first_card();
  EXPECT_EQ(state.Money, 4700);
}

TEST_F(TableMenu, ExitAnsweredNoChangesNothing) {
  boxes.Answer(BoxAnswer::No);
  Action("MenuGamesExit")->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(IsBox(boxes.shown[0], "Are You Sure, You Want To Quit?", "Quit Tabrill 3.0",
                    BoxStyle::YesNoQuestion));
  EXPECT_TRUE(table->isVisible());
  ExpectState(kNoHandYet);
}

// Runs the application's event loop with `action` as its first event; returns whether the
// loop ended by itself within a second, as the program does when it ends.
bool ProgramEndsAfter(const std::function<void()>& action) {
  bool timed_out = false;
  // Timers owned here, so that neither can fire into a later test.
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, action);
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&] {
    timed_out = true;
    // Breaks the loop when the action did not end it, so that a failure is reported instead of
    // hanging the test run.
    QApplication::exit(1);
  });
  // The table must end the program itself, not wait for Qt to notice the last window gone.
  const bool quit_on_last = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  // Starting the timer only queues the action; it runs once exec() is processing events. A quit
  // requested before the loop starts would have no effect.
  start.start(0);
  limit.start(1000);
  QApplication::exec();
  // The setting belongs to the whole application, so it is put back for the tests that follow.
  QApplication::setQuitOnLastWindowClosed(quit_on_last);
  return !timed_out;
}

TEST_F(TableMenu, ExitAnsweredYesEndsTheProgramClosingTheViewCardsWindow) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  // Queued only now, because the View Cards warning has already used up the Ok.
  boxes.Answer(BoxAnswer::Yes);
  EXPECT_TRUE(ProgramEndsAfter([&] { Action("MenuGamesExit")->trigger(); }));
  EXPECT_FALSE(table->isVisible());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
  }
}

TEST_F(TableMenu, ClosingTheFrameEndsTheProgramWithoutAsking) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  // Drops the View Cards warning, so that the list being empty afterwards shows that closing the
  // frame asked nothing.
  boxes.shown.clear();
  EXPECT_TRUE(ProgramEndsAfter([&] { table->close(); }));
  EXPECT_TRUE(boxes.shown.empty());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
  }
}

// Alt with a letter, then a letter in the menu it opened: each reaches one command only.
TEST_F(TableMenu, EveryAccessKeyIsUniqueWithinItsMenu) {
  // A text such as "E&xit" gives "ALT+X" and one without a marked letter gives an empty string.
  // Upper case makes the comparison ignore how the letter is written.
  const auto letter = [](const QString& text) {
    return QKeySequence::mnemonic(text).toString().toUpper();
  };
  QSet<QString> bar;
  for (QAction* top : table->menuBar()->actions()) {
    SCOPED_TRACE(top->text().toStdString());
    ASSERT_FALSE(letter(top->text()).isEmpty());
    EXPECT_FALSE(bar.contains(letter(top->text())));
    bar.insert(letter(top->text()));
    if (top->menu() == nullptr) continue;
    // A new set for each menu: the same letter may serve in two menus, or in the bar and in a
    // menu, since only one level is open to it at a time.
    QSet<QString> items;
    for (QAction* item : top->menu()->actions()) {
      if (item->isSeparator()) continue;
      SCOPED_TRACE(item->text().toStdString());
      ASSERT_FALSE(letter(item->text()).isEmpty()) << "no access key";
      EXPECT_FALSE(items.contains(letter(item->text())));
      items.insert(letter(item->text()));
    }
  }
}

// How to Play's key list names every item of the View menu.
TEST_F(TableMenu, TheHelpsKeysNameEveryItemOfTheViewMenu) {
  const QString help = HowToPlayHtml();
  // Captures the list from the fixed phrase up to the next tag. Rewording that phrase in the help
  // makes the match fail.
  const QRegularExpressionMatch line = QRegularExpression("the View menu: ([^<]*)<").match(help);
  ASSERT_TRUE(line.hasMatch());
  const QString listed = line.captured(1);
  auto* view = table->menuBar()->findChild<QMenu*>("MenuView");
  ASSERT_NE(view, nullptr);
  for (QAction* item : view->actions()) {
    if (item->isSeparator()) continue;
    // The help calls its own entry "this help". Other names lose the "&" and anything from " ("
    // on, then go to lower case, so "&Some Item (X)" is looked up as "some item". The help must
    // therefore list them in lower case.
    const QString name = item->objectName() == "MenuViewHowToPlay"
                             ? QStringLiteral("this help")
                             : QString(item->text()).remove('&').section(" (", 0, 0).toLower();
    EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " not in: " << listed.toStdString();
  }
}

}  // namespace
}  // namespace tabrill::testing
