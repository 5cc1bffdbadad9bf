// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "fakes.h"
#include "game_state.h"
#include "run_time_services.h"
#include "table_window.h"

namespace tabrill::testing {

// Message boxes whose answers a callback chooses.
class CallbackBoxes : public MessageBoxes {
 public:
  std::function<BoxAnswer(const std::string&, BoxStyle, const std::string&)> on_show;
  BoxAnswer Show(std::string_view text, BoxStyle style, std::string_view title) override {
    return on_show(std::string(text), style, std::string(title.empty() ? kAppTitle : title));
  }
};

// Plays the real windows with random input from a seed: clicks, keys, menu commands (Large
// Cards among them), scroll bars, typing, dialogs opened and closed every way, resizes and every
// answer to every box.
// After each event it checks the game's invariants and a money ledger kept on its own.
class RandomPlay : public QObject {
  Q_OBJECT

 public:
  // `warn`: every game plays with View → Warn on Mistakes on, its boxes answered every way.
  RandomPlay(unsigned seed, int events, bool warn = false);
  ~RandomPlay() override;

  // Plays until the number of events is reached or an invariant fails.
  void Run();

  std::string failure;  // empty while every check holds
  int played = 0;
  int hands_scored = 0;
  int games_started = 0;
  int bonus_answers = 0;  // Take or Discard pressed on an offered bonus card
  int views_charged = 0;
  int events_with_large_cards = 0;  // events after which the table showed large cards
  int mistakes_kept = 0;            // "Mistake?" answered by carrying the choice out
  int mistakes_taken_back = 0;      // and by going back to it
  std::string Trace() const;        // the last events before a failure

 private:
  void StartGame();
  void EndGame();
  void ScheduleStep();
  void Step();
  void ActOnTable();
  void ActOnModal(QWidget& modal);
  void ActOnViewForm(QWidget& view);
  // Carries the choice out or goes back to it, by a button, Escape or Return.
  void ActOnMistakeBox(QWidget& box);
  // Closes a window of the View menu, brings one to the front or resets the statistics.
  void ActOnViewWindows(TableWindow& main);
  void ActOnScrollBar(QScrollBar& bar);
  void Check(bool nested);
  void CheckCardSizes(TableWindow& main);
  void Reconcile();
  void OnOptionOk();
  void Fail(const std::string& why);
  void Note(const std::string& event);
  BoxAnswer OnBox(const std::string& text, BoxStyle style, const std::string& title);
  int Pick(int n);  // 0..n-1

  std::mt19937 rng_;
  int target_;
  bool warn_;
  int depth_ = 0;

  std::unique_ptr<GameState> state_;
  CallbackBoxes boxes_;
  ScriptedRandom random_;
  QPointer<TableWindow> main_;
  bool step_pending_ = false;
  int hands_at_start_ = 0;  // hands_scored when the statistics began counting

  // The ledger: what Money and Bet must be, from the outcomes, views and new games seen.
  std::int32_t money_ = 0;
  std::int32_t bet_ = 0;
  bool replay_due_ = false;
  bool new_game_asked_ = false;
  bool new_game_yes_ = false;
  bool new_game_triggered_ = false;
  bool view_triggered_ = false;
  bool view_refused_ = false;
  bool card_number_refused_ = false;
  bool option_ok_ = false;
  int bar_value_ = 0;  // the bet scroll bar's value as the options' OK was pressed

  std::deque<std::string> trace_;
};

}  // namespace tabrill::testing
