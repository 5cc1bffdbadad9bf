// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "card_code.h"
#include "coming_cards.h"
#include "count_tables.h"

namespace tabrill::strategy {

// The expected pay of every hold with and without a bonus card, as integers over one unit.
// Hold masks: bit i keeps dealt[i]. `seen` are the coming cards in the order the draw deals
// them. Bonus values are counted only for holds drawing k cards with bit k of `bonus_draws` set
// (six must then be given); the others are left 0.
// Every entry is written by the counting, so none is cleared before.
struct HoldCounts {
  std::array<std::int64_t, 32> plain;  // expected pay of the draw x unit
  std::array<std::int64_t, 32> bonus;  // expected best five of six x unit
  std::int64_t unit = 1;               // common to every hold
};

void CountHolds(const std::array<CardCode, kHandSize>& dealt, std::span<const CardCode> seen,
                const CountTables& five, const CountTables* six, int bonus_draws, HoldCounts& out);

// The same with the coming cards seen at any places. A seen card is certain for the draws that
// reach its place and out of the deck for those that do not. Each hold's finals are counted by
// inclusion-exclusion over the dealt cards it does not keep and the seen cards its draw does not
// reach: slower than CountHolds (up to a few hundred look-ups a hold), which it equals when the
// seen cards run from the next one on.
void CountHoldsAt(const std::array<CardCode, kHandSize>& dealt, const ComingCards& coming,
                  const CountTables& five, const CountTables* six, int bonus_draws,
                  HoldCounts& out);

inline constexpr int kEveryDraw = 0x3F;

// A multiple of C(unseen, j) for j = 0..6: the unit of CountHolds for that many unseen cards.
std::int64_t CommonUnit(int unseen);

}  // namespace tabrill::strategy
