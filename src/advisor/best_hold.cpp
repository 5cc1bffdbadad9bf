// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_hold.h"

#include "count_tables.h"
#include "pay_table.h"

namespace tabrill::advisor {

// Turns what is known of the hand in play into its best hold. BestHold asks AdviceNow, which needs
// a dealt hand and, through ReadyTables, counting tables that are already built; when either is
// lacking, an empty optional passes back up the chain. A hold travels as a bit mask with slot 1 in
// bit 0, and FlagsOf opens it into five flags: mask 5 keeps slots 1 and 3.
HoldFlags FlagsOf(std::uint8_t held) {
  HoldFlags flags{};
  for (int slot = 0; slot < 5; ++slot) flags[static_cast<std::size_t>(slot)] = (held >> slot) & 1;
  return flags;
}

std::uint8_t HeldOf(const GameState& state) {
  std::uint8_t held = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    // A slot counts as held only at the value 1; slots 1 and 4 held give 1 + 8 = 9.
    if (state.Held[slot] == 1) held = static_cast<std::uint8_t>(held | (1 << (slot - 1)));
  }
  return held;
}

std::optional<strategy::AdviceTables> ReadyTables(const strategy::Situation& situation) {
  static const strategy::PayTable kPay = strategy::GamePayTable();
  const bool bonus = situation.MayBringBonus();
  if (!strategy::TablesReady(kPay, bonus)) return std::nullopt;
  strategy::AdviceTables tables;
  tables.five = &strategy::FiveCardTables(kPay);
  if (bonus) tables.six = &strategy::SixCardTables(kPay);
  return tables;
}

std::optional<strategy::Advice> AdviceNow(const HandKnowledge& knowledge) {
  if (!knowledge.HasHand()) return std::nullopt;
  const auto tables = ReadyTables(knowledge.Situation());
  if (!tables) return std::nullopt;
  return strategy::AdviseAt(knowledge.Dealt(), knowledge.Coming(), knowledge.Situation(), *tables);
}

std::optional<HoldFlags> BestHold(const HandKnowledge& knowledge) {
  const auto advice = AdviceNow(knowledge);
  if (!advice) return std::nullopt;
  return FlagsOf(advice->Best().held);
}

}  // namespace tabrill::advisor
