// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "hand_class.h"
#include "look_policy.h"

namespace tabrill::play {

// The one text of the windows beside the table (the Advisor, Warn on Mistakes, the Statistics)
// for cards, holds, hands, places in the draw and amounts, in UTF-8. The windows turn it into
// their toolkit's strings and add nothing of their own. Money and bets take their form from
// number_text.h.

// A card as the player reads it: "10♥", "K♠".
std::string CardText(strategy::CardCode card);
// The cards a hold keeps, each in its slot, a dash for a card drawn to: "K♠  Q♠  –  –  –".
std::string HoldText(const strategy::DealtHand& dealt, std::uint8_t held);
// The kept cards alone, slot 1 first, or "nothing" for a draw of five: "7♥ 7♦".
std::string KeptText(const strategy::DealtHand& dealt, std::uint8_t held);
// The five cards of a hand: "7♥ 7♦ 7♠ 2♣ 9♦".
std::string HandText(const strategy::DealtHand& hand);
// The coming cards seen through View Cards, each with its place in the draw:
// "Seen coming: 9♦ first, K♠ third."; empty when none was seen.
std::string SeenText(const strategy::ComingCards& coming);
// A place among the coming cards, from the next card on (0..4): "next", "2nd" … "5th".
std::string PlaceText(int place);
// What best play does next with looks, in the table's words: "open View Cards", "move the
// slider to the 5th card", "look at the 2nd card, paid for", "hold 7♥ 7♦".
std::string NextLookText(const strategy::DealtHand& dealt, const strategy::NextLook& next);
// A hand class in running text: "a flush", "two pairs", "jacks or better", "nothing".
std::string HandInWords(strategy::HandClass hand_class);

// A value in bets with its sign and four decimals: "+0.1234", "−1.0000", "+1,000.0000".
std::string SignedBetsText(double bets);
// Bets without a sign before a gain, four decimals: "0.1234".
std::string BetsText(double bets);
// A whole net win in bets: "+1,000", "−1", "0".
std::string NetBetsText(int bets);
// Whole bets with the word: "1 bet", "3 bets".
std::string WholeBetsText(int bets);
// Dollars and cents: "$1,234.50"; with its sign before a gain too: "+$12.34".
std::string DollarsText(double dollars);
std::string SignedDollarsText(double dollars);
// What a choice costs, in bets and in dollars: "0.6954 bets ($695.42)".
std::string CostText(double bets, double dollars);

}  // namespace tabrill::play
