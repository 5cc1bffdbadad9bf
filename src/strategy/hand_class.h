// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card_code.h"
#include "pay_table.h"

namespace tabrill::strategy {

// The class of five different cards, in any order. Straights run ace low (A-2-3-4-5) or up to
// the ace (T-J-Q-K-A) and never wrap.
HandClass ClassOfFive(const CardCode* five);

inline int PayOfFive(const CardCode* five, const PayTable& pay) {
  return pay.Of(ClassOfFive(five));
}

// The best pay of five of six different cards: a bonus card put in place of any one card of
// the hand, or discarded.
int BestPayOfSix(const CardCode* six, const PayTable& pay);

// The class of the best-paid five of six cards; of equally paid fives, the higher class.
HandClass BestClassOfSix(const CardCode* six, const PayTable& pay);

}  // namespace tabrill::strategy
