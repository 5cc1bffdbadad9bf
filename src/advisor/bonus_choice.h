#pragma once

#include <array>

#include "card_code.h"
#include "pay_table.h"

namespace tabrill::advisor {

// One way to use an offered bonus card: put it in place of the card in `slot` (1..5), or
// discard it (slot 0), and the final hand that leaves.
struct BonusChoice {
  int slot = 0;
  strategy::HandClass hand = strategy::HandClass::kNothing;
  int net = 0;  // net win in bets
};

// The six choices, best first; of equal wins, discarding comes first, then the leftmost slot.
std::array<BonusChoice, 6> RankBonusChoices(const std::array<strategy::CardCode, 5>& hand,
                                            strategy::CardCode bonus,
                                            const strategy::PayTable& pay);

}  // namespace tabrill::advisor
