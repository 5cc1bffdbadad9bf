// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "hand_class.h"
#include "look_policy.h"
#include "number_text.h"

namespace tabrill::play {

// The one text of cards, holds, hands, places in the draw and amounts, in UTF-8: of the windows
// beside the table (the Advisor, Warn on Mistakes, the Statistics, the Hand Analyzer), which
// turn it into their toolkit's strings and add nothing of their own, and of tabrill-analyze and
// the saved hands. Where the two write a thing apart, the form is an argument (number_text.h):
// "10♥" in a window, "Th" on the command line. Money and bets take their form from
// number_text.h.

// A card as the player reads it: "10♥", "K♠"; on the command line "Th", "Ks".
std::string CardText(strategy::CardCode card, TextForm form = TextForm::kWindow);
// A card on a button of the Hand Analyzer's deck, as narrow as every other: the rank in one
// letter as it is typed, and the suit's symbol: "T♥".
std::string CardFaceText(strategy::CardCode card);
// The cards a hold keeps, each in its slot, a dash for a card drawn to: "K♠  Q♠  –  –  –".
std::string HoldText(const strategy::DealtHand& dealt, std::uint8_t held);
// The kept cards alone, slot 1 first, or "nothing" for a draw of five: "7♥ 7♦"; on the command
// line "7h 7d", or "-" for a draw of five.
std::string KeptText(const strategy::DealtHand& dealt, std::uint8_t held,
                     TextForm form = TextForm::kWindow);
// The five cards of a hand: "7♥ 7♦ 7♠ 2♣ 9♦"; on the command line "7h 7d 7s 2c 9d".
std::string HandText(const strategy::DealtHand& hand, TextForm form = TextForm::kWindow);
// The coming cards seen through View Cards, each with its place in the draw:
// "Seen coming: 9♦ first, K♠ third."; empty when none was seen.
std::string SeenText(const strategy::ComingCards& coming);
// The same cards as the command line, the Hand Analyzer's Seen field and the saved hands take
// them, by place up to the last one seen, "-" for a place not looked at: "9d - Ks".
std::string ComingText(const strategy::ComingCards& coming);
// A place among the coming cards, from the next card on (0..4): "next", "2nd" … "5th".
std::string PlaceText(int place);
// A paid move of View Cards to `place` (1..5): "open View Cards" for the next card, or
// "move the slider to the 3rd card"; on the command line "move to place 3".
std::string MoveText(int place, TextForm form = TextForm::kWindow);
// What best play does next with looks, in the table's words: "open View Cards", "move the
// slider to the 5th card", "look at the 2nd card, paid for", "hold 7♥ 7♦".
std::string NextLookText(const strategy::DealtHand& dealt, const strategy::NextLook& next);
// A hand class in running text, from the pay table's name (HandClassName): "a flush",
// "two pairs", "jacks or better", "nothing".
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
// A percentage to one place: "98.5%", "−3.0%".
std::string PercentText(double percent);
// A share of the hands (0..1) as a percentage, a rare hand below 1% with its digits, as a royal
// flush comes about once in 40,000 hands: "6.2%", "0.002%".
std::string ShareText(double share);

}  // namespace tabrill::play
