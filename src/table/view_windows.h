// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "advisor_window.h"
#include "expected_shares.h"
#include "game_state.h"
#include "hand_listener.h"
#include "how_to_play_window.h"
#include "pay_table_window.h"
#include "session_record.h"
#include "statistics_window.h"
#include "table_tool.h"

namespace tabrill {

// The windows of the View menu, beside the table: the advisor, the pay table, the statistics of
// the run and the help. Each opens (or comes to the front) on its command and is kept until
// the program ends, a tool of `table` (`TableTool`) that plays `table_keys` at it. A record of the
// run is kept from the start, so that the statistics window, made when first opened, shows every
// hand from the first. They follow the game through `listeners`, which must outlive them.
class ViewWindows : public QObject {
  Q_OBJECT

 public:
  ViewWindows(const GameState& state, HandListeners& listeners, QWidget& table,
              TableKeys table_keys);
  ~ViewWindows() override;

  // `hand_in_play`: between the deal and the draw, so that a new advisor takes up the hand.
  void OpenAdvisor(bool hand_in_play);
  void OpenPayTable();
  void OpenStatistics();
  void OpenHowToPlay();
  // Closes every window that is open; they stay made for their next opening.
  void CloseAll();

  // Each window once made, else null.
  advisor::AdvisorWindow* Advisor() const { return advisor_.get(); }
  PayTableWindow* PayTable() const { return pay_table_.get(); }
  StatisticsWindow* Statistics() const { return statistics_.get(); }
  // The record of the run, in the statistics window once it is made.
  const SessionRecord& Record() const {
    return statistics_ ? statistics_->Record() : *early_record_;
  }
  HowToPlayWindow* HowToPlay() const { return how_to_play_.get(); }
  // What counts the shares under best play for the statistics.
  ExpectedShares& Expected() { return *expected_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows a window in front of the table, made a tool of it on its first showing.
  void Present(QWidget& window);

  const GameState& state_;
  HandListeners& listeners_;
  QWidget& table_;
  TableKeys table_keys_;
  // Counts from the start until the statistics window is made and takes it up.
  std::unique_ptr<SessionRecord> early_record_;
  std::unique_ptr<StatisticsWindow> statistics_;
  std::unique_ptr<ExpectedShares> expected_;
  std::unique_ptr<PayTableWindow> pay_table_;
  std::unique_ptr<advisor::AdvisorWindow> advisor_;
  std::unique_ptr<HowToPlayWindow> how_to_play_;
};

}  // namespace tabrill
