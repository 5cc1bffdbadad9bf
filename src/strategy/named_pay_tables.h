// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pay_table.h"

namespace tabrill::strategy {

// A pay table a report can be asked for by name: the game's own, and the published Jacks or
// Better tables that anyone can check a figure against.
struct NamedPayTable {
  std::string_view name;
  PayTable table;
};

// "game" (the default), "jacks-9-6" and "jacks-8-5", in that order.
const std::vector<NamedPayTable>& NamedPayTables();

// The table of that name, or nothing for a name not listed.
std::optional<PayTable> PayTableNamed(std::string_view name);

// Jacks or Better as net wins: 9/6 pays 9 for 1 on a full house and 6 for 1 on a flush.
PayTable JacksOrBetter(int full_house, int flush);

}  // namespace tabrill::strategy
