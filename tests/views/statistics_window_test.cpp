// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

#include "modal_watch.h"
#include "model_game.h"
#include "session_record.h"
#include "statistics_window.h"

namespace tabrill {
namespace {

class StatisticsWindowTest : public ::testing::Test {
 protected:
  // The session's record is among the listeners from the start.
  StatisticsWindowTest() { game.Listeners().Add(record); }

  std::string Figure(const char* name) const {
    auto* label = window.findChild<QLabel*>(name);
    return label ? label->text().toStdString() : std::string("(no label)");
  }
  QTableWidget& Outcomes() const { return *window.findChild<QTableWidget*>("OutcomeTable"); }
  BalanceChart& Chart() const { return *window.findChild<BalanceChart*>("BalanceChart"); }
  // Presses Reset and gives `answer` to the question it asks; returns the question.
  std::string ResetSaying(QMessageBox::StandardButton answer) {
    std::string question;
    const testing::ModalWatch box("", [&](QWidget& shown) {
      auto& message = static_cast<QMessageBox&>(shown);
      question = message.text().toStdString();
      message.button(answer)->click();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("StatisticsReset"), Qt::LeftButton);
    return question;
  }

  testing::ModelGame game;
  SessionRecord record{game.model, game.state.Money};
  StatisticsWindow window{game.model, record};
};

TEST_F(StatisticsWindowTest, ShowsTheFiguresOfAScriptedSession) {
  EXPECT_EQ(window.windowTitle(), "Statistics");
  EXPECT_EQ(window.objectName(), "StatisticsWindow");
  testing::PlaySession(game);

  const struct {
    const char* name;
    const char* text;
  } figures[] = {
      {"HandsPlayed", "16"},
      {"MoneyBet", "$6,100"},
      {"MoneyWon", "$109,700"},
      {"MoneyLost", "$4,200"},
      {"LooksBought", "1 for $1,000"},
      {"NetResult", "+$104,500"},
      // (6100 + 104500) / 6100 = 18.131...
      {"ReturnPercent", "1,813.1%"},
      {"BiggestWin", "$100,000, Royal flush"},
      {"BonusOffered", "2"},
      {"BonusTaken", "1"},
      {"BonusDiscarded", "1"},
      {"LongestWinRun", "8 hands"},
      {"LongestLossRun", "5 hands"},
      {"NewGames", "1"},
      {"GamesOver", "1"},
  };
  for (const auto& f : figures) EXPECT_EQ(Figure(f.name), f.text) << f.name;

  QTableWidget& table = Outcomes();
  ASSERT_EQ(table.rowCount(), 11);
  // One hand in sixteen is 6.25%, shown to one place whichever way it rounds.
  const struct {
    int row;
    const char* hand;
    const char* count;
    const char* share;
    const char* or_share;
  } rows[] = {
      {0, "Royal flush", "1", "6.2%", "6.3%"},       {3, "Full house", "1", "6.2%", "6.3%"},
      {8, "Jacks or better", "2", "12.5%", "12.5%"}, {9, "Lower pair", "2", "12.5%", "12.5%"},
      {10, "Nothing", "4", "25.0%", "25.0%"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(table.item(r.row, 0)->text(), r.hand);
    EXPECT_EQ(table.item(r.row, 1)->text(), r.count) << r.hand;
    const QString share = table.item(r.row, 2)->text();
    EXPECT_TRUE(share == r.share || share == r.or_share) << r.hand << ": " << share.toStdString();
  }

  const QList<QPointF> balance = Chart().BalanceLine()->points();
  ASSERT_EQ(balance.size(), 18);
  EXPECT_EQ(balance.front(), QPointF(0, 5000));
  EXPECT_EQ(balance[7], QPointF(7, 0));
  EXPECT_EQ(balance[8], QPointF(7, 5000));
  EXPECT_EQ(balance.back(), QPointF(16, 114700));
  EXPECT_EQ(Chart().GameStartDots()->points(), QList<QPointF>{QPointF(7, 5000)});
}

// Shares that say which count they came from, in the rows of the outcomes they are for.
play::OutcomeShares SharesNamed(double royal, double two_pairs, double nothing, double deviation) {
  play::OutcomeShares shares{};
  shares.standard_deviation = deviation;
  shares[static_cast<std::size_t>(Outcome::RoyalFlush)] = royal;
  shares[static_cast<std::size_t>(Outcome::TwoPairs)] = two_pairs;
  shares[static_cast<std::size_t>(Outcome::Nothing)] = nothing;
  return shares;
}

TEST_F(StatisticsWindowTest, ExpectedSharesAreThoseOfTheCutInForceOrADash) {
  const auto column = [&](int row) { return Outcomes().item(row, 3)->text().toStdString(); };
  const auto deviation = [&] {
    return window.findChild<QLabel*>("ExpectedDeviation")->text().toStdString();
  };
  for (int row = 0; row < 11; ++row) EXPECT_EQ(column(row), "\u2013");
  EXPECT_EQ(deviation(), "Standard deviation of a hand under best play: \u2013");
  game.model.KeepShares(play::Cut::Random(), SharesNamed(0.0000248, 0.1293, 0.5452, 5.493723));
  EXPECT_EQ(column(0), "\u2013") << "the cut in force is at card 1";
  game.model.KeepShares(play::Cut::AtCard(1), SharesNamed(0.0000248, 0.1293, 0.5452, 5.493723));
  EXPECT_EQ(column(0), "0.002%");
  EXPECT_EQ(column(7), "12.9%");
  EXPECT_EQ(column(10), "54.5%");
  EXPECT_EQ(column(4), "0.0%");
  EXPECT_EQ(deviation(), "Standard deviation of a hand under best play: 5.4937 bets");
  // The shares of best play outlast a reset: they are not of this session.
  ResetSaying(QMessageBox::Yes);
  EXPECT_EQ(column(10), "54.5%");

  // Each change of the cut shows that cut's shares, or a dash until they are counted; New
  // Games and a replay put the cut back at card 1.
  game.model.KeepShares(play::Cut::AtCard(20), SharesNamed(0, 0.177, 0.5, 6.12));
  const struct {
    const char* step;
    std::function<void()> act;
    const char* two_pairs;
    const char* deviation = "5.4937 bets";
  } steps[] = {
      {"cut at 20", [&] { game.CutAt(20); }, "17.7%", "6.1200 bets"},
      {"New Games", [&] { game.NewGames(); }, "12.9%"},
      {"cut at 45, not counted", [&] { game.CutAt(45); }, "\u2013", "\u2013"},
      {"at random", [&] { game.CutAtRandom(); }, "12.9%"},
      {"cut at 20 again", [&] { game.CutAt(20); }, "17.7%", "6.1200 bets"},
      {"a replay",
       [&] {
         game.SetBet(5000);
         game.StandPat(testing::HandOf(Outcome::Nothing));
       },
       "12.9%"},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(column(7), step.two_pairs) << step.step;
    EXPECT_EQ(deviation(),
              std::string("Standard deviation of a hand under best play: ") + step.deviation)
        << step.step;
  }
  EXPECT_EQ(game.state.CutCard, 1) << "the replay began a new game";
}

TEST_F(StatisticsWindowTest, ResetStartsTheRecordAtTheBalanceOnTheTable) {
  testing::PlaySession(game);
  // Asked first, and No leaves the record as it was.
  EXPECT_EQ(ResetSaying(QMessageBox::No),
            "Start the record of this run again from the present balance?");
  EXPECT_EQ(Figure("HandsPlayed"), "16");
  ResetSaying(QMessageBox::Yes);
  EXPECT_EQ(Figure("HandsPlayed"), "0");
  EXPECT_EQ(Figure("MoneyBet"), "$0");
  EXPECT_EQ(Figure("NetResult"), "$0");
  EXPECT_EQ(Figure("ReturnPercent"), "\u2013");
  EXPECT_EQ(Figure("BiggestWin"), "\u2013");
  EXPECT_EQ(Figure("LongestWinRun"), "0 hands");
  EXPECT_EQ(Outcomes().item(10, 1)->text(), "0");
  EXPECT_EQ(Outcomes().item(10, 2)->text(), "\u2013");
  EXPECT_EQ(Chart().BalanceLine()->points(), QList<QPointF>{QPointF(0, 114700)});
  EXPECT_TRUE(Chart().GameStartDots()->points().isEmpty());

  // The chart grows again from there.
  game.StandPat(testing::HandOf(Outcome::Flush));
  EXPECT_EQ(Chart().BalanceLine()->points(),
            (QList<QPointF>{QPointF(0, 114700), QPointF(1, 115200)}));
  EXPECT_EQ(Figure("LongestWinRun"), "1 hand");
}

TEST_F(StatisticsWindowTest, CountsEachBonusCardOfferedAsTakenOrDiscarded) {
  enum Answer { kTake, kCloseThenPlace, kDiscard };
  const struct {
    std::vector<Answer> answers;
    int taken;
    int discarded;
  } cases[] = {
      {{kTake, kTake}, 2, 0},
      {{kDiscard, kDiscard}, 0, 2},
      {{kTake, kDiscard}, 1, 1},
      {{kCloseThenPlace, kDiscard}, 1, 1},
  };
  game.CutAt(21);  // each hand ends at 25, and the card at 26 is offered
  for (const auto& c : cases) {
    ResetSaying(QMessageBox::Yes);
    for (Answer answer : c.answers) {
      ASSERT_TRUE(game.StandPat({"2H", "5D", "8C", "JS", "KH", "KD"}, 21));
      if (answer == kTake) game.TakeBonus(1);
      if (answer == kCloseThenPlace) {
        game.CloseBonus();
        game.PlaceBonus(1);
      }
      if (answer == kDiscard) game.DiscardBonus();
    }
    SCOPED_TRACE(std::to_string(c.taken) + " taken, " + std::to_string(c.discarded) + " discarded");
    EXPECT_EQ(Figure("BonusOffered"), "2");
    EXPECT_EQ(Figure("BonusTaken"), std::to_string(c.taken));
    EXPECT_EQ(Figure("BonusDiscarded"), std::to_string(c.discarded));
    EXPECT_EQ(Figure("HandsPlayed"), "2");
  }
}

TEST(StatisticsWindowLifeTest, WatchesTheRecordAndTheModelForItsLifetimeOnly) {
  testing::ModelGame game;
  SessionRecord record(game.model, game.state.Money);
  auto window = std::make_unique<StatisticsWindow>(game.model, record);
  EXPECT_EQ(record.WatcherCount(), 1u);
  EXPECT_EQ(game.model.WatcherCount(), 1u);
  window.reset();
  EXPECT_EQ(record.WatcherCount(), 0u);
  EXPECT_EQ(game.model.WatcherCount(), 0u);
}

// The balance chart of a window opened after some hands, around the raise of a small balance
// to the bet and a game over: each point is the money the table shows after that hand.
TEST(StatisticsChartTest, ShowsTheMoneyOnTheTableAfterEachHand) {
  const struct {
    std::int32_t money;
    bool replay;
    std::vector<QPointF> points;
  } cases[] = {
      // A loss of $1000 leaves $800, raised to the $1000 bet.
      {1800, true, {{0, 1800}, {1, 1000}, {2, 1000}}},
      {1400, true, {{0, 1400}, {1, 1000}, {2, 1000}}},
      // $1000 lost from $1000: the game is over, then the replay's $5000 at the same hand.
      {1000, true, {{0, 1000}, {1, 0}, {1, 5000}, {2, 5000}}},
      {1000, false, {{0, 1000}, {1, 0}}},
  };
  for (const auto& c : cases) {
    testing::ModelGame game;
    game.boxes.yes_no_otherwise = c.replay ? BoxAnswer::Yes : BoxAnswer::No;
    game.SetBet(1000);
    game.state.Money = c.money;
    SessionRecord record(game.model, game.state.Money);
    game.Listeners().Add(record);
    game.StandPat(testing::HandOf(Outcome::Nothing));
    // Opened after the first hand, the window shows the record kept since the start.
    StatisticsWindow window(game.model, record);
    if (c.replay) game.StandPat(testing::HandOf(Outcome::UpperPair));
    const QList<QPointF> shown =
        window.findChild<BalanceChart*>("BalanceChart")->BalanceLine()->points();
    EXPECT_EQ(std::vector<QPointF>(shown.begin(), shown.end()), c.points) << c.money;
  }
}

// After each change of the record the axes are those of the record's whole range made round,
// as if worked out anew each time: the run growing hand by hand, a fall far below the start, a
// new game's dot, and a shorter record after Reset.
TEST(StatisticsChartTest, TheAxesAreTheRoundRangeOfTheWholeRecordAfterEachChange) {
  BalanceChart chart;
  QValueAxis hands_anew;
  QValueAxis money_anew;
  hands_anew.setTickCount(chart.HandsAxis()->tickCount());
  money_anew.setTickCount(chart.MoneyAxis()->tickCount());
  std::vector<BalancePoint> balance{{0, 5000}};
  std::vector<BalancePoint> starts{{0, 5000}};
  const auto show = [&](const std::string& when) {
    chart.Show(balance, starts);
    std::int64_t low = 0;
    std::int64_t high = 0;
    for (const BalancePoint& point : balance) {
      low = std::min(low, point.money);
      high = std::max(high, point.money);
    }
    hands_anew.setRange(0, std::max(balance.back().hand, 10));
    hands_anew.applyNiceNumbers();
    money_anew.setRange(static_cast<double>(low), static_cast<double>(high) * 1.1 + 100.0);
    money_anew.applyNiceNumbers();
    for (const auto& [shown, anew] : {std::pair{chart.HandsAxis(), &hands_anew},
                                      std::pair{chart.MoneyAxis(), &money_anew}}) {
      EXPECT_EQ(shown->min(), anew->min()) << when;
      EXPECT_EQ(shown->max(), anew->max()) << when;
      EXPECT_EQ(shown->tickCount(), anew->tickCount()) << when;
    }
  };
  show("before the first hand");
  std::int64_t money = 5000;
  for (int hand = 1; hand <= 60; ++hand) {
    money += hand % 7 == 0 ? 2400 : -100;
    balance.push_back({hand, money});
    show("after hand " + std::to_string(hand));
  }
  balance.push_back({61, 0});
  show("after a fall to nothing");
  balance.push_back({61, 5000});
  starts.push_back({61, 5000});
  show("at a new game");
  balance = {{0, 900}, {1, 800}};
  starts = {{0, 900}};
  show("after Reset");
}

// A look paid for and a hand of nothing: $200 gone on a $100 bet. The return shows the true
// minus of every other amount, and a screen reader hears the chart's last figures.
TEST_F(StatisticsWindowTest, ALossReadsWithTheTrueMinusAndTheChartItsLastFigures) {
  std::vector<std::string_view> cards = testing::HandOf(Outcome::Nothing);
  cards.push_back("2C");
  game.Deal(cards);
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  game.Hold({1, 2, 3, 4, 5});
  ASSERT_FALSE(game.Draw());
  EXPECT_EQ(Figure("ReturnPercent"), "\u2212100.0%");
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&Chart());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  EXPECT_EQ(chart->text(QAccessible::Name), "Balance after each hand");
  EXPECT_EQ(chart->text(QAccessible::Description).toStdString(),
            "After hand 1: $4,800; highest $5,000, lowest $4,800");
}

// At the size it opens at, the standard deviation stands under the table of outcomes, not
// across its last row, and the window fits a screen of 1280 by 800 with its frame.
TEST_F(StatisticsWindowTest, OpensWithNothingDrawnOverAnotherOnA1280By800Screen) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto* deviation = window.findChild<QLabel*>("ExpectedDeviation");
  const QRect table(Outcomes().mapTo(&window, QPoint(0, 0)), Outcomes().size());
  const QRect line(deviation->mapTo(&window, QPoint(0, 0)), deviation->size());
  EXPECT_GE(line.top(), table.bottom()) << "the line is drawn across the table's last row";
  EXPECT_GE(line.height(), deviation->sizeHint().height());
  EXPECT_LE(window.width(), 1280);
  EXPECT_LE(window.height(), 800 - 40);
}

TEST_F(StatisticsWindowTest, NothingMovesAsTheFiguresGrow) {
  window.show();
  const auto layout = [&] {
    std::vector<int> widths;
    for (int column = 0; column < 4; ++column) widths.push_back(Outcomes().columnWidth(column));
    widths.push_back(Outcomes().x());
    return widths;
  };
  const std::vector<int> at_start = layout();
  // Two thousand hands at a $1000 bet, a royal flush among them, and the shares given.
  GameState state;
  state.Bet = 1000;
  for (int hand = 0; hand < 2000; ++hand) {
    const bool royal = hand == 7;
    state.Money = royal ? 1'005'000 : 5000;
    record.HandScored(state, royal ? Outcome::RoyalFlush : Outcome::Nothing,
                      royal ? 1'000'000 : -1000);
  }
  play::OutcomeShares shares;
  shares.share.fill(1.0 / kOutcomes);
  game.model.KeepShares(game.model.CutNow(), shares);
  QApplication::processEvents();
  ASSERT_EQ(Figure("BiggestWin"), "$1,000,000, Royal flush");
  ASSERT_EQ(Outcomes().item(10, 1)->text(), "1999");
  EXPECT_EQ(layout(), at_start);
}

}  // namespace
}  // namespace tabrill
