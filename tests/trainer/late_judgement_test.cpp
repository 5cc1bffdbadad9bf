// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "best_play.h"
#include "hands_csv.h"
#include "model_game.h"
#include "odds_loader.h"
#include "trainer.h"

namespace tabrill::trainer {
namespace {

std::optional<strategy::AdviceTables> Counted(const strategy::Situation& situation) {
  return strategy::TablesFor(play::GamePay(), situation);
}

// The trainer following a game played by the real rule steps, with the counting tables ready
// from the start or only once the test says so.
struct JudgedGame {
  explicit JudgedGame(bool ready_from_start) : ready(ready_from_start) {
    trainer.SetTablesSource([this](const strategy::Situation& situation) {
      return ready ? Counted(situation) : std::nullopt;
    });
    game.Listeners().Add(record);
    game.Listeners().Add(trainer);
    // On time, best play with looks follows the hand, and each decision waits for it.
    if (ready) loader.StartLooks();
  }
  ~JudgedGame() {
    game.Listeners().Remove(trainer);
    game.Listeners().Remove(record);
  }

  // Before a decision: the looks worked out, when they are wanted.
  void Settle() {
    if (!ready) return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.model.Looks().has_value(); }, 20000));
  }
  void Look(int place) {
    Settle();
    ASSERT_EQ(game.Look(place), LookCharge::Charged);
  }
  void Draw() {
    Settle();
    if (game.Draw()) game.DiscardBonus();
  }
  bool LeftToJudge() const {
    for (const HandRecord& hand : record.Played().Hands()) {
      if (!hand.hold || hand.asked_at_draw) return true;
      for (const LookRecord& look : hand.looks) {
        if (look.asked) return true;
      }
    }
    return false;
  }

  bool ready;
  testing::ModelGame game;
  QWidget table;
  OddsLoader loader{game.model};
  SessionRecord record{game.model, game.state.Money};
  Trainer trainer{game.model, loader, record, table};
};

// Two hands, the money low enough that the looks it allows decide best play with looks: a
// hand opened, moved on to the third card (the last look but one the money allows), looked
// back at the second for nothing, and drawn with a look still open; then a straight flush
// draw drawn with no look at all.
void PlayTwoHands(JudgedGame& judged) {
  testing::ModelGame& game = judged.game;
  game.CutAt(20);
  game.state.Money = 350;
  game.Deal({"KH", "QH", "7C", "4D", "2S", "JH", "TH", "3C", "9S", "5D"});
  judged.Look(1);
  judged.Look(3);
  ASSERT_EQ(game.Look(2), LookCharge::Free);
  game.Hold({1, 2});
  judged.Draw();
  game.state.Money = 5000;
  game.Deal({"7H", "8H", "9H", "TH", "2C", "KS", "4D", "QC"});
  game.Hold({1, 2, 3, 4});
  judged.Draw();
}

using Line = std::tuple<int, std::string, std::string, double, double, bool>;
std::vector<Line> LinesOf(const PlayRecord& record) {
  std::vector<Line> lines;
  for (const MistakeLine& line : record.Lines()) {
    lines.emplace_back(line.hand, line.play, line.best, line.cost_bets, line.cost_dollars,
                       line.look);
  }
  // Judged late, they come in another order.
  std::sort(lines.begin(), lines.end());
  return lines;
}

bool SameFraction(const strategy::Fraction& a, const strategy::Fraction& b) {
  return a.numerator == b.numerator && a.denominator == b.denominator;
}

void ExpectSameLook(const std::optional<LookJudgement>& late,
                    const std::optional<LookJudgement>& on_time) {
  ASSERT_EQ(late.has_value(), on_time.has_value());
  if (!late) return;
  EXPECT_EQ(late->place, on_time->place);
  EXPECT_EQ(late->best_place, on_time->best_place);
  EXPECT_EQ(late->before_open, on_time->before_open);
  EXPECT_TRUE(SameFraction(late->value, on_time->value));
  EXPECT_TRUE(SameFraction(late->best, on_time->best));
  EXPECT_TRUE(SameFraction(late->cost, on_time->cost));
}

// The looks and the draws of hands played before the counting tables were ready are judged
// once they are, on the money, the bet and the cards seen as they stood, exactly as they are
// judged when the tables are ready from the start.
TEST(LateJudgement, HandsPlayedBeforeTheTablesAreJudgedAsTheyWouldHaveBeenOnTime) {
  JudgedGame on_time(true);
  PlayTwoHands(on_time);
  JudgedGame late(false);
  PlayTwoHands(late);
  const PlayRecord& expected = on_time.record.Played();
  const PlayRecord& record = late.record.Played();
  ASSERT_EQ(record.Hands().size(), 2u);
  EXPECT_EQ(record.DecisionsJudged(), 0);
  EXPECT_FALSE(record.Hands()[0].looks[0].judgement);

  late.ready = true;
  late.game.model.TablesBuilt();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !late.LeftToJudge(); }, 20000));

  // What is compared is worth comparing: a look that did not pay and a draw judged.
  EXPECT_GE(expected.LooksBelowCost(), 1);
  ASSERT_TRUE(expected.Hands()[0].look_at_draw);
  ASSERT_TRUE(expected.Hands()[1].look_at_draw);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const HandRecord& hand = record.Hands()[i];
    const HandRecord& want = expected.Hands()[i];
    ASSERT_TRUE(hand.hold && want.hold);
    EXPECT_EQ(hand.hold->best_held, want.hold->best_held);
    EXPECT_TRUE(SameFraction(hand.hold->cost, want.hold->cost));
    ASSERT_EQ(hand.looks.size(), want.looks.size());
    for (std::size_t look = 0; look < hand.looks.size(); ++look) {
      SCOPED_TRACE(look);
      ExpectSameLook(hand.looks[look].judgement, want.looks[look].judgement);
    }
    ExpectSameLook(hand.look_at_draw, want.look_at_draw);
  }
  EXPECT_FALSE(record.Hands()[0].looks[2].judgement) << "a look back costs nothing";
  EXPECT_EQ(record.DecisionsJudged(), expected.DecisionsJudged());
  EXPECT_EQ(record.Mistakes(), expected.Mistakes());
  EXPECT_DOUBLE_EQ(record.MistakeBets(), expected.MistakeBets());
  EXPECT_DOUBLE_EQ(record.MistakeDollars(), expected.MistakeDollars());
  EXPECT_EQ(record.LooksBelowCost(), expected.LooksBelowCost());
  EXPECT_DOUBLE_EQ(record.LookLossDollars(), expected.LookLossDollars());
  EXPECT_EQ(record.FirstJudgedHand(), 1);
  EXPECT_EQ(LinesOf(record), LinesOf(expected));
  EXPECT_EQ(HandsCsv(record.Hands(), Counted), HandsCsv(expected.Hands(), Counted));
}

}  // namespace
}  // namespace tabrill::trainer
