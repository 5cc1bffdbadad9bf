// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_play.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>

#include "amount_text.h"
#include "card_pictures.h"
#include "deck.h"
#include "double_click.h"
#include "hand_oracle.h"
#include "large_cards_fit.h"
#include "outer_size.h"
#include "picture_box.h"
#include "quick_loaders.h"
#include "scoring.h"
#include "table_states.h"
#include "twips.h"

namespace tabrill::testing {

namespace {

// Plays the game through its own windows with random clicks, keys, resizes and dialog answers, and
// stops at the first thing that contradicts the rules. Run enters the event loop, and Step queues
// its successor, acts on the open dialog or the table, then calls Check. Beside the game the class
// keeps a ledger of money and bet: OnBox moves it when a hand is announced, and Reconcile applies
// new games, options and paid views, then compares. Flags set while acting tell Reconcile which
// changes are allowed. The trace keeps the last events for the report of a failure.
constexpr std::size_t kTraceLength = 60;

// What a player might type for a card number, sensible or not.
// The cuts at 16 to 21, 42 to 47 and 48 end many draws on a bonus position.
const char* const kTypedTexts[] = {"1",     "52",
                                   "26",    "48",
                                   "25",    "51",
                                   "16",    "19",
                                   "21",    "42",
                                   "44",    "46",
                                   "0",     "53",
                                   "2.5",   "1.5",
                                   "52.4",  " 7 ",
                                   "+3",    "-1",
                                   "abc",   "",
                                   "1e400", "nan",
                                   "1.2.3", "99999999999999999999"};

// A key typed while `window` is the active window, to its focused control. The window is made
// active at once, and the key sent without running the event loop, so that the next event
// does not run inside this one.
void TypeAt(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QApplication::setActiveWindow(&window);
  // With no focused control in the window, the key goes to the window itself.
  QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QTest::keyClick(focus, key, modifiers);
}

template <typename T>
T* Child(QWidget& parent, const char* name) {
  // Gives null when there is no child of that name and type, so a caller that is not sure of the
  // control must test the result.
  return parent.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// The choices of the play and the random numbers of the game come from two generators, both set
// from the one seed, so a seed brings back the same choices and the same numbers. The product is
// unsigned and wraps on overflow instead of being undefined.
RandomPlay::RandomPlay(unsigned seed, int events, bool warn)
    : rng_(seed), target_(events), warn_(warn), random_({}, seed * 7919u + 1u) {
  boxes_.on_show = [this](const std::string& text, BoxStyle style, const std::string& title) {
    return OnBox(text, style, title);
  };
}

RandomPlay::~RandomPlay() {
  EndGame();
}

// Gives a number from 0 to n - 1. The n must be at least 1, since the distribution needs its lower
// bound not to exceed the upper; callers that pick from a list test for an empty one or know its
// size.
int RandomPlay::Pick(int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

void RandomPlay::Note(const std::string& event) {
  trace_.push_back(std::to_string(played) + ": " + event);
  // The variable is read once, at the first event, so setting it later in the run has no effect.
  static const bool print_all = std::getenv("TABRILL_RANDOM_PLAY_LOG") != nullptr;
  if (print_all) std::fprintf(stderr, "%s\n", trace_.back().c_str());
  // One line is added per call, so dropping one is enough to stay within kTraceLength. The line
  // was printed before this, so the log on stderr is complete though the trace is not.
  if (trace_.size() > kTraceLength) trace_.pop_front();
}

std::string RandomPlay::Trace() const {
  std::ostringstream out;
  for (const auto& line : trace_) out << "  " << line << '\n';
  return out.str();
}

void RandomPlay::Fail(const std::string& why) {
  // Keeps the first reason, since later ones may merely follow from it. A reason that is not empty
  // also ends the play: Run and Step both test for it.
  if (failure.empty()) failure = why;
}

void RandomPlay::StartGame() {
  state_ = std::make_unique<GameState>();
  // The window works on the state by reference, so the state is made first, and EndGame destroys
  // the two in the opposite order.
  main_ = new TableWindow(*state_, boxes_, random_);
  main_->show();
  // The ledger starts from the balance and bet of a new game, 5000 and 100, the same values that
  // OnBox and Reconcile put back when a game starts over.
  money_ = 5000;
  bet_ = 100;
  replay_due_ = false;
  ++games_started;
  Note("the program starts");
  auto* menuNew = main_->findChild<QAction*>("MenuGamesNew");
  auto* menuView = main_->findChild<QAction*>("MenuGamesViewCards");
  if (menuNew == nullptr || menuView == nullptr) {
    Fail("the table has no New Games or View Cards command");
    return;
  }
  // Connected after the table's own handlers, so these run once the command has done its work.
  connect(menuNew, &QAction::triggered, this, [this] { new_game_triggered_ = true; });
  connect(menuView, &QAction::triggered, this, [this] { view_triggered_ = true; });
  connect(main_->findChild<QPushButton*>("Deal"), &QPushButton::clicked, this,
          [this] { Note("Deal pressed, random numbers so far " + std::to_string(random_.calls)); });
  // The shares under best play and the strategy charts take seconds of every core for each cut;
  // the play gives quick ones, still handed over from a worker thread as the real ones are.
  UseQuickLoaders(main_->Session());
  // Every window of the View menu follows the game from the start, so that the play checks the
  // game with all of them listening.
  for (const ViewWindowNames& names : kViewWindows) {
    auto* action = main_->findChild<QAction*>(names.command);
    if (action == nullptr) {
      Fail(std::string("the table has no ") + names.command + " command");
      return;
    }
    action->trigger();
  }
  // hands_scored runs on from game to game while the statistics start afresh with each window. If
  // 40 hands were scored before, a record of 3 hands matches hands_scored at 43.
  hands_at_start_ = hands_scored;
  if (warn_) {
    Note("View: Warn on Mistakes");
    main_->findChild<QAction*>("MenuViewWarnOnMistakes")->setChecked(true);
  }
  // However the Reset button is pressed (a click, or a key on its window), the count restarts
  // once the player has said yes.
  connect(main_->Views().Statistics(), &StatisticsWindow::RecordReset, this,
          [this] { hands_at_start_ = hands_scored; });
  main_->activateWindow();
}

void RandomPlay::EndGame() {
  // The window goes first because it still refers to the state. Deleting is harmless when the
  // window is already gone, as the pointer is then null.
  delete main_.data();
  state_.reset();
}

void RandomPlay::ScheduleStep() {
  // Keeps at most one step in the queue. Run and Step both ask for one, and without the flag the
  // extra timers would multiply the steps.
  if (step_pending_) return;
  step_pending_ = true;
  QTimer::singleShot(0, this, &RandomPlay::Step);
}

void RandomPlay::Run() {
  while (played < target_ && failure.empty()) {
    // A table that was closed or hidden ends the event loop through Step; the events still owed
    // are then played in a fresh game, with the ledger started over.
    if (main_.isNull() || !main_->isVisible()) {
      EndGame();
      StartGame();
    }
    ScheduleStep();
    QApplication::exec();
  }
  // Unwind whatever dialogs are still open before the windows go.
  while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  EndGame();
}

void RandomPlay::Step() {
  // Cleared at the start, so that the ScheduleStep calls below can queue the next step.
  step_pending_ = false;
  if (!failure.empty() || played >= target_ || main_.isNull() || !main_->isVisible()) {
    // Close any open dialog first: each runs a loop of its own that must end before ours.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Queued before the close, so that another step comes to shut the next dialog out. One is
      // closed per step until none is left and the loop of Run can exit.
      ScheduleStep();
      modal->close();
      return;
    }
    QApplication::exit(0);
    return;
  }
  // The next step is queued before this one acts, so it also runs inside any dialog this opens.
  ScheduleStep();
  ++played;
  // Counts the steps now on the stack. When a click on Go opens the bonus dialog, that step waits
  // inside the dialog's loop while the next one runs at depth 2, and Check is told that it is
  // nested.
  ++depth_;
  const bool nested = depth_ > 1;
  // The flags describe one event, so they are cleared before acting. A nested step clears them for
  // the waiting step too, by which time Reconcile has normally settled them.
  new_game_triggered_ = view_triggered_ = view_refused_ = false;
  new_game_asked_ = new_game_yes_ = card_number_refused_ = option_ok_ = false;

  if (QWidget* modal = QApplication::activeModalWidget()) {
    ActOnModal(*modal);
  } else {
    ActOnTable();
  }
  // Runs after the action, including any dialog it opened and saw closed, so the outer step checks
  // the game as it stands once everything has returned.
  Check(nested);
  --depth_;
}

void RandomPlay::ActOnTable() {
  TableWindow& main = *main_;
  QWidget* view = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // The card view is not modal, so it is found among the top-level windows and the table stays
    // playable beside it.
    if (top->isVisible() && top->objectName() == "ViewForm") view = top;
  }
  if (Pick(25) == 0) {
    ActOnViewWindows(main);
    return;
  }
  // Without an open card view the numbers stop at 84, so the branch for 85 and above cannot be
  // taken with a null view. With one open, 15 choices in 100 go to it.
  const int choice = Pick(view != nullptr ? 100 : 85);
  if (choice >= 85) {
    ActOnViewForm(*view);
    return;
  }
  // The limits below are running totals, so the width of a band is its weight: 14 for New Deal, 12
  // for Go, 12 for a hold, 10 for a card. Changing one limit changes two bands.
  if (choice < 14) {
    Note("click New Deal, random numbers so far " + std::to_string(random_.calls));
    QTest::mouseClick(Child<QPushButton>(main, "Deal"), Qt::LeftButton);
  } else if (choice < 26) {
    Note("click Go");
    QTest::mouseClick(Child<QPushButton>(main, "Go"), Qt::LeftButton);
  } else if (choice < 38) {
    const int slot = 1 + Pick(5);
    Note("click Hold" + std::to_string(slot));
    QTest::mouseClick(Child<QWidget>(main, ("Hold" + std::to_string(slot)).c_str()),
                      Qt::LeftButton);
  } else if (choice < 48) {
    const int slot = 1 + Pick(5);
    Note("click Card" + std::to_string(slot));
    QTest::mouseClick(Child<QWidget>(main, ("Card" + std::to_string(slot)).c_str()),
                      Qt::LeftButton);
  } else if (choice < 52) {
    const int slot = 1 + Pick(5);
    Note("double click Card" + std::to_string(slot));
    testing::DoubleClick(*Child<QWidget>(main, ("Card" + std::to_string(slot)).c_str()));
  } else if (choice < 66) {
    // A command listed twice is picked twice as often: Options, View Cards and the hint have two
    // places out of fifteen, Exit has one.
    static const char* const kCommands[] = {
        "MenuGamesNew",      "MenuGamesOption",    "MenuGamesViewCards",  "MenuGamesViewCards",
        "MenuAbout",         "MenuGamesOption",    "MenuGamesExit",       "MenuViewAdvisor",
        "MenuViewHint",      "MenuViewHint",       "MenuViewPayTable",    "MenuViewStatistics",
        "MenuViewHowToPlay", "MenuViewLargeCards", "MenuViewHandAnalyzer"};
    const char* command = kCommands[Pick(static_cast<int>(std::size(kCommands)))];
    Note(std::string("menu ") + command);
    if (auto* action = main.findChild<QAction*>(command)) action->trigger();
  } else if (choice < 74 && Pick(2) == 0) {
    // The keys of play: 1 to 5 (on the keypad too), the hint and the help, sent to whatever
    // has the focus, as the other keys are.
    static const std::pair<const char*, Qt::Key> kPlayKeys[] = {
        {"1", Qt::Key_1}, {"2", Qt::Key_2}, {"3", Qt::Key_3},   {"4", Qt::Key_4},
        {"5", Qt::Key_5}, {"H", Qt::Key_H}, {"F1", Qt::Key_F1}, {"6", Qt::Key_6}};
    // Half of the band from 66 to 73 comes here; the other half fails the Pick(2) test and falls
    // to the next branch, which has the menu and button keys.
    const auto& [name, key] = kPlayKeys[Pick(static_cast<int>(std::size(kPlayKeys)))];
    const bool keypad = Pick(4) == 0;
    main.activateWindow();
    Note(std::string("key ") + (keypad ? "keypad " : "") + name);
    // The key goes where the focus is, which may be another window than the table; with no focus
    // at all, the table gets it.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main;
    QTest::keyClick(target, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
  } else if (choice < 74) {
    struct Key {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static const Key kKeys[] = {
        {"Alt+N", Qt::Key_N, Qt::AltModifier},      {"Alt+G", Qt::Key_G, Qt::AltModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},         {"Ctrl+O", Qt::Key_O, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier}, {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},   {"Return", Qt::Key_Return, Qt::NoModifier}};
    const Key& key = kKeys[Pick(8)];
    main.activateWindow();
    if (Pick(3) == 0) {
      // Now and then on a button of the table, Return and Enter included.
      static const char* const kButtons[] = {"Deal",  "Go",    "Hold1", "Hold2",
                                             "Hold3", "Hold4", "Hold5"};
      const char* name = kButtons[Pick(7)];
      Note(std::string("focus ") + name);
      Child<QWidget>(main, name)->setFocus(Qt::TabFocusReason);
      if (Pick(2) == 0) {
        Note("key keypad Enter");
        QTest::keyClick(
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main,
            Qt::Key_Enter, Qt::KeypadModifier);
        return;
      }
    }
    Note(std::string("key ") + key.name);
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main;
    QTest::keyClick(target, key.key, key.modifiers);
  } else if (choice < 80) {
    const int width = Pick(3200);
    const int height = Pick(2000);
    Note("resize to " + std::to_string(width) + "x" + std::to_string(height));
    main.resize(width, height);
  } else if (choice < 84) {
    const int how = Pick(3);
    Note(how == 0 ? "maximize" : how == 1 ? "restore" : "minimize");
    if (how == 0) main.showMaximized();
    if (how == 1) main.showNormal();
    if (how == 2) main.showMinimized();
  } else if (Pick(20) == 0) {
    // Reached from choice 84 alone, and then one time in twenty, so that games are seldom cut
    // short. If the table does close, Step leaves the loop and Run starts another game.
    Note("close the table's frame");
    main.close();
  }
}

void RandomPlay::ActOnViewWindows(TableWindow& main) {
  ViewWindows& views = main.Views();
  QWidget* window = views.Made(
      kViewWindows[static_cast<std::size_t>(Pick(static_cast<int>(kViewWindows.size())))].window);
  // A window not made yet has nothing to act on; the event still counts as played.
  if (window == nullptr) return;
  const std::string name = window->objectName().toStdString();
  // Choices 1 and 2 have a meaning for the statistics, and 2 for the analyzer as well. For other
  // windows they fall through to the last branch, which brings the window to the front.
  const int choice = Pick(7);
  if (choice == 0) {
    Note(name + ": close box");
    window->close();
  } else if (choice == 4) {
    Note(name + ": Escape");
    TypeAt(*window, Qt::Key_Escape, Qt::NoModifier);
  } else if (choice >= 5) {
    // The table's keys typed while the window is the active one: they play at the table.
    struct Key {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static const Key kTableKeys[] = {{"1", Qt::Key_1, Qt::NoModifier},
                                     {"3", Qt::Key_3, Qt::NoModifier},
                                     {"keypad 5", Qt::Key_5, Qt::KeypadModifier},
                                     {"H", Qt::Key_H, Qt::NoModifier},
                                     {"F1", Qt::Key_F1, Qt::NoModifier},
                                     {"Alt+N", Qt::Key_N, Qt::AltModifier},
                                     {"Alt+G", Qt::Key_G, Qt::AltModifier},
                                     {"F2", Qt::Key_F2, Qt::NoModifier},
                                     {"Return", Qt::Key_Return, Qt::NoModifier}};
    const Key& key = kTableKeys[Pick(static_cast<int>(std::size(kTableKeys)))];
    // The window may have been closed by an earlier event, so it is shown before it is made active
    // and typed at.
    window->show();
    Note(name + ": key " + key.name);
    TypeAt(*window, key.key, key.modifiers);
  } else if (choice == 2 && window == views.HandAnalyzer()) {
    const int card = Pick(52);
    Note(name + ": card " + std::to_string(card) + " of the grid clicked");
    // The pattern takes names made of Card and two more characters, which leaves out other
    // buttons; the size is tested before the index is used.
    auto buttons = window->findChildren<QAbstractButton*>(QRegularExpression("^Card..$"));
    if (card < buttons.size()) buttons[card]->click();
  } else if (choice == 2 && window == views.Statistics()) {
    // A hand of the run opened in the Hand Analyzer, by Return on the list of every hand.
    auto* hands = Child<QTableView>(*window, "HandList");
    // With no hand in the list there is no row to pick, and Pick(0) would have no valid range.
    if (hands != nullptr && hands->model()->rowCount() > 0) {
      const int row = Pick(hands->model()->rowCount());
      Note(name + ": Return on hand " + std::to_string(row + 1));
      hands->setCurrentIndex(hands->model()->index(row, 0));
      QTest::keyClick(hands, Qt::Key_Return);
    }
  } else if (choice == 1 && window == views.Statistics()) {
    Note(name + ": Reset");
    QTest::mouseClick(Child<QPushButton>(*window, "StatisticsReset"), Qt::LeftButton);
  } else {
    Note(name + ": brought to the front");
    window->show();
    window->raise();
    window->activateWindow();
  }
}

void RandomPlay::ActOnViewForm(QWidget& view) {
  // Moving the bar can change the card shown and cost a bet. Reconcile accepts such a charge only
  // with this flag set, so without it a paid view would be reported as a wrong balance.
  view_triggered_ = true;
  auto* bar = Child<QScrollBar>(view, "ViewScroll");
  const int choice = Pick(10);
  if (choice < 7 && bar != nullptr) {
    ActOnScrollBar(*bar);
  } else if (choice < 9) {
    Note("view cards: OK");
    QTest::mouseClick(Child<QPushButton>(view, "ViewOK"), Qt::LeftButton);
  } else {
    Note("view cards: close box");
    view.close();
  }
}

void RandomPlay::ActOnScrollBar(QScrollBar& bar) {
  const std::string name = bar.objectName().toStdString();
  const int choice = Pick(12);
  // triggerAction, the drag and events sent straight to the bar are kept from a disabled bar,
  // which a player could not move. Mouse clicks, the default case, are still sent to show that
  // they do nothing.
  if (!bar.isEnabled() && (choice < 5 || (choice >= 7 && choice <= 9))) {
    Note(name + ": disabled, no change");
    return;
  }
  switch (choice) {
    case 0:
      Note(name + ": right arrow");
      bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case 1:
      Note(name + ": left arrow");
      bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case 2:
      Note(name + ": trough right");
      bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case 3:
      Note(name + ": trough left");
      bar.triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case 4: {
      // The added 1 makes the maximum reachable: for a bar from 1 to 50, Pick(50) gives 0 to 49
      // and the target is 1 to 50.
      const int to = bar.minimum() + Pick(bar.maximum() - bar.minimum() + 1);
      Note(name + ": drag to " + std::to_string(to));
      // Holding the slider down around the move makes it a drag, with a press and a release as
      // from the mouse, instead of a plain change of value.
      bar.setSliderDown(true);
      bar.setSliderPosition(to);
      bar.setSliderDown(false);
      break;
    }
    case 7:
    case 8: {
      // The keyboard: Tab onto the bar from the control before it, or the bar already focused.
      static const std::pair<const char*, Qt::Key> kKeys[] = {
          {"Left", Qt::Key_Left},          {"Right", Qt::Key_Right}, {"Page Up", Qt::Key_PageUp},
          {"Page Down", Qt::Key_PageDown}, {"Home", Qt::Key_Home},   {"End", Qt::Key_End}};
      bar.window()->activateWindow();
      if (choice == 7) {
        // The control before the bar gets the focus first, so the Tab press has to carry it to the
        // bar by the window's own tab order.
        QWidget* before = bar.previousInFocusChain();
        Note(name + ": Tab onto it");
        if (before != nullptr) before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : bar.window(),
            Qt::Key_Tab);
      } else {
        bar.setFocus(Qt::TabFocusReason);
      }
      const auto& [keyName, key] = kKeys[Pick(6)];
      // Where the window did not take the focus, the key goes to the bar as if it had it.
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus->window() != bar.window()) focus = &bar;
      Note(name + ": key " + keyName + " on " + focus->objectName().toStdString());
      QTest::keyClick(focus, key);
      break;
    }
    case 9: {
      const bool down = Pick(2) == 0;
      Note(name + (down ? ": wheel down" : ": wheel up"));
      const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
      // An angle of 120 is one notch of a usual mouse wheel; negative turns it towards the player.
      QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&bar, &wheel);
      break;
    }
    default: {
      // A real mouse click somewhere on the bar: an arrow, the trough or the thumb.
      const QPoint at(Pick(std::max(1, bar.width())), bar.height() / 2);
      Note(name + ": mouse at " + std::to_string(at.x()));
      QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, at);
      break;
    }
  }
}

void RandomPlay::OnOptionOk() {
  // A member function and not a lambda, because Qt::UniqueConnection works only with member
  // functions. ActOnModal connects it again at each step on the form, and the unique connection
  // keeps that to one call per click.
  option_ok_ = true;
}

void RandomPlay::ActOnMistakeBox(QWidget& box) {
  const int choice = Pick(4);
  static const char* const kWays[] = {"Draw Anyway or Keep My Choice",
                                      "Change Hold or Choose Again", "Escape", "Return"};
  Note(std::string("Mistake?: ") + kWays[choice]);
  if (choice == 0) {
    ++mistakes_kept;
    QTest::mouseClick(Child<QPushButton>(box, "MistakeKeep"), Qt::LeftButton);
  } else {
    // The back button, Escape and Return are all counted as taking the choice back; only the keep
    // button goes on with it.
    ++mistakes_taken_back;
    if (choice == 1) QTest::mouseClick(Child<QPushButton>(box, "MistakeBack"), Qt::LeftButton);
    if (choice >= 2) QTest::keyClick(&box, choice == 2 ? Qt::Key_Escape : Qt::Key_Return);
  }
}

void RandomPlay::ActOnModal(QWidget& modal) {
  const std::string name = modal.objectName().toStdString();
  if (name == "MistakeBox") {
    ActOnMistakeBox(modal);
    return;
  }
  if (name == "OptionForm") {
    // Read before acting, because the form may be gone by the time Reconcile needs the value. The
    // step that presses OK reads it again, so the bet is the one set by the moves before.
    if (auto* bar = Child<QScrollBar>(modal, "MoneyBar")) bar_value_ = bar->value();
    if (auto* ok = Child<QPushButton>(modal, "OptionOK")) {
      connect(ok, &QPushButton::clicked, this, &RandomPlay::OnOptionOk, Qt::UniqueConnection);
    }
  }
  const int choice = Pick(20);
  if (name == "OptionForm" && Pick(4) == 0) {
    // Now and then a player sets a cut that ends the coming draw on a bonus position.
    static const char* const kBonusCuts[] = {"16", "17", "19", "21", "42", "45", "47", "48"};
    const char* cut = kBonusCuts[Pick(static_cast<int>(std::size(kBonusCuts)))];
    Note(name + ": cut at card " + cut + ", OK");
    QTest::mouseClick(Child<QWidget>(modal, "NumberCut"), Qt::LeftButton);
    auto* edit = Child<QLineEdit>(modal, "CardID");
    // Selecting and deleting the old text first makes the typed number the whole content of the
    // field rather than an addition to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(cut));
    QTest::mouseClick(Child<QWidget>(modal, "OptionOK"), Qt::LeftButton);
  } else if (choice < 11) {
    std::vector<QAbstractButton*> buttons;
    for (auto* button : modal.findChildren<QAbstractButton*>()) {
      // Hidden buttons are left out, as a player could not click them.
      if (button->isVisible()) buttons.push_back(button);
    }
    if (buttons.empty()) return;
    QAbstractButton* button =
        buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
    Note(name + ": click " + button->objectName().toStdString());
    // Counted before the click, since the click may close the dialog and delete the button.
    if (button->objectName() == "BonusTake" || button->objectName() == "BonusDiscard") {
      ++bonus_answers;
    }
    QTest::mouseClick(button, Qt::LeftButton);
  } else if (choice < 14) {
    auto bars = modal.findChildren<QScrollBar*>();
    if (!bars.isEmpty()) ActOnScrollBar(*bars[Pick(static_cast<int>(bars.size()))]);
  } else if (choice < 17) {
    auto edits = modal.findChildren<QLineEdit*>();
    if (edits.isEmpty()) return;
    QLineEdit* edit = edits[Pick(static_cast<int>(edits.size()))];
    const char* text = kTypedTexts[Pick(static_cast<int>(std::size(kTypedTexts)))];
    Note(name + ": type \"" + text + "\" into " + edit->objectName().toStdString());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(text));
  } else if (choice < 18) {
    Note(name + ": Escape");
    QTest::keyClick(&modal, Qt::Key_Escape);
  } else if (choice < 19) {
    Note(name + ": Return");
    // Return goes to the focused control, where it may act differently than on the dialog, so this
    // is not the same as clicking the default button.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &modal;
    QTest::keyClick(target, Qt::Key_Return);
  } else {
    Note(name + ": close box");
    modal.close();
  }
}

BoxAnswer RandomPlay::OnBox(const std::string& text, BoxStyle style, const std::string& title) {
  BoxAnswer answer = BoxAnswer::Ok;
  switch (style) {
    case BoxStyle::OkCancelStop:
      answer = Pick(10) < 7 ? BoxAnswer::Ok : BoxAnswer::Cancel;
      break;
    case BoxStyle::YesNoQuestion:
    case BoxStyle::YesNoExclamation:
      // The quit question mostly gets No, so that games last.
      answer = Pick(20) < (title == "Quit Tabrill 3.0" ? 1 : 10) ? BoxAnswer::Yes : BoxAnswer::No;
      break;
    default:
      break;
  }
  Note("box \"" + text + "\" [" + title + "] answered " + std::to_string(static_cast<int>(answer)));
  if (!state_) return answer;
  const GameState& s = *state_;

  if (title == "You Win" || title == "Nobody Wins" || title == "You Lose") {
    if (replay_due_) Fail("an outcome box came where the replay question was due");
    // The box comes before the game pays, so the state must still equal the ledger here. The
    // ledger then moves at once, and Check later finds whether the game moved by the same amount.
    if (s.Money != money_ || s.Bet != bet_) Fail("money moved before the outcome box");
    // The hand is ranked by the counting judge instead of the game's own scoring, so an error in
    // the one is not repeated in the other.
    const PayRow& row = PayRowOf(JudgeHand(s));
    // The product is formed in 64 bits and then limited to what 32 bits can hold, so a large bet
    // cannot overflow. The sign is put back when the money moves: a multiplier of -1 at a bet of
    // 100 gives an amount of 100 and takes 5000 to 4900.
    const std::int32_t amount =
        Saturate(static_cast<std::int64_t>(std::abs(row.multiplier)) * bet_);
    const std::string expected =
        std::string(row.text) + (row.multiplier != 0 ? FormatAmountSpaced(amount) : "");
    if (text != expected || title != row.title || style != BoxStyle::Ok) {
      Fail("the hand was announced as \"" + text + "\", expected \"" + expected + "\"");
    }
    if (row.multiplier != 0) {
      money_ = Saturate(static_cast<std::int64_t>(money_) +
                        (row.multiplier < 0 ? -static_cast<std::int64_t>(amount) : amount));
    }
    // A balance that is left but does not cover the bet is lifted to the bet: 150 less a lost 100
    // is 50, which becomes 100. At zero or below the replay question must come next.
    if (money_ < bet_ && money_ > 0) {
      money_ = bet_;
    } else if (money_ <= 0) {
      replay_due_ = true;
    }
    ++hands_scored;
  } else if (title == "Games Over") {
    // The flag was set by the losing outcome and is cleared here, so a question with no such loss
    // before it is a failure, and so is a flag still set when Reconcile runs.
    if (!replay_due_) Fail("the replay question came with money left");
    replay_due_ = false;
    if (answer == BoxAnswer::Yes) {
      money_ = 5000;
      bet_ = 100;
    }
  } else if (title == "New Game?") {
    if (text != "You Have $" + FormatAmountSpaced(money_) + ". Are You Sure For New Game?") {
      Fail("the new-game question reads \"" + text + "\"");
    }
    new_game_asked_ = true;
    // The ledger is not reset yet; Reconcile does that once the command has finished, using both
    // flags.
    new_game_yes_ = answer == BoxAnswer::Yes;
  } else if (text == "Not Enough Money To View Next Card!") {
    // A view may be refused only when paying one bet would leave nothing. The subtraction is done
    // in 64 bits to keep it from overflowing.
    if (static_cast<std::int64_t>(s.Money) - s.Bet > 0) Fail("a view was refused with money left");
    view_refused_ = true;
  } else if (title == "Invalid Card Number") {
    card_number_refused_ = true;
  } else if (title == "Bonus Card Error!") {
    // New Deal is refused while a bonus card waits to be placed, which the state marks with -1.
    if (s.BonusPending != -1) Fail("a deal was refused with no bonus card waiting");
  } else if (title != "Warning!" && title != "Quit Tabrill 3.0") {
    Fail("an unknown box: \"" + text + "\" [" + title + "]");
  }
  return answer;
}

void RandomPlay::Reconcile() {
  const GameState& s = *state_;
  if (new_game_triggered_) {
    // The question belongs to balances above 5000: at 5001 it must come, at exactly 5000 it must
    // not, and a new game then starts unasked.
    if (money_ > 5000 && !new_game_asked_) Fail("New Games above $5000 asked nothing");
    if (money_ <= 5000 && new_game_asked_) Fail("New Games asked at $5000 or less");
    if (!new_game_asked_ || new_game_yes_) {
      money_ = 5000;
      bet_ = 100;
    }
  }
  // A refused card number leaves the bet as it was, even though OK was pressed.
  if (option_ok_ && !card_number_refused_) bet_ = bar_value_;
  // A paid view: one bet at most per change, and the bet lowered to what is left.
  if ((s.Money != money_ || s.Bet != bet_) && view_triggered_ && !view_refused_ &&
      static_cast<std::int64_t>(money_) - bet_ > 0) {
    // Both values must match before the charge is accepted. With 5000 and a bet of 100 the state
    // must show 4900 and 100; with 150 and 100 it must show 50 and a bet lowered to 50. Otherwise
    // the ledger stays and the comparison below fails.
    const std::int32_t money = money_ - bet_;
    const std::int32_t bet = std::min(bet_, money);
    if (s.Money == money && s.Bet == bet) {
      money_ = money;
      bet_ = bet;
      ++views_charged;
    }
  }
  if (s.Money != money_ || s.Bet != bet_) {
    Fail("Money " + std::to_string(s.Money) + " and Bet " + std::to_string(s.Bet) +
         ", but the ledger says " + std::to_string(money_) + " and " + std::to_string(bet_));
  }
  // Boxes are answered while the game's call is still running, so after an event the replay
  // question must already have come.
  if (replay_due_) Fail("the balance ran out and no replay question came");
  // What the last event did is settled now: the Check of a step that a dialog suspended, run
  // once that dialog's loop has ended, must not apply it again.
  new_game_triggered_ = view_triggered_ = view_refused_ = false;
  new_game_asked_ = new_game_yes_ = card_number_refused_ = option_ok_ = false;
}

void RandomPlay::CheckCardSizes(TableWindow& main) {
  // Large cards while the item is checked and the window has room for them, normal cards
  // otherwise, the item saying why; every hold button as wide as its card, every face its size.
  auto* item = main.findChild<QAction*>("MenuViewLargeCards");
  if (item == nullptr) {
    Fail("the table has no Large Cards item");
    return;
  }
  const QSize outer = OuterSize(main);
  // A resize the window system has made but not yet reported is checked once it arrives.
  if (outer != main.frameGeometry().size()) return;
  const QSize large = kCardFaceSize * 2;
  const LargeCardsFit fit = FitLargeCards(
      PixelsToTwips(outer.width()), PixelsToTwips(outer.height()), PixelsToTwips(large.width()),
      PixelsToTwips(large.height()), PixelsToTwips(Child<QWidget>(main, "Label1")->height()));
  // Both conditions are needed: a checked item in a window that is too small leaves the cards at
  // normal size, with the reason added to the item's text.
  const bool shown_large = item->isChecked() && fit == LargeCardsFit::kFits;
  if (shown_large) ++events_with_large_cards;
  const QSize card_size = shown_large ? large : kCardFaceSize;
  QString text = "&Large Cards";
  if (item->isChecked() && fit == LargeCardsFit::kTooNarrow) text += " (the window is too narrow)";
  if (item->isChecked() && fit == LargeCardsFit::kTooLow)
    text += " (the window is not tall enough)";
  if (item->text() != text) Fail("the Large Cards item reads " + item->text().toStdString());
  for (int slot = 1; slot <= kHandSize; ++slot) {
    auto* card = Child<PictureBox>(main, ("Card" + std::to_string(slot)).c_str());
    auto* hold = Child<QWidget>(main, ("Hold" + std::to_string(slot)).c_str());
    // A negative index means that no face is shown and there is nothing to measure. The size is
    // taken in device-independent pixels, so a sharper picture on a dense screen still compares
    // equal.
    const bool face_fits =
        card->PictureIndex() < 0 || card->pixmap().deviceIndependentSize().toSize() == card_size;
    if (card->size() != card_size || hold->width() != card->width() || !face_fits) {
      Fail("Card" + std::to_string(slot) + " is " + std::to_string(card->width()) + " x " +
           std::to_string(card->height()) + " with its hold " + std::to_string(hold->width()) +
           " wide, for a window of " + std::to_string(outer.width()) + " x " +
           std::to_string(outer.height()) + (item->isChecked() ? " with" : " without") +
           " large cards");
    }
  }
}

void RandomPlay::Check(bool nested) {
  // After the table closes there is nothing to compare. Reconcile is then skipped as well, and the
  // next step clears the flags.
  if (main_.isNull() || !main_->isVisible() || !state_) return;
  const GameState& s = *state_;
  TableWindow& main = *main_;

  // Before the first deal the position is 0, and neither deck nor hand is examined.
  if (s.DeckPos != 0) {
    std::set<int> positions;
    for (int rank = 1; rank <= kRanks; ++rank) {
      for (int suit = 1; suit <= kSuits; ++suit) positions.insert(s.Deck[rank][suit]);
    }
    // The table gives a position for each rank and suit. 52 different whole numbers with 1 as the
    // lowest and 52 as the highest must be exactly 1 to 52.
    if (positions.size() != 52 || *positions.begin() != 1 || *positions.rbegin() != 52) {
      Fail("the deck table is not a permutation of 1..52");
    }
    std::set<int> cards;
    for (int slot = 1; slot <= kHandSize; ++slot) {
      const Card& card = s.Hand[slot];
      if (card.Rank < 1 || card.Rank > 13 || card.Suit < 1 || card.Suit > 4 ||
          card.Picture != PictureOf(card)) {
        Fail("hand slot " + std::to_string(slot) + " holds no proper card");
      }
      cards.insert(card.Picture);
    }
    // A set keeps equal pictures once, so a card held twice leaves fewer than five.
    if (cards.size() != 5) Fail("the hand holds one card twice");
    if (s.BonusPending == -1) {
      // A waiting bonus card must be the one at the current deck position and must not also be in
      // the hand.
      const Card at_deck_pos = CardAt(s, s.DeckPos);
      if (s.BonusCard.Picture != at_deck_pos.Picture || s.BonusCard.Rank != at_deck_pos.Rank ||
          cards.count(s.BonusCard.Picture) != 0) {
        Fail("the waiting bonus card is not the next card of the deck");
      }
    }
  }
  if (s.DeckPos < 0 || s.DeckPos > 52) Fail("DeckPos left 0..52");
  if (s.BonusPending != 0 && s.BonusPending != -1) Fail("BonusPending is neither 0 nor -1");
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (s.Held[slot] != 0 && s.Held[slot] != 1) Fail("a hold flag is neither 0 nor 1");
    auto* hold = Child<QPushButton>(main, ("Hold" + std::to_string(slot)).c_str());
    if (hold->text() != (s.Held[slot] == 1 ? "Hold" : "UnHold")) {
      Fail("Hold" + std::to_string(slot) + " reads " + hold->text().toStdString() + " for flag " +
           std::to_string(s.Held[slot]));
    }
  }

  const bool deal = Child<QPushButton>(main, "Deal")->isEnabled();
  const bool go = Child<QPushButton>(main, "Go")->isEnabled();
  // Both start true and are cleared by a button that disagrees, so if some holds are enabled and
  // others not, both end false and the state is reported as mixed.
  bool holds_on = true;
  bool holds_off = true;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    const bool on = Child<QPushButton>(main, ("Hold" + std::to_string(slot)).c_str())->isEnabled();
    holds_on = holds_on && on;
    holds_off = holds_off && !on;
  }
  const bool view = main.findChild<QAction*>("MenuGamesViewCards")->isEnabled();
  const bool pending = s.BonusPending == -1;
  // Inside a suspended Go, View Cards is switched off only once its dialog has closed.
  const bool known =
      (holds_on || holds_off) && StateOf({deal, go, holds_on, view}, pending, nested) != nullptr;
  if (!known) {
    Fail("the controls are in no state of a hand: Deal " + std::to_string(deal) + ", Go " +
         std::to_string(go) + ", holds " +
         (holds_on    ? "on"
          : holds_off ? "off"
                      : "mixed") +
         ", View Cards " + std::to_string(view) + ", bonus " + std::to_string(pending));
  }

  CheckCardSizes(main);
  // The table opens the draw exactly while the rules say the holds are open.
  const bool holds_open = main.Session().Model().HoldsOpen();
  if (!nested && Child<QPushButton>(main, "Go")->isEnabled() != holds_open) {
    Fail(std::string("Go is ") + (holds_open ? "closed" : "open") + " in the phase " +
         std::to_string(static_cast<int>(s.phase)));
  }
  // The hint frames cards only while the holds are open, and the advisor has nothing to
  // advise once they are closed; the statistics count every hand scored.
  if (holds_off) {
    for (int slot = 1; slot <= kHandSize; ++slot) {
      // Asks whether the frame would show with the table shown, so a hidden parent between the two
      // counts but the table's own visibility does not.
      if (Child<QWidget>(main, ("Hint" + std::to_string(slot)).c_str())->isVisibleTo(&main)) {
        Fail("a hint frame shows on card " + std::to_string(slot) + " after the draw");
      }
    }
    if (main.Views().Advisor() != nullptr && main.Views().Advisor()->BestHold()) {
      Fail("the advisor offers a best hold with the holds closed");
    }
  }
  if (main.Session().Record().Hands() != hands_scored - hands_at_start_) {
    Fail("the statistics count " + std::to_string(main.Session().Record().Hands()) +
         " hands, the play scored " + std::to_string(hands_scored - hands_at_start_));
  }

  // The displays are compared with the state, and Reconcile then compares the state with the
  // ledger, so screen, game and ledger must agree on balance and bet.
  if (Child<QLabel>(main, "MoneyLCD")->text().toStdString() != FormatAmount(s.Money) ||
      Child<QLabel>(main, "BetLCD")->text().toStdString() != FormatAmount(s.Bet)) {
    Fail("the displays do not show the balance and the bet");
  }
  // Comes last because it clears the event flags as it finishes.
  Reconcile();
}

}  // namespace tabrill::testing
