// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QObject>
#include <QWidget>
#include <array>
#include <vector>

namespace tabrill {

// The pay table's lines as a screen reader reads them: a table with a row for each hand and a
// cell for each of its three labels, the headings over the columns, and the line of the hand
// just scored selected, its hand's name saying so. The labels stay what the window shows.
class PayTableAccess : public QObject {
  Q_OBJECT

 public:
  using Row = std::array<QLabel*, 3>;

  // `lines` holds the labels of `headings` and `rows` (and perhaps other widgets, which a
  // screen reader leaves out); the access belongs to it.
  PayTableAccess(QWidget& lines, const Row& headings, std::vector<Row> rows);
  // The access of the widget it was made for, else null.
  static PayTableAccess* Of(const QObject& lines);

  // Marks `row` as the hand just scored; -1 marks none. A screen reader is told of the change.
  void SetScored(int row);
  int Scored() const { return scored_; }

  QWidget& Lines() const { return lines_; }
  const Row& Headings() const { return headings_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // Where a label stands: its row (-1 for the headings) and column; false for no label here.
  bool Find(const QObject& label, int& row, int& column) const;

 private:
  void TellScored(int row);

  QWidget& lines_;
  Row headings_;
  std::vector<Row> rows_;
  int scored_ = -1;
};

}  // namespace tabrill
