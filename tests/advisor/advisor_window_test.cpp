// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "advice.h"
#include "advisor_window.h"
#include "card_text.h"
#include "count_tables.h"
#include "game_returns.h"
#include "hand_codes.h"
#include "model_game.h"
#include "play_text.h"
#include "qt_text.h"

namespace tabrill::advisor {
namespace {

using testing::HandOf;

bool BothTablesReady() {
  return play::GameTablesReady();
}

class AdvisorWindowTest : public ::testing::Test {
 protected:
  // Deck cut at card 20: K♠ Q♠ J♠ 10♠ 3♥ from positions 20 to 24, the next card (9♦) at 25,
  // so a draw of one card ends at 26, where the A♠ is offered as the bonus card.
  AdvisorWindowTest() { game.CutAt(20); }
  void DealSpades() { game.Deal({"KS", "QS", "JS", "TS", "3H", "9D", "AS"}); }
  // Shows the window and waits for the tables.
  void ShowReady() {
    window.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(); }, 60000));
  }

  template <typename T>
  static T* Find(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QString Text(QWidget& window, const char* name) {
    return Find<QLabel>(window, name)->text();
  }

  // The shown rows must be the library's advice, in its order, with its values.
  static void ExpectRowsAre(QWidget& window, const strategy::Advice& advice,
                            const strategy::DealtHand& dealt, std::uint8_t players_hold,
                            std::int32_t bet = 100) {
    auto* table = Find<QTableWidget>(window, "AdvisorHolds");
    ASSERT_EQ(table->rowCount(), 32);
    for (int row = 0; row < 32; ++row) {
      const strategy::HoldValue& hold = advice.holds[static_cast<std::size_t>(row)];
      EXPECT_EQ(table->item(row, 0)->text(), ToQString(play::HoldText(dealt, hold.held))) << row;
      EXPECT_EQ(table->item(row, 1)->text(), ToQString(play::SignedBetsText(advice.Bets(hold))))
          << row;
      EXPECT_EQ(table->item(row, 2)->text(),
                ToQString(play::SignedDollarsText(advice.Bets(hold) * bet)))
          << row;
      EXPECT_EQ(table->item(row, 3)->text().isEmpty(), !hold.brings_bonus) << row;
      EXPECT_EQ(table->item(row, 0)->background().color() == QColor(255, 255, 0),
                hold.held == players_hold)
          << row;
    }
  }

  testing::ModelGame game;
  OddsLoader loader{game.model};
  AdvisorWindow window{game.model, loader};
};

TEST_F(AdvisorWindowTest, CountsNothingUntilOpenedThenSaysItIsWorkingUntilTheTablesAreBuilt) {
  ASSERT_FALSE(BothTablesReady()) << "this test needs a process of its own";
  DealSpades();
  // A build begun would still be under way: it takes seconds.
  EXPECT_FALSE(loader.Building());
  EXPECT_FALSE(strategy::TablesReady(play::GamePay(), false));

  window.show();
  EXPECT_EQ(Text(window, "AdvisorStatus"), QStringLiteral("Working out the odds\u2026"));
  EXPECT_FALSE(Find<QTableWidget>(window, "AdvisorHolds")->isEnabled());
  EXPECT_FALSE(window.BestHold());

  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(); }, 60000));
  EXPECT_TRUE(Find<QTableWidget>(window, "AdvisorHolds")->isEnabled());
  EXPECT_EQ(window.BestHold(), (play::HoldFlags{true, true, true, true, false}));
}

TEST_F(AdvisorWindowTest, FollowsAHandFromTheDealToTheBonusOffer) {
  ShowReady();
  const strategy::Situation cut_20 = strategy::Situation::FixedCut(20);

  // The deal: nothing held yet, which costs what drawing five does against the best.
  DealSpades();
  const strategy::DealtHand dealt = play::HandCodes(game.state);
  const strategy::Advice blind = strategy::Advise(dealt, {}, cut_20, play::GamePay());
  ExpectRowsAre(window, blind, dealt, 0);
  EXPECT_EQ(blind.Best().held, 0b01111);
  EXPECT_TRUE(blind.Best().brings_bonus);
  EXPECT_TRUE(Text(window, "AdvisorHand").contains(QStringLiteral("K\u2660")));
  EXPECT_TRUE(
      Text(window, "AdvisorChoice").contains(QString::number(blind.CostOf(0).ToDouble(), 'f', 4)));
  // Best play with looks comes from a worker thread: opening View Cards does not pay here.
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
  EXPECT_TRUE(Text(window, "AdvisorLook").contains(QStringLiteral("does not pay")))
      << Text(window, "AdvisorLook").toStdString();

  // Toggles: the mark follows the player's hold, and the best hold costs nothing.
  game.Hold({1, 2, 3, 4});
  ExpectRowsAre(window, blind, dealt, 0b01111);
  EXPECT_TRUE(Text(window, "AdvisorChoice").contains(QStringLiteral("is the best")));
  game.Hold({4});
  EXPECT_TRUE(Text(window, "AdvisorChoice")
                  .contains(QString::number(blind.CostOf(0b00111).ToDouble(), 'f', 4)));

  // A look at the next card, paid for: the advice now knows the 9♦ is coming.
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  const strategy::CardCode nine = *strategy::ParseCard("9d");
  const strategy::Advice knowing =
      strategy::Advise(dealt, std::vector{nine}, cut_20, play::GamePay());
  ExpectRowsAre(window, knowing, dealt, 0b00111);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
  EXPECT_TRUE(
      Text(window, "AdvisorLook").contains(QStringLiteral("Moving the slider to the 5th card")))
      << Text(window, "AdvisorLook").toStdString();

  // The draw to the four spades: it was the best hold, and the A♠ at 26 is offered.
  game.Hold({4});
  ASSERT_TRUE(game.Draw());
  EXPECT_TRUE(Text(window, "AdvisorChoice").contains(QStringLiteral("the best hold")));
  EXPECT_FALSE(window.BestHold());
  EXPECT_TRUE(Text(window, "AdvisorLook").isEmpty());
  // The A♠ in place of the 9♦ makes the royal flush.
  const QString bonus = Text(window, "AdvisorBonus");
  EXPECT_TRUE(bonus.contains(QStringLiteral("in place of the 9\u2666"))) << bonus.toStdString();
  EXPECT_TRUE(bonus.contains(QStringLiteral("Royal flush"))) << bonus.toStdString();

  // The returns of the cuts arrive from the worker, for the cut in force.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Text(window, "AdvisorReturns").contains(QStringLiteral("card 20")); }, 60000));
  QCoreApplication::processEvents();  // the layout settles the new texts
  const QString path = QDir(QStringLiteral(TABRILL_ADVISOR_SHOTS)).filePath("advisor.png");
  window.grab().save(path);
  // Placed, the hand is scored: the offer's advice goes.
  game.PlaceBonus(5);
  EXPECT_TRUE(Text(window, "AdvisorBonus").isEmpty());
}

TEST_F(AdvisorWindowTest, ABonusCardThatLeavesTwoHandsOfEqualPayNamesTheHigher) {
  ShowReady();
  // From 21 the hand 2♣ 2♦ 7♥ 9♠ J♦ ends at 25 and the 4♠ is offered: a pair of twos or
  // nothing both lose one bet, and the hand is a lower pair.
  game.CutAt(21);
  ASSERT_TRUE(game.StandPat({"2C", "2D", "7H", "9S", "JD", "4S"}));
  const QString bonus = Text(window, "AdvisorBonus");
  EXPECT_TRUE(bonus.contains(QStringLiteral("Lower pair"))) << bonus.toStdString();
  EXPECT_TRUE(bonus.contains(QStringLiteral("\u22121 bets"))) << bonus.toStdString();
}

TEST_F(AdvisorWindowTest, AFinishedHandIsPricedAtTheBetItWasPlayedAt) {
  ShowReady();
  game.SetBet(1000);
  DealSpades();
  const strategy::Advice advice = strategy::Advise(
      play::HandCodes(game.state), {}, strategy::Situation::FixedCut(20), play::GamePay());
  const double cost = advice.CostOf(0b10000).ToDouble();
  // Keeping the 3♥ alone gives up the royal flush draw: 47.2648 bets, at $1000 a bet.
  ASSERT_NEAR(cost, 47.2648, 5e-5);
  const QString at_1000 = QStringLiteral("($47,264.84)");
  game.Hold({5});  // keeps only the 3♥
  game.Draw();
  const struct {
    const char* after;
    std::function<void()> act;
  } steps[] = {
      {"the draw", [] {}},
      {"a change of the bet", [&] { game.SetBet(100); }},
      {"New Games", [&] { game.NewGames(); }},
  };
  for (const auto& step : steps) {
    step.act();
    const QString said = Text(window, "AdvisorChoice");
    EXPECT_TRUE(said.contains(QStringLiteral("that cost"))) << step.after;
    EXPECT_TRUE(said.contains(at_1000)) << step.after << ": " << said.toStdString();
    EXPECT_EQ(Find<QTableWidget>(window, "AdvisorHolds")->item(0, 2)->text(),
              ToQString(play::SignedDollarsText(advice.Bets(advice.Best()) * 1000)))
        << step.after;
  }
}

// The columns of figures fit their widest cell after every change, as the amounts grow with the
// bet: the table measures only the cells rewritten, and fits each column to the widest.
TEST_F(AdvisorWindowTest, TheColumnsOfFiguresFitTheirWidestCellAtEveryBet) {
  ShowReady();
  auto* table = Find<QTableWidget>(window, "AdvisorHolds");
  QHeaderView* header = table->horizontalHeader();
  std::vector<int> widths;
  for (const std::int32_t bet : {1, 1000}) {
    SCOPED_TRACE(bet);
    game.SetBet(bet);
    DealSpades();
    for (int column = 1; column < table->columnCount(); ++column) {
      EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
      int widest = 0;
      for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* cell = table->item(row, column);
        widest = std::max(widest, QFontMetrics(cell->font()).horizontalAdvance(cell->text()));
      }
      EXPECT_GT(table->columnWidth(column), widest) << column;
    }
    widths.push_back(table->columnWidth(2));
    game.Draw();
  }
  EXPECT_GT(widths[1], widths[0]) << "the dollars at $1000 a bet are wider than at $1";
}

TEST_F(AdvisorWindowTest, ARefusedLookChangesNoAdvice) {
  ShowReady();
  const struct {
    const char* name;
    std::int32_t money;
    bool pay_first;
    LookCharge charge;
    bool knows_nine;
  } cases[] = {
      {"charged", 5000, false, LookCharge::Charged, true},
      {"free", 5000, true, LookCharge::Free, true},
      {"refused", 100, false, LookCharge::Refused, false},
  };
  for (const auto& c : cases) {
    DealSpades();
    if (c.pay_first) game.Look(2);
    game.state.Money = c.money;
    ASSERT_EQ(game.Look(1), c.charge) << c.name;
    const strategy::DealtHand dealt = play::HandCodes(game.state);
    strategy::ComingCards coming;
    if (c.knows_nine) coming.at[0] = *strategy::ParseCard("9d");
    if (c.pay_first) coming.at[1] = *strategy::ParseCard("As");
    const strategy::Advice expected =
        strategy::AdviseAt(dealt, coming, strategy::Situation::FixedCut(20),
                           *play::ReadyTables(strategy::Situation::FixedCut(20)));
    SCOPED_TRACE(c.name);
    ExpectRowsAre(window, expected, dealt, 0, game.state.Bet);
    game.state.Money = 5000;
  }
}

// The look line says whether a look is open by the one rule the look itself follows: refused
// once the money is no more than the bet.
TEST_F(AdvisorWindowTest, TheLookLineSaysALookIsRefusedOnceTheMoneyIsNoMoreThanTheBet) {
  ShowReady();
  const struct {
    std::int32_t money;
    bool refused;
  } cases[] = {{5000, false}, {100, true}, {101, false}};  // the last look lowers the bet
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    game.state.Money = c.money;
    DealSpades();
    ASSERT_EQ(game.state.Bet, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
    const QString look = Text(window, "AdvisorLook");
    EXPECT_EQ(look == QStringLiteral("The balance allows no look: View Cards needs more money "
                                     "than the bet."),
              c.refused)
        << look.toStdString();
    EXPECT_EQ(look.contains(QStringLiteral("Opening View Cards and playing best from there")),
              !c.refused)
        << look.toStdString();
    EXPECT_EQ(game.Look(1) == LookCharge::Refused, c.refused);
  }
}

// Four of a kind drawing to no bonus: keeping the kicker or drawing one card are worth the
// same, and either reads as the best hold.
TEST_F(AdvisorWindowTest, EachOfSeveralEquallyGoodHoldsReadsAsTheBest) {
  ShowReady();
  game.CutAt(1);
  game.Deal({"2C", "2D", "2H", "2S", "7D"});
  game.Hold({1, 2, 3, 4});
  EXPECT_EQ(Text(window, "AdvisorChoice"),
            QStringLiteral("Your hold, 2\u2663 2\u2666 2\u2665 2\u2660, is the best."));
  game.Hold({5});
  EXPECT_EQ(Text(window, "AdvisorChoice"),
            QStringLiteral("Your hold, 2\u2663 2\u2666 2\u2665 2\u2660 7\u2666, is the best."));
  game.Draw();
  EXPECT_EQ(Text(window, "AdvisorChoice"),
            QStringLiteral("You held 2\u2663 2\u2666 2\u2665 2\u2660 7\u2666: the best hold."));
}

TEST_F(AdvisorWindowTest, TheReturnsLineNamesTheCutInForceAndTheBest) {
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return loader.Returns().has_value(); }, 60000));
  const strategy::GameReturns& returns = *loader.Returns();
  const struct {
    int cut;  // 0 at random
    double value;
    const char* setting;
  } cases[] = {
      {0, returns.random, "cut at random"},
      {20, returns.cut[19], "cut at card 20"},
      {45, returns.cut[44], "cut at card 45"},
  };
  for (const auto& c : cases) {
    if (c.cut == 0) {
      game.CutAtRandom();
    } else {
      game.CutAt(c.cut);
    }
    EXPECT_EQ(Text(window, "AdvisorReturns").toStdString(),
              QStringLiteral("Best play returns %1 per bet with the deck %2; the most is "
                             "1.891154, cut at card 45.")
                  .arg(QString::number(c.value, 'f', 6), QString::fromLatin1(c.setting))
                  .toStdString());
  }
  EXPECT_NE(returns.cut[19], returns.cut[20]) << "neighbouring cuts tell an off-by-one apart";
}

TEST_F(AdvisorWindowTest, WithARandomCutWeighsTheBonusInWithoutTheHiddenDeckPosition) {
  // The same cards dealt from a random cut: the next card is again at 25, but the player cannot
  // know it, so no hold is marked and every draw has the same chance of a bonus card.
  game.CutAtRandom();
  ShowReady();
  game.Deal({"KS", "QS", "JS", "TS", "3H", "9D", "AS"}, 20);
  const strategy::DealtHand dealt = play::HandCodes(game.state);
  ExpectRowsAre(window,
                strategy::Advise(dealt, {}, strategy::Situation::RandomCut(), play::GamePay()),
                dealt, 0);
  EXPECT_TRUE(Text(window, "AdvisorCut").contains(QStringLiteral("3 times in 52")));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Text(window, "AdvisorReturns").contains(QStringLiteral("at random")); }, 60000));
}

// Plain play (the deck cut at card 10: no draw reaches a bonus position) on K♦ T♦ 9♦ J♣ 7♣,
// where the coming cards are worth about half a bet: the look lines follow best play with
// looks, valued by the library, before any look and with View Cards open, where the first card
// decides whether moving to the fifth place pays.
TEST_F(AdvisorWindowTest, TheLookLinesFollowBestPlayWithLooksOnScriptedHands) {
  ShowReady();
  const strategy::Situation plain = strategy::Situation::FixedCut(10);
  strategy::DealtHand dealt{};
  const char* const kDealt[] = {"KD", "TD", "9D", "JC", "7C"};
  for (std::size_t slot = 0; slot < dealt.size(); ++slot)
    dealt[slot] = *strategy::ParseCard(kDealt[slot]);
  auto look_line = [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
    return Text(window, "AdvisorLook");
  };
  auto bets = [](const std::optional<strategy::Fraction>& value) {
    return ToQString(play::SignedBetsText(value->ToDouble()));
  };
  const QString rule = QStringLiteral(
      "View Cards costs one bet to open and shows the next card; then one bet a move of the "
      "slider, however far, and every place up to the highest paid is then free to see.");
  struct Case {
    const char* name;
    std::vector<std::string_view> cards;
    bool fifth_pays;  // once View Cards shows the first card
  } cases[] = {
      // Q♦ makes the straight; the fifth place may show J♦, the straight flush, or a diamond.
      {"the queen of diamonds first",
       {"KD", "TD", "9D", "JC", "7C", "QD", "3S", "4H", "5C", "6H"},
       true},
      {"the two of spades first",
       {"KD", "TD", "9D", "JC", "7C", "2S", "3S", "4H", "5C", "6H"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.CutAt(10);
    game.state.Money = 5000;
    game.Deal(c.cards);
    const strategy::LookPolicy before =
        strategy::BestLooks(dealt, {}, {5000, 100}, plain, play::GamePay(), 2);
    ASSERT_TRUE(before.move[1]);
    ASSERT_EQ(before.best_place, 1) << "opening pays on this hand";
    QString line = look_line();
    EXPECT_EQ(Text(window, "AdvisorLookRule"), rule);
    EXPECT_TRUE(line.contains("Never looking: " + bets(before.stop) + " bets."))
        << line.toStdString();
    EXPECT_TRUE(line.contains("Opening View Cards and playing best from there: " +
                              bets(before.move[1]) + " bets, its looks paid."))
        << line.toStdString();
    const double gain = before.move[1]->ToDouble() - before.stop.ToDouble();
    EXPECT_TRUE(line.contains("It is worth " + ToQString(play::BetsText(gain + 1)) +
                              " bets against its one bet: it pays " +
                              ToQString(play::CostText(gain, gain * 100)) + "."))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith("Best play: open View Cards.")) << line.toStdString();

    ASSERT_EQ(game.Look(1), LookCharge::Charged);
    strategy::LookStage open;
    open.paid_up_to = 1;
    open.seen.at[0] = *strategy::ParseCard(c.cards[5]);
    const strategy::LookPolicy after =
        strategy::BestLooks(dealt, open, {4900, 100}, plain, play::GamePay(), 2);
    ASSERT_TRUE(after.move[5]);
    ASSERT_EQ(after.best_place == 5, c.fifth_pays);
    line = look_line();
    EXPECT_TRUE(line.contains("Stopping now: " + bets(after.stop) + " bets."))
        << line.toStdString();
    EXPECT_TRUE(line.contains("Moving the slider to the 5th card and playing best from there: " +
                              bets(after.move[5]) + " bets, its looks paid."))
        << line.toStdString();
    EXPECT_FALSE(line.contains("Opening")) << line.toStdString();
    EXPECT_EQ(line.contains("does not pay"), !c.fifth_pays) << line.toStdString();
    EXPECT_TRUE(line.endsWith(c.fifth_pays ? "Best play: move the slider to the 5th card."
                                           : "Best play looks no further."))
        << line.toStdString();
    if (c.fifth_pays) {
      // Moved to the fifth place, every place before it is free: best play looks at them.
      ASSERT_EQ(game.Look(5), LookCharge::Charged);
      EXPECT_EQ(look_line(),
                "Every place up to the 5th card is paid for: look at the 2nd card for nothing.");
    }
    game.Draw();
  }
}

// A dealt royal flush: no look pays, before View Cards is opened or after (a straight flush
// would look: the coming cards may make it royal).
TEST_F(AdvisorWindowTest, NoLookPaysOnADealtRoyalFlush) {
  ShowReady();
  game.CutAt(10);
  game.Deal({"TS", "JS", "QS", "KS", "AS", "2H", "3H"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
  QString line = Text(window, "AdvisorLook");
  EXPECT_TRUE(line.contains("it does not pay")) << line.toStdString();
  EXPECT_TRUE(line.endsWith("Best play does not look.")) << line.toStdString();
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 60000));
  line = Text(window, "AdvisorLook");
  EXPECT_TRUE(line.contains("Moving the slider to the 5th card")) << line.toStdString();
  EXPECT_TRUE(line.endsWith("Best play looks no further.")) << line.toStdString();
}

TEST(AdvisorWindowLifeTest, WatchesTheModelForItsLifetimeOnly) {
  testing::ModelGame game;
  OddsLoader loader{game.model};
  // The loader watches the model too, for best play with looks.
  const std::size_t before = game.model.WatcherCount();
  {
    AdvisorWindow window(game.model, loader);
    EXPECT_EQ(game.model.WatcherCount(), before + 1);
  }
  EXPECT_EQ(game.model.WatcherCount(), before)
      << "a window left watching would be told after its end";
}

}  // namespace
}  // namespace tabrill::advisor
