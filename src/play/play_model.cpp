// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_model.h"

#include <algorithm>

#include "paid_look.h"

namespace tabrill::play {

PlayModel::PlayModel(const GameState& state) : state_(state), told_cut_(CutInForce(state)) {}

void PlayModel::Watch(PlayWatcher& watcher) const {
  watchers_.push_back(&watcher);
}

void PlayModel::Unwatch(PlayWatcher& watcher) const {
  watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), &watcher), watchers_.end());
}

const std::optional<strategy::Advice>& PlayModel::Advice() const {
  // Kept only once counted: the tables may be built on their worker before the model hears it.
  if (!advice_) advice_ = AdviceFor(hand_);
  return advice_;
}

bool PlayModel::LookRefusedNow() const {
  return LookRefused(state_);
}

std::optional<HoldFlags> PlayModel::BestHold() const {
  if (!HoldsOpen()) return std::nullopt;
  const auto advice = Advice();
  if (!advice) return std::nullopt;
  return FlagsOf(advice->Best().held);
}

void PlayModel::TablesBuilt() {
  advice_.reset();
  Changed();
}

std::optional<OutcomeShares> PlayModel::SharesNow() const {
  const auto found = shares_.find(ShareKeyOf(CutNow()));
  if (found == shares_.end()) return std::nullopt;
  return found->second;
}

void PlayModel::KeepShares(const Cut& cut, const OutcomeShares& shares) {
  shares_[ShareKeyOf(cut)] = shares;
  Changed();
}

void PlayModel::Changed() {
  const std::vector<PlayWatcher*> now = watchers_;
  const Cut cut = CutNow();
  if (cut != told_cut_) {
    told_cut_ = cut;
    for (PlayWatcher* watcher : now) watcher->CutChanged(*this);
  }
  for (PlayWatcher* watcher : now) {
    // One told earlier may have taken another away.
    if (std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end()) {
      watcher->PlayChanged(*this);
    }
  }
}

void PlayModel::NewGameStarted(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandDealt(const GameState& state) {
  hand_.Deal(state);
  before_look_ = hand_;
  advice_.reset();
  Changed();
}

void PlayModel::HoldToggled(const GameState& state, int /*slot*/) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::CardLookedAt(const GameState& state, int position, LookCharge charge,
                             std::int32_t /*cost*/) {
  // A refused look showed nothing and took nothing.
  if (charge == LookCharge::Refused) return;
  if (HoldsOpen()) {
    before_look_ = hand_;
    hand_.Look(state, position);
    advice_.reset();
  }
  hand_.Follow(state);
  Changed();
}

void PlayModel::SettingsChanged(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandDrawn(const GameState& state) {
  hand_.Draw(state);
  Changed();
}

void PlayModel::BonusOffered(const GameState& state) {
  hand_.OfferBonus(state);
  Changed();
}

void PlayModel::BonusTaken(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::BonusPlaced(const GameState& state, int /*slot*/) {
  hand_.PlaceBonus(state);
  Changed();
}

void PlayModel::BonusDiscarded(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandScored(const GameState& state, Outcome outcome, std::int32_t /*amount*/) {
  hand_.Score(state, outcome);
  Changed();
}

void PlayModel::GameOver(const GameState& /*state*/) {
  Changed();
}

}  // namespace tabrill::play
