// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>

#include "advice.h"
#include "analyze_options.h"
#include "coming_cards.h"
#include "look_policy.h"

namespace tabrill::analyze {

// `hand ... --looks`: best play with looks for the dealt hand, View Cards opened up to the last
// place of --seen (nothing seen: not opened), the balance and bet of --money and --bet (5000
// and 100 by default, a new game's).
strategy::LookPolicy HandLooks(const Arguments& args, const strategy::DealtHand& dealt,
                               const strategy::ComingCards& coming,
                               const strategy::Situation& situation);
// Lines beside the holds: never looking (or stopping now), each paid move and the best play.
void WriteLooksText(std::ostream& out, const strategy::LookPolicy& policy);
// `, "looks": {"no_look": V0, "open": V1, "policy": V}`: V1 is the best paid move now and best
// play after it (null when the money allows none).
void WriteLooksJson(std::ostream& out, const strategy::LookPolicy& policy);

// `returns --looks`: the return of every setting under best play with looks, from a sample of
// deals (--deals N, 200 by default), with its standard error.
int RunReturnsWithLooks(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace tabrill::analyze
