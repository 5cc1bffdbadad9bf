// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "advisor_window.h"
#include "hand_analyzer_window.h"
#include "how_to_play_window.h"
#include "pay_table_window.h"
#include "play_session.h"
#include "statistics_window.h"
#include "strategy_chart_window.h"
#include "table_tool.h"

namespace tabrill {

// A window of the View menu: the objectName of its menu command and of the window itself.
struct ViewWindowNames {
  const char* command;
  const char* window;
};
// Every window of the View menu, in the menu's order. Tests that go through them all read this
// list, so that a window added here is played with, checked and keyed at like the rest.
inline constexpr std::array<ViewWindowNames, 6> kViewWindows = {{
    {"MenuViewAdvisor", "AdvisorWindow"},
    {"MenuViewPayTable", "PayTableWindow"},
    {"MenuViewStatistics", "StatisticsWindow"},
    {"MenuViewStrategyChart", "StrategyChartWindow"},
    {"MenuViewHandAnalyzer", "HandAnalyzerWindow"},
    {"MenuViewHowToPlay", "HowToPlayWindow"},
}};

// The windows of the View menu, beside the table: the advisor, the pay table, the statistics of
// the run (with the hands as played: the mistakes, every hand and the luck), the strategy chart
// and the help. It only makes them: each reads what it shows from
// the session of play, which follows the game from the start, so a window made when first
// opened shows the hand on the table, the hand just scored and every hand of the run. Each
// window opens (or comes to the front) on its command and is kept until the program ends, a
// tool of `table` (`TableTool`) that plays `table_keys` at it. The session must outlive them.
class ViewWindows : public QObject {
  Q_OBJECT

 public:
  ViewWindows(PlaySession& session, QWidget& table, TableKeys table_keys);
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

  // Each window once made, else null.
  advisor::AdvisorWindow* Advisor() const { return advisor_.get(); }
  PayTableWindow* PayTable() const { return pay_table_.get(); }
  StatisticsWindow* Statistics() const { return statistics_.get(); }
  HowToPlayWindow* HowToPlay() const { return how_to_play_.get(); }
  chart::StrategyChartWindow* StrategyChart() const { return strategy_chart_.get(); }
  // The window of kViewWindows named `window` once made, else null.
  QWidget* Made(const char* window) const;
  review::HandAnalyzerWindow* HandAnalyzer() const { return hand_analyzer_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The Hand Analyzer once made, and the counting tables it needs started.
  void MakeHandAnalyzer();
  // Shows a window in front of the table, made a tool of it on its first showing.
  void Present(QWidget& window);

  PlaySession& session_;
  QWidget& table_;
  TableKeys table_keys_;
  std::unique_ptr<StatisticsWindow> statistics_;
  std::unique_ptr<PayTableWindow> pay_table_;
  std::unique_ptr<advisor::AdvisorWindow> advisor_;
  std::unique_ptr<HowToPlayWindow> how_to_play_;
  std::unique_ptr<chart::StrategyChartWindow> strategy_chart_;
  std::unique_ptr<review::HandAnalyzerWindow> hand_analyzer_;
};

}  // namespace tabrill
