// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"
#include "card_code.h"

namespace tabrill::strategy {

// The game's cards (Rank 1 ace .. 13 king; Suit 1 hearts, 2 diamonds, 3 clubs, 4 spades) as
// card codes and back. The one place where the strategy meets the rules' card type.
CardCode FromRulesCard(const Card& card);
Card ToRulesCard(CardCode card);

}  // namespace tabrill::strategy
