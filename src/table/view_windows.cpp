// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "card_text.h"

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
  hand_analyzer_.reset();
  analyzer_charts_.reset();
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
    TableTool::Attach(*strategy_chart_, table_, table_keys_);
    // First shown at the table's right edge, clear of most of its cards. Placed before it is
    // shown, the window manager puts its frame there, title bar and all.
    const QRect area = table_.screen()->availableGeometry();
    strategy_chart_->move(area.right() - strategy_chart_->width(), area.top());
  }
  Present(*strategy_chart_);
}

void ViewWindows::OpenHandAnalyzer() {
  const play::HandKnowledge& hand = model_->Hand();
  review::HandInput input;
  input.cut = model_->CutNow();
  input.bet = model_->State().Bet;
  if (hand.HasHand() && !hand.Scored()) {
    input.cut = hand.CutAtDeal();
    input.bet = hand.Bet();
    if (hand.Drawn() && hand.BonusCard()) {
      input.hand = strategy::CardListName({hand.Final().begin(), hand.Final().end()});
      input.bonus = strategy::CardName(*hand.BonusCard());
    } else {
      input.hand = strategy::CardListName({hand.Dealt().begin(), hand.Dealt().end()});
      input.seen = review::ComingText(hand.Coming());
    }
  }
  MakeHandAnalyzer();
  hand_analyzer_->OfferTableHand(input);
  Present(*hand_analyzer_);
}

void ViewWindows::OpenHandAnalyzer(const review::HandInput& input) {
  MakeHandAnalyzer();
  hand_analyzer_->SetInput(input);
  Present(*hand_analyzer_);
}

void ViewWindows::MakeHandAnalyzer() {
  if (!hand_analyzer_) {
    analyzer_charts_ = std::make_unique<chart::ChartBook>();
    hand_analyzer_ = std::make_unique<review::HandAnalyzerWindow>(
        &play::ReadyTables,
        [this](const strategy::Situation& situation) { return analyzer_charts_->Find(situation); });
    connect(analyzer_charts_.get(), &chart::ChartBook::ChartBuilt, hand_analyzer_.get(),
            &review::HandAnalyzerWindow::Recount);
  }
  loader_->StartTables();
}

void ViewWindows::CloseAll() {
  for (QWidget* window : std::initializer_list<QWidget*>{
           statistics_.get(), pay_table_.get(), advisor_.get(), how_to_play_.get(),
           strategy_chart_.get(), hand_analyzer_.get()}) {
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
