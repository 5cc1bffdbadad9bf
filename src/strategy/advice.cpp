#include "advice.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

#include "card_text.h"
#include "hold_counts.h"
#include "hold_mask.h"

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
  int bonus_draws = 0;
  for (int draws = 0; draws <= kHandSize; ++draws) {
    bonus_draws |= situation.BonusChanceIn52(draws) > 0 ? 1 << draws : 0;
  }
  HoldCounts counts;
  CountHolds(dealt, seen, *tables.five, tables.six, bonus_draws, counts);

  Advice advice;
  advice.denominator = 52 * counts.unit;
  for (int held = 0; held < kHoldCount; ++held) {
    const int draws = kHandSize - CardsKept(held);
    const std::int64_t chance = situation.BonusChanceIn52(draws);
    HoldValue& hold = advice.holds[static_cast<std::size_t>(held)];
    hold.held = static_cast<std::uint8_t>(held);
    hold.numerator = (52 - chance) * counts.plain[static_cast<std::size_t>(held)] +
                     chance * counts.bonus[static_cast<std::size_t>(held)];
    hold.brings_bonus = situation.BringsBonus(draws);
  }
  // Best first, equal values in ascending order of the hold: one integer key per hold, the
  // value above the hold's place. Values stay well within 58 bits (kLargestNetWin).
  std::array<std::uint64_t, kHoldCount> keys{};
  constexpr std::int64_t kBias = std::int64_t{1} << 57;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = (static_cast<std::uint64_t>(advice.holds[i].numerator + kBias) << 5) | (31 - i);
  }
  std::sort(keys.begin(), keys.end(), std::greater<>());
  const std::array<HoldValue, kHoldCount> by_hold = advice.holds;
  for (std::size_t i = 0; i < keys.size(); ++i) advice.holds[i] = by_hold[31 - (keys[i] & 31)];
  return advice;
}

Advice Advise(const DealtHand& dealt, std::span<const CardCode> seen, const Situation& situation,
              const PayTable& pay) {
  return Advise(dealt, seen, situation, TablesFor(pay, situation));
}

}  // namespace tabrill::strategy
