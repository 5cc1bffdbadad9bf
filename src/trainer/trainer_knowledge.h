// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "advice.h"
#include "coming_cards.h"
#include "game_state.h"
#include "hand_knowledge.h"
#include "situation.h"

namespace tabrill::trainer {

// The trainer's one window on what the player knows of the hand and on the counting tables:
// the dealt cards, the cut, the cards seen at their places, exactly as the Advisor has them.
class TrainerKnowledge {
 public:
  void Deal(const GameState& state);
  // A look shown at deck `position`; returns its place from the next card on (0..4), or -1.
  int Look(const GameState& state, int position);
  // The place a look at deck `position` would show, or -1 past the five a draw can deal.
  int PlaceOf(int position) const;

  bool HasHand() const { return knowledge_.HasHand(); }
  const strategy::DealtHand& Dealt() const { return knowledge_.Dealt(); }
  const strategy::ComingCards& Coming() const { return knowledge_.Coming(); }
  const strategy::Situation& Situation() const { return knowledge_.Situation(); }

  // The game's tables for this hand's situation, or nothing while they are being built.
  static std::optional<strategy::AdviceTables> ReadyTables(const strategy::Situation& situation);
  // Builds the game's tables; blocks, so it runs on a worker thread.
  static void BuildTables();

  // The 32 holds of the hand as known, counted from `tables`.
  strategy::Advice AdviceWith(const strategy::AdviceTables& tables) const;

  static std::uint8_t HeldOf(const GameState& state);
  static strategy::DealtHand HandOf(const GameState& state);
  static std::optional<strategy::CardCode> BonusOf(const GameState& state);
  static std::optional<strategy::CardCode> CardAt(const GameState& state, int position);

 private:
  advisor::HandKnowledge knowledge_;
  int deck_pos_ = 1;
};

}  // namespace tabrill::trainer
