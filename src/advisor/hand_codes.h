// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "advice.h"
#include "card_code.h"
#include "game_state.h"
#include "situation.h"

namespace tabrill::advisor {

// The game keeps cards as Rank 1 (ace) .. 13 (king) and Suit 1 hearts .. 4 spades; the odds are
// counted over small card codes. This is the one place that turns one into the other.
strategy::CardCode CodeOfCard(int rank, int suit);

// The five cards in the hand slots, slot 1 first.
strategy::DealtHand HandCodes(const GameState& state);

// The card at deck position 1..52, or nothing when no card of the deck lies there.
std::optional<strategy::CardCode> CardCodeAt(const GameState& state, int position);

// The offered bonus card, or nothing when none is offered.
std::optional<strategy::CardCode> BonusCardCode(const GameState& state);

// What the player knows of the bonus card at the deal: with the deck cut at a card number the
// draw of each number of cards ends at a known position; with a random cut it does not.
strategy::Situation SituationAtDeal(const GameState& state);

}  // namespace tabrill::advisor
