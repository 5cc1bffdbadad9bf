// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>

#include "modal_watch.h"
#include "statistics_window.h"
#include "told_game.h"

namespace tabrill {
namespace {

class StatisticsWindowTest : public ::testing::Test {
 protected:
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

  testing::ToldGame game;
  StatisticsWindow window{game.state, game.listeners};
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
      {"ReturnPercent", "1813.1%"},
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

TEST_F(StatisticsWindowTest, ExpectedSharesShowADashUntilTheyAreGiven) {
  for (int row = 0; row < 11; ++row) EXPECT_EQ(Outcomes().item(row, 3)->text(), "\u2013");
  std::array<double, kOutcomes> shares{};
  shares[static_cast<std::size_t>(Outcome::RoyalFlush)] = 0.0000248;
  shares[static_cast<std::size_t>(Outcome::TwoPairs)] = 0.1293;
  shares[static_cast<std::size_t>(Outcome::Nothing)] = 0.5452;
  window.SetExpectedShares(shares);
  EXPECT_EQ(Outcomes().item(0, 3)->text(), "0.002%");
  EXPECT_EQ(Outcomes().item(7, 3)->text(), "12.9%");
  EXPECT_EQ(Outcomes().item(10, 3)->text(), "54.5%");
  EXPECT_EQ(Outcomes().item(4, 3)->text(), "0.0%");
  // The shares of best play outlast a reset: they are not of this session.
  ResetSaying(QMessageBox::Yes);
  EXPECT_EQ(Outcomes().item(10, 3)->text(), "54.5%");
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
  game.Deal();
  game.Score(Outcome::Flush);
  EXPECT_EQ(Chart().BalanceLine()->points(),
            (QList<QPointF>{QPointF(0, 114700), QPointF(1, 115200)}));
  EXPECT_EQ(Figure("LongestWinRun"), "1 hand");
}

TEST(StatisticsWindowLifeTest, LeavesTheListenersWhenClosedForGood) {
  testing::ToldGame game;
  auto window = std::make_unique<StatisticsWindow>(game.state, game.listeners);
  window.reset();
  int told = 0;
  game.listeners.TellAll([&](HandListener&) { ++told; });
  EXPECT_EQ(told, 0);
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
  SessionRecord long_run(5000);
  game.state.Bet = 1000;
  for (int hand = 0; hand < 2000; ++hand) {
    const bool royal = hand == 7;
    game.state.Money = royal ? 1'005'000 : 5000;
    long_run.HandScored(game.state, royal ? Outcome::RoyalFlush : Outcome::Nothing,
                        royal ? 1'000'000 : -1000);
  }
  window.TakeUpRecord(long_run);
  std::array<double, kOutcomes> shares{};
  shares.fill(1.0 / kOutcomes);
  window.SetExpectedShares(shares);
  QApplication::processEvents();
  ASSERT_EQ(Figure("BiggestWin"), "$1,000,000, Royal flush");
  ASSERT_EQ(Outcomes().item(10, 1)->text(), "1999");
  EXPECT_EQ(layout(), at_start);
}

}  // namespace
}  // namespace tabrill
