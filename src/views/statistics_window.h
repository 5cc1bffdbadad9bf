// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <optional>

#include "balance_chart.h"
#include "pay_lines.h"
#include "play_model.h"
#include "session_record.h"

namespace tabrill {

// The record of this run of the program: money, outcomes against best play, bonus cards,
// looks, runs, and the balance hand by hand. It shows the session's one record of the run,
// kept from the first hand, and watches it; it reads the shares under best play at the cut in
// force from the model of play: until they are counted for that cut, the column shows a dash.
class StatisticsWindow : public QWidget, public RecordWatcher, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Watches the record and the model, which must outlive the window. Reset starts `record`
  // again.
  StatisticsWindow(const play::PlayModel& model, SessionRecord& record, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  const SessionRecord& Record() const { return record_; }
  // Adds a part of the record under the figures (the hands as played).
  void AddSection(QWidget* section);

  void RecordChanged(const SessionRecord& record) override;
  void PlayChanged(const play::PlayModel& model) override;

 signals:
  // The player asked for the record to start again, and it has: the parts added, which read
  // the same record, start again with the rest.
  void RecordReset();

 private:
  // Starts the record again from the balance the game last told.
  void ResetClick();
  void Refresh();
  // The column of shares under best play at the cut in force.
  void ShowExpected();
  QLabel* AddFigure(const char* name, const QString& caption);

  const play::PlayModel& model_;
  SessionRecord& record_;
  QWidget* figures_;
  QTableWidget* outcomes_;
  QLabel* deviation_;  // of one hand's win under best play at the cut in force
  BalanceChart* chart_;
  QPushButton* reset_;
  QVBoxLayout* layout_ = nullptr;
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
