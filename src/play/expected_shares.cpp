// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_shares.h"

#include "best_play.h"
#include "outcome_shares.h"
#include "rules_outcomes.h"

namespace tabrill::play {

namespace {

// Thrown between the stages of a count to stop it.
struct Stopped {};

}  // namespace

ShareKey ShareKeyOf(const Cut& cut) {
  const strategy::Situation situation = cut.Situation();
  ShareKey key{};
  for (int draws = 0; draws < static_cast<int>(key.size()); ++draws) {
    key[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
  }
  return key;
}

OutcomeShares ByOutcome(const std::array<double, strategy::kHandClassCount>& by_class) {
  OutcomeShares shares{};
  for (int c = 0; c < strategy::kHandClassCount; ++c) {
    const Outcome outcome = strategy::OutcomeOf(static_cast<strategy::HandClass>(c));
    shares[static_cast<std::size_t>(outcome)] = by_class[static_cast<std::size_t>(c)];
  }
  return shares;
}

std::optional<OutcomeShares> CountExpectedShares(const Cut& cut, const std::atomic<bool>& stop) {
  strategy::ReturnsOptions options;
  options.progress = [&stop](double /*done*/) {
    if (stop) throw Stopped{};
  };
  try {
    return ByOutcome(strategy::OutcomeShares(GamePay(), cut.Situation(), options));
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

}  // namespace tabrill::play
