// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "best_play.h"
#include "card_text.h"
#include "count_tables.h"
#include "hand_class.h"
#include "hand_codes.h"
#include "look.h"
#include "model_game.h"

namespace tabrill::play {
namespace {

using strategy::CardCode;

std::vector<CardCode> Cards(const char* text) {
  return strategy::ParseCardList(text).cards;
}
strategy::DealtHand Hand(const char* text) {
  const auto cards = Cards(text);
  strategy::DealtHand hand{};
  std::copy(cards.begin(), cards.end(), hand.begin());
  return hand;
}

// Only five-card tables: the deck cut at card 1 leaves the next card at 6, and no draw of this
// hand can reach a bonus position.
const strategy::Situation kNoBonusCut = strategy::Situation::FixedCut(1);
strategy::AdviceTables FiveTables() {
  return {&strategy::FiveCardTables(strategy::GamePayTable()), nullptr};
}

TEST(BestHold, KeepsFourToARoyalWhileTheHoldsAreOpen) {
  testing::ModelGame game;
  FiveTables();
  EXPECT_FALSE(game.model.BestHold()) << "no hand yet";
  // Cut at card 1: K♠ Q♠ J♠ 10♠ 3♥ in slots 1 to 5, and no draw reaches a bonus position.
  game.Deal({"KS", "QS", "JS", "TS", "3H"});
  EXPECT_EQ(game.model.BestHold(), (HoldFlags{true, true, true, true, false}));
  game.Hold({5});
  EXPECT_EQ(game.model.BestHold(), (HoldFlags{true, true, true, true, false}))
      << "the player's holds do not move the best one";
  game.Draw();
  EXPECT_FALSE(game.model.BestHold()) << "the holds are closed";
  ASSERT_TRUE(game.model.Advice());
  EXPECT_EQ(game.model.Advice()->Best().held, 0b01111) << "the advice stays for the Advisor";
}

TEST(BestHold, FlagsFollowTheSlots) {
  EXPECT_EQ(FlagsOf(0b10010), (HoldFlags{false, true, false, false, true}));
  GameState state;
  state.Held[2] = 1;
  state.Held[5] = 1;
  EXPECT_EQ(HeldOf(state), 0b10010);
}

// The value of a hold by enumeration: the draw takes the known coming cards first, then every
// set of the cards left, each equally likely.
double BruteHoldValue(const strategy::DealtHand& dealt, int held,
                      const std::vector<CardCode>& known, std::uint64_t used) {
  const strategy::PayTable pay = strategy::GamePayTable();
  std::vector<CardCode> final_hand;
  for (int slot = 0; slot < 5; ++slot) {
    if ((held >> slot) & 1) final_hand.push_back(dealt[static_cast<std::size_t>(slot)]);
  }
  const int draws = 5 - static_cast<int>(final_hand.size());
  for (int i = 0; i < std::min<int>(draws, static_cast<int>(known.size())); ++i) {
    final_hand.push_back(known[static_cast<std::size_t>(i)]);
  }
  std::vector<CardCode> rest;
  for (int card = 0; card < 52; ++card) {
    if (!(used & strategy::CardBit(static_cast<CardCode>(card)))) {
      rest.push_back(static_cast<CardCode>(card));
    }
  }
  const int open = 5 - static_cast<int>(final_hand.size());
  if (open == 0) return pay.Of(strategy::ClassOfFive(final_hand.data()));
  // At most two open places in the cases below.
  double total = 0;
  int count = 0;
  for (std::size_t a = 0; a < rest.size(); ++a) {
    if (open == 1) {
      final_hand.push_back(rest[a]);
      total += pay.Of(strategy::ClassOfFive(final_hand.data()));
      final_hand.pop_back();
      ++count;
      continue;
    }
    for (std::size_t b = a + 1; b < rest.size(); ++b) {
      final_hand.push_back(rest[a]);
      final_hand.push_back(rest[b]);
      total += pay.Of(strategy::ClassOfFive(final_hand.data()));
      final_hand.resize(final_hand.size() - 2);
      ++count;
    }
  }
  return total / count;
}

double BruteBest(const strategy::DealtHand& dealt, const std::vector<CardCode>& known) {
  std::uint64_t used = 0;
  for (CardCode card : dealt) used |= strategy::CardBit(card);
  for (CardCode card : known) used |= strategy::CardBit(card);
  double best = -2;
  for (int held = 0; held < 32; ++held) {
    best = std::max(best, BruteHoldValue(dealt, held, known, used));
  }
  return best;
}

double BruteLookValue(const strategy::DealtHand& dealt, const std::vector<CardCode>& seen) {
  std::uint64_t used = 0;
  for (CardCode card : dealt) used |= strategy::CardBit(card);
  for (CardCode card : seen) used |= strategy::CardBit(card);
  double total = 0;
  int count = 0;
  for (int card = 0; card < 52; ++card) {
    if (used & strategy::CardBit(static_cast<CardCode>(card))) continue;
    std::vector<CardCode> knowing = seen;
    knowing.push_back(static_cast<CardCode>(card));
    total += BruteBest(dealt, knowing);
    ++count;
  }
  return total / count - BruteBest(dealt, seen);
}

// The value of a look as the window shows it, in bets.
std::optional<double> LookValue(const strategy::DealtHand& dealt,
                                const std::vector<CardCode>& seen) {
  const auto look = strategy::ValueOfLook(dealt, seen, kNoBonusCut, FiveTables());
  if (!look) return std::nullopt;
  return look->ToDouble();
}

TEST(LookValue, EqualsBestPlayKnowingTheNextCardLessBestPlayWithout) {
  struct Case {
    const char* dealt;
    const char* seen;
  };
  // Four spades to a royal are coming and the jack would make it; a low pair with three seen.
  for (const Case& c : {Case{"2c 7d 9h 3s 4h", "As Ks Qs Ts"}, Case{"5c 5d 9h Js 2h", "5h Jd Qc"},
                        Case{"Ah Kh Qh Jh 3c", "4d 9s Th"}}) {
    const auto dealt = Hand(c.dealt);
    const auto seen = Cards(c.seen);
    const auto worth = LookValue(dealt, seen);
    ASSERT_TRUE(worth) << c.dealt;
    EXPECT_NEAR(*worth, BruteLookValue(dealt, seen), 1e-9) << c.dealt << " / " << c.seen;
  }
}

TEST(LookValue, IsNothingForAPatRoyalAndNotOfferedWithFiveSeen) {
  const auto royal = Hand("Ts Js Qs Ks As");
  EXPECT_EQ(LookValue(royal, {}), 0.0);
  EXPECT_FALSE(LookValue(Hand("2c 7d 9h 3s 4h"), Cards("5c 6c 8c Tc Jc")));
}

}  // namespace
}  // namespace tabrill::play
