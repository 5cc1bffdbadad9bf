// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "pay_table.h"

namespace tabrill::advisor {

// A card as the player reads it: "10♥", "K♠".
QString CardText(strategy::CardCode card);
// The cards a hold keeps, each in its slot, a dash for a card drawn to: "K♠ Q♠ – – –".
QString HoldText(const strategy::DealtHand& dealt, std::uint8_t held);
// The kept cards alone, or "nothing" for a draw of five.
QString KeptText(const strategy::DealtHand& dealt, std::uint8_t held);
QString HandText(const strategy::DealtHand& hand);
// The coming cards seen through View Cards, each with its place in the draw:
// "Seen coming: 9♦ first, K♠ third."; empty when none was seen.
QString SeenText(const strategy::ComingCards& coming);

// A value in bets with its sign and four decimals: "+0.1234", "−1.0000", "+1,000.0000".
QString BetsText(double bets);
// The same value in dollars at the bet: "+$12.34", "−$1,000.00".
QString DollarsText(double bets, std::int32_t bet);
// What a hold costs against the best, in bets and in dollars at the bet: "0.6954 bets ($695.42)".
QString CostText(double bets, std::int32_t bet);

}  // namespace tabrill::advisor
