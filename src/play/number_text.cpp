// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace tabrill {

namespace {

// `digits` is a magnitude written out, with or without a fraction after a point.
std::string Signed(std::string digits, bool negative, Sign sign, std::string_view unit,
                   TextForm form = TextForm::kWindow) {
  // Only the digits before the point are grouped; with no point, find gives npos and min falls
  // back to the length.
  if (form == TextForm::kWindow) {
    const std::size_t point = std::min(digits.find('.'), digits.size());
    // Works from the right, so an inserted comma never shifts a place still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (std::size_t at = point; at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  }
  // Judged on the rounded digits, not the value: -0.004 to two places is "0.00" and gets no minus
  // sign.
  const bool nothing = digits.find_first_not_of("0.,") == std::string::npos;
  std::string text;
  if (!nothing && negative) text = form == TextForm::kWindow ? "\u2212" : "-";
  if (!nothing && !negative && sign == Sign::kGainToo) text.push_back('+');
  // The unit follows the sign, which gives "+$200" and not "$+200".
  return text.append(unit).append(digits);
}

std::string Magnitude(std::int64_t value) {
  // Unsigned, so that the most negative amount has a magnitude too.
  const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
  return std::to_string(magnitude);
}

std::string Magnitude(double value, int decimals) {
  // The largest double has 309 digits before the point, which leaves room for 89 decimals, the
  // point and the closing null.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
  return digits;
}

}  // namespace

std::string MoneyText(std::int64_t dollars, Sign sign) {
  return Signed(Magnitude(dollars), dollars < 0, sign, "$");
}

std::string MoneyText(double dollars, int decimals, Sign sign) {
  return Signed(Magnitude(dollars, decimals), dollars < 0, sign, "$");
}

std::string BetsNumberText(std::int64_t bets, Sign sign) {
  return Signed(Magnitude(bets), bets < 0, sign, "");
}

std::string BetsNumberText(double bets, int decimals, Sign sign, TextForm form) {
  return Signed(Magnitude(bets, decimals), bets < 0, sign, "", form);
}

std::string CentsText(std::int64_t cents, Sign sign, TextForm form) {
  std::string digits = Magnitude(cents);
  // Pads to three digits so that one stays before the point: 5 cents becomes "005", then "0.05".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, 1, '.');
  return Signed(std::move(digits), cents < 0, sign, form == TextForm::kWindow ? "$" : "", form);
}

}  // namespace tabrill
