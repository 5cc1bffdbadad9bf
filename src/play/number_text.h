// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tabrill {

// How an amount shows its sign: a minus sign before a loss only, or a plus sign before a gain
// as well, for a change. An amount that shows as nothing ("$0", "0.0000") has no sign.
enum class Sign { kLossOnly, kGainToo };

// Who reads a text. A window beside the table: thousands separated by commas, a true minus sign
// (U+2212) and cards with their suits' symbols ("10♥"). The command line, the cards the player
// types and the saved hands: plain ASCII, no separators, '-' before a loss and cards in two
// letters ("Th", card_text.h).
enum class TextForm { kWindow, kCommandLine };

// The one form of money and bets in the windows beside the table, in UTF-8, and of the numbers
// the command line writes.
// Whole dollars: "$1,250", "−$300"; "+$200" with kGainToo.
std::string MoneyText(std::int64_t dollars, Sign sign = Sign::kLossOnly);
// Dollars to `decimals` places: "$695.42", "−$1,000.00", "+$12.34".
std::string MoneyText(double dollars, int decimals, Sign sign);
// A number of bets: "−1", "+1,000"; to `decimals` places: "0.6954", "+1,000.0000". On the
// command line, bets or any other number to `decimals` places: "-0.046377", "1000.000000".
std::string BetsNumberText(std::int64_t bets, Sign sign);
std::string BetsNumberText(double bets, int decimals, Sign sign, TextForm form = TextForm::kWindow);
// Whole cents as dollars to two places, exactly: "−$12.05", "+$7,990.00"; on the command line
// without the dollar sign its columns name: "-12.05", "7990.00".
std::string CentsText(std::int64_t cents, Sign sign, TextForm form);

}  // namespace tabrill
