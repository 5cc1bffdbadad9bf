// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "advice.h"
#include "card_code.h"
#include "fraction.h"
#include "hand_class.h"
#include "play_judgement.h"

namespace tabrill {

// The trainer's sentences, in the one text of cards and amounts (play_text.h).

// The warning before the draw: "Holding 7♥ 7♦ gives up 0.1234 bets ($12.34). Best play holds
// 7♥ 7♦ 7♠ (+5.2738 bets); yours is worth +5.1504."
std::string HoldWarning(const strategy::DealtHand& dealt, const HoldJudgement& judgement,
                        std::int32_t bet);
// The warning at a bonus choice that costs: a discard, a take or a slot.
std::string BonusWarning(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                         const BonusJudgement& judgement, std::int32_t bet);

// The warning at Go when best play looks first: "Drawing now gives up 0.5000 bets ($50.00).
// Best play opens View Cards first (+0.0210 bets, its looks paid); drawing now is worth
// −0.4790."
std::string LookLeftOutWarning(const LookJudgement& judgement, std::int32_t bet);
// A look or the draw and best play with looks there, as the list of mistakes shows them.
std::string LookPlay(const LookJudgement& judgement);
std::string BestLookPlay(const LookJudgement& judgement);

// The play made and best play, as the list of mistakes shows them.
std::string HoldPlay(const strategy::DealtHand& dealt, std::uint8_t held);
std::string BonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                      const BonusJudgement& judgement);
std::string BestBonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const BonusJudgement& judgement);

}  // namespace tabrill
