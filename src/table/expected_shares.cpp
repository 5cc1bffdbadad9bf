// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_shares.h"

#include <QtConcurrent/QtConcurrentRun>

#include "outcome_shares.h"
#include "situation.h"

namespace tabrill {

namespace {

// Thrown between the stages of a count to stop it.
struct Stopped {};

Outcome OutcomeOf(strategy::HandClass hand_class) {
  switch (hand_class) {
    case strategy::HandClass::kRoyalFlush:
      return Outcome::RoyalFlush;
    case strategy::HandClass::kStraightFlush:
      return Outcome::StraightFlush;
    case strategy::HandClass::kFourOfAKind:
      return Outcome::FourOfAKind;
    case strategy::HandClass::kFullHouse:
      return Outcome::FullHouse;
    case strategy::HandClass::kFlush:
      return Outcome::Flush;
    case strategy::HandClass::kStraight:
      return Outcome::Straight;
    case strategy::HandClass::kThreeOfAKind:
      return Outcome::ThreeOfAKind;
    case strategy::HandClass::kTwoPairs:
      return Outcome::TwoPairs;
    case strategy::HandClass::kUpperPair:
      return Outcome::UpperPair;
    case strategy::HandClass::kLowerPair:
      return Outcome::LowerPair;
    case strategy::HandClass::kNothing:
      return Outcome::Nothing;
  }
  return Outcome::Nothing;
}

}  // namespace

ExpectedShares::ExpectedShares(const GameState& state, std::function<void(const Shares&)> give,
                               QObject* parent)
    : QObject(parent), state_(state), give_(std::move(give)) {
  connect(&counting_, &QFutureWatcherBase::finished, this, &ExpectedShares::Counted);
}

ExpectedShares::~ExpectedShares() {
  *stop_ = true;
}

int ExpectedShares::SettingInForce() const {
  return state_.CutAtNumber == 0 ? 0 : state_.CutCard;
}

void ExpectedShares::SetWanted(bool wanted) {
  wanted_ = wanted;
  if (wanted_) GiveOrCount();
}

void ExpectedShares::SettingsChanged(const GameState& /*state*/) {
  if (wanted_) GiveOrCount();
}

void ExpectedShares::GiveOrCount() {
  const int setting = SettingInForce();
  if (given_for_ == setting) return;
  if (const auto found = counted_.find(setting); found != counted_.end()) {
    given_for_ = setting;
    give_(found->second);
    return;
  }
  // One count at a time; when it ends, the setting then in force is looked at again.
  if (counting_.isRunning()) return;
  counting_for_ = setting;
  const strategy::Situation situation =
      setting == 0 ? strategy::Situation::RandomCut() : strategy::Situation::FixedCut(setting);
  counting_.setFuture(QtConcurrent::run(
      [situation, stop = stop_]() -> std::optional<std::array<double, strategy::kHandClassCount>> {
        strategy::ReturnsOptions options;
        options.progress = [&stop](double /*done*/) {
          if (*stop) throw Stopped{};
        };
        try {
          return strategy::OutcomeShares(strategy::GamePayTable(), situation, options);
        } catch (const Stopped&) {
          return std::nullopt;
        }
      }));
}

void ExpectedShares::Counted() {
  const auto counted = counting_.result();
  if (!counted) return;
  const auto& by_class = *counted;
  Shares shares{};
  for (int i = 0; i < strategy::kHandClassCount; ++i) {
    const Outcome outcome = OutcomeOf(static_cast<strategy::HandClass>(i));
    shares[static_cast<std::size_t>(outcome)] = by_class[static_cast<std::size_t>(i)];
  }
  counted_[counting_for_] = shares;
  if (wanted_) GiveOrCount();
}

}  // namespace tabrill
