// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "advice.h"
#include "chart_book.h"
#include "game_state.h"
#include "hand_listener.h"

namespace tabrill::chart {

// The strategy chart of the cut in force beside the table: its lines best first, each with its
// average net win, and after each deal the line that decides the hand dealt marked, with the
// cards it keeps. It changes with the cut; the charts are built off the event thread and kept.
// Modeless; it hears the game through the listeners it joins for its whole life.
class StrategyChartWindow : public QWidget, public HandListener {
  Q_OBJECT

 public:
  // Joins the listeners, which must outlive the window: it leaves them when destroyed.
  StrategyChartWindow(const GameState& state, HandListeners& listeners, QWidget* parent = nullptr);
  ~StrategyChartWindow() override;

  // Takes up the hand already dealt when the window is made between the deal and the draw.
  void FollowDealtHand();

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void SettingsChanged(const GameState& state) override;

  // The row of the line marked for the hand dealt, or -1.
  int MarkedLine() const { return marked_; }

 private:
  void ShowChart();
  void MarkDealtHand();

  const GameState& state_;
  HandListeners& listeners_;
  ChartBook book_;
  strategy::Situation situation_ = strategy::Situation::RandomCut();
  // The chart on show, null while it is worked out.
  const strategy::StrategyChart* shown_ = nullptr;
  std::optional<strategy::DealtHand> dealt_;
  int marked_ = -1;
  QLabel* setting_;
  QLabel* status_;
  QLabel* deal_;
  QTableWidget* lines_;
};

}  // namespace tabrill::chart
