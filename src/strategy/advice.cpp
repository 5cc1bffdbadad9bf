#include "advice.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "card_text.h"
#include "hold_counts.h"

namespace tabrill::strategy {

const HoldValue& Advice::ForHold(std::uint8_t held) const {
  return *std::find_if(holds.begin(), holds.end(),
                       [held](const HoldValue& hold) { return hold.held == held; });
}

AdviceTables TablesFor(const PayTable& pay, const Situation& situation, int threads) {
  AdviceTables tables;
  tables.five = &FiveCardTables(pay, threads);
  if (situation.MayBringBonus()) tables.six = &SixCardTables(pay, threads);
  return tables;
}

std::string CheckCards(const DealtHand& dealt, std::span<const CardCode> seen) {
  if (seen.size() > kMostSeen) return "at most five coming cards can be seen";
  std::uint64_t used = 0;
  for (const CardCode card : dealt) {
    if (card >= kDeckSize) return "a card number must be 0 to 51";
    if (used & CardBit(card)) return "the card " + CardName(card) + " is dealt twice";
    used |= CardBit(card);
  }
  for (const CardCode card : seen) {
    if (card >= kDeckSize) return "a card number must be 0 to 51";
    if (used & CardBit(card)) {
      return "the card " + CardName(card) + " is seen but is already dealt or seen";
    }
    used |= CardBit(card);
  }
  return {};
}

Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const AdviceTables& tables) {
  if (const std::string problem = CheckCards(dealt, seen); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  if (!tables.five || (situation.MayBringBonus() && !tables.six)) {
    throw std::invalid_argument("the tables for this situation are missing");
  }
  HoldCounts counts;
  CountHolds(dealt, seen, *tables.five, situation.MayBringBonus() ? tables.six : nullptr, counts);

  Advice advice;
  advice.denominator = 52 * counts.unit;
  for (int held = 0; held < kHoldCount; ++held) {
    const int draws = kHandSize - std::popcount(static_cast<unsigned>(held));
    const std::int64_t chance = situation.BonusChanceIn52(draws);
    HoldValue& hold = advice.holds[static_cast<std::size_t>(held)];
    hold.held = static_cast<std::uint8_t>(held);
    hold.numerator = (52 - chance) * counts.plain[static_cast<std::size_t>(held)] +
                     chance * counts.bonus[static_cast<std::size_t>(held)];
    hold.brings_bonus = situation.BringsBonus(draws);
  }
  std::sort(advice.holds.begin(), advice.holds.end(), [](const HoldValue& a, const HoldValue& b) {
    return a.numerator != b.numerator ? a.numerator > b.numerator : a.held < b.held;
  });
  return advice;
}

Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const PayTable& pay) {
  return Advise(dealt, seen, situation, TablesFor(pay, situation));
}

}  // namespace tabrill::strategy
