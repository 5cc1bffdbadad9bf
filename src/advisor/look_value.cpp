/*
 * Works out how much one more seen card adds to the value of the best hold. It takes advice once
 * on the cards already seen and once for each card that could come next, then subtracts the first
 * best value from the mean of the others.
 */
#include "look_value.h"

#include <vector>

#include "wide_int.h"

namespace tabrill::advisor {

std::optional<double> LookValue(const strategy::DealtHand& dealt,
                                std::span<const strategy::CardCode> seen,
                                const strategy::Situation& situation,
                                const strategy::AdviceTables& tables) {
  if (seen.size() >= static_cast<std::size_t>(strategy::kMostSeen)) return std::nullopt;
  const strategy::Advice blind = strategy::Advise(dealt, seen, situation, tables);

  // One bit for each card in the hand or already seen; none of these can come next, so the loop
  // passes over them.
  std::uint64_t known = 0;
  for (const strategy::CardCode card : dealt) known |= strategy::CardBit(card);
  for (const strategy::CardCode card : seen) known |= strategy::CardBit(card);

  std::vector<strategy::CardCode> with_next(seen.begin(), seen.end());
  // Makes room for the next card; the loop overwrites this 0 before the list is used.
  with_next.push_back(0);
  strategy::Int128 sum_of_best = 0;
  std::int64_t knowing_denominator = 1;
  std::int64_t cards = 0;
  for (int code = 0; code < strategy::kDeckSize; ++code) {
    const auto card = static_cast<strategy::CardCode>(code);
    if (known & strategy::CardBit(card)) continue;
    with_next.back() = card;
    const strategy::Advice knowing = strategy::Advise(dealt, with_next, situation, tables);
    // Every next card leaves as many unseen, so the denominators agree.
    knowing_denominator = knowing.denominator;
    sum_of_best += knowing.Best().numerator;
    ++cards;
  }
  // sum / (cards x d1) - best / d0, over one common denominator.
  const strategy::Int128 numerator =
      sum_of_best * blind.denominator -
      static_cast<strategy::Int128>(blind.Best().numerator) * cards * knowing_denominator;
  // If two cards gave best numerators 3 and 5 over 4, and the blind best were 3 over 4, the result
  // would be (8 x 4 - 3 x 2 x 4) / (2 x 4 x 4) = 8 / 32, a quarter of a bet.
  const strategy::Int128 denominator =
      static_cast<strategy::Int128>(cards) * knowing_denominator * blind.denominator;
  return static_cast<double>(strategy::ToLongDouble(numerator) /
                             strategy::ToLongDouble(denominator));
}

}  // namespace tabrill::advisor
