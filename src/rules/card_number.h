// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabrill {

// Reads the card number a player typed for the fixed cut: a decimal number with optional
// surrounding blanks, a sign and a fraction, rounded half to even. Anything that is not such
// a number, or lies outside 1..52 before rounding, gives nothing.
std::optional<std::int16_t> ReadCardNumber(std::string_view text);

}  // namespace tabrill
