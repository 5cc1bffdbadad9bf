// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_dollars.h"

namespace tabrill::review {

namespace {

strategy::Int128 Divisor(strategy::Int128 a, strategy::Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const strategy::Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

}  // namespace

ExactDollars::ExactDollars(strategy::Int128 numerator, strategy::Int128 denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const strategy::Int128 divisor = Divisor(numerator, denominator);
  numerator_ = divisor > 1 ? numerator / divisor : numerator;
  denominator_ = divisor > 1 ? denominator / divisor : denominator;
}

ExactDollars ExactDollars::Whole(std::int64_t dollars) {
  return {dollars, 1};
}

ExactDollars ExactDollars::AtBet(const strategy::Fraction& bets, std::int64_t bet) {
  return {strategy::Int128{bets.numerator} * bet, bets.denominator};
}

ExactDollars& ExactDollars::operator+=(const ExactDollars& other) {
  const strategy::Int128 common = Divisor(denominator_, other.denominator_);
  const strategy::Int128 scale = other.denominator_ / common;
  *this = ExactDollars(numerator_ * scale + other.numerator_ * (denominator_ / common),
                       denominator_ * scale);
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
  if (rest * 2 >= denominator_) rounded += 1;
  if (-rest * 2 >= denominator_) rounded -= 1;
  return static_cast<std::int64_t>(rounded);
}

double ExactDollars::ToDouble() const {
  return static_cast<double>(strategy::ToLongDouble(numerator_) /
                             strategy::ToLongDouble(denominator_));
}

}  // namespace tabrill::review
