// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "advice.h"
#include "card_code.h"
#include "pay_table.h"
#include "situation.h"
#include "wide_int.h"

namespace tabrill::strategy::testing {

// Five dealt cards from their names ("2c 4c 7d 9h Js").
DealtHand Dealt(std::string_view text);

// An exact value as a reduced fraction of 128-bit integers.
struct ExactValue {
  Int128 numerator = 0;
  Int128 denominator = 1;
  friend bool operator==(const ExactValue&, const ExactValue&) = default;
};
ExactValue Reduce(Int128 numerator, Int128 denominator);

// The outcome of five cards (in any order) as the game's own rules rank them, numbered as the
// pay table's classes.
int RulesOutcomeOfFive(const CardCode* five);

// The value of one hold found by dealing out every draw and every bonus card one by one, each
// final ranked by the game's rules: the check on the counting method.
struct EnumeratedHold {
  ExactValue value;
  long finals = 0;  // how many final hands were ranked
};
EnumeratedHold EnumerateHold(const std::vector<CardCode>& dealt, int held,
                             std::span<const CardCode> seen, const Situation& situation,
                             const PayTable& pay);

// The same with the coming cards seen at any places.
EnumeratedHold EnumerateHoldAt(const std::vector<CardCode>& dealt, int held,
                               const ComingCards& coming, const Situation& situation,
                               const PayTable& pay);

// How each way a hold's draw can come ends, dealt out one by one: every draw of the cards not
// dealt, then, where the situation may bring a bonus card, every draw followed by each card left
// as the bonus card, its final ranked by the game's rules as the best-paid five of six (of equal
// pay, the higher outcome). Counts by outcome, numbered as the pay table's classes.
struct EnumeratedOutcomes {
  std::array<long, kHandClassCount> plain{};  // over every draw
  std::array<long, kHandClassCount> bonus{};  // over every draw and bonus card
  long plain_ways = 0;
  long bonus_ways = 0;  // 0 when no bonus card can come
};
EnumeratedOutcomes EnumerateOutcomes(const std::vector<CardCode>& dealt, int held,
                                     const Situation& situation, const PayTable& pay);

// How many finals EnumerateHold ranks for a hold that draws `draws` cards.
long FinalsToEnumerate(int draws, int seen, const Situation& situation);
long FinalsToEnumerateAt(int draws, const ComingCards& coming, const Situation& situation);

}  // namespace tabrill::strategy::testing
