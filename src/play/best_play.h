// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "advice.h"
#include "hand_knowledge.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::play {

// Which of the five slots a hold keeps, slot 1 first.
using HoldFlags = std::array<bool, 5>;
HoldFlags FlagsOf(std::uint8_t held);

// The game's pay table as the odds count it.
const strategy::PayTable& GamePay();

// Builds the counting tables of the game's pay table, the five-card ones first (they answer
// every draw that brings no bonus card), and keeps them for the run. Blocks for seconds: the
// windows call it on a worker thread, once, through the one loader of the table's windows.
void BuildGameTables();
// Never waits: whether advice can be counted for any cut.
bool GameTablesReady();

// The tables advice is counted from for what the hand may bring, or nothing while they are
// still being built. Never waits.
std::optional<strategy::AdviceTables> ReadyTables(const strategy::Situation& situation);

// a - b, compared exactly: above 0, 0 (a tie) or below 0.
int CompareBets(const strategy::Fraction& a, const strategy::Fraction& b);
// a - b in bets, as a double for the windows' text.
inline double BetsBetween(const strategy::Fraction& a, const strategy::Fraction& b) {
  return a.ToDouble() - b.ToDouble();
}

// The 32 holds of the hand as the player knows it (the cut and every card seen at its place),
// or nothing before a deal or while the tables are built. Never waits.
std::optional<strategy::Advice> AdviceFor(const HandKnowledge& knowledge);

}  // namespace tabrill::play
