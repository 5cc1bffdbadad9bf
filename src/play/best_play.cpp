// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_play.h"

#include "wide_int.h"

#include "count_tables.h"

namespace tabrill::play {

// Ties the game's one pay table to the strategy code: builds the counting tables, tells whether
// they are ready, and counts advice from them. Every query checks readiness before it touches a
// table, so the building is left to BuildGameTables.
HoldFlags FlagsOf(std::uint8_t held) {
  HoldFlags flags{};
  // Bit 0 is slot 1: `held` 5 (binary 101) keeps slots 1 and 3.
  for (int slot = 0; slot < 5; ++slot) flags[static_cast<std::size_t>(slot)] = (held >> slot) & 1;
  return flags;
}

const strategy::PayTable& GamePay() {
  static const strategy::PayTable kPay = strategy::GamePayTable();
  return kPay;
}

void BuildGameTables() {
  strategy::FiveCardTables(GamePay());
  strategy::SixCardTables(GamePay());
}

bool GameTablesReady() {
  return strategy::TablesReady(GamePay(), true);
}

std::optional<strategy::AdviceTables> ReadyTables(const strategy::Situation& situation) {
  const bool bonus = situation.MayBringBonus();
  // A cut that can bring no bonus card needs only the five-card tables, so its advice is available
  // before the six-card ones are done.
  if (!strategy::TablesReady(GamePay(), bonus)) return std::nullopt;
  strategy::AdviceTables tables;
  tables.five = &strategy::FiveCardTables(GamePay());
  if (bonus) tables.six = &strategy::SixCardTables(GamePay());
  return tables;
}

std::optional<strategy::Advice> AdviceFor(const HandKnowledge& knowledge) {
  if (!knowledge.HasHand()) return std::nullopt;
  const auto tables = ReadyTables(knowledge.Situation());
  if (!tables) return std::nullopt;
  return strategy::AdviseAt(knowledge.Dealt(), knowledge.Coming(), knowledge.Situation(), *tables);
}

int CompareBets(const strategy::Fraction& a, const strategy::Fraction& b) {
  // Exact fractions of best play with looks have denominators past 32 bits: cross products
  // take 128.
  const strategy::Int128 left = static_cast<strategy::Int128>(a.numerator) * b.denominator;
  // Cross multiplying keeps the order only while both denominators are positive; 1/3 against 2/6
  // gives 6 and 6, a tie.
  const strategy::Int128 right = static_cast<strategy::Int128>(b.numerator) * a.denominator;
  return left > right ? 1 : left < right ? -1 : 0;
}

}  // namespace tabrill::play
