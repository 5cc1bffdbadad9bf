// SPDX-License-Identifier: GPL-3.0-or-later
#include "cut.h"

namespace tabrill::play {

// Reads the cut out of the game state and turns it into what the odds know of the bonus card. A
// fixed cut with a number outside the deck counts as random.
strategy::Situation Cut::Situation() const {
  return IsRandom() ? strategy::Situation::RandomCut() : strategy::Situation::FixedCut(card);
}

Cut CutInForce(const GameState& state) {
  if (state.CutAtNumber == 1 && state.CutCard >= 1 && state.CutCard <= kDeckSize) {
    return Cut::AtCard(state.CutCard);
  }
  return Cut::Random();
}

}  // namespace tabrill::play
