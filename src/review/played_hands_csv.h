// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "luck.h"

namespace tabrill::review {

// The looks of a hand as the saved hands write them, in the order made, separated by blanks:
// the place from the next card (1 to 5) or "after" for a look after the draw, a colon and the
// dollars it took, e.g. "3:5 1:0 after:5".
std::string LooksText(const std::vector<PlayedLook>& looks);

// Hands saved by Save Hands..., read back from their columns by name (other columns, and the
// columns' order, do not matter): hand, cut, bet, dealt, held, seen, drawn, bonus card, bonus
// use, amount and looks. On failure `error` names the line and what is wrong with it, and
// `hands` is empty.
struct SavedHands {
  std::vector<PlayedHand> hands;
  std::string error;
};
SavedHands ReadSavedHands(std::istream& in);

}  // namespace tabrill::review
