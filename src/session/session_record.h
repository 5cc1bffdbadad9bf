// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_state.h"
#include "hand_listener.h"
#include "outcome.h"
#include "play_model.h"
#include "play_record.h"

namespace tabrill {

// The balance after a hand: `hand` hands into the record (0 at its start).
struct BalancePoint {
  int hand = 0;
  std::int64_t money = 0;
  friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

class SessionRecord;

// Hears that the record of the run changed: a step of the game counted, or a reset.
class RecordWatcher {
 public:
  virtual ~RecordWatcher() = default;
  virtual void RecordChanged(const SessionRecord& record) = 0;
};

// What this run of the program has seen of the game since the record began or was last reset,
// no Qt: the figures, and every hand as played (PlayRecord), both of which it keeps itself,
// the hand read from the model of play; the trainer, knowing the odds, fills in the judgements
// of the looks and the draws, and the bonus choices answered. A win is a hand
// that raised Money, a loss one that lowered it; a hand of jacks or better (or any hand at a bet
// of 0) is neither and ends both runs. The session keeps the one record of the run, among the
// table's listeners from the start; the Statistics window and its parts read it and watch it.
class SessionRecord : public HandListener {
 public:
  // Starts with the balance on the table now. The hand is read from `model`, which must be
  // among the listeners before the record and outlive it.
  SessionRecord(const play::PlayModel& model, std::int32_t money);

  // Forgets everything and starts again from the balance given; a hand in play goes on as the
  // first of the hands as played. Its watchers stay and hear it.
  void Reset(std::int32_t money);

  // Watchers are told after every change, in the order they were added. Copying a record
  // copies its figures, never its watchers.
  void Watch(RecordWatcher& watcher) const;
  void Unwatch(RecordWatcher& watcher) const;
  std::size_t WatcherCount() const { return watchers_.list.size(); }

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void BonusOffered(const GameState& state) override;
  void BonusTaken(const GameState& state) override;
  void BonusDiscarded(const GameState& state) override;
  void HandDrawn(const GameState& state) override;
  void BonusPlaced(const GameState& state, int slot) override;
  void HandScored(const GameState& state, Outcome outcome, std::int32_t amount) override;
  void GameOver(const GameState& state) override;

  int Hands() const { return hands_; }
  std::int64_t MoneyBet() const { return money_bet_; }
  std::int64_t MoneyWon() const { return money_won_; }
  std::int64_t MoneyLost() const { return money_lost_; }
  // Won less lost less what the looks cost: the change the player made, leaving out the
  // raises of a small balance to the bet and the fresh $5000 of each new game.
  std::int64_t Net() const { return money_won_ - money_lost_ - looks_cost_; }
  // What came back of each dollar bet, in percent, looks included; empty before any money
  // was bet.
  std::optional<double> ReturnPercent() const;

  int Count(Outcome outcome) const { return counts_[static_cast<std::size_t>(outcome)]; }
  // The outcome's share of the hands played, 0..1; empty before the first hand.
  std::optional<double> Share(Outcome outcome) const;

  // The largest single win and its hand; empty while nothing was won.
  std::optional<std::int64_t> BiggestWin() const { return biggest_win_; }
  Outcome BiggestWinHand() const { return biggest_win_hand_; }

  int BonusesOffered() const { return bonuses_offered_; }
  int BonusesTaken() const { return bonuses_taken_; }
  int BonusesDiscarded() const { return bonuses_discarded_; }
  int LooksBought() const { return looks_bought_; }
  std::int64_t LooksCost() const { return looks_cost_; }

  int LongestWinRun() const { return longest_wins_; }
  int LongestLossRun() const { return longest_losses_; }
  int GamesStarted() const { return games_started_; }
  int GamesOver() const { return games_over_; }

  // Every hand as played, with its decisions and their judgements, the mistakes and their cost.
  const PlayRecord& Played() const { return played_; }
  // For the trainer, which fills in the judgements, then tells the watchers (PlayedChanged).
  PlayRecord& Played() { return played_; }
  void PlayedChanged() const { Changed(); }

  // The balance at the start and after every hand; a new game adds a point at the same hand.
  const std::vector<BalancePoint>& Balance() const { return balance_; }
  // Where each new game began.
  const std::vector<BalancePoint>& GameStarts() const { return game_starts_; }

 private:
  void Changed() const;

  // Stays with its record: assigning figures leaves the watchers as they are.
  struct Watchers {
    Watchers() = default;
    Watchers(const Watchers& /*other*/) {}
    Watchers& operator=(const Watchers& /*other*/) { return *this; }
    std::vector<RecordWatcher*> list;
  };

  const play::PlayModel* model_;
  int hands_ = 0;
  std::int64_t money_bet_ = 0;
  std::int64_t money_won_ = 0;
  std::int64_t money_lost_ = 0;
  std::array<int, kOutcomes> counts_{};
  std::optional<std::int64_t> biggest_win_;
  Outcome biggest_win_hand_ = Outcome::Nothing;
  int bonuses_offered_ = 0;
  int bonuses_taken_ = 0;
  int bonuses_discarded_ = 0;
  int looks_bought_ = 0;
  std::int64_t looks_cost_ = 0;
  int wins_now_ = 0;
  int losses_now_ = 0;
  int longest_wins_ = 0;
  int longest_losses_ = 0;
  int games_started_ = 0;
  int games_over_ = 0;
  std::vector<BalancePoint> balance_;
  std::vector<BalancePoint> game_starts_;
  PlayRecord played_;
  mutable Watchers watchers_;
};

}  // namespace tabrill
