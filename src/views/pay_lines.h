// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "outcome.h"
#include "scoring.h"

namespace tabrill {

// The pay table as a player reads it: ten lines, a lower pair and nothing sharing the last.
constexpr int kPayLines = 10;

// The line 0..9 of the pay table on which the outcome is paid.
int PayLineOf(Outcome outcome);
// The name of a pay table line: the hand's name, or "Lower pair, or nothing" for the last.
std::string_view PayLineName(int line);
// The outcome whose payment a line shows.
Outcome PayLineOutcome(int line);

}  // namespace tabrill
