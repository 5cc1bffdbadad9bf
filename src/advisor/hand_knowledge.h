// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "game_state.h"
#include "paid_look.h"
#include "situation.h"

namespace tabrill::advisor {

// What the player knows of the hand in play between the deal and the draw: the dealt cards,
// what the cut says of the bonus card, and the coming cards seen through the view window.
class HandKnowledge {
 public:
  // The view window reaches the five cards a draw can deal.
  static constexpr int kLookReach = strategy::ComingCards::kPlaces;

  // A new deal: the hand on the table, nothing seen or paid for yet.
  void Deal(const GameState& state);
  // The card at deck `position` was shown (a look charged or already paid for). Positions past
  // 52, as the view window's slider counts them, go on at 1.
  void Look(const GameState& state, int position);

  bool HasHand() const { return has_hand_; }
  const strategy::DealtHand& Dealt() const { return dealt_; }
  const strategy::Situation& Situation() const { return situation_; }

  // The coming cards seen, by place from the next card on; a place not looked at is empty.
  const strategy::ComingCards& Coming() const { return seen_; }
  // What the next look, at the first place not looked at, costs in bets (0 when paid for).
  int NextLookCostInBets() const { return LookCostInBets(seen_.FirstUnseen(), paid_through_); }

 private:
  bool has_hand_ = false;
  strategy::DealtHand dealt_{};
  strategy::Situation situation_ = strategy::Situation::NoBonus();
  int deck_pos_ = 1;
  // seen_.at[k]: the card k places after the next one, once shown.
  strategy::ComingCards seen_;
  // The furthest place past the next card paid for this deal; -1 for none.
  int paid_through_ = -1;
};

}  // namespace tabrill::advisor
