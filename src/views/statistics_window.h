// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <optional>

#include "balance_chart.h"
#include "game_state.h"
#include "hand_listener.h"
#include "hand_names.h"
#include "session_record.h"

namespace tabrill {

// The record of this run of the program: money, outcomes against best play, bonus cards,
// looks, runs, and the balance hand by hand. It hears the game only through the listeners it
// joins for its whole life, so it must exist from the first hand it should count.
class StatisticsWindow : public QWidget, public HandListener {
  Q_OBJECT

 public:
  // Joins the listeners, which must outlive the window: it leaves them when destroyed.
  StatisticsWindow(const GameState& state, HandListeners& listeners, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // The share of each outcome under best play, 0..1 in the order of the outcomes; until it
  // is given the column shows a dash.
  void SetExpectedShares(const std::array<double, kOutcomes>& shares);

  const SessionRecord& Record() const { return record_; }
  // Goes on from a record kept before the window was made, so that it shows every hand since.
  void TakeUpRecord(const SessionRecord& record);

  void NewGameStarted(const GameState& state) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void BonusOffered(const GameState& state) override;
  void BonusTaken(const GameState& state) override;
  void BonusDiscarded(const GameState& state) override;
  void HandScored(const GameState& state, Outcome outcome, std::int32_t amount) override;
  void GameOver(const GameState& state) override;

 signals:
  // The player asked for the record to start again, and it has.
  void RecordReset();

 private:
  // Starts the record again from the balance the game last told.
  void ResetClick();
  void Refresh();
  QLabel* AddFigure(const char* name, const QString& caption);

  const GameState& state_;
  HandListeners& listeners_;
  SessionRecord record_;
  std::optional<std::array<double, kOutcomes>> expected_;
  QWidget* figures_;
  QTableWidget* outcomes_;
  BalanceChart* chart_;
  QPushButton* reset_;
  struct {
    QLabel* hands;
    QLabel* bet;
    QLabel* won;
    QLabel* lost;
    QLabel* looks;
    QLabel* net;
    QLabel* return_percent;
    QLabel* biggest_win;
    QLabel* bonus_offered;
    QLabel* bonus_taken;
    QLabel* bonus_discarded;
    QLabel* win_run;
    QLabel* loss_run;
    QLabel* new_games;
    QLabel* games_over;
  } shown_{};
};

}  // namespace tabrill
