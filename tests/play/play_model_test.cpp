// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "card_text.h"
#include "model_game.h"

namespace tabrill::play {

// Found by the test library beside Cut, to name a cut in a failure.
void PrintTo(const Cut& cut, std::ostream* out) {
  *out << (cut.IsRandom() ? std::string("random") : "card " + std::to_string(cut.card));
}

namespace {

using testing::HandOf;
using testing::ModelGame;

TEST(PlayModel, AHandKeepsTheBetItWasPlayedAt) {
  const struct {
    const char* after;
    std::int32_t money;
    std::function<void(ModelGame&)> act;
  } cases[] = {
      {"a change of the bet", 5000, [](ModelGame& game) { game.SetBet(100); }},
      {"New Games", 5000, [](ModelGame& game) { game.NewGames(); }},
      {"a replay", 1000, [](ModelGame&) {}},  // the loss ends the game, and it starts again
  };
  for (const auto& c : cases) {
    ModelGame game;
    game.SetBet(1000);
    game.state.Money = c.money;
    game.StandPat(HandOf(Outcome::Nothing));
    EXPECT_EQ(game.model.HandBet(), 1000) << c.after;
    c.act(game);
    EXPECT_EQ(game.model.HandBet(), 1000) << c.after;
    game.Deal(HandOf(Outcome::Nothing));
    EXPECT_EQ(game.model.HandBet(), game.state.Bet) << "the next hand, after " << c.after;
  }
}

TEST(PlayModel, TheBetOfAHandInPlayFollowsTheTable) {
  ModelGame game;
  game.Deal(HandOf(Outcome::Nothing));
  game.SetBet(500);  // the options during the hand: it is scored at the new bet
  EXPECT_EQ(game.model.HandBet(), 500);
  game.state.Money = 700;
  game.Look(1);  // leaves $200, and the bet comes down to it
  EXPECT_EQ(game.model.HandBet(), 200);
  game.Hold({1, 2, 3, 4, 5});
  game.Draw();
  EXPECT_EQ(game.model.HandBet(), 200);
}

TEST(PlayModel, TheHandJustScoredStaysUntilTheNextDeal) {
  ModelGame game;
  EXPECT_FALSE(game.model.JustScored());
  game.Deal(HandOf(Outcome::Flush));
  EXPECT_FALSE(game.model.JustScored());
  game.Hold({1, 2, 3, 4, 5});
  game.Draw();
  EXPECT_EQ(game.model.JustScored(), Outcome::Flush);
  game.SetBet(300);
  game.NewGames();
  EXPECT_EQ(game.model.JustScored(), Outcome::Flush);
  game.Deal(HandOf(Outcome::Nothing));
  EXPECT_FALSE(game.model.JustScored());
}

TEST(PlayModel, TheFinalCardsAreInTheTablesOrder) {
  ModelGame game;
  game.CutAt(21);
  // The bonus card at 26 goes into slot 2; the score then sorts the hand by rank.
  ASSERT_TRUE(game.StandPat({"KH", "2D", "9C", "5S", "3H", "KD"}));
  game.TakeBonus(2);
  const strategy::DealtHand& final_hand = game.model.Hand().Final();
  const std::vector<std::string> expected = {"Kh", "Kd", "9c", "5s", "3h"};
  for (std::size_t slot = 0; slot < expected.size(); ++slot) {
    EXPECT_EQ(final_hand[slot], *strategy::ParseCard(expected[slot])) << slot + 1;
  }
  EXPECT_EQ(game.model.JustScored(), Outcome::UpperPair);
}

// Writes down what the model told it.
struct Told : PlayWatcher {
  void PlayChanged(const PlayModel& /*model*/) override { ++changes; }
  void CutChanged(const PlayModel& model) override { cuts.push_back(model.CutNow()); }
  int changes = 0;
  std::vector<Cut> cuts;
};

TEST(PlayModel, TellsEachChangeOfTheCutInForceWhateverMadeIt) {
  ModelGame game;
  Told told;
  game.model.Watch(told);
  game.CutAt(20);
  game.SetBet(200);  // the cut stays
  game.NewGames();   // back to card 1
  game.CutAtRandom();
  game.CutAt(45);  // the cut at a card number holds at once, at card 1, until 45 is typed
  game.SetBet(5000);
  game.StandPat(HandOf(Outcome::Nothing));  // the balance is gone: the replay cuts at card 1
  EXPECT_EQ(told.cuts, (std::vector<Cut>{Cut::AtCard(20), Cut::AtCard(1), Cut::Random(),
                                         Cut::AtCard(1), Cut::AtCard(45), Cut::AtCard(1)}));
  EXPECT_GT(told.changes, 0);
  game.model.Unwatch(told);
  game.CutAt(30);
  EXPECT_EQ(told.cuts.size(), 6u);
}

TEST(PlayModel, SharesServeEveryCutWithTheSameBonusChances) {
  ModelGame game;
  EXPECT_FALSE(game.model.SharesNow());
  OutcomeShares plain{};
  plain[static_cast<std::size_t>(Outcome::Nothing)] = 0.5;
  // Cut at 1 or 2, no draw reaches a bonus position.
  game.model.KeepShares(Cut::AtCard(1), plain);
  const struct {
    Cut cut;
    bool known;
  } cases[] = {{Cut::AtCard(1), true},
               {Cut::AtCard(2), true},
               {Cut::AtCard(16), false},
               {Cut::AtCard(45), false},
               {Cut::Random(), false}};
  for (const auto& c : cases) {
    if (c.cut.IsRandom()) {
      game.CutAtRandom();
    } else {
      game.CutAt(c.cut.card);
    }
    EXPECT_EQ(game.model.SharesNow().has_value(), c.known) << c.cut.card;
  }
}

// Cut at 16 or at 42, only a draw of five cards ends at a bonus position (26 or 52): their
// shares are one count, and not those of a game without bonus cards.
TEST(ExpectedShares, OfCutsThatBringABonusOnlyWhenDrawingFive) {
  const ShareKey five_only = {0, 0, 0, 0, 0, 52};
  EXPECT_EQ(ShareKeyOf(Cut::AtCard(16)), five_only);
  EXPECT_EQ(ShareKeyOf(Cut::AtCard(42)), five_only);
  EXPECT_EQ(ShareKeyOf(Cut::AtCard(1)), (ShareKey{}));
  EXPECT_EQ(ShareKeyOf(Cut::Random()), (ShareKey{3, 3, 3, 3, 3, 3}));
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "the counts take minutes here: checked in the optimized build";
#endif
  const std::atomic<bool> go_on = false;
  const auto plain = CountExpectedShares(Cut::AtCard(1), go_on);
  const auto cut_16 = CountExpectedShares(Cut::AtCard(16), go_on);
  ASSERT_TRUE(plain && cut_16);
  double sum = 0;
  for (double share : cut_16->share) sum += share;
  EXPECT_NEAR(sum, 1.0, 1e-12);
  // The spread of one hand's win, as the return tables of each cut give it.
  EXPECT_NEAR(plain->standard_deviation, 5.493723, 5e-7);
  EXPECT_NEAR(cut_16->standard_deviation, 5.358565, 5e-7);
  // The bonus card of a draw of five can make any hand: fewer hands end with nothing.
  const auto nothing = static_cast<std::size_t>(Outcome::Nothing);
  EXPECT_LT((*cut_16)[nothing], (*plain)[nothing] - 1e-4);
  EXPECT_NE(*cut_16, *plain);
}

}  // namespace
}  // namespace tabrill::play
