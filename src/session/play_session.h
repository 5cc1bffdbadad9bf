// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "chart_book.h"
#include "game_state.h"
#include "hand_listener.h"
#include "odds_loader.h"
#include "paid_look.h"
#include "play_model.h"
#include "run_time.h"
#include "run_time_services.h"
#include "session_record.h"
#include "shares_counter.h"

namespace tabrill {

// The session of play at one table, from the start of the program to its end: the run-time
// services the rule steps use (their listeners among them), what the player has paid to see of
// the deck, the one model of play, the loaders of what is worked out in the background (the
// counting tables and the returns of the cuts, the shares under best play, the strategy charts)
// and the one record of the run. The table window owns it and hands it to every window beside
// the table; none of them keeps a copy of what it holds.
//
// The model is the first of the listeners and the record the second, so that every listener
// added later (the hint, the trainer, a window) reads both brought up to date.
class PlaySession {
 public:
  // `state` is the game's; it and the services given must outlive the session.
  PlaySession(GameState& state, MessageBoxes& boxes, RandomSource& random, TableControls& table);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  GameState& State() { return state_; }
  RunTimeServices& Services() { return services_; }
  HandListeners& Listeners() { return services_.listeners; }
  PaidLooks& Looks() { return looks_; }

  play::PlayModel& Model() { return *model_; }
  const play::PlayModel& Model() const { return *model_; }
  // Builds the counting tables and the returns of the cuts, for the advisor, the hint and the
  // trainer.
  OddsLoader& Odds() { return *odds_; }
  // Counts the shares under best play at the cut in force while they are wanted.
  SharesCounter& Shares() { return *shares_; }
  // The strategy charts, built when first asked for and kept for the run.
  ChartBook& Charts() { return *charts_; }
  // The record of the run, kept from the first hand whether or not a window shows it.
  SessionRecord& Record() { return record_; }
  const SessionRecord& Record() const { return record_; }

 private:
  GameState& state_;
  RunTimeServices services_;
  PaidLooks looks_;
  std::unique_ptr<play::PlayModel> model_;
  std::unique_ptr<OddsLoader> odds_;
  std::unique_ptr<SharesCounter> shares_;
  std::unique_ptr<ChartBook> charts_;
  SessionRecord record_;
};

}  // namespace tabrill
