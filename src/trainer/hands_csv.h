// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "luck.h"
#include "play_record.h"

namespace tabrill::trainer {

// One field as a CSV reader expects it: quoted, with its quotes doubled, when it holds a comma,
// a quote or a line break.
std::string CsvField(std::string_view text);

// The hands of the run as CSV, one line each after a line of column names: hand, cut, bet,
// dealt, held, seen, drawn, bonus card, bonus use, outcome, amount, the value of the hold made,
// the best hold's value and the cost, in bets, and the cost of the bonus choices. Cards are
// written as "Qh", several separated by blanks; a place not looked at is "-". Values not
// judged are left empty. Then the looks (review::LooksText) and, in dollars, each decision's
// expected value at best and as played (review::HandValues): the hold, the looks, the bonus
// choice; a hand drawn before the counting tables were ready is judged from `tables`, and left
// empty when they are still not ready.
std::string HandsCsv(const std::vector<HandRecord>& hands);
std::string HandsCsv(const std::vector<HandRecord>& hands, const review::TablesSource& tables);

}  // namespace tabrill::trainer
