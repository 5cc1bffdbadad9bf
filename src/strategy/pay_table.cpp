// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_table.h"

#include "rules_outcomes.h"
#include "scoring.h"

namespace tabrill::strategy {

// Takes names and pays from the rules by way of OutcomeOf, so PayTable::net follows the rules'
// rows while staying indexed by HandClass.
std::string_view HandClassName(HandClass hand_class) {
  return HandName(OutcomeOf(hand_class));
}

PayTable GamePayTable() {
  PayTable table;
  for (int c = 0; c < kHandClassCount; ++c) {
    table.net[static_cast<std::size_t>(c)] =
        PayRowOf(OutcomeOf(static_cast<HandClass>(c))).multiplier;
  }
  return table;
}

}  // namespace tabrill::strategy
