// SPDX-License-Identifier: GPL-3.0-or-later
#include "named_pay_tables.h"

namespace tabrill::strategy {

// Builds pay tables as net wins, one less than the "for 1" figures that name them, and finds them
// by exact name: 9/6 stores 8 and 5.
PayTable JacksOrBetter(int full_house, int flush) {
  return PayTable{{799, 49, 24, full_house - 1, flush - 1, 3, 2, 1, 0, -1, -1}};
}

const std::vector<NamedPayTable>& NamedPayTables() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<NamedPayTable> kTables = {
      {"game", GamePayTable()},
      {"jacks-9-6", JacksOrBetter(9, 6)},
      {"jacks-8-5", JacksOrBetter(8, 5)},
  };
  return kTables;
}

std::optional<PayTable> PayTableNamed(std::string_view name) {
  for (const NamedPayTable& named : NamedPayTables()) {
    if (named.name == name) return named.table;
  }
  return std::nullopt;
}

}  // namespace tabrill::strategy
