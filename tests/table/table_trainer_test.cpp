// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include "card_text.h"
#include "hand_analyzer_window.h"
#include "hands_csv.h"
#include "luck.h"
#include "mistakes_section.h"
#include "modal_watch.h"
#include "number_text.h"
#include "play_text.h"
#include "played_hand.h"
#include "qt_text.h"
#include "quick_loaders.h"
#include "recording_listener.h"
#include "stacked_deck.h"
#include "table_fixture.h"
#include "trainer.h"
#include "wide_int.h"

namespace tabrill::testing {
namespace {

// Trips dealt from position 1 under a random cut, where best play holds the three sevens.
const std::vector<std::string_view> kTrips = {"7H", "7D", "7S", "2C", "9D",
                                              "KC", "4D", "8H", "3S", "QH"};

bool SameCard(const Card& a, const Card& b) {
  return a.Suit == b.Suit && a.Rank == b.Rank && a.Picture == b.Picture;
}

// Every field of the game, the deck and the bonus card included.
::testing::AssertionResult SameGame(const GameState& a, const GameState& b) {
  if (std::memcmp(a.Deck, b.Deck, sizeof a.Deck) != 0)
    return ::testing::AssertionFailure() << "deck";
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (!SameCard(a.Hand[slot], b.Hand[slot]))
      return ::testing::AssertionFailure() << "hand " << slot;
    if (a.Held[slot] != b.Held[slot]) return ::testing::AssertionFailure() << "held " << slot;
  }
  if (a.DeckPos != b.DeckPos) return ::testing::AssertionFailure() << "DeckPos";
  if (a.Money != b.Money || a.Bet != b.Bet) return ::testing::AssertionFailure() << "money";
  if (a.CutAtNumber != b.CutAtNumber || a.CutCard != b.CutCard) {
    return ::testing::AssertionFailure() << "cut";
  }
  if (!SameCard(a.BonusCard, b.BonusCard) || a.BonusPending != b.BonusPending) {
    return ::testing::AssertionFailure() << "bonus";
  }
  return ::testing::AssertionSuccess();
}

// Answers the next "Mistake?" box, from inside its loop, with the button named (MistakeKeep or
// MistakeBack) or a key; other modal windows it leaves alone. What the box said is kept.
class MistakeAnswer : public QObject {
 public:
  explicit MistakeAnswer(const char* button, Qt::Key key = Qt::Key_unknown)
      : button_(button), key_(key) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->objectName() != "MistakeBox" || !box->isVisible()) return;
      timer_.stop();
      ++asked;
      title = box->windowTitle();
      text = box->text();
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
      spoken_title = reader->text(QAccessible::Name);
      Listen(reader);
      default_button = box->defaultButton() ? box->defaultButton()->objectName() : QString();
      if (key_ != Qt::Key_unknown) {
        QTest::keyClick(box, key_);
      } else if (auto* button = box->findChild<QPushButton*>(button_)) {
        QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    timer_.start(0);
  }

  // What a screen reader finds under the box: the buttons and texts, however deep.
  void Listen(QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (child->role() == QAccessible::PushButton)
        spoken_buttons << child->text(QAccessible::Name);
      if (child->role() == QAccessible::StaticText) spoken_text << child->text(QAccessible::Name);
      Listen(child);
    }
  }

  int asked = 0;
  QString title;
  QString text;
  QString spoken_title;
  QStringList spoken_buttons;
  QStringList spoken_text;
  QString default_button;

 private:
  QString button_;
  Qt::Key key_;
  QTimer timer_;
};

class TableTrainer : public TableTest {
 protected:
  void SetUp() override {
    // The counting tables are ready here, as they are moments after the trainer is turned on.
    play::BuildGameTables();
    TableTest::SetUp();
    // The Statistics' shares under best play are no part of the trainer: quick ones, where the
    // real count takes seconds of every core.
    table->Session().Shares().CountWith(testing::QuickShares);
    table->Listeners().Add(steps);
  }
  void TearDown() override {
    table->Listeners().Remove(steps);
    TableTest::TearDown();
  }
  void TurnOn() { Action("MenuViewWarnOnMistakes")->setChecked(true); }
  void HoldSlots(std::initializer_list<int> chosen) {
    for (int slot : chosen) Click(Hold(slot));
  }

  RecordingListener steps;
};

TEST_F(TableTrainer, WarnOnMistakesIsACheckItemOffAtTheStart) {
  QAction* item = Action("MenuViewWarnOnMistakes");
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(item->text(), "Warn on &Mistakes");
  EXPECT_FALSE(table->MistakeTrainer().On());
}

TEST_F(TableTrainer, ACostlyHoldIsAskedAboutAndChangeHoldLeavesTheGameAsItWas) {
  TurnOn();
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1, 2});
  const GameState before = state;
  const auto steps_before = steps.steps;
  // Change Hold by its button, by Escape and by Return (it is the default): nothing is drawn.
  for (const auto& [button, key] : {std::pair{"MistakeBack", Qt::Key_unknown},
                                    std::pair{"", Qt::Key_Escape}, std::pair{"", Qt::Key_Return}}) {
    SCOPED_TRACE(key);
    MistakeAnswer answer(button, key);
    Click(Button("Go"));
    ASSERT_EQ(answer.asked, 1);
    EXPECT_EQ(answer.title, "Mistake?");
    EXPECT_TRUE(answer.text.startsWith(
        "Holding 7\u2665 7\u2666 gives up 4.4486 bets ($444.86). Best play holds "
        "7\u2665 7\u2666 7\u2660 ("))
        << answer.text.toStdString();
    EXPECT_EQ(answer.default_button, "MistakeBack");
    // A screen reader hears the title, the text and both buttons by name.
    EXPECT_EQ(answer.spoken_title, "Mistake?");
    EXPECT_TRUE(answer.spoken_text.contains(answer.text));
    EXPECT_TRUE(answer.spoken_buttons.contains("Draw Anyway"));
    EXPECT_TRUE(answer.spoken_buttons.contains("Change Hold"));
    EXPECT_TRUE(SameGame(state, before));
    EXPECT_EQ(steps.steps, steps_before) << "nothing drawn, nothing paid";
    EXPECT_TRUE(boxes.shown.empty());
    ExpectState(kHandDealt);
    EXPECT_EQ(Hold(1)->text(), "Hold");
    EXPECT_EQ(Hold(3)->text(), "UnHold");
  }
  // The best hold goes through without a word.
  HoldSlots({3});
  MistakeAnswer none("MistakeBack");
  Click(Button("Go"));
  EXPECT_EQ(none.asked, 0);
  bool drawn = false;
  for (int slot = 1; slot <= kHandSize; ++slot)
    drawn |= state.Hand[slot].Picture == PictureNamed("KC");
  EXPECT_TRUE(drawn) << "the draw dealt the next card";
  ExpectState(kNoHandYet);
}

// The same hand played with the trainer off, and on with Draw Anyway pressed: the game and
// what it told its listeners and boxes are the same, event for event.
TEST(TrainerDrawAnyway, DrawsExactlyAsTheGameDoesWithoutTheTrainer) {
  play::BuildGameTables();
  struct Run {
    GameState state;
    std::vector<std::string> steps;
    std::vector<std::string> boxes;
  };
  auto play = [](bool on) {
    Run run;
    ScriptedBoxes boxes;
    ScriptedRandom random;
    RecordingListener steps;
    TableWindow table(run.state, boxes, random);
    table.show();
    table.Listeners().Add(steps);
    table.findChild<QAction*>("MenuViewWarnOnMistakes")->setChecked(on);
    StackDeck(random, DeckWithFrom(1, kTrips), 1);
    QTest::mouseClick(table.findChild<QPushButton*>("Deal"), Qt::LeftButton);
    QTest::mouseClick(table.findChild<QPushButton*>("Hold1"), Qt::LeftButton);
    MistakeAnswer answer("MistakeKeep");
    QTest::mouseClick(table.findChild<QPushButton*>("Go"), Qt::LeftButton);
    EXPECT_EQ(answer.asked, on ? 1 : 0);
    table.Listeners().Remove(steps);
    run.steps = steps.steps;
    for (const auto& box : boxes.shown) run.boxes.push_back(box.title + ": " + box.text);
    return run;
  };
  const Run off = play(false);
  const Run on = play(true);
  EXPECT_TRUE(SameGame(on.state, off.state));
  EXPECT_EQ(on.steps, off.steps);
  EXPECT_EQ(on.boxes, off.boxes);
  EXPECT_EQ(off.steps.back().rfind("scored", 0), 0u);
}

TEST_F(TableTrainer, WithTheTrainerOffNothingIsAsked) {
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1});
  MistakeAnswer none("MistakeBack");
  Click(Button("Go"));
  EXPECT_EQ(none.asked, 0);
  ExpectState(kNoHandYet);
  // Judged all the same, for the record.
  EXPECT_EQ(table->Session().Record().Played().Mistakes(), 1);
}

// A hand of nothing drawn to nothing with the jack of diamonds offered: it pairs the jack of
// spades (slot 4) in place of any other card, and discarding it costs a bet.
TEST_F(TableTrainer, ABonusChoiceThatCostsIsAskedAboutAndChooseAgainChangesNothing) {
  ScriptBonusHand("JD");
  Deal();
  GameState offered;
  int hold_mistakes = -1;
  const bool opened = Go("BonusTake", [&] {
    TurnOn();
    hold_mistakes = table->Session().Record().Played().Mistakes();
    offered = state;
    MistakeAnswer again("MistakeBack");
    QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("BonusDiscard"),
                      Qt::LeftButton);
    EXPECT_EQ(again.asked, 1);
    EXPECT_TRUE(again.text.startsWith("Discarding the bonus card J\u2666 gives up 1 bet ($100.00)"))
        << again.text.toStdString();
    EXPECT_TRUE(again.spoken_buttons.contains("Keep My Choice"));
    EXPECT_TRUE(again.spoken_buttons.contains("Choose Again"));
    // Back at the offer, nothing changed.
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget()->objectName(), "Bonus");
    EXPECT_TRUE(SameGame(state, offered));
    EXPECT_TRUE(boxes.shown.empty());
  });
  ASSERT_TRUE(opened);
  ExpectState(kBonusTaken);
  // Taking was right; the jack of spades' own slot is the wrong one.
  const GameState taken = state;
  {
    MistakeAnswer again("MistakeBack");
    ClickCard(4);
    EXPECT_EQ(again.asked, 1);
    EXPECT_TRUE(again.text.startsWith("Putting the bonus card J\u2666 in place of J\u2660"))
        << again.text.toStdString();
    EXPECT_TRUE(SameGame(state, taken));
    ExpectState(kBonusTaken);
  }
  MistakeAnswer none("MistakeBack");
  ClickCard(1);
  EXPECT_EQ(none.asked, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Nobody Wins") << "the jacks paired";
  const PlayRecord& record = table->Session().Record().Played();
  EXPECT_EQ(record.Mistakes(), hold_mistakes) << "warnings heeded are no mistakes";
  EXPECT_EQ(record.DecisionsJudged(), 3);
}

TEST_F(TableTrainer, KeepMyChoiceActsAsTheGameDoes) {
  ScriptBonusHand("JD");
  Deal();
  int hold_mistakes = -1;
  ASSERT_TRUE(Go("", [&] {
    TurnOn();
    hold_mistakes = table->Session().Record().Played().Mistakes();
    MistakeAnswer keep("MistakeKeep");
    QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("BonusDiscard"),
                      Qt::LeftButton);
    EXPECT_EQ(keep.asked, 1);
  }));
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(state.BonusCard.Rank, 0);
  EXPECT_EQ(state.BonusCard.Picture, PictureNamed("JD"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "You Lose");
  EXPECT_EQ(table->Session().Record().Played().Mistakes(), hold_mistakes + 1);
}

TEST_F(TableTrainer, BeforeTheOddsAreReadyGoWaitsAndCanBeCancelled) {
  bool ready = false;
  table->MistakeTrainer().SetTablesSource([&](const strategy::Situation& situation) {
    return ready ? play::ReadyTables(situation) : std::nullopt;
  });
  TurnOn();
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1, 2, 3});
  const GameState before = state;
  {
    ModalWatch wait("OddsWait", [&](QWidget& dialog) {
      EXPECT_EQ(Child<QLabel>(dialog, "OddsWaitText")->text(), "Working out the odds\u2026");
      QTest::mouseClick(Child<QPushButton>(dialog, "OddsWaitCancel"), Qt::LeftButton);
    });
    Click(Button("Go"));
    EXPECT_EQ(wait.acted(), 1);
    EXPECT_TRUE(SameGame(state, before));
    ExpectState(kHandDealt);
  }
  // The tables come while it waits: the event loop runs on, and the draw follows by itself.
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    if (++ticks == 3) ready = true;
  });
  tick.start(5);
  MistakeAnswer none("MistakeBack");
  Click(Button("Go"));
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(none.asked, 0);
  ExpectState(kNoHandYet);
}

// A hand drawn before the odds were worked out is judged the moment they are, not at the next
// deal.
TEST_F(TableTrainer, AHandDrawnBeforeTheOddsIsJudgedWhenTheyAreReady) {
  bool ready = false;
  table->MistakeTrainer().SetTablesSource([&](const strategy::Situation& situation) {
    return ready ? play::ReadyTables(situation) : std::nullopt;
  });
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1, 2});  // one seven too few
  Click(Button("Go"));
  ExpectState(kNoHandYet);
  const PlayRecord& record = table->Session().Record().Played();
  ASSERT_EQ(record.Hands().size(), 1u);
  EXPECT_FALSE(record.Hands()[0].hold);
  EXPECT_EQ(record.Mistakes(), 0);
  ready = true;
  table->Session().Model().TablesBuilt();
  ASSERT_TRUE(record.Hands()[0].hold);
  EXPECT_EQ(record.Mistakes(), 1);
  ExpectState(kNoHandYet);
}

TEST_F(TableTrainer, TheStatisticsShowTheMistakesAndSaveTheHands) {
  Action("MenuViewStatistics")->trigger();
  StatisticsWindow& statistics = *table->Views().Statistics();
  TurnOn();
  // Hand 1: one seven too few, drawn anyway. Hand 2: warned, changed, then the best hold.
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1, 2});
  {
    MistakeAnswer keep("MistakeKeep");
    Click(Button("Go"));
  }
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1});
  {
    MistakeAnswer back("MistakeBack");
    Click(Button("Go"));
  }
  HoldSlots({2, 3});
  Click(Button("Go"));
  EXPECT_EQ(Child<QLabel>(statistics, "Mistakes")->text(), "1 costing 4.4486 bets ($444.86)");
  // Each draw is judged twice: the draw with no look (best here: no look pays on trips), then
  // the hold.
  EXPECT_EQ(Child<QLabel>(statistics, "DecisionsJudged")->text(), "4, 75.0% played best");
  // Judged from the first hand on: nothing to say of it.
  EXPECT_TRUE(Child<QLabel>(statistics, "JudgedFrom")->text().isEmpty());
  EXPECT_FALSE(Child<QLabel>(statistics, "JudgedFrom")->isVisibleTo(&statistics));
  auto* list = Child<QTableWidget>(statistics, "MistakeList");
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 0)->text(), "1");
  EXPECT_EQ(list->item(0, 2)->text(), "held 7\u2665 7\u2666");
  EXPECT_EQ(list->item(0, 4)->text(), "4.4486 bets ($444.86)");
  // At the size the window opens at, every heading and every cell is shown whole, and the
  // window still fits a screen of 1280 by 800 with its frame.
  QApplication::processEvents();
  const QFontMetrics metrics(list->font());
  for (int column = 0; column < list->columnCount(); ++column) {
    SCOPED_TRACE(column);
    EXPECT_GE(list->columnWidth(column), list->horizontalHeader()->sectionSizeHint(column));
    EXPECT_GT(list->columnWidth(column), metrics.horizontalAdvance(list->item(0, column)->text()));
  }
  EXPECT_LE(statistics.width(), 1280);
  EXPECT_LE(statistics.height(), 800 - 40);

  auto* section = Child<trainer::MistakesSection>(statistics, "MistakesSection");
  const QString path = QString::fromStdString(::testing::TempDir()) + "tabrill-hands.csv";
  section->SetPathChooser([&] { return path; });
  QTest::mouseClick(Child<QPushButton>(statistics, "SaveHands"), Qt::LeftButton);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray csv = saved.readAll();
  saved.close();
  EXPECT_EQ(csv.toStdString(), trainer::HandsCsv(table->Session().Record().Played().Hands()));
  EXPECT_EQ(csv.count("\r\n"), 3);

  // A write that fails says so, and the record and the file saved before stay as they were.
  // A full disk (a device, which is written to and never replaced), a folder that is not there,
  // and a folder where the file should be.
  const std::string folder = ::testing::TempDir();
  // A named pipe with no reader: refused at once, never opened, so the game does not wait.
  const std::string pipe = folder + "tabrill-hands.pipe";
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& bad :
       {std::string("/dev/full"), std::string("/nonexistent-folder/hands.csv"), folder, pipe}) {
    SCOPED_TRACE(bad);
    QString said;
    ModalWatch failed("SaveHandsFailed",
                      [&](QWidget& box) { said = static_cast<QMessageBox&>(box).text(); });
    section->SetPathChooser([&] { return QString::fromStdString(bad); });
    QTest::mouseClick(Child<QPushButton>(statistics, "SaveHands"), Qt::LeftButton);
    EXPECT_EQ(failed.acted(), 1);
    EXPECT_TRUE(
        said.startsWith(QString("The hands could not be saved to ") + QString::fromStdString(bad)))
        << said.toStdString();
    EXPECT_EQ(table->Session().Record().Played().Hands().size(), 2u);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), csv);
    saved.close();
  }
  EXPECT_EQ(QFileInfo("/dev/full").isFile(), false) << "the device is still a device";
  EXPECT_EQ(QFileInfo(QString::fromStdString(pipe)).isFile(), false) << "the pipe is a pipe";
  std::remove(pipe.c_str());

  // Reset, once the player says yes, starts this part of the record again with the rest.
  const testing::ModalWatch yes("", [](QWidget& shown) {
    static_cast<QMessageBox&>(shown).button(QMessageBox::Yes)->click();
  });
  QTest::mouseClick(Child<QPushButton>(statistics, "StatisticsReset"), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>(statistics, "Mistakes")->text(), "0 costing 0.0000 bets ($0.00)");
  EXPECT_EQ(list->rowCount(), 0);
}

// With no more money than the bet a look is refused: no card is seen, for the trainer's record
// and the saved hands as for the model of play.
TEST_F(TableTrainer, ARefusedLookIsNoCardSeenForTheRecordAndTheSavedHands) {
  ScriptDeckFrom(1, kTrips);
  Deal();
  state.Money = state.Bet;
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "Not Enough Money To View Next Card!");
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  const PlayRecord& record = table->Session().Record().Played();
  EXPECT_EQ(table->Session().Model().Hand().Coming().Count(), 0);
  ASSERT_NE(record.InPlay(), nullptr);
  EXPECT_EQ(record.InPlay()->seen.Count(), 0);
  EXPECT_TRUE(record.InPlay()->looks.empty());
  HoldSlots({1, 2, 3});
  Click(Button("Go"));
  ASSERT_EQ(record.Hands().size(), 1u);
  EXPECT_EQ(record.Hands()[0].seen.Count(), 0);
  // The saved row's seen field, the sixth, is empty.
  const std::string csv = trainer::HandsCsv(record.Hands());
  const std::string row = csv.substr(csv.find("\r\n") + 2);
  std::size_t at = 0;
  for (int field = 0; field < 5; ++field) at = row.find(',', at) + 1;
  EXPECT_EQ(row[at], ',') << row;
}

// Every hand of the run is listed beside the mistakes, with the luck of the run; a hand of either
// list opens in the Hand Analyzer as the Advisor showed it at the decision.
TEST_F(TableTrainer, EveryHandIsListedAndOpensInTheAnalyzerAsTheAdvisorShowedIt) {
  Action("MenuViewStatistics")->trigger();
  StatisticsWindow& statistics = *table->Views().Statistics();
  ScriptDeckFrom(1, kTrips);
  Deal();
  const strategy::Advice shown = *table->Session().Model().Advice();
  HoldSlots({1, 2});
  Click(Button("Go"));
  ScriptDeckFrom(1, kTrips);
  Deal();
  HoldSlots({1, 2, 3});
  Click(Button("Go"));
  // A new game, then a bonus card discarded where it pairs a jack: a mistake of one bet.
  boxes.Answer(BoxAnswer::Yes);
  Action("MenuGamesNew")->trigger();
  ScriptBonusHand("JD");
  Deal();
  ASSERT_TRUE(Go("BonusDiscard"));

  auto* hands = Child<QTableView>(statistics, "HandList");
  ASSERT_EQ(hands->model()->rowCount(), 3);
  const auto cell = [hands](int row, int column) {
    return hands->model()->index(row, column).data().toString();
  };
  const QStringList first = {"1", "7h 7d 7s 2c 9d", "7h 7d", "7h 7d 7s", "$444.86"};
  for (int column = 0; column < first.size(); ++column) {
    EXPECT_EQ(cell(0, column), first[column]) << column;
  }
  EXPECT_EQ(cell(1, 4), "$0.00");
  const auto& record = table->Session().Record().Played();
  const review::LuckFigures luck =
      review::LuckOf(trainer::PlayedHandsOf(record.Hands()), &play::ReadyTables);
  EXPECT_EQ(luck.hands_judged, 3);
  // The two holds given up against the best (the first hand's $444.86, the draw of five to the
  // bonus hand) and the bonus card's bet.
  ASSERT_TRUE(record.Hands()[0].hold && record.Hands()[2].hold);
  EXPECT_EQ(luck.MistakesCents(),
            (review::ExactDollars::AtBet(record.Hands()[0].hold->cost, state.Bet) +
             review::ExactDollars::AtBet(record.Hands()[2].hold->cost, state.Bet) +
             review::ExactDollars::Whole(state.Bet))
                .Cents());
  std::int64_t net = 0;
  for (const auto& hand : record.Hands()) net += hand.amount;
  EXPECT_EQ(luck.net_cents, net * 100);
  const auto money = [](std::int64_t cents) {
    return QString::fromStdString(MoneyText(static_cast<double>(cents) / 100, 2, Sign::kGainToo));
  };
  EXPECT_EQ(Child<QLabel>(statistics, "ExpectedFromYourPlay")->text(),
            money(luck.expected_played_cents));
  EXPECT_EQ(Child<QLabel>(statistics, "ExpectedFromBestPlay")->text(),
            money(luck.expected_best_cents));
  EXPECT_EQ(Child<QLabel>(statistics, "Luck")->text(), money(luck.LuckCents()));

  // A double click on the first hand, then Return on its mistake: the hand as it was dealt.
  // As the window system reports it: press, release, double-click, release.
  const QPoint at = hands->visualRect(hands->model()->index(0, 1)).center();
  QTest::mouseClick(hands->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(hands->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(hands->viewport(), Qt::LeftButton, {}, at);
  review::HandAnalyzerWindow* analyzer = table->Views().HandAnalyzer();
  ASSERT_NE(analyzer, nullptr);
  EXPECT_TRUE(analyzer->isVisible());
  for (int opened = 0; opened < 2; ++opened) {
    SCOPED_TRACE(opened);
    EXPECT_EQ(analyzer->Input().hand, "7h 7d 7s 2c 9d");
    EXPECT_EQ(analyzer->Input().bet, state.Bet);
    ASSERT_TRUE(analyzer->Answer());
    const auto& holds = analyzer->Answer()->holds;
    ASSERT_EQ(holds.size(), 32u);
    for (std::size_t i = 0; i < holds.size(); ++i) {
      EXPECT_EQ(holds[i].held, shown.holds[i].held);
      // Cross-multiplied in 128 bits: the random cut's denominators pass 32 bits.
      EXPECT_TRUE(static_cast<strategy::Int128>(holds[i].bets.numerator) * shown.denominator ==
                  static_cast<strategy::Int128>(shown.holds[i].numerator) *
                      holds[i].bets.denominator)
          << i;
    }
    review::HandInput other;
    other.hand = "2c 4c 7d 9h Js";
    analyzer->SetInput(other);
    auto* mistakes = Child<QTableWidget>(statistics, "MistakeList");
    ASSERT_EQ(mistakes->rowCount(), 3);
    mistakes->setCurrentCell(0, 0);
    QTest::keyClick(mistakes, Qt::Key_Return);
  }
  // The bonus card's mistake opens the hand at the offer: the cards drawn and the card offered.
  auto* mistakes = Child<QTableWidget>(statistics, "MistakeList");
  ASSERT_EQ(mistakes->rowCount(), 3);
  EXPECT_TRUE(mistakes->item(2, 2)->text().contains("bonus card"));
  mistakes->setCurrentCell(2, 0);
  QTest::keyClick(mistakes, Qt::Key_Return);
  EXPECT_EQ(analyzer->Input().bonus, "Jd");
  EXPECT_EQ(analyzer->Input().hand, strategy::CardListName({record.Hands()[2].drawn.begin(),
                                                            record.Hands()[2].drawn.end()}));
  ASSERT_TRUE(analyzer->Answer());
  ASSERT_TRUE(analyzer->Answer()->after_draw);
  EXPECT_FALSE(analyzer->Answer()->bonus_uses[0].best) << "discarding was the mistake";
}

// A look at the next card through View Cards: the warning's values count it, as the Advisor's
// do, and the look, worth less than its bet to a hand of trips, is listed with what it cost.
TEST_F(TableTrainer, ACardSeenCountsAsTheAdvisorCountsItAndALookThatDoesNotPayIsListed) {
  Action("MenuViewAdvisor")->trigger();
  TurnOn();
  ScriptDeckFrom(1, kTrips);
  Deal();
  // A look is judged by best play with looks as it stood before it, once worked out.
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->Session().Model().Looks().has_value(); }, 60000));
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  QWidget* view = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm" && window->isVisible()) view = window;
  }
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(state.Money, 4900) << "the next card was shown for a bet";
  view->close();
  HoldSlots({1, 2});
  auto* advice = Child<QTableWidget>(*table->Views().Advisor(), "AdvisorHolds");
  const QString best = advice->item(0, 1)->text();
  QString yours;
  for (int row = 0; row < advice->rowCount(); ++row) {
    if (advice->item(row, 0)->text() == "7\u2665  7\u2666  \u2013  \u2013  \u2013") {
      yours = advice->item(row, 1)->text();
    }
  }
  MistakeAnswer back("MistakeBack");
  Click(Button("Go"));
  ASSERT_EQ(back.asked, 1);
  EXPECT_TRUE(back.text.contains("(" + best + " bets); yours is worth " + yours + "."))
      << back.text.toStdString() << " / " << best.toStdString() << " " << yours.toStdString();

  HoldSlots({3});
  Click(Button("Go"));
  const PlayRecord& record = table->Session().Record().Played();
  EXPECT_EQ(record.LooksBelowCost(), 1);
  ASSERT_EQ(record.Hands().size(), 1u);
  EXPECT_EQ(record.Hands()[0].seen.Count(), 1);
  // The Statistics opened afterwards show the run from its start.
  Action("MenuViewStatistics")->trigger();
  StatisticsWindow& statistics = *table->Views().Statistics();
  EXPECT_TRUE(Child<QLabel>(statistics, "LooksNotPaying")->text().startsWith("1 costing 0."))
      << Child<QLabel>(statistics, "LooksNotPaying")->text().toStdString();
  ASSERT_GE(Child<QTableWidget>(statistics, "MistakeList")->rowCount(), 1);
  EXPECT_EQ(Child<QTableWidget>(statistics, "MistakeList")->item(0, 2)->text(),
            "opened View Cards");
}

// Plain play, the deck cut at card 10, on K♦ T♦ 9♦ J♣ 7♣ with Q♦ next. Go without a look
// is asked about first, naming the look that pays and its worth; Change Hold goes back. Once
// View Cards shows the straight, Go is asked about again: the move to the fifth card pays.
TEST_F(TableTrainer, ALookLeftOutWhereItPaysIsAskedAboutAtGoBeforeTheHold) {
  TurnOn();
  state.CutAtNumber = 1;
  state.CutCard = 10;
  ScriptDeckFrom(10, {"KD", "TD", "9D", "JC", "7C", "QD", "3S", "4H", "5C", "6H"});
  Deal();
  const play::PlayModel& model = table->Session().Model();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.Looks().has_value(); }, 60000));
  const strategy::LookPolicy before = *model.Looks()->policy;
  ASSERT_EQ(before.best_place, 1);
  // The best hold for what is seen, so that only the look is asked about.
  const auto best_hold = model.BestHold();
  ASSERT_TRUE(best_hold);
  for (int slot = 1; slot <= 5; ++slot) {
    if ((*best_hold)[static_cast<std::size_t>(slot - 1)]) Click(Hold(slot));
  }
  {
    MistakeAnswer back("MistakeBack");
    Click(Button("Go"));
    ASSERT_EQ(back.asked, 1);
    const double gain = before.best.ToDouble() - before.stop.ToDouble();
    EXPECT_TRUE(back.text.startsWith(
        QString("Drawing now gives up %1 bets").arg(ToQString(play::BetsText(gain)))))
        << back.text.toStdString();
    EXPECT_TRUE(back.text.contains("Best play opens View Cards first")) << back.text.toStdString();
  }
  EXPECT_EQ(state.phase, HandPhase::Dealt) << "Change Hold goes back to the hand";
  EXPECT_EQ(state.Money, 5000);

  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  ASSERT_EQ(state.Money, 4900);
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.Looks().has_value(); }, 60000));
  ASSERT_EQ(model.Looks()->policy->best_place, 5);
  {
    MistakeAnswer keep("MistakeKeep", Qt::Key_unknown);
    // The straight is the best hold now: only the look is asked about.
    for (int slot = 1; slot <= 5; ++slot) {
      if (state.Held[slot] == 0 && (*model.BestHold())[static_cast<std::size_t>(slot - 1)]) {
        Click(Hold(slot));
      }
      if (state.Held[slot] == 1 && !(*model.BestHold())[static_cast<std::size_t>(slot - 1)]) {
        Click(Hold(slot));
      }
    }
    Click(Button("Go"));
    ASSERT_EQ(keep.asked, 1);
    EXPECT_TRUE(keep.text.contains("Best play moves the slider to the 5th card first"))
        << keep.text.toStdString();
  }
  const PlayRecord& record = table->Session().Record().Played();
  ASSERT_EQ(record.Hands().size(), 1u);
  EXPECT_EQ(record.LooksBelowCost(), 0) << "opening View Cards was best play";
  EXPECT_EQ(record.Mistakes(), 1);
  ASSERT_EQ(record.Lines().size(), 1u);
  EXPECT_EQ(record.Lines()[0].play, "drew without looking further");
  EXPECT_TRUE(record.Lines()[0].best.starts_with("move the slider to the 5th card (+"));
  ASSERT_TRUE(record.Hands()[0].look_at_draw);
  EXPECT_DOUBLE_EQ(record.Hands()[0].LookCost(), record.Hands()[0].look_at_draw->cost.ToDouble());
}

// A dealt royal flush: a look is worth nothing, so opening View Cards costs its bet, and the
// draw without any further look is no mistake.
TEST_F(TableTrainer, ALookWhereNoLookPaysIsListedWithItsCost) {
  TurnOn();
  state.CutAtNumber = 1;
  state.CutCard = 10;
  ScriptDeckFrom(10, {"TS", "JS", "QS", "KS", "AS", "2H", "3H"});
  Deal();
  const play::PlayModel& model = table->Session().Model();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.Looks().has_value(); }, 60000));
  boxes.Answer(BoxAnswer::Ok);
  Action("MenuGamesViewCards")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ViewForm") window->close();
  }
  HoldSlots({1, 2, 3, 4, 5});
  MistakeAnswer none("MistakeKeep");
  Click(Button("Go"));
  EXPECT_EQ(none.asked, 0);
  const PlayRecord& record = table->Session().Record().Played();
  EXPECT_EQ(record.LooksBelowCost(), 1);
  EXPECT_DOUBLE_EQ(record.LookLossBets(), 1.0);
  EXPECT_EQ(record.Mistakes(), 0);
  ASSERT_EQ(record.Lines().size(), 1u);
  EXPECT_EQ(record.Lines()[0].play, "opened View Cards");
  EXPECT_TRUE(record.Lines()[0].best.starts_with("no further look (+"));
  ASSERT_EQ(record.Hands().size(), 1u);
  EXPECT_DOUBLE_EQ(record.Hands()[0].LookCost(), 1.0);
}

}  // namespace
}  // namespace tabrill::testing
