// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_windows.h"

#include <QEvent>
#include <QWidget>

namespace tabrill {

ViewWindows::ViewWindows(const GameState& state, HandListeners& listeners, QWidget& table,
                         TableKeys table_keys)
    : state_(state),
      listeners_(listeners),
      table_(table),
      table_keys_(std::move(table_keys)),
      early_record_(std::make_unique<SessionRecord>(state.Money)) {
  listeners_.Add(*early_record_);
  expected_ = std::make_unique<ExpectedShares>(state, [this](const ExpectedShares::Shares& shares) {
    if (statistics_) statistics_->SetExpectedShares(shares);
  });
  listeners_.Add(*expected_);
}

ViewWindows::~ViewWindows() {
  // The statistics window hides as it goes: it must no longer be watched by then.
  if (statistics_) statistics_->removeEventFilter(this);
  listeners_.Remove(*expected_);
  if (early_record_) listeners_.Remove(*early_record_);
}

void ViewWindows::Present(QWidget& window) {
  TableTool* tool = TableTool::Of(window);
  if (tool == nullptr) tool = &TableTool::Attach(window, table_, table_keys_);
  tool->Present();
}

void ViewWindows::OpenAdvisor(bool hand_in_play) {
  if (!advisor_) {
    advisor_ = std::make_unique<advisor::AdvisorWindow>(state_, listeners_);
    if (hand_in_play) advisor_->FollowDealtHand();
  }
  Present(*advisor_);
}

void ViewWindows::OpenPayTable() {
  if (!pay_table_) pay_table_ = std::make_unique<PayTableWindow>(state_, listeners_);
  Present(*pay_table_);
}

void ViewWindows::OpenStatistics() {
  if (!statistics_) {
    statistics_ = std::make_unique<StatisticsWindow>(state_, listeners_);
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

void ViewWindows::CloseAll() {
  for (QWidget* window : std::initializer_list<QWidget*>{statistics_.get(), pay_table_.get(),
                                                         advisor_.get(), how_to_play_.get()}) {
    if (window != nullptr) window->close();
  }
}

bool ViewWindows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statistics_.get()) {
    if (event->type() == QEvent::Show) expected_->SetWanted(true);
    if (event->type() == QEvent::Hide) expected_->SetWanted(false);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tabrill
