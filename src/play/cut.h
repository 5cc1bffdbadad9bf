// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_state.h"
#include "situation.h"

namespace tabrill::play {

// How a deal is cut: at a card number, or at random. What the player can know of the bonus
// card before the draw depends on nothing else.
struct Cut {
  int card = 0;  // 1..52 for a cut at that card; 0 for a random cut

  static Cut Random() { return {}; }
  static Cut AtCard(int card) { return {card}; }
  bool IsRandom() const { return card == 0; }
  strategy::Situation Situation() const;
  friend bool operator==(const Cut&, const Cut&) = default;
};

// The cut the next deal is made with: the fixed cut at CutCard while it is chosen and a card
// number, the random cut otherwise. The one reading of the cut for every window.
Cut CutInForce(const GameState& state);

}  // namespace tabrill::play
