// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "hand_query.h"
#include "luck.h"
#include "strategy_chart.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTimer;
class QToolButton;

namespace tabrill::review {

// The chart of a situation once built, else null (asking may start building it).
using ChartSource = std::function<const strategy::StrategyChart*(const strategy::Situation&)>;

// Any hand put on the table by the player and what the Advisor would show for it: the five
// cards typed in one line or clicked in a grid of the 52, the cut (at random or at a card
// number), the coming cards seen by place, the bonus card offered after the draw, and the bet.
// Before the draw it lists the 32 holds best first with their values at the bet and in bets and
// the bonus marks, the value of a look and the chart's line; with a bonus card set, the five
// cards are the final ones and it lists each slot and the discard. Each change is answered at
// once; bad input is named beside its field and answers nothing, and what was typed stays.
// While the counting tables or the chart are built it asks again now and then.
class HandAnalyzerWindow : public QWidget {
  Q_OBJECT

 public:
  HandAnalyzerWindow(TablesSource tables, ChartSource charts, QWidget* parent = nullptr);
  ~HandAnalyzerWindow() override;

  // Sets every field, as a hand stood at a decision, and answers it.
  void SetInput(const HandInput& input);
  // The hand on the table as it stands: set as SetInput does, unless it is the one last
  // offered, so that what the player typed since stays when the window is opened again.
  void OfferTableHand(const HandInput& input);
  HandInput Input() const;
  // The answer on show, nothing while the input is bad or the tables are built.
  const std::optional<HandAnalysis>& Answer() const { return answer_; }
  // Counts the answer again (the tables or the chart may be ready now).
  void Recount();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGrid(QWidget& grid);
  void CardClicked(strategy::CardCode card);
  void MarkGrid();
  void ShowError(const InputError& error);
  void ClearAnswer();
  void ShowHolds(const HandSetup& setup, const HandAnalysis& analysis);
  void ShowBonusUses(const HandSetup& setup, const HandAnalysis& analysis);

  TablesSource tables_;
  ChartSource charts_;
  std::optional<HandAnalysis> answer_;
  std::optional<HandInput> table_hand_;
  bool setting_ = false;  // SetInput fills the fields: answer once, at the end
  QLineEdit* hand_;
  QLabel* hand_error_;
  QComboBox* cut_;
  QSpinBox* bet_;
  QLineEdit* seen_;
  QLabel* seen_error_;
  QLineEdit* bonus_;
  QLabel* bonus_error_;
  QLineEdit* target_;  // the field the grid's clicks go to: the last one in focus
  std::vector<QToolButton*> cards_;
  QLabel* status_;
  QTableWidget* holds_;
  QTableWidget* bonus_uses_;
  QLabel* look_;
  QLabel* chart_;
  QTimer* again_;
};

}  // namespace tabrill::review
