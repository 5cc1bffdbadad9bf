// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "advice.h"
#include "chart_book.h"
#include "game_state.h"
#include "play_model.h"

namespace tabrill::chart {

// The strategy chart of the cut in force beside the table: its lines best first, each with its
// average net win, and after each deal the line that decides the hand dealt marked, with the
// cards it keeps. It changes with the cut; the charts are built off the event thread and kept.
// Modeless; it reads the hand and the cut from the model of play, which it watches for its
// whole life, and the charts from the session's book.
class StrategyChartWindow : public QWidget, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Watches `model`, which with `book` must outlive the window; takes up the hand already dealt.
  StrategyChartWindow(const play::PlayModel& model, ChartBook& book, QWidget* parent = nullptr);
  ~StrategyChartWindow() override;

  void PlayChanged(const play::PlayModel& model) override;
  void CutChanged(const play::PlayModel& model) override;

  // The row of the line marked for the hand dealt, or -1.
  int MarkedLine() const { return marked_; }

 private:
  // Shows the chart of the cut in force and marks the line of the hand on the table.
  void Refresh();
  void ShowChart();
  void MarkDealtHand();
  // The hand on the table, dealt under the chart on show; nothing before the first deal or
  // after a change of cut.
  std::optional<strategy::DealtHand> DealtUnderChart() const;

  const play::PlayModel& model_;
  ChartBook& book_;
  strategy::Situation situation_ = strategy::Situation::RandomCut();
  // The chart on show, null while it is worked out.
  const strategy::StrategyChart* shown_ = nullptr;
  // The hand the mark was last set for: a change of holds or looks leaves the mark alone.
  std::optional<strategy::DealtHand> marked_for_;
  int marked_ = -1;
  QLabel* setting_;
  QLabel* status_;
  QLabel* deal_;
  QTableWidget* lines_;
};

}  // namespace tabrill::chart
