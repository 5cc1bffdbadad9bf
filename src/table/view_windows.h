// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "advisor_window.h"
#include "chart_book.h"
#include "game_state.h"
#include "hand_analyzer_window.h"
#include "hand_listener.h"
#include "how_to_play_window.h"
#include "odds_loader.h"
#include "pay_table_window.h"
#include "play_model.h"
#include "session_record.h"
#include "shares_counter.h"
#include "statistics_window.h"
#include "strategy_chart_window.h"
#include "table_tool.h"

namespace tabrill {

// The windows of the View menu, beside the table: the advisor, the pay table, the statistics of
// the run, the help and the strategy chart, and the one model of play they read. The model
// follows the game from the start, so a window made when first opened shows the hand on the
// table and the hand just scored; a record of the run is kept from the start too, for the
// statistics. Each window opens (or comes to the front) on its command and is kept until the
// program ends, a tool of `table` (`TableTool`) that plays `table_keys` at it. They follow the
// game through `listeners`, which must outlive them.
class ViewWindows : public QObject {
  Q_OBJECT

 public:
  ViewWindows(const GameState& state, HandListeners& listeners, QWidget& table,
              TableKeys table_keys);
  ~ViewWindows() override;

  void OpenAdvisor();
  void OpenPayTable();
  void OpenStatistics();
  void OpenHowToPlay();
  // The chart of the cut in force, the line of the hand on the table marked.
  void OpenStrategyChart();
  // Any hand analyzed: the hand on the table as it stands (unless it was shown before: what
  // the player typed since stays), or `input`.
  void OpenHandAnalyzer();
  void OpenHandAnalyzer(const review::HandInput& input);
  // Closes every window that is open; they stay made for their next opening.
  void CloseAll();

  // The model of play every window beside the table reads.
  play::PlayModel& Model() { return *model_; }
  const play::PlayModel& Model() const { return *model_; }
  // Builds the counting tables and the returns of the cuts, for the advisor and the hint.
  advisor::OddsLoader& Loader() { return *loader_; }

  // Each window once made, else null.
  advisor::AdvisorWindow* Advisor() const { return advisor_.get(); }
  PayTableWindow* PayTable() const { return pay_table_.get(); }
  StatisticsWindow* Statistics() const { return statistics_.get(); }
  // The record of the run, in the statistics window once it is made.
  const SessionRecord& Record() const {
    return statistics_ ? statistics_->Record() : *early_record_;
  }
  HowToPlayWindow* HowToPlay() const { return how_to_play_.get(); }
  chart::StrategyChartWindow* StrategyChart() const { return strategy_chart_.get(); }
  review::HandAnalyzerWindow* HandAnalyzer() const { return hand_analyzer_.get(); }
  // What counts the shares under best play for the statistics.
  SharesCounter& Shares() { return *shares_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The Hand Analyzer once made, and the counting tables it needs started.
  void MakeHandAnalyzer();
  // Shows a window in front of the table, made a tool of it on its first showing.
  void Present(QWidget& window);

  HandListeners& listeners_;
  QWidget& table_;
  TableKeys table_keys_;
  // First among the listeners of the windows, so that each reads it brought up to date.
  std::unique_ptr<play::PlayModel> model_;
  std::unique_ptr<advisor::OddsLoader> loader_;
  std::unique_ptr<SharesCounter> shares_;
  // Counts from the start until the statistics window is made and takes it up.
  std::unique_ptr<SessionRecord> early_record_;
  std::unique_ptr<StatisticsWindow> statistics_;
  std::unique_ptr<PayTableWindow> pay_table_;
  std::unique_ptr<advisor::AdvisorWindow> advisor_;
  std::unique_ptr<HowToPlayWindow> how_to_play_;
  std::unique_ptr<chart::StrategyChartWindow> strategy_chart_;
  std::unique_ptr<chart::ChartBook> analyzer_charts_;
  std::unique_ptr<review::HandAnalyzerWindow> hand_analyzer_;
};

}  // namespace tabrill
