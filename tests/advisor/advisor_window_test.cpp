// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QtTest/QTest>

#include "advice.h"
#include "advisor_text.h"
#include "advisor_window.h"
#include "card_text.h"
#include "count_tables.h"
#include "deck.h"
#include "deck_fixture.h"
#include "hand_codes.h"

namespace tabrill::advisor {
namespace {

using testing::DealtGame;
using testing::kDiamonds;
using testing::kHearts;
using testing::kSpades;

bool BothTablesReady() {
  return strategy::TablesReady(strategy::GamePayTable(), true);
}

class AdvisorWindowTest : public ::testing::Test {
 protected:
  // Deck cut at card 20: K♠ Q♠ J♠ 10♠ 3♥ from positions 20 to 24, the next card (9♦) at 25,
  // so a draw of one card ends at 26, where the A♠ is offered as the bonus card.
  GameState state = DealtGame({{20, {13, kSpades}},
                               {21, {12, kSpades}},
                               {22, {11, kSpades}},
                               {23, {10, kSpades}},
                               {24, {3, kHearts}},
                               {25, {9, kDiamonds}},
                               {26, {1, kSpades}}},
                              20);
  HandListeners listeners;

  void Tell(const std::function<void(HandListener&)>& tell) { listeners.TellAll(tell); }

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
                            const strategy::DealtHand& dealt, std::uint8_t players_hold) {
    auto* table = Find<QTableWidget>(window, "AdvisorHolds");
    ASSERT_EQ(table->rowCount(), 32);
    for (int row = 0; row < 32; ++row) {
      const strategy::HoldValue& hold = advice.holds[static_cast<std::size_t>(row)];
      EXPECT_EQ(table->item(row, 0)->text(), HoldText(dealt, hold.held)) << row;
      EXPECT_EQ(table->item(row, 1)->text(), BetsText(advice.Bets(hold))) << row;
      EXPECT_EQ(table->item(row, 2)->text(), DollarsText(advice.Bets(hold), 100)) << row;
      EXPECT_EQ(table->item(row, 3)->text().isEmpty(), !hold.brings_bonus) << row;
      EXPECT_EQ(table->item(row, 0)->background().color() == QColor(255, 255, 0),
                hold.held == players_hold)
          << row;
    }
  }
};

TEST_F(AdvisorWindowTest, CountsNothingUntilOpenedThenSaysItIsWorkingUntilTheTablesAreBuilt) {
  ASSERT_FALSE(BothTablesReady()) << "this test needs a process of its own";
  AdvisorWindow window(state, listeners);
  Tell([&](HandListener& l) { l.HandDealt(state); });
  QTest::qWait(100);
  EXPECT_FALSE(strategy::TablesReady(strategy::GamePayTable(), false));

  window.show();
  EXPECT_EQ(Text(window, "AdvisorStatus"), QStringLiteral("Working out the odds\u2026"));
  EXPECT_FALSE(Find<QTableWidget>(window, "AdvisorHolds")->isEnabled());
  EXPECT_FALSE(window.BestHold());

  QTRY_VERIFY_WITH_TIMEOUT(BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(), 60000);
  EXPECT_TRUE(Find<QTableWidget>(window, "AdvisorHolds")->isEnabled());
  EXPECT_EQ(window.BestHold(), (HoldFlags{true, true, true, true, false}));
}

TEST_F(AdvisorWindowTest, FollowsAScriptedHandFromTheDealToTheBonusOffer) {
  AdvisorWindow window(state, listeners);
  window.show();
  QTRY_VERIFY_WITH_TIMEOUT(BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(), 60000);
  const strategy::Situation cut_20 = strategy::Situation::FixedCut(20);
  const strategy::DealtHand dealt = HandCodes(state);

  // The deal: nothing held yet, which costs what drawing five does against the best.
  Tell([&](HandListener& l) { l.HandDealt(state); });
  const strategy::Advice blind = strategy::Advise(dealt, {}, cut_20, strategy::GamePayTable());
  ExpectRowsAre(window, blind, dealt, 0);
  EXPECT_EQ(blind.Best().held, 0b01111);
  EXPECT_TRUE(blind.Best().brings_bonus);
  EXPECT_TRUE(Text(window, "AdvisorHand").contains(QStringLiteral("K\u2660")));
  EXPECT_TRUE(
      Text(window, "AdvisorChoice").contains(QString::number(blind.CostOf(0).ToDouble(), 'f', 4)));
  EXPECT_TRUE(Text(window, "AdvisorLook").contains(QStringLiteral("does not pay")));

  // Toggles: the mark follows the player's hold, and the best hold costs nothing.
  for (int slot = 1; slot <= 4; ++slot) {
    state.Held[slot] = 1;
    Tell([&](HandListener& l) { l.HoldToggled(state, slot); });
  }
  ExpectRowsAre(window, blind, dealt, 0b01111);
  EXPECT_TRUE(Text(window, "AdvisorChoice").contains(QStringLiteral("is the best")));
  state.Held[4] = 0;
  Tell([&](HandListener& l) { l.HoldToggled(state, 4); });
  EXPECT_TRUE(Text(window, "AdvisorChoice")
                  .contains(QString::number(blind.CostOf(0b00111).ToDouble(), 'f', 4)));

  // A look at the next card, paid for: the advice now knows the 9♦ is coming.
  state.Money -= state.Bet;
  Tell([&](HandListener& l) { l.CardLookedAt(state, 25, LookCharge::Charged, 100); });
  const strategy::CardCode nine = *strategy::ParseCard("9d");
  const strategy::Advice knowing =
      strategy::Advise(dealt, std::vector{nine}, cut_20, strategy::GamePayTable());
  ExpectRowsAre(window, knowing, dealt, 0b00111);
  EXPECT_TRUE(Text(window, "AdvisorLook").contains(QStringLiteral("card after those seen")));

  // The draw to the four spades: it was the best hold.
  state.Held[4] = 1;
  Tell([&](HandListener& l) { l.HoldToggled(state, 4); });
  DrawUnheld(state);
  Tell([&](HandListener& l) { l.HandDrawn(state); });
  EXPECT_TRUE(Text(window, "AdvisorChoice").contains(QStringLiteral("the best hold")));
  EXPECT_FALSE(window.BestHold());
  EXPECT_TRUE(Text(window, "AdvisorLook").isEmpty());

  // The bonus offer at 26: the A♠ in place of the 9♦ makes the royal flush.
  ASSERT_EQ(state.DeckPos, 26);
  state.BonusPending = -1;
  state.BonusCard.Rank = 1;
  state.BonusCard.Suit = kSpades;
  Tell([&](HandListener& l) { l.BonusOffered(state); });
  const QString bonus = Text(window, "AdvisorBonus");
  EXPECT_TRUE(bonus.contains(QStringLiteral("in place of the 9\u2666"))) << bonus.toStdString();
  EXPECT_TRUE(bonus.contains(QStringLiteral("Royal flush"), Qt::CaseInsensitive));

  // The returns of the cuts arrive from the worker, for the cut in force.
  QTRY_VERIFY_WITH_TIMEOUT(Text(window, "AdvisorReturns").contains(QStringLiteral("card 20")),
                           60000);
  QCoreApplication::processEvents();  // the layout settles the new texts
  const QString path = QDir(QStringLiteral(TABRILL_ADVISOR_SHOTS)).filePath("advisor.png");
  window.grab().save(path);
}

TEST_F(AdvisorWindowTest, AfterABadHoldSaysWhatItCost) {
  AdvisorWindow window(state, listeners);
  window.show();
  QTRY_VERIFY_WITH_TIMEOUT(BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(), 60000);
  Tell([&](HandListener& l) { l.HandDealt(state); });
  const strategy::Advice advice = strategy::Advise(
      HandCodes(state), {}, strategy::Situation::FixedCut(20), strategy::GamePayTable());
  state.Held[5] = 1;  // keeps only the 3♥
  Tell([&](HandListener& l) { l.HoldToggled(state, 5); });
  DrawUnheld(state);
  Tell([&](HandListener& l) { l.HandDrawn(state); });
  const QString said = Text(window, "AdvisorChoice");
  EXPECT_TRUE(said.contains(QStringLiteral("that cost"))) << said.toStdString();
  const double cost = advice.CostOf(0b10000).ToDouble();
  // Keeping the 3♥ gives up the royal flush draw: 47 bets, thousands of dollars.
  EXPECT_TRUE(said.contains(QString::number(cost, 'f', 4) + " bets ($4,726.48)"))
      << said.toStdString();
}

TEST_F(AdvisorWindowTest, WithARandomCutWeighsTheBonusInWithoutTheHiddenDeckPosition) {
  // The same cards dealt from a random cut: the next card is again at 25, but the player cannot
  // know it, so no hold is marked and every draw has the same chance of a bonus card.
  state.CutAtNumber = 0;
  AdvisorWindow window(state, listeners);
  window.show();
  QTRY_VERIFY_WITH_TIMEOUT(BothTablesReady() && Text(window, "AdvisorStatus").isEmpty(), 60000);
  Tell([&](HandListener& l) { l.HandDealt(state); });
  const strategy::DealtHand dealt = HandCodes(state);
  ExpectRowsAre(
      window,
      strategy::Advise(dealt, {}, strategy::Situation::RandomCut(), strategy::GamePayTable()),
      dealt, 0);
  EXPECT_TRUE(Text(window, "AdvisorCut").contains(QStringLiteral("3 times in 52")));
  QTRY_VERIFY_WITH_TIMEOUT(Text(window, "AdvisorReturns").contains(QStringLiteral("at random")),
                           60000);
}

TEST_F(AdvisorWindowTest, RegistersForItsLifetimeOnly) {
  {
    AdvisorWindow window(state, listeners);
    Tell([&](HandListener& l) { l.HandDealt(state); });
    EXPECT_TRUE(window.Knowledge().HasHand());
  }
  // A window left registered would be told after its end: the sanitizer build catches that.
  Tell([&](HandListener& l) { l.HandDealt(state); });
}

}  // namespace
}  // namespace tabrill::advisor
