// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game_state.h"
#include "run_time.h"

namespace tabrill {

// A whole number from low to high inclusive, every value equally likely.
std::int16_t RandomInt(RandomSource& random, std::int16_t low, std::int16_t high);

// Gives every card of a cleared deck table its position, then cuts: DeckPos becomes a random
// position or CutCard. The table must be all -1 on entry (ClearTable).
void ShuffleDeck(GameState& state, RandomSource& random);

// The card at a deck position, searched suit by suit; all fields 0 when no cell holds it.
Card CardAt(const GameState& state, int position);

// Deals the card at DeckPos into the slot and moves DeckPos on, wrapping from 52 to 1.
void DrawCard(GameState& state, Card& slot);

// Deals into every slot that is not held, left to right.
void DrawUnheld(GameState& state);

// Puts the five cards of the hand on the table's card pictures.
void ShowHand(const GameState& state, TableControls& table);

}  // namespace tabrill
