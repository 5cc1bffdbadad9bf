// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_dollars.h"

namespace tabrill::review {

// Adds dollar amounts as 128-bit fractions and rounds them to cents only on request. The
// constructor brings each result to lowest terms with a positive denominator; the default
// comparison of fields and the rounding in Cents both rely on that. Addition works over the least
// common denominator and turns to a fixed fine unit only when that overflows, and subtraction is
// addition of the negated amount.
strategy::Int128 GreatestDivisor(strategy::Int128 a, strategy::Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  // Euclid's method: 12 and 18 go to 18 and 12, then 12 and 6, then 6 and 0, giving 6.
  while (b != 0) {
    const strategy::Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

ExactDollars::ExactDollars(strategy::Int128 numerator, strategy::Int128 denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const strategy::Int128 divisor = GreatestDivisor(numerator, denominator);
  // Testing for more than 1 also avoids dividing by a zero divisor. Zero over 5 has divisor 5 and
  // becomes 0/1, equal to a default amount.
  numerator_ = divisor > 1 ? numerator / divisor : numerator;
  denominator_ = divisor > 1 ? denominator / divisor : denominator;
}

ExactDollars ExactDollars::Whole(std::int64_t dollars) {
  return {dollars, 1};
}

ExactDollars ExactDollars::AtBet(const strategy::Fraction& bets, std::int64_t bet) {
  // Widened before multiplying, so the product is formed in 128 bits. 3/4 of a bet at 10 dollars
  // gives 30/4, stored as 15/2.
  return {strategy::Int128{bets.numerator} * bet, bets.denominator};
}

ExactDollars& ExactDollars::operator+=(const ExactDollars& other) {
  const strategy::Int128 common = GreatestDivisor(denominator_, other.denominator_);
  const strategy::Int128 scale = other.denominator_ / common;
  strategy::Int128 mine = 0;
  strategy::Int128 theirs = 0;
  strategy::Int128 sum = 0;
  strategy::Int128 denominator = 0;
  // Each builtin returns true on overflow, and the amount is left untouched until all four steps
  // succeed. For 1/6 + 1/4, common is 2 and scale 2, so the sum is 2 + 3 over 12.
  if (!__builtin_mul_overflow(numerator_, scale, &mine) &&
      !__builtin_mul_overflow(other.numerator_, denominator_ / common, &theirs) &&
      !__builtin_add_overflow(mine, theirs, &sum) &&
      !__builtin_mul_overflow(denominator_, scale, &denominator)) {
    *this = ExactDollars(sum, denominator);
    return *this;
  }
  // Denominators with no factors in common, beyond 128 bits together (never the game's hold
  // values): both are taken to a millionth of a cent, far below the cent shown.
  constexpr std::int64_t kFine = 100'000'000;
  // Whole dollars are scaled apart from the remainder. With a denominator up to kFine, rest *
  // kFine stays below 10^16; 1/3 becomes 33,333,333, cut toward zero.
  const auto fine = [](const ExactDollars& amount) {
    const strategy::Int128 rest = amount.numerator_ % amount.denominator_;
    return amount.numerator_ / amount.denominator_ * kFine +
           (amount.denominator_ > kFine ? rest / (amount.denominator_ / kFine)
                                        : rest * kFine / amount.denominator_);
  };
  *this = ExactDollars(fine(*this) + fine(other), kFine);
  return *this;
}

ExactDollars& ExactDollars::operator-=(const ExactDollars& other) {
  return *this += ExactDollars(-other.numerator_, other.denominator_);
}

std::int64_t ExactDollars::Cents() const {
  const strategy::Int128 cents = numerator_ * 100;
  const strategy::Int128 whole = cents / denominator_;
  const strategy::Int128 rest = cents % denominator_;
  // Twice the remainder against the denominator: a half or more goes away from zero.
  strategy::Int128 rounded = whole;
  // The remainder takes the sign of the amount, so at most one test holds. 1/40 dollar is 2 cents
  // with rest 20 of 40 and rounds to 3; -1/40 rounds to -3.
  if (rest * 2 >= denominator_) rounded += 1;
  if (-rest * 2 >= denominator_) rounded -= 1;
  return static_cast<std::int64_t>(rounded);
}

double ExactDollars::ToDouble() const {
  return static_cast<double>(strategy::ToLongDouble(numerator_) /
                             strategy::ToLongDouble(denominator_));
}

}  // namespace tabrill::review
