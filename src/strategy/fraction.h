// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <numeric>

namespace tabrill::strategy {

// An exact value in bets: numerator / denominator, the denominator positive.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;

  double ToDouble() const {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
  }
  Fraction Reduced() const {
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return divisor == 0 ? Fraction{} : Fraction{numerator / divisor, denominator / divisor};
  }
};

}  // namespace tabrill::strategy
