// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows_fitted.h"

#include <algorithm>

namespace tabrill {

// Keeps row widths per column so that a fitting measures only what is new or changed. Follow ties
// the store to one model, whose signals either mark a range of rows as changed or drop everything.
// Nothing is measured at the signal: Widest later measures the marked rows again, appends the
// missing ones and takes the maximum. The widths of a column cover its rows from 0 on without
// gaps.
RowWidths::~RowWidths() {
  Disconnect();
}

// The connected lambdas hold `this`, and the context object may live longer, so a connection left
// behind would call into a destroyed object.
void RowWidths::Disconnect() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
}

void RowWidths::Follow(QAbstractItemModel* model, QObject& context) {
  Disconnect();
  Forget();
  model_ = model;
  if (model == nullptr) return;
  const auto forget = [this] { Forget(); };
  connections_ = {
      QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
                       [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                         Changed(top_left, bottom_right);
                       }),
      QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
                       [this](const QModelIndex& parent, int first, int /*last*/) {
                         if (parent.isValid()) return;
                         Inserted(first);
                       }),
      QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, forget),
      QObject::connect(model, &QAbstractItemModel::rowsMoved, &context, forget),
      QObject::connect(model, &QAbstractItemModel::columnsInserted, &context, forget),
      QObject::connect(model, &QAbstractItemModel::columnsRemoved, &context, forget),
      QObject::connect(model, &QAbstractItemModel::columnsMoved, &context, forget),
      QObject::connect(model, &QAbstractItemModel::modelReset, &context, forget),
      QObject::connect(model, &QAbstractItemModel::layoutChanged, &context, forget),
  };
}

void RowWidths::Changed(const QModelIndex& top_left, const QModelIndex& bottom_right) {
  if (top_left.parent().isValid()) return;
  const int last_column = std::min(bottom_right.column(), static_cast<int>(columns_.size()) - 1);
  for (int column = std::max(top_left.column(), 0); column <= last_column; ++column) {
    Column& measured = columns_[static_cast<std::size_t>(column)];
    // Rows not measured yet will be measured when they are.
    const int rows = static_cast<int>(measured.widths.size());
    if (top_left.row() < rows) {
      // With 10 rows measured, a change of rows 8 to 14 is kept as 8 to 9.
      measured.changed.emplace_back(top_left.row(), std::min(bottom_right.row(), rows - 1));
    }
  }
}

void RowWidths::Inserted(int first) {
  // Rows put before rows measured move them: what was measured is no longer where it was.
  for (const Column& measured : columns_) {
    // With 32 rows measured, an insertion at 32 appends and keeps the widths; one at 31 shifts a
    // measured row and drops every column.
    if (first < static_cast<int>(measured.widths.size())) {
      Forget();
      return;
    }
  }
}

int RowWidths::Widest(int column, int rows, const std::function<int(int row)>& measure) {
  if (column < 0) return 0;
  if (static_cast<std::size_t>(column) >= columns_.size()) {
    columns_.resize(static_cast<std::size_t>(column) + 1);
  }
  Column& measured = columns_[static_cast<std::size_t>(column)];
  // More widths than rows means the stored ones no longer match the model, so the column starts
  // over.
  if (static_cast<int>(measured.widths.size()) > rows) measured = Column{};
  for (const auto& [first, last] : measured.changed) {
    for (int row = first; row <= last && row < static_cast<int>(measured.widths.size()); ++row) {
      measured.widths[static_cast<std::size_t>(row)] = measure(row);
    }
  }
  measured.changed.clear();
  measured.widths.reserve(static_cast<std::size_t>(rows));
  for (int row = static_cast<int>(measured.widths.size()); row < rows; ++row) {
    measured.widths.push_back(measure(row));
  }
  // max_element on an empty range gives the end iterator, which must not be read.
  return measured.widths.empty()
             ? 0
             : *std::max_element(measured.widths.begin(), measured.widths.end());
}

}  // namespace tabrill
