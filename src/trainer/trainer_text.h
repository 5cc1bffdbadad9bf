// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "advice.h"
#include "card_code.h"
#include "fraction.h"
#include "hand_class.h"
#include "play_judgement.h"

namespace tabrill::trainer {

// A card as the player reads it, in UTF-8: "10♥", "K♠".
std::string CardSymbol(strategy::CardCode card);
// The cards a hold keeps, slot 1 first, or "nothing" for a draw of five: "7♥ 7♦".
std::string KeptCards(const strategy::DealtHand& dealt, std::uint8_t held);
std::string HandCards(const strategy::DealtHand& hand);

// A value in bets with its sign and four decimals: "+5.2738", "−0.0500" (a true minus sign).
std::string SignedBets(double bets);
// Bets without a sign, four decimals: "0.1234".
std::string Bets(double bets);
// Whole bets with the word: "1 bet", "3 bets".
std::string WholeBets(int bets);
// Dollars with thousands separators and cents: "$1,234.50".
std::string Dollars(double dollars);
// A hand class in running text: "a flush", "two pairs", "jacks or better", "nothing".
std::string HandInWords(strategy::HandClass hand_class);

// The warning before the draw: "Holding 7♥ 7♦ gives up 0.1234 bets ($12.34). Best play holds
// 7♥ 7♦ 7♠ (+5.2738 bets); yours is worth +5.1504."
std::string HoldWarning(const strategy::DealtHand& dealt, const HoldJudgement& judgement,
                        std::int32_t bet);
// The warning at a bonus choice that costs: a discard, a take or a slot.
std::string BonusWarning(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                         const BonusJudgement& judgement, std::int32_t bet);

// The play made and best play, as the list of mistakes shows them.
std::string HoldPlay(const strategy::DealtHand& dealt, std::uint8_t held);
std::string BonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                      const BonusJudgement& judgement);
std::string BestBonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const BonusJudgement& judgement);

}  // namespace tabrill::trainer
