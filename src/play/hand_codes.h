// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "advice.h"
#include "card_code.h"
#include "game_state.h"

namespace tabrill::play {

// The five cards in the hand slots, slot 1 first, as the odds count them.
strategy::DealtHand HandCodes(const GameState& state);

// The card at deck position 1..52, or nothing when no card of the deck lies there.
std::optional<strategy::CardCode> CardCodeAt(const GameState& state, int position);

// The offered bonus card, or nothing when none is offered.
std::optional<strategy::CardCode> BonusCardCode(const GameState& state);

// The holds as one bit a slot, slot 1 in bit 0.
std::uint8_t HeldOf(const GameState& state);

}  // namespace tabrill::play
