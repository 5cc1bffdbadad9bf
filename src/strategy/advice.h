// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "card_code.h"
#include "coming_cards.h"
#include "count_tables.h"
#include "fraction.h"
#include "hold_mask.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::strategy {

using DealtHand = std::array<CardCode, kHandSize>;
// The view-cards window shows at most the five cards a draw can deal.
inline constexpr int kMostSeen = ComingCards::kPlaces;

// One way to hold the dealt hand and what it is worth.
struct HoldValue {
  std::int64_t numerator = 0;  // the expected net win is numerator / Advice::denominator bets
  std::uint8_t held = 0;       // bit i set: the i-th dealt card (slot i + 1) is kept
  bool brings_bonus = false;   // known cut: the draw of this hold ends at a bonus position
};

// The 32 holds of a dealt hand, best first; holds of equal value in ascending `held`.
struct Advice {
  std::array<HoldValue, kHoldCount> holds;  // each one zero until given
  std::int64_t denominator = 1;

  const HoldValue& Best() const { return holds[0]; }
  const HoldValue& ForHold(std::uint8_t held) const;
  Fraction ValueOf(const HoldValue& hold) const { return {hold.numerator, denominator}; }
  double Bets(const HoldValue& hold) const { return ValueOf(hold).ToDouble(); }
  // What choosing `held` costs against the best hold, in bets (0 or more).
  Fraction CostOf(std::uint8_t held) const {
    return {Best().numerator - ForHold(held).numerator, denominator};
  }
};

// The tables advice is counted from. `six` may be null for a situation that never brings a
// bonus card.
struct AdviceTables {
  const CountTables* five = nullptr;
  const CountTables* six = nullptr;
};

// The tables for a pay table and situation, building them on this thread if needed (see
// count_tables.h for the game's use from a worker thread).
AdviceTables TablesFor(const PayTable& pay, const Situation& situation, int threads = 0);

// Empty when the cards can be advised on: five different dealt cards and at most five seen
// cards, all different from each other and from the dealt ones. Otherwise what is wrong.
std::string CheckCards(const DealtHand& dealt, std::span<const CardCode> seen);

// The exact expected net win of each of the 32 holds of `dealt`, knowing `seen`, the coming
// cards in the order the draw deals them (the first is the next card), and what the situation
// says about the bonus card. A draw of no more cards than were seen is certain; the rest of the
// draw and the bonus card come from the cards neither dealt nor seen. The final hand of a draw
// that brings a bonus card is its best five of six. Throws std::invalid_argument when
// CheckCards objects or the situation needs six-card tables that are not given.
Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const AdviceTables& tables);

// The same knowing the coming cards seen at any places: a card seen past a place not looked at
// is certain for the draws that reach it and out of the deck for those that do not.
Advice AdviseAt(const DealtHand& dealt, const ComingCards& coming, const Situation& situation,
                const AdviceTables& tables);

// The same, fetching (and on first use building) the tables of `pay`.
Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const PayTable& pay);

}  // namespace tabrill::strategy
