// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game_state.h"
#include "outcome.h"

namespace tabrill {

// What a paid look at a coming card came to: charged one bet, already paid for, or refused
// for want of money (then nothing is shown).
enum class LookCharge { Charged, Free, Refused };

// Hears what happens in a hand, after the rule step has changed the game state. The rules call
// these without knowing who listens (the advisor, the statistics, tests); every method has an
// empty default, so a listener overrides only what it needs. A listener never changes the game.
class HandListener {
 public:
  virtual ~HandListener() = default;
  virtual void NewGameStarted(const GameState& /*state*/) {}
  virtual void HandDealt(const GameState& /*state*/) {}
  virtual void HoldToggled(const GameState& /*state*/, int /*slot*/) {}
  // A look at the card at deck `position`; `cost` is what this look took from Money.
  virtual void CardLookedAt(const GameState& /*state*/, int /*position*/, LookCharge /*charge*/,
                            std::int32_t /*cost*/) {}
  // The bet or the cut changed (the options, or a look that lowered the bet).
  virtual void SettingsChanged(const GameState& /*state*/) {}
  virtual void HandDrawn(const GameState& /*state*/) {}
  virtual void BonusOffered(const GameState& /*state*/) {}
  virtual void BonusTaken(const GameState& /*state*/) {}
  virtual void BonusPlaced(const GameState& /*state*/, int /*slot*/) {}
  virtual void BonusDiscarded(const GameState& /*state*/) {}
  // The final hand ranked and settled, Money as the table will show it: a balance left below
  // the bet already raised to it. `amount` is what the pay table changed Money by, the raise
  // left out (negative for a loss, 0 for an upper pair); the bet it was played at is Bet.
  virtual void HandScored(const GameState& /*state*/, Outcome /*outcome*/,
                          std::int32_t /*amount*/) {}
  // The balance is gone; told before the replay question.
  virtual void GameOver(const GameState& /*state*/) {}
};

// The listeners of the running game, told in the order they were added.
class HandListeners {
 public:
  void Add(HandListener& listener) { listeners_.push_back(&listener); }
  void Remove(HandListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
  }
  // Calls `tell(listener)` on every listener; one may remove itself while being told.
  template <typename Tell>
  void TellAll(Tell&& tell) const {
    const std::vector<HandListener*> now = listeners_;
    for (HandListener* listener : now) tell(*listener);
  }

 private:
  std::vector<HandListener*> listeners_;
};

}  // namespace tabrill
