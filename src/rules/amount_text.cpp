// SPDX-License-Identifier: GPL-3.0-or-later
#include "amount_text.h"

namespace tabrill {

// Writes plain digits without grouping. The spaced form puts a blank where a minus sign would
// stand: " 25" beside "-25".
std::string FormatAmount(std::int64_t value) {
  return std::to_string(value);
}

std::string FormatAmountSpaced(std::int64_t value) {
  // Appended rather than " " + ..., which GCC 12 at -O3 wrongly warns of (-Wrestrict).
  return value < 0 ? FormatAmount(value) : std::string(1, ' ').append(FormatAmount(value));
}

}  // namespace tabrill
