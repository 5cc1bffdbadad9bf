// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tabrill {

ViewWindows::ViewWindows(const GameState& state, HandListeners& listeners, QWidget& table,
                         TableKeys table_keys)
    : listeners_(listeners),
      table_(table),
      table_keys_(std::move(table_keys)),
      model_(std::make_unique<play::PlayModel>(state)),
      loader_(std::make_unique<advisor::OddsLoader>(*model_)),
      shares_(std::make_unique<SharesCounter>(*model_)),
      early_record_(std::make_unique<SessionRecord>(state.Money)) {
  listeners_.Add(*model_);
  listeners_.Add(*early_record_);
}

ViewWindows::~ViewWindows() {
  // The statistics window hides as it goes: it must no longer be watched by then.
  if (statistics_) statistics_->removeEventFilter(this);
  how_to_play_.reset();
  advisor_.reset();
  pay_table_.reset();
  statistics_.reset();
  if (early_record_) listeners_.Remove(*early_record_);
  shares_.reset();
  loader_.reset();
  listeners_.Remove(*model_);
}

void ViewWindows::Present(QWidget& window) {
  TableTool* tool = TableTool::Of(window);
  if (tool == nullptr) tool = &TableTool::Attach(window, table_, table_keys_);
  tool->Present();
}

void ViewWindows::OpenAdvisor() {
  if (!advisor_) advisor_ = std::make_unique<advisor::AdvisorWindow>(*model_, *loader_);
  Present(*advisor_);
}

void ViewWindows::OpenPayTable() {
  if (!pay_table_) pay_table_ = std::make_unique<PayTableWindow>(*model_);
  Present(*pay_table_);
}

void ViewWindows::OpenStatistics() {
  if (!statistics_) {
    statistics_ = std::make_unique<StatisticsWindow>(*model_, listeners_);
    statistics_->TakeUpRecord(*early_record_);
    listeners_.Remove(*early_record_);
    early_record_.reset();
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
    strategy_chart_ = std::make_unique<chart::StrategyChartWindow>(*model_);
  }
  Present(*strategy_chart_);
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
    if (event->type() == QEvent::Show) shares_->SetWanted(true);
    if (event->type() == QEvent::Hide) shares_->SetWanted(false);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tabrill
