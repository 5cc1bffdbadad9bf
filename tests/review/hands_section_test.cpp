// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands_section.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>
#include <QTest>

#include "best_play.h"
#include "card_text.h"
#include "model_game.h"
#include "number_text.h"
#include "odds_loader.h"
#include "played_hand.h"
#include "qt_text.h"
#include "table_palette.h"
#include "trainer.h"

namespace tabrill::review {
namespace {

// The trainer following a game played by the real rule steps, its odds ready only when the test
// says so, and the list of every hand on its record.
struct HandsSectionTest : ::testing::Test {
  HandsSectionTest() {
    const TablesSource source = [this](const strategy::Situation& situation) {
      return ready ? std::optional(strategy::TablesFor(play::GamePay(), situation)) : std::nullopt;
    };
    trainer.SetTablesSource(source);
    game.Listeners().Add(record);
    game.Listeners().Add(trainer);
    section = std::make_unique<HandsSection>(record, source, nullptr);
    list = section->findChild<QTableView*>("HandList");
  }
  ~HandsSectionTest() override {
    game.Listeners().Remove(trainer);
    game.Listeners().Remove(record);
  }
  QString Cell(int row, int column) const {
    return list->model()->index(row, column).data().toString();
  }
  QString Text(const char* name) const {
    return section->LuckLine()->findChild<QLabel*>(name)->text();
  }

  bool ready = false;
  testing::ModelGame game;
  QWidget table;
  OddsLoader loader{game.model};
  SessionRecord record{game.model, game.state.Money};
  trainer::Trainer trainer{game.model, loader, record, table};
  std::unique_ptr<HandsSection> section;
  QTableView* list = nullptr;
};

TEST_F(HandsSectionTest, HandsPlayedBeforeTheOddsAreJudgedOnceTheyAreReady) {
  game.CutAtRandom();
  game.Deal({"7H", "7D", "7S", "2C", "9D", "KC", "4D", "8H", "3S", "QH"});
  game.Hold({1, 2});
  game.Draw();
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 3), "not judged yet");
  EXPECT_EQ(Text("Luck"), "\u2014");
  EXPECT_EQ(section->LuckLine()->findChild<QLabel*>("LuckNote")->text(),
            "(0 of 1 hands judged so far)");

  ready = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Cell(0, 3) != "not judged yet"; }, 5000));
  EXPECT_EQ(Cell(0, 3), "7h 7d 7s");
  EXPECT_EQ(Cell(0, 4), "$444.86");
  const LuckFigures luck =
      LuckOf(trainer::PlayedHandsOf(record.Played().Hands()), [](const strategy::Situation& s) {
        return std::optional(strategy::TablesFor(play::GamePay(), s));
      });
  EXPECT_EQ(luck.MistakesCents(), 44486);
  EXPECT_EQ(Text("Luck").toStdString(),
            MoneyText(static_cast<double>(luck.LuckCents()) / 100, 2, Sign::kGainToo));
  EXPECT_TRUE(section->LuckLine()->findChild<QLabel*>("LuckNote")->isHidden());
  // The trainer's record judges it too, at the next deal.
  game.Deal({"2C", "4C", "7D", "9H", "JS"});
  EXPECT_EQ(record.Played().Mistakes(), 1);
}

// A paid look made before the odds were ready, the hand judged here before the record judged
// the look: once it has, the luck follows the record's judgement, as the saved hands do.
TEST_F(HandsSectionTest, TheLuckFollowsTheLooksTheRecordJudgesLate) {
  game.CutAt(20);
  game.Deal({"KH", "QH", "7C", "4D", "2S", "JH", "TH", "3C", "9S", "5D"});
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  game.Hold({1, 2});
  if (game.Draw()) game.DiscardBonus();
  ready = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Cell(0, 3) != "not judged yet"; }, 5000));
  const auto luck_now = [&] {
    return LuckOf(trainer::PlayedHandsOf(record.Played().Hands()),
                  [](const strategy::Situation& s) {
                    return std::optional(strategy::TablesFor(play::GamePay(), s));
                  });
  };
  const auto shown = [&](const LuckFigures& luck) {
    return MoneyText(static_cast<double>(luck.expected_best_cents) / 100, 2, Sign::kGainToo);
  };
  const LuckFigures before = luck_now();
  EXPECT_EQ(Text("ExpectedFromBestPlay").toStdString(), shown(before));

  game.model.TablesBuilt();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !record.Played().Hands()[0].JudgementsLeft(); }, 20000));
  ASSERT_TRUE(record.Played().Hands()[0].looks[0].judgement);
  const LuckFigures after = luck_now();
  ASSERT_NE(after.expected_best_cents, before.expected_best_cents)
      << "the look's worth is best play with looks', not the single look's";
  EXPECT_EQ(Text("ExpectedFromBestPlay").toStdString(), shown(after));
  EXPECT_EQ(Text("Luck").toStdString(),
            MoneyText(static_cast<double>(after.LuckCents()) / 100, 2, Sign::kGainToo));
}

// Every hand of a run is listed from the record, the latest too; Return on a line asks for
// that hand, and a reset of the record starts the list again from its first hand.
TEST_F(HandsSectionTest, ListsEveryHandAndReturnOpensTheOneChosen) {
  constexpr std::string_view kFifth[] = {"3D", "4H", "6S", "7C", "8D", "TH", "QS",
                                         "KC", "AD", "3H", "4S", "6C", "7H", "8S"};
  for (const std::string_view fifth : kFifth) game.StandPat({"2C", "5D", "9H", "JS", fifth});
  const std::vector<HandRecord>& hands = record.Played().Hands();
  ASSERT_EQ(hands.size(), std::size(kFifth));
  ASSERT_EQ(list->model()->rowCount(), static_cast<int>(hands.size()));
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    SCOPED_TRACE(row);
    const HandRecord& hand = hands[static_cast<std::size_t>(row)];
    EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
    EXPECT_EQ(Cell(row, 1),
              ToQString(strategy::CardListName({hand.dealt.begin(), hand.dealt.end()})));
    EXPECT_EQ(Cell(row, 2),
              ToQString(strategy::CardListName({hand.dealt.begin(), hand.dealt.end()})))
        << "stood pat";
    EXPECT_EQ(Cell(row, 5), "Nothing");
    EXPECT_EQ(list->model()->index(row, 1).data(Qt::ToolTipRole), Cell(row, 1));
  }
  EXPECT_EQ(Cell(8, 1), "2c 5d 9h Js Ad");
  EXPECT_EQ(list->model()->headerData(3, Qt::Horizontal).toString(), "Best hold");
  // The lines lie on the felt's dark green, as the list of mistakes beside them: a cell's
  // corner, clear of its text.
  const QImage shown = list->grab().toImage();
  const QRect cell = list->visualRect(list->model()->index(1, 0));
  EXPECT_EQ(shown.pixelColor(list->viewport()->mapTo(list, cell.topRight() + QPoint(-2, 2))),
            kFeltDarkGreen);

  std::vector<HandInput> chosen;
  QObject::connect(section.get(), &HandsSection::HandChosen,
                   [&](const HandInput& input) { chosen.push_back(input); });
  for (const int row : {8, 13}) {
    list->setCurrentIndex(list->model()->index(row, 2));
    QTest::keyClick(list, Qt::Key_Return);
  }
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].hand, "2c 5d 9h Js Ad");
  EXPECT_EQ(chosen[1].hand, "2c 5d 9h Js 8s");

  record.Reset(game.state.Money);
  EXPECT_EQ(list->model()->rowCount(), 0);
  game.StandPat({"2C", "5D", "9H", "JS", "KD"});
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(0, 1), "2c 5d 9h Js Kd");
}

}  // namespace
}  // namespace tabrill::review
