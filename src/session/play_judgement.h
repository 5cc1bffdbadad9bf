// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "advice.h"
#include "fraction.h"
#include "hand_class.h"
#include "look_policy.h"
#include "pay_table.h"

namespace tabrill {

// The hold drawn to against the best hold of the hand as the player knows it, in exact bets.
// A hold that ties the best is never a mistake, whichever of the equal holds it is.
struct HoldJudgement {
  std::uint8_t held = 0;
  std::uint8_t best_held = 0;
  strategy::Fraction value;
  strategy::Fraction best;
  strategy::Fraction cost;  // best less value: 0 or more
  bool Mistake() const { return cost.numerator > 0; }
};
HoldJudgement JudgeHold(const strategy::Advice& advice, std::uint8_t held);

// What the player does with an offered bonus card: discards it, takes it (to place it next),
// or puts the taken card in a slot.
enum class BonusMove { kDiscard, kTake, kPlace };

// A bonus choice against the best one open at that moment, in whole bets. A take is worth
// what the card makes at its best slot; once taken, the card can only be placed.
struct BonusJudgement {
  BonusMove move = BonusMove::kDiscard;
  int slot = 0;   // 1..5: the slot the card was put in
  int value = 0;  // the net win the choice comes to
  strategy::HandClass result = strategy::HandClass::kNothing;
  int best = 0;       // the net win of best play at this choice
  int best_slot = 0;  // best play: 0 discard, else the slot 1..5 to put the card in
  strategy::HandClass best_result = strategy::HandClass::kNothing;
  int Cost() const { return best - value; }
  bool Mistake() const { return Cost() > 0; }
};
// `slot` (1..5) is read for kPlace only.
BonusJudgement JudgeBonus(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                          const strategy::PayTable& pay, BonusMove move, int slot = 0);

// A paid look, or the draw with no further look, against best play with looks at that moment,
// in exact bets (the looks still to pay taken off). A choice that ties the best is never a
// mistake.
struct LookJudgement {
  // The place the look paid for, from the next card (1 opens View Cards); 0 for the draw.
  int place = 0;
  // What best play did there: 0 stop looking and hold, else the place of its paid move.
  int best_place = 0;
  // View Cards was not open yet: best play's move, if any, opens it.
  bool before_open = false;
  strategy::Fraction value;
  strategy::Fraction best;
  strategy::Fraction cost;  // best less value: 0 or more
  bool Mistake() const { return cost.numerator > 0; }
};
// `place` 0 judges stopping (the draw); a place judges that paid move. A move short of the
// fifth place that the policy leaves out, being no better than the move to the fifth place, is
// judged at that move's value, the most it can be worth.
LookJudgement JudgeLook(const strategy::LookPolicy& policy, bool before_open, int place);
// A look after the draw changes nothing the player decides: it costs its whole bet.
LookJudgement LookAfterDraw();
// Some paid move was there to make: the draw with no further look is judged only then.
bool AnyMove(const strategy::LookPolicy& policy);

}  // namespace tabrill
