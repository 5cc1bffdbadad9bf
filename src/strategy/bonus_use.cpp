// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus_use.h"

#include "hand_class.h"

namespace tabrill::strategy {

// Scores the hand as drawn first, then the five hands made by swapping the bonus card into one
// slot. Only a strictly higher pay replaces the best so far, so ties keep the earlier choice.
BonusUse BestBonusUse(const DealtHand& drawn, CardCode bonus, const PayTable& pay) {
  BonusUse best;
  best.result = ClassOfFive(drawn.data());
  best.net = pay.Of(best.result);
  for (int slot = 0; slot < kHandSize; ++slot) {
    DealtHand changed = drawn;
    changed[static_cast<std::size_t>(slot)] = bonus;
    const HandClass result = ClassOfFive(changed.data());
    if (pay.Of(result) > best.net) best = {slot, result, pay.Of(result)};
  }
  return best;
}

}  // namespace tabrill::strategy
