// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "card_text.h"
#include "hands_section.h"
#include "mistakes_section.h"
#include "play_text.h"

namespace tabrill {

// Makes no window. Each Open method builds its own on the first call, keeps it in its pointer and
// hands it to Present, so later calls only bring the same window up again. The session and the
// table are held by reference and must outlive this object.
ViewWindows::ViewWindows(PlaySession& session, QWidget& table, TableKeys table_keys)
    : session_(session), table_(table), table_keys_(std::move(table_keys)) {}

ViewWindows::~ViewWindows() {
  // The statistics window hides as it goes: it must no longer be watched by then.
  if (statistics_) statistics_->removeEventFilter(this);
  // Deleted here in the body, while the members they call back into are still whole: the Hand
  // Analyzer's chart lookup captures `this` and reads `session_`.
  strategy_chart_.reset();
  hand_analyzer_.reset();
  how_to_play_.reset();
  advisor_.reset();
  pay_table_.reset();
  statistics_.reset();
}

void ViewWindows::Present(QWidget& window) {
  TableTool* tool = TableTool::Of(window);
  // `Of` gives null until a tool is attached, so a window gets the table and its keys on its first
  // showing and is only presented after that.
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
  // Read before the window is made: the sections and connections below belong to the first
  // opening, and a second pass would add them again.
  const bool first = !statistics_;
  if (first) {
    statistics_ = std::make_unique<StatisticsWindow>(session_.Model(), session_.Record());
    // The shares under best play are counted only while the window is shown.
    statistics_->installEventFilter(this);
  }
  // Shown after the filter is installed, so the first Show event already reaches `eventFilter` and
  // switches the counting on.
  Present(*statistics_);
  if (!first) return;
  // The hands as played, part of the session's one record of the run, under the figures: the
  // mistakes, beside them every hand of the run, and the luck of the run; a hand of either
  // list opens in the Hand Analyzer.
  auto* mistakes = new trainer::MistakesSection(session_.Record(), nullptr);
  auto* hands = new review::HandsSection(session_.Record(), &play::ReadyTables, nullptr);
  statistics_->AddSection(hands->BesideMistakes(*mistakes));
  // The list is found by the objectName that MistakesSection gives it and is dereferenced at once:
  // change the name in both places together.
  hands->AlsoOpensFrom(*mistakes->findChild<QTableWidget*>("MistakeList"), 2);
  connect(hands, &review::HandsSection::HandChosen, this,
          [this](const review::HandInput& input) { OpenHandAnalyzer(input); });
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
  for (QWidget* made : std::initializer_list<QWidget*>{
           statistics_.get(), pay_table_.get(), advisor_.get(), how_to_play_.get(),
           strategy_chart_.get(), hand_analyzer_.get()}) {
    // A window not opened yet is a null pointer here and is passed over, so its name gives null
    // just as an unknown name does.
    if (made != nullptr && made->objectName() == QLatin1String(window)) return made;
  }
  return nullptr;
}

void ViewWindows::OpenHandAnalyzer() {
  const play::HandKnowledge& hand = session_.Model().Hand();
  review::HandInput input;
  // With no hand dealt, or one already scored, only the present cut and bet are offered and the
  // cards stay unset.
  input.cut = session_.Model().CutNow();
  input.bet = session_.Model().State().Bet;
  if (hand.HasHand() && !hand.Scored()) {
    // A hand in play keeps the cut and bet it was dealt with, whatever is in force now.
    input.cut = hand.CutAtDeal();
    input.bet = hand.Bet();
    // Once a bonus card is out, the choice left is its place, so the final five go in with it.
    // Otherwise, even after a draw without a bonus card, the dealt five go in with what is known
    // of the coming cards.
    if (hand.Drawn() && hand.BonusCard()) {
      input.hand = strategy::CardListName({hand.Final().begin(), hand.Final().end()});
      input.bonus = strategy::CardName(*hand.BonusCard());
    } else {
      input.hand = strategy::CardListName({hand.Dealt().begin(), hand.Dealt().end()});
      input.seen = play::ComingText(hand.Coming());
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
    hand_analyzer_ = std::make_unique<review::HandAnalyzerWindow>(
        &play::ReadyTables,
        [this](const strategy::Situation& situation) { return session_.Charts().Find(situation); });
    // Connected only when the window is made, so one chart built causes one recount; the
    // connection ends with the window.
    connect(&session_.Charts(), &ChartBook::ChartBuilt, hand_analyzer_.get(),
            &review::HandAnalyzerWindow::Recount);
  }
  // Asked for on every opening, not just the first.
  session_.Odds().StartTables();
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
    if (event->type() == QEvent::Show) session_.Shares().SetWanted(true);
    if (event->type() == QEvent::Hide) session_.Shares().SetWanted(false);
  }
  // Show and Hide are only observed: the base filter returns false, so the window still handles
  // them itself.
  return QObject::eventFilter(watched, event);
}

}  // namespace tabrill
