// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace tabrill::testing {

// Which of New Deal, Go, the hold buttons and View Cards are enabled.
struct ControlStates {
  bool deal;
  bool go;
  bool holds;
  bool view_cards;
  bool operator==(const ControlStates&) const = default;
};

// One state of the table across a hand: its controls and whether a bonus card waits.
struct HandState {
  const char* name;
  ControlStates controls;
  bool bonus_pending;
};

inline constexpr HandState kNoHandYet{
    "no hand yet, or hand scored", {true, false, false, false}, false};
inline constexpr HandState kHandDealt{"hand dealt", {false, true, true, true}, false};
// View Cards goes off only once the offer has closed, as the draw finishes.
inline constexpr HandState kBonusOffered{"bonus offered", {true, false, false, true}, true};
inline constexpr HandState kBonusTaken{
    "bonus taken, not placed", {true, false, false, false}, true};
inline constexpr HandState kGameOver{"game over", {false, false, false, false}, false};
// New Games during a hand leaves New Deal and Go both open.
inline constexpr HandState kNewGamesAfterDeal{
    "New Games after the deal", {true, true, true, true}, false};

inline constexpr std::array<HandState, 6> kHandStates = {
    kNoHandYet, kHandDealt, kBonusOffered, kBonusTaken, kGameOver, kNewGamesAfterDeal};

// The state the table stands in, or nullptr for none of the game's. The bonus offer is a state
// only while its dialog may be open, inside the draw (`inside_dialog`), and there View Cards
// may still be on in any state.
const HandState* StateOf(const ControlStates& controls, bool bonus_pending, bool inside_dialog);

}  // namespace tabrill::testing
