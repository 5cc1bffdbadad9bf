// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "advice.h"
#include "coming_cards.h"
#include "fraction.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::strategy {

// The balance and the bet in force now, in dollars. They decide which looks the view-cards
// window allows: each change of its slider is refused while money - bet <= 0; a change to a
// place beyond the highest paid costs the bet, and when less than the bet is left the bet
// becomes what is left (the hand is then settled with it). At a bet of 0 a look costs nothing.
struct LookMoney {
  std::int64_t money = 0;
  std::int64_t bet = 0;
};

// Where the looks of this hand stand. Places are counted from the next card: place 1 is the card
// the draw deals first, place 5 the fifth.
struct LookStage {
  // The highest place paid for: 0 before View Cards is opened (opening pays for place 1).
  int paid_up_to = 0;
  // The coming cards seen so far.
  ComingCards seen;
};

// The exact value of best play with looks from a stage, every value in bets of the bet now:
// the expected net win of the hand to come, the looks still to pay taken off (what was paid
// before is gone either way).
//
// The rule decides the policy. One paid change of the slider goes to any higher place and shows
// the card there; while the money allows further changes, every place up to the highest paid
// can then be seen for nothing, so a move to the fifth place shows all five coming cards for the
// price of any shorter move, and no policy after a shorter move does better (it can only pay
// again for what the long move showed, with a bet no larger). When a move is the last one the
// money allows, the window refuses the free looks back, only the card at the place moved to is
// seen, and every place is weighed. Opening View Cards always pays for place 1.
struct LookPolicy {
  // Stop looking and hold the best hold for what is seen.
  Fraction stop;
  // Each paid move now and best play after it: move[1] opens View Cards, move[p] moves the
  // slider to place p. Empty where the move is not there to make (a place already paid, a move
  // the money refuses), or is no better than the move to the fifth place by the rule above.
  std::array<std::optional<Fraction>, ComingCards::kPlaces + 1> move{};
  // The best of these: stop or the best move. Equal values prefer stopping, then the
  // farthest move.
  Fraction best;
  int best_place = 0;          // 0: stop; otherwise the place of the best move
  std::uint8_t best_hold = 0;  // the hold stopping takes (slot bits, as HoldValue::held)
};

// The exact value of best play with every look the rules allow for `dealt` at `stage`. Before
// View Cards is opened, `stop` is the value of never looking and move[1] that of opening now
// and playing best from there. With free looks back open to the player (money - bet > 0),
// `stage.seen` must hold every place up to `paid_up_to` (BestNextLook says to look at them
// first); with them refused, what is seen is all that will be. The cut, the bonus card and the
// seen cards count as in Advise: a look shows cards, never DeckPos, so the situation stays.
// Throws std::invalid_argument on cards CheckCards refuses or a stage that cannot be.
//
// Cost: before opening, best play at full sight over every order of the coming cards, counted
// by the sets of the first four and of all five (look_policy.cpp), with up to 24 MB for the
// values of the sets of five while it runs; on 2 cores and the tables ready, 30 to 50 ms a
// hand by the cut (README: Strategy library). After opening, about a tenth of that. `threads`
// 0: every core.
LookPolicy BestLooks(const DealtHand& dealt, const LookStage& stage, const LookMoney& money,
                     const Situation& situation, const PayTable& pay, int threads = 0);

// What best play does next, in the window's terms.
struct NextLook {
  enum class Step {
    kHold,      // stop looking and hold `held`
    kOpen,      // open View Cards (one bet: place 1)
    kMoveTo,    // move the slider to `place` (one bet)
    kLookBack,  // move the slider to `place`, already paid for, to see its card for nothing
  };
  Step step = Step::kHold;
  int place = 0;
  std::uint8_t held = 0;
};

NextLook BestNextLook(const DealtHand& dealt, const LookStage& stage, const LookMoney& money,
                      const Situation& situation, const PayTable& pay, int threads = 0);

// The tables BestLooks needs: the advice tables of the situation (count_tables.h). Thread-safe
// like FiveCardTables; call it from a worker thread before BestLooks is wanted on the event
// thread.
void PrepareLookTables(const PayTable& pay, const Situation& situation, int threads = 0);
bool LookTablesReady(const PayTable& pay, const Situation& situation);

}  // namespace tabrill::strategy
