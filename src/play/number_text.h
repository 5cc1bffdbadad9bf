// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tabrill {

// How an amount shows its sign: a minus sign before a loss only, or a plus sign before a gain
// as well, for a change. An amount that shows as nothing ("$0", "0.0000") has no sign.
enum class Sign { kLossOnly, kGainToo };

// The one form of money and bets in the windows beside the table: thousands separated by
// commas and a true minus sign (U+2212), in UTF-8.
// Whole dollars: "$1,250", "−$300"; "+$200" with kGainToo.
std::string MoneyText(std::int64_t dollars, Sign sign = Sign::kLossOnly);
// Dollars to `decimals` places: "$695.42", "−$1,000.00", "+$12.34".
std::string MoneyText(double dollars, int decimals, Sign sign);
// A number of bets: "−1", "+1,000"; to `decimals` places: "0.6954", "+1,000.0000".
std::string BetsNumberText(std::int64_t bets, Sign sign);
std::string BetsNumberText(double bets, int decimals, Sign sign);

}  // namespace tabrill
