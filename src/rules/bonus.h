// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_state.h"
#include "run_time_services.h"

namespace tabrill {

// The deck positions whose card is offered after the draw.
bool IsBonusPosition(int position);

// After the draw: when the next card lies at a bonus position it becomes the bonus card, waiting
// for the player's choice; otherwise the hand is scored at once. Returns whether it is offered.
bool OfferBonusOrScore(GameState& state, RunTimeServices& services);

// How the player answered the offer: its Take or Discard button, or closing it by its frame.
enum class BonusChoice { Take, Discard, Close };

// Take marks the table for placing the card (the pointers change); Discard drops the card and
// scores the hand as drawn; closing the offer leaves the card waiting with the pointers as
// they were.
void AnswerBonus(GameState& state, RunTimeServices& services, BonusChoice choice);

// A click on card picture `slot` (1..5) while a taken bonus card waits: the card goes into that
// slot and is shown, the pointers return to the default, and the hand is scored. Returns false,
// changing nothing, when no bonus card waits.
bool PlaceBonus(GameState& state, RunTimeServices& services, int slot);

}  // namespace tabrill
