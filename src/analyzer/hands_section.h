// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "hand_query.h"
#include "luck.h"
#include "session_record.h"

namespace tabrill::review {

// The run's hands in the Statistics: every hand of the session's record (number, dealt, held,
// best hold, cost, outcome, net), and in one line beside it the luck of the run told from its
// play: expected from the play made, expected from best play, and luck, in the one form of
// money and bets. A hand
// drawn before the counting tables were ready is judged once they are. Return or a double
// click on a row of the list, or of a list of mistakes it is given, asks for that hand as it
// stood at the decision. The list's lines are written from the record as they are shown, so a
// long run keeps no text of its own for each hand.
class HandsSection : public QWidget, public RecordWatcher {
  Q_OBJECT

 public:
  // Watches `record`, which must outlive the section.
  HandsSection(const SessionRecord& record, TablesSource tables, QWidget* parent);
  ~HandsSection() override;

  void RecordChanged(const SessionRecord& record) override;

  // Rows of `list` whose first column is a hand's number open that hand too; a row whose play
  // names the bonus card opens it at the bonus card's offer.
  void AlsoOpensFrom(QAbstractItemView& list, int play_column);

  // The two lists as tabs of one widget, the mistakes' section first, the luck figures in one
  // line beside the tabs, so that the Statistics still fit a screen 800 pixels high. The widget
  // takes both sections; the caller places it.
  QWidget* BesideMistakes(QWidget& mistakes);
  // The line of the three luck figures.
  QWidget* LuckLine() const { return luck_figures_; }

  // The hand of the record numbered `number`: at the hold, or at the bonus card's offer.
  std::optional<HandInput> HandAt(int number, bool at_bonus) const;

 signals:
  void HandChosen(const tabrill::review::HandInput& input);

 private:
  class Lines;

  void Refresh();
  void Choose(int number, bool at_bonus);
  // The text of a cell of the list of every hand.
  QString LineText(int row, int column) const;

  const SessionRecord& record_;
  TablesSource tables_;
  // The values of each hand listed, kept once judged.
  std::vector<HandValues> values_;
  std::vector<std::uint8_t> best_held_;
  // Judged here while the record still had judgements to make: judged again once it has.
  std::vector<bool> judged_early_;
  // The sums over the hands judged so far.
  LuckSums sums_;
  QWidget* luck_figures_;
  QLabel* played_;
  QLabel* best_;
  QLabel* luck_;
  QLabel* note_;
  Lines* lines_;
  QTableView* list_;
  QTimer* again_;  // asks again for the tables while a hand is not judged
};

}  // namespace tabrill::review
