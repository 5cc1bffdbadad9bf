// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "card.h"
#include "game_state.h"
#include "outcome.h"
#include "run_time_services.h"

namespace tabrill {

// One row of the pay table. The box text is followed by the amount unless the row pays nothing.
struct PayRow {
  std::string_view text;
  std::string_view title;
  int multiplier;         // the amount is multiplier x Bet; negative rows lose it
  std::string_view name;  // the hand in plain words, as the windows beside the table name it
};

// The one pay table of the game: what the hand is told, paid and called. The advice and the
// windows beside the table read it from here.
const PayRow& PayRowOf(Outcome outcome);
// The hand's name in plain words: "Full house", "Jacks or better".
std::string_view HandName(Outcome outcome);

// Money stays within 32 bits: a balance that would leave the range stops at its limit.
std::int32_t Saturate(std::int64_t value);

// Ranks five different cards of the deck. The cards must be in ascending rank order (SortHand).
Outcome RankSortedHand(const std::array<Card, kHandSize>& sorted);

// Orders the hand by rank, ascending, by exchanges; equal ranks keep no particular order.
void SortHand(GameState& state);

// Ranks the final hand, announces it, settles Money by the pay table, raises a balance left
// between zero and the bet to the bet, offers a replay when the balance is gone, and shows
// the new balance. Tells the listeners the outcome once Money is what the table will show and,
// when the balance is gone, the game over. The hand is Scored, or GameOver until a replay.
void ScoreHand(GameState& state, RunTimeServices& services);

}  // namespace tabrill
