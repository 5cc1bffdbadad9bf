// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_lines.h"

namespace tabrill {

int PayLineOf(Outcome outcome) {
  return outcome == Outcome::Nothing ? kPayLines - 1 : static_cast<int>(outcome);
}

std::string_view PayLineName(int line) {
  return line == kPayLines - 1 ? "Lower pair, or nothing" : HandName(PayLineOutcome(line));
}

Outcome PayLineOutcome(int line) {
  return kAllOutcomes[static_cast<std::size_t>(line)];
}

}  // namespace tabrill
