// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "advice.h"
#include "pay_table.h"

namespace tabrill::strategy {

// How to use an offered bonus card on the hand as drawn.
struct BonusUse {
  int replaced_slot = -1;  // 0..4: put the bonus card in that slot; -1: discard it
  HandClass result = HandClass::kNothing;
  int net = 0;  // the net win in bets of the hand so made
};

// The best use of `bonus` on `drawn`: the most-paid of the six hands. When several pay the
// same, discarding comes first, then the leftmost slot.
BonusUse BestBonusUse(const DealtHand& drawn, CardCode bonus, const PayTable& pay);

}  // namespace tabrill::strategy
