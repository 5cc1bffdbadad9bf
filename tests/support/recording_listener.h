// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "hand_listener.h"

namespace tabrill::testing {

// A listener that writes down each step it hears, one short line each, e.g. "dealt",
// "hold 3 on", "look 12 charged 100", "scored LowerPair -100".
class RecordingListener : public HandListener {
 public:
  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void HoldToggled(const GameState& state, int slot) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void SettingsChanged(const GameState& state) override;
  void HandDrawn(const GameState& state) override;
  void BonusOffered(const GameState& state) override;
  void BonusTaken(const GameState& state) override;
  void BonusPlaced(const GameState& state, int slot) override;
  void BonusDiscarded(const GameState& state) override;
  void HandScored(const GameState& state, Outcome outcome, std::int32_t amount) override;
  void GameOver(const GameState& state) override;

  std::vector<std::string> steps;
};

}  // namespace tabrill::testing
