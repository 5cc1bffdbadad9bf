// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tabrill {

ViewWindows::ViewWindows(PlaySession& session, QWidget& table, TableKeys table_keys)
    : session_(session), table_(table), table_keys_(std::move(table_keys)) {}

ViewWindows::~ViewWindows() {
  // The statistics window hides as it goes: it must no longer be watched by then.
  if (statistics_) statistics_->removeEventFilter(this);
  strategy_chart_.reset();
  how_to_play_.reset();
  advisor_.reset();
  pay_table_.reset();
  statistics_.reset();
}

void ViewWindows::Present(QWidget& window) {
  TableTool* tool = TableTool::Of(window);
  if (tool == nullptr) tool = &TableTool::Attach(window, table_, table_keys_);
  tool->Present();
}

void ViewWindows::OpenAdvisor() {
  if (!advisor_) {
    advisor_ = std::make_unique<advisor::AdvisorWindow>(session_.Model(), session_.Odds());
  }
  Present(*advisor_);
}

void ViewWindows::OpenPayTable() {
  if (!pay_table_) pay_table_ = std::make_unique<PayTableWindow>(session_.Model());
  Present(*pay_table_);
}

void ViewWindows::OpenStatistics() {
  if (!statistics_) {
    statistics_ = std::make_unique<StatisticsWindow>(session_.Model(), session_.Record());
    // The shares under best play are counted only while the window is shown.
    statistics_->installEventFilter(this);
  }
  Present(*statistics_);
}

void ViewWindows::OpenHowToPlay() {
  if (!how_to_play_) how_to_play_ = std::make_unique<HowToPlayWindow>();
  Present(*how_to_play_);
}

void ViewWindows::OpenStrategyChart() {
  if (!strategy_chart_) {
    strategy_chart_ =
        std::make_unique<chart::StrategyChartWindow>(session_.Model(), session_.Charts());
  }
  Present(*strategy_chart_);
}

QWidget* ViewWindows::Made(const char* window) const {
  for (QWidget* made :
       std::initializer_list<QWidget*>{statistics_.get(), pay_table_.get(), advisor_.get(),
                                       how_to_play_.get(), strategy_chart_.get()}) {
    if (made != nullptr && made->objectName() == QLatin1String(window)) return made;
  }
  return nullptr;
}

void ViewWindows::CloseAll() {
  for (QWidget* window :
       std::initializer_list<QWidget*>{statistics_.get(), pay_table_.get(), advisor_.get(),
                                       how_to_play_.get(), strategy_chart_.get()}) {
    if (window != nullptr) window->close();
  }
}

bool ViewWindows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statistics_.get()) {
    if (event->type() == QEvent::Show) session_.Shares().SetWanted(true);
    if (event->type() == QEvent::Hide) session_.Shares().SetWanted(false);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tabrill
