// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_shares.h"

#include "best_play.h"
#include "return_table.h"
#include "rules_outcomes.h"

namespace tabrill::play {

namespace {

// Thrown between the stages of a count to stop it.
struct Stopped {};

}  // namespace

// Asks for the chance after 0 to 5 cards drawn. Two different cuts that agree in all six chances
// get equal keys.
ShareKey ShareKeyOf(const Cut& cut) {
  const strategy::Situation situation = cut.Situation();
  ShareKey key{};
  for (int draws = 0; draws < static_cast<int>(key.size()); ++draws) {
    key[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
  }
  return key;
}

std::array<double, kOutcomes> ByOutcome(
    const std::array<double, strategy::kHandClassCount>& by_class) {
  std::array<double, kOutcomes> shares{};
  for (int c = 0; c < strategy::kHandClassCount; ++c) {
    const Outcome outcome = strategy::OutcomeOf(static_cast<strategy::HandClass>(c));
    // Assigned, not added: two classes with the same outcome would overwrite each other, so each
    // class needs an outcome of its own. An outcome without a class stays 0.
    shares[static_cast<std::size_t>(outcome)] = by_class[static_cast<std::size_t>(c)];
  }
  return shares;
}

std::optional<OutcomeShares> CountExpectedShares(const Cut& cut, const std::atomic<bool>& stop) {
  strategy::ReturnsOptions options;
  // A stop is noticed at a progress report. The exception leaves ComputeReturnTable from inside
  // and is turned into an empty result below.
  options.progress = [&stop](double /*done*/) {
    if (stop) throw Stopped{};
  };
  try {
    const strategy::ReturnTable table =
        strategy::ComputeReturnTable(GamePay(), cut.Situation(), options);
    std::array<double, strategy::kHandClassCount> by_class{};
    // Row c is taken as the row of hand class c, so the table must list its rows in the order of
    // HandClass.
    for (std::size_t c = 0; c < by_class.size(); ++c) by_class[c] = table.rows[c].probability;
    return OutcomeShares{ByOutcome(by_class), table.standard_deviation};
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

}  // namespace tabrill::play
