// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "card.h"
#include "fakes.h"

namespace tabrill::testing {

// A whole deck in deal order: the listed cards at their positions 1..52, every other card in
// the free positions, hearts to spades and ace to king.
std::vector<Card> DeckWith(const std::vector<std::pair<int, std::string_view>>& placed);
// The same with the listed cards at positions from, from + 1, ... (wrapping from 52 to 1).
std::vector<Card> DeckWithFrom(int from, const std::vector<std::string_view>& cards);

// Scripts the random numbers of the next shuffle so that it deals exactly `deck` (positions 1..52
// in order) and, for a random cut, starts the deal at `random_cut`; give no cut when the deck is
// cut at a fixed card. The one place that knows the order in which the shuffle draws numbers.
void StackDeck(ScriptedRandom& random, const std::vector<Card>& deck,
               std::optional<int> random_cut);

}  // namespace tabrill::testing
