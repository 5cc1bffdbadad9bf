// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_knowledge.h"

#include "hand_codes.h"

namespace tabrill::advisor {

void HandKnowledge::Deal(const GameState& state) {
  has_hand_ = true;
  dealt_ = HandCodes(state);
  situation_ = SituationAtDeal(state);
  deck_pos_ = state.DeckPos;
  seen_ = {};
  paid_through_ = -1;
}

void HandKnowledge::Look(const GameState& state, int position) {
  if (!has_hand_) return;
  const int place = ((position - deck_pos_) % kDeckSize + kDeckSize) % kDeckSize;
  if (place >= kLookReach) return;
  const int wrapped = (position - 1) % kDeckSize + 1;
  seen_.at[static_cast<std::size_t>(place)] = CardCodeAt(state, wrapped);
  // Every position up to the furthest one looked at counts as paid.
  if (place > paid_through_) paid_through_ = place;
}

}  // namespace tabrill::advisor
