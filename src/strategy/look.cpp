// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "wide_int.h"

namespace tabrill::strategy {

namespace {

Int128 Gcd(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

}  // namespace

std::optional<Fraction> ValueOfLook(const DealtHand& dealt, std::span<const CardCode> seen,
                                    const Situation& situation, const AdviceTables& tables) {
  if (seen.size() >= static_cast<std::size_t>(kMostSeen)) return std::nullopt;
  return ValueOfLookAt(dealt, ComingCards::FromRun(seen), situation, tables);
}

std::optional<Fraction> ValueOfLookAt(const DealtHand& dealt, const ComingCards& coming,
                                      const Situation& situation, const AdviceTables& tables) {
  const int place = coming.FirstUnseen();
  if (place >= ComingCards::kPlaces) return std::nullopt;
  const Advice now = AdviseAt(dealt, coming, situation, tables);

  ComingCards more = coming;
  std::uint64_t known = 0;
  for (const CardCode card : dealt) known |= CardBit(card);
  for (const CardCode card : coming.Seen()) known |= CardBit(card);

  // Every card the look can show, equally likely; each leaves as many unseen, so the
  // denominators of their advice agree.
  Int128 sum_of_best = 0;
  std::int64_t shown = 0;
  std::int64_t after_denominator = 1;
  for (int card = 0; card < kDeckSize; ++card) {
    if (known & CardBit(static_cast<CardCode>(card))) continue;
    more.at[static_cast<std::size_t>(place)] = static_cast<CardCode>(card);
    const Advice next = AdviseAt(dealt, more, situation, tables);
    sum_of_best += next.Best().numerator;
    after_denominator = next.denominator;
    ++shown;
  }
  // sum_of_best / (shown x after) - best now / now.denominator, over one denominator.
  const Int128 numerator =
      sum_of_best * now.denominator - Int128{now.Best().numerator} * shown * after_denominator;
  const Int128 denominator = Int128{shown} * after_denominator * now.denominator;
  const Int128 divisor = Gcd(numerator, denominator);
  Int128 reduced_numerator = numerator / divisor;
  Int128 reduced_denominator = denominator / divisor;
  // Only an extreme pay table leaves a fraction beyond 64 bits; it is then rounded.
  const Int128 limit = Int128{1} << 62;
  while (reduced_denominator >= limit || reduced_numerator >= limit ||
         reduced_numerator <= -limit) {
    reduced_numerator /= 2;
    reduced_denominator /= 2;
  }
  return Fraction{static_cast<std::int64_t>(reduced_numerator),
                  static_cast<std::int64_t>(reduced_denominator)};
}

}  // namespace tabrill::strategy
