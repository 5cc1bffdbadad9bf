// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_record.h"

#include <algorithm>

namespace tabrill {

// Adds up the game's events as they arrive and works out the rates only when asked. HandScored
// advances hands_, which is both the count of hands and the position given to new points in
// balance_ and game_starts_. The constructor sets the first point, so NewGameStarted can read
// balance_.back() without a check.
SessionRecord::SessionRecord(std::int32_t money) : balance_{BalancePoint{0, money}} {}

void SessionRecord::Reset(std::int32_t money) {
  *this = SessionRecord(money);
}

void SessionRecord::NewGameStarted(const GameState& state) {
  ++games_started_;
  const BalancePoint start{hands_, state.Money};
  // A new game before any hand of the record only restates where the line begins.
  const bool nothing_since =
      balance_.back().hand == hands_ &&
      (balance_.size() == 1 || (!game_starts_.empty() && game_starts_.back().hand == hands_));
  // Say hand 12 ends a game: the new game adds a second point at 12, and a further new game before
  // hand 13 finds that start and overwrites it.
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
}

void SessionRecord::CardLookedAt(const GameState& /*state*/, int /*position*/, LookCharge charge,
                                 std::int32_t cost) {
  if (charge != LookCharge::Charged) return;
  ++looks_bought_;
  looks_cost_ += cost;
}

void SessionRecord::BonusOffered(const GameState& /*state*/) {
  ++bonuses_offered_;
}

void SessionRecord::BonusTaken(const GameState& /*state*/) {
  ++bonuses_taken_;
}

void SessionRecord::BonusDiscarded(const GameState& /*state*/) {
  ++bonuses_discarded_;
}

void SessionRecord::HandScored(const GameState& state, Outcome outcome, std::int32_t amount) {
  ++hands_;
  ++counts_[static_cast<std::size_t>(outcome)];
  money_bet_ += state.Bet;
  if (amount > 0) {
    money_won_ += amount;
    // On a tie the earlier hand keeps its place.
    if (!biggest_win_ || amount > *biggest_win_) {
      biggest_win_ = amount;
      biggest_win_hand_ = outcome;
    }
  } else {
    // The amount is zero or negative here, so -50 adds 50 to the losses.
    money_lost_ -= amount;
  }
  wins_now_ = amount > 0 ? wins_now_ + 1 : 0;
  losses_now_ = amount < 0 ? losses_now_ + 1 : 0;
  longest_wins_ = std::max(longest_wins_, wins_now_);
  longest_losses_ = std::max(longest_losses_, losses_now_);
  balance_.push_back(BalancePoint{hands_, state.Money});
}

void SessionRecord::GameOver(const GameState& /*state*/) {
  ++games_over_;
}

std::optional<double> SessionRecord::ReturnPercent() const {
  if (money_bet_ <= 0) return std::nullopt;
  // With 1000 bet and a net of -50, this gives 95 percent.
  return 100.0 * static_cast<double>(money_bet_ + Net()) / static_cast<double>(money_bet_);
}

std::optional<double> SessionRecord::Share(Outcome outcome) const {
  if (hands_ == 0) return std::nullopt;
  return static_cast<double>(Count(outcome)) / hands_;
}

}  // namespace tabrill
