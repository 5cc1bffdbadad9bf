// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "advice.h"
#include "coming_cards.h"
#include "cut.h"
#include "exact_dollars.h"
#include "fraction.h"
#include "situation.h"

namespace tabrill::review {

// A look at a coming card during a hand: before the draw at a place from the next card on, or
// after it (which can change nothing the player decides).
struct PlayedLook {
  static constexpr int kAfterDraw = -1;
  int place = kAfterDraw;  // 0..4 before the draw
  std::int32_t price = 0;  // the dollars it took: the bet, or 0 for a place already paid for
  std::optional<strategy::Fraction> worth;  // in bets, when it was judged as it was made
};

// What became of an offered bonus card.
enum class BonusEnd { kNone, kDiscarded, kTaken, kPlaced };

// One hand of a run as it was played, all that judging its decisions needs.
struct PlayedHand {
  int number = 0;
  play::Cut cut;
  std::int32_t bet = 0;       // the bet the hand was settled at
  std::int32_t hold_bet = 0;  // the bet at the draw
  strategy::DealtHand dealt{};
  std::uint8_t held = 0;
  strategy::ComingCards seen;     // the coming cards seen before the draw, by place
  std::vector<PlayedLook> looks;  // every look of the hand, in the order made
  strategy::DealtHand drawn{};    // after the draw, before any bonus card
  std::optional<strategy::CardCode> bonus;
  BonusEnd bonus_end = BonusEnd::kNone;
  int bonus_slot = -1;      // kPlaced: 0..4
  std::int32_t amount = 0;  // what the hand settled at, won (+) or lost (-), looks apart
  // The hold's value and the best hold's, in bets, when they were judged as it was played.
  std::optional<strategy::Fraction> hold_value;
  std::optional<strategy::Fraction> best_value;
};

// The tables advice is counted from for a situation, or nothing while they are not ready.
using TablesSource =
    std::function<std::optional<strategy::AdviceTables>(const strategy::Situation&)>;

// Each decision of a hand in exact dollars, as played and at best, both judged with what the
// player knew when making it:
//  - the hold: its value at the bet of the draw (the looks' cards known, the bonus card used
//    at its best);
//  - the looks: what they cost as played; at best, a look worth less than its price is not
//    made (its price kept, its worth to the hold given up);
//  - the bonus choice: the net the hand comes to with the card as used, and used at its best.
struct HandValues {
  bool judged = false;  // false while the counting tables were not ready for the hold
  ExactDollars hold_played, hold_best;
  ExactDollars looks_played, looks_best;
  ExactDollars bonus_played, bonus_best;
  std::int64_t net = 0;  // the amount settled less what the looks cost

  // The hand's expected net from the play made, and from best play: the hold and the looks,
  // less what the bonus choice gave up against its best.
  ExactDollars ExpectedPlayed() const { return hold_played + looks_played - BonusCost(); }
  ExactDollars ExpectedBest() const { return hold_best + looks_best; }
  ExactDollars BonusCost() const { return bonus_best - bonus_played; }
};

// Judges the decisions of a hand: those judged as it was played keep their values, the others
// are counted now from `tables` (a hand played before the counting tables were ready).
HandValues JudgeHand(const PlayedHand& hand, const TablesSource& tables);

// The run's luck told from its play, over the judged hands. Each total is exact and rounded
// once, to the cent; luck and the mistakes' cost are the differences of those rounded totals,
// so that net = expected from your play + luck and expected from best play = expected from
// your play + the mistakes' cost hold to the cent.
struct LuckFigures {
  int hands_judged = 0;
  int hands_not_judged = 0;
  std::int64_t net_cents = 0;
  std::int64_t expected_played_cents = 0;
  std::int64_t expected_best_cents = 0;
  std::int64_t LuckCents() const { return net_cents - expected_played_cents; }
  std::int64_t MistakesCents() const { return expected_best_cents - expected_played_cents; }
};

// Sums the hands' values, exactly.
struct LuckSums {
  int hands_judged = 0;
  int hands_not_judged = 0;
  std::int64_t net = 0;
  ExactDollars expected_played;
  ExactDollars expected_best;

  void Add(const HandValues& hand);
  LuckFigures Figures() const;
};

LuckFigures LuckOf(const std::vector<PlayedHand>& hands, const TablesSource& tables);

}  // namespace tabrill::review
