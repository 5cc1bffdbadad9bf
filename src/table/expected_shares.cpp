// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_shares.h"

#include <QtConcurrent/QtConcurrentRun>

#include "outcome_shares.h"

namespace tabrill {

namespace {

// Thrown between the stages of a count to stop it.
struct Stopped {};

// Maps by name, so the two enums may list their members in different orders. Counted relies on
// each hand class having an outcome of its own, since it assigns shares rather than adding them.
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

// The progress callback is where `stop` is read, so a request to stop takes effect at the next
// progress call: the exception unwinds OutcomeShares and becomes an empty optional.
std::optional<ExpectedShares::ClassShares> CountUnderBestPlay(const strategy::Situation& situation,
                                                              const std::atomic<bool>& stop) {
  strategy::ReturnsOptions options;
  options.progress = [&stop](double /*done*/) {
    if (stop) throw Stopped{};
  };
  try {
    return strategy::OutcomeShares(strategy::GamePayTable(), situation, options);
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

}  // namespace

ExpectedShares::ExpectedShares(const GameState& state, std::function<void(const Shares&)> give,
                               QObject* parent)
    : QObject(parent), state_(state), give_(std::move(give)), count_(CountUnderBestPlay) {
  connect(&counting_, &QFutureWatcherBase::finished, this, &ExpectedShares::Counted);
}

// The worker holds its own reference to the flag, so it can still read it after this object is
// gone.
ExpectedShares::~ExpectedShares() {
  *stop_ = true;
}

strategy::Situation ExpectedShares::SituationInForce() const {
  return state_.CutAtNumber == 0 ? strategy::Situation::RandomCut()
                                 : strategy::Situation::FixedCut(state_.CutCard);
}

// Entry i is for i cards drawn, 0 to 5. Comparing whole arrays is how GiveOrCount recognises a cut
// it has already counted.
ExpectedShares::BonusChances ExpectedShares::ChancesOf(const strategy::Situation& situation) {
  BonusChances chances{};
  for (int draws = 0; draws < static_cast<int>(chances.size()); ++draws) {
    chances[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
  }
  return chances;
}

void ExpectedShares::SetWanted(bool wanted) {
  wanted_ = wanted;
  if (wanted_) GiveOrCount();
}

void ExpectedShares::SettingsChanged(const GameState& /*state*/) {
  if (wanted_) GiveOrCount();
}

void ExpectedShares::GiveOrCount() {
  const strategy::Situation situation = SituationInForce();
  const BonusChances chances = ChancesOf(situation);
  // Empty until the first delivery, so the first call goes on; later it keeps the same shares from
  // being given twice in a row.
  if (given_for_ == chances) return;
  if (const auto found = counted_.find(chances); found != counted_.end()) {
    given_for_ = chances;
    give_(found->second);
    return;
  }
  // One count at a time; when it ends, the setting then in force is looked at again.
  if (counting_.isRunning()) return;
  // The cut may change while the worker runs, so the key is kept from the start for Counted to
  // store the result under.
  counting_for_ = chances;
  // The worker gets copies of the function and the situation and touches no member of this object.
  counting_.setFuture(QtConcurrent::run(
      [count = count_, situation, stop = stop_] { return count(situation, *stop); }));
}

void ExpectedShares::Counted() {
  const auto counted = counting_.result();
  // A stopped count leaves no entry in counted_.
  if (!counted) return;
  const auto& by_class = *counted;
  Shares shares{};
  for (int i = 0; i < strategy::kHandClassCount; ++i) {
    const Outcome outcome = OutcomeOf(static_cast<strategy::HandClass>(i));
    shares[static_cast<std::size_t>(outcome)] = by_class[static_cast<std::size_t>(i)];
  }
  counted_[counting_for_] = shares;
  // With the cut unchanged this finds the new entry and gives it; otherwise it gives the present
  // cut's stored shares or starts counting them.
  if (wanted_) GiveOrCount();
}

}  // namespace tabrill
