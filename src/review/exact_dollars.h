// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "fraction.h"
#include "wide_int.h"

namespace tabrill::review {

// The greatest common divisor of two whole numbers, 0 and 0 giving 0.
strategy::Int128 GreatestDivisor(strategy::Int128 a, strategy::Int128 b);

// An exact amount of dollars, a fraction kept in lowest terms, so that sums over a run's hands
// of exact values in bets times their bets lose nothing; rounded to the cent only when shown.
// The denominators of hold values share their factors (the draws from 47 cards or fewer, the
// 52 places of a random cut), so a run's sum stays far inside 128 bits; should two amounts
// need more together, they are added to a millionth of a cent.
class ExactDollars {
 public:
  ExactDollars() = default;
  // Whole dollars.
  static ExactDollars Whole(std::int64_t dollars);
  // `bets` at `bet` dollars a bet.
  static ExactDollars AtBet(const strategy::Fraction& bets, std::int64_t bet);

  ExactDollars& operator+=(const ExactDollars& other);
  ExactDollars& operator-=(const ExactDollars& other);
  friend ExactDollars operator+(ExactDollars a, const ExactDollars& b) { return a += b; }
  friend ExactDollars operator-(ExactDollars a, const ExactDollars& b) { return a -= b; }
  friend bool operator==(const ExactDollars&, const ExactDollars&) = default;

  // To the nearest cent, a half cent away from zero.
  std::int64_t Cents() const;
  double ToDouble() const;
  strategy::Int128 Numerator() const { return numerator_; }
  strategy::Int128 Denominator() const { return denominator_; }

 private:
  ExactDollars(strategy::Int128 numerator, strategy::Int128 denominator);

  strategy::Int128 numerator_ = 0;
  strategy::Int128 denominator_ = 1;
};

}  // namespace tabrill::review
