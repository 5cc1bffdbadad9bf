// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_record.h"

#include <algorithm>

namespace tabrill {

// Turns the events of the table into the running figures of the session: hands, money, streaks,
// looks, bonuses and the line of the balance. Each hand's details go on to played_, with its cards
// and bet read from the model, so the model must have handled an event before this record hears
// it. A handler that changes something ends with Changed, which tells the watchers. balance_
// starts with one point, so reading its last point is valid from the start.
SessionRecord::SessionRecord(const play::PlayModel& model, std::int32_t money)
    : model_(&model), balance_{BalancePoint{0, money}} {}

void SessionRecord::Reset(std::int32_t money) {
  // The hands are moved out and put back because the assignment below replaces every figure, and
  // the hand in play has to survive it.
  PlayRecord played = std::move(played_);
  played.Reset();
  *this = SessionRecord(*model_, money);
  played_ = std::move(played);
  Changed();
}

// Only the address is kept, so a watcher must call Unwatch before it is destroyed.
void SessionRecord::Watch(RecordWatcher& watcher) const {
  watchers_.list.push_back(&watcher);
}

void SessionRecord::Unwatch(RecordWatcher& watcher) const {
  auto& list = watchers_.list;
  list.erase(std::remove(list.begin(), list.end(), &watcher), list.end());
}

void SessionRecord::Changed() const {
  // Walks a copy, so a watcher may add or remove watchers while being told. The search below skips
  // one that was removed in the meantime.
  const std::vector<RecordWatcher*> now = watchers_.list;
  for (RecordWatcher* watcher : now) {
    if (std::find(watchers_.list.begin(), watchers_.list.end(), watcher) != watchers_.list.end()) {
      watcher->RecordChanged(*this);
    }
  }
}

void SessionRecord::NewGameStarted(const GameState& state) {
  ++games_started_;
  const BalancePoint start{hands_, state.Money};
  // A new game before any hand of the record only restates where the line begins.
  const bool nothing_since =
      balance_.back().hand == hands_ &&
      (balance_.size() == 1 || (!game_starts_.empty() && game_starts_.back().hand == hands_));
  // After hand 3 is scored, a new game adds a second point at hand 3, showing the jump in money.
  // Another new game before the next hand replaces that point.
  if (nothing_since) {
    balance_.back() = start;
  } else {
    balance_.push_back(start);
  }
  if (!game_starts_.empty() && game_starts_.back().hand == hands_) {
    game_starts_.back() = start;
  } else {
    game_starts_.push_back(start);
  }
  Changed();
}

void SessionRecord::HandDealt(const GameState& /*state*/) {
  const play::HandKnowledge& hand = model_->Hand();
  played_.StartHand(!hand.CutAtDeal().IsRandom(), hand.CutAtDeal().card, hand.Dealt());
  Changed();
}

void SessionRecord::CardLookedAt(const GameState& /*state*/, int /*position*/, LookCharge charge,
                                 std::int32_t cost) {
  // A refused look showed no card and took nothing.
  if (charge == LookCharge::Refused) return;
  const auto& look = model_->Hand().LatestLook();
  if (model_->HoldsOpen() && look) {
    played_.Looked(look->place, look->card, charge == LookCharge::Charged ? cost : 0);
  } else if (charge == LookCharge::Charged) {
    // After the draw: a look that can change nothing the player decides.
    played_.Looked(-1, 0, cost);
  }
  if (charge == LookCharge::Charged) {
    ++looks_bought_;
    looks_cost_ += cost;
  }
  Changed();
}

void SessionRecord::HandDrawn(const GameState& /*state*/) {
  const play::HandKnowledge& hand = model_->Hand();
  if (!hand.HasHand()) return;
  played_.Drawn(hand.Held(), hand.Final(), hand.Bet());
  Changed();
}

void SessionRecord::BonusOffered(const GameState& /*state*/) {
  ++bonuses_offered_;
  if (const auto& bonus = model_->Hand().BonusCard()) played_.BonusOffered(*bonus);
  Changed();
}

void SessionRecord::BonusPlaced(const GameState& /*state*/, int slot) {
  played_.BonusPlaced(slot, model_->HandBet());
  Changed();
}

void SessionRecord::BonusTaken(const GameState& /*state*/) {
  ++bonuses_taken_;
  Changed();
}

void SessionRecord::BonusDiscarded(const GameState& /*state*/) {
  ++bonuses_discarded_;
  Changed();
}

void SessionRecord::HandScored(const GameState& state, Outcome outcome, std::int32_t amount) {
  ++hands_;
  ++counts_[static_cast<std::size_t>(outcome)];
  money_bet_ += state.Bet;
  if (amount > 0) {
    money_won_ += amount;
    // Only a larger win replaces the biggest, so the first of equal wins keeps its outcome.
    if (!biggest_win_ || amount > *biggest_win_) {
      biggest_win_ = amount;
      biggest_win_hand_ = outcome;
    }
  } else {
    // The amount is 0 or negative here: -20 raises the total lost by 20.
    money_lost_ -= amount;
  }
  // An amount of 0 ends both streaks.
  wins_now_ = amount > 0 ? wins_now_ + 1 : 0;
  losses_now_ = amount < 0 ? losses_now_ + 1 : 0;
  longest_wins_ = std::max(longest_wins_, wins_now_);
  longest_losses_ = std::max(longest_losses_, losses_now_);
  // hands_ was raised above, so the point carries the number of the hand just scored.
  balance_.push_back(BalancePoint{hands_, state.Money});
  played_.Scored(outcome, amount, model_->HandBet());
  Changed();
}

void SessionRecord::GameOver(const GameState& /*state*/) {
  ++games_over_;
  Changed();
}

std::optional<double> SessionRecord::ReturnPercent() const {
  if (money_bet_ <= 0) return std::nullopt;
  // With 200 bet and a net of -10, the return is 95 percent.
  return 100.0 * static_cast<double>(money_bet_ + Net()) / static_cast<double>(money_bet_);
}

// A fraction, not a percentage: 3 hands of 12 give 0.25. Empty before the first hand, which avoids
// dividing by zero.
std::optional<double> SessionRecord::Share(Outcome outcome) const {
  if (hands_ == 0) return std::nullopt;
  return static_cast<double>(Count(outcome)) / hands_;
}

}  // namespace tabrill
