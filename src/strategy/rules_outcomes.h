// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "pay_table.h"

namespace tabrill::strategy {

// The rules' outcomes and the classes the odds are counted by, best first on both sides. The
// one place where a class of the counting meets the row of the game's pay table it is paid by.
HandClass HandClassOf(Outcome outcome);
Outcome OutcomeOf(HandClass hand_class);

}  // namespace tabrill::strategy
