// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "advice.h"
#include "hand_knowledge.h"

namespace tabrill::advisor {

// Which of the five slots a hold keeps, slot 1 first.
using HoldFlags = std::array<bool, 5>;
HoldFlags FlagsOf(std::uint8_t held);
std::uint8_t HeldOf(const GameState& state);

// The game's pay table and the tables advice is counted from, or nothing while they are still
// being built for what the hand may bring. Never waits.
std::optional<strategy::AdviceTables> ReadyTables(const strategy::Situation& situation);

// The 32 holds of the hand in play, or nothing before a deal or while the tables are built.
std::optional<strategy::Advice> AdviceNow(const HandKnowledge& knowledge);

// The best hold of the hand in play, knowing the cut and the cards seen; nothing before a deal
// or while the tables are built. Never waits.
std::optional<HoldFlags> BestHold(const HandKnowledge& knowledge);

}  // namespace tabrill::advisor
