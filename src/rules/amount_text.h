// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tabrill {

// The digits, with a leading minus sign when negative: the form of the money and bet displays.
std::string FormatAmount(std::int64_t value);
// The same with one leading blank when not negative: the form of amounts inside messages.
std::string FormatAmountSpaced(std::int64_t value);

}  // namespace tabrill
