// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace tabrill {

// What the columns of a view have measured of their rows, kept from one fitting to the next:
// each row's width in each column, and the rows changed since they were measured.
class RowWidths {
 public:
  RowWidths() = default;
  ~RowWidths();
  RowWidths(const RowWidths&) = delete;
  RowWidths& operator=(const RowWidths&) = delete;

  // Follows `model` (from `context`, which the connections go with), forgetting what was
  // measured of another.
  void Follow(QAbstractItemModel* model, QObject& context);
  const QAbstractItemModel* Followed() const { return model_; }
  // Everything measured is to be measured again: the rows moved, or their style changed.
  void Forget() { columns_.clear(); }
  // The widest of the `rows` rows of `column`, measuring by `measure` only the rows it has not
  // measured or that changed since.
  int Widest(int column, int rows, const std::function<int(int row)>& measure);

 private:
  struct Column {
    std::vector<int> widths;                   // of the rows measured, in order
    std::vector<std::pair<int, int>> changed;  // first and last row
  };
  void Changed(const QModelIndex& top_left, const QModelIndex& bottom_right);
  void Inserted(int first);
  void Disconnect();

  QPointer<QAbstractItemModel> model_;
  std::vector<QMetaObject::Connection> connections_;
  std::vector<Column> columns_;
};

// A table view whose columns that fit their contents measure only the rows that came or
// changed since they were last fitted. Qt's own measures every row each time one comes or
// changes: in a list of every hand of the run, every row at every hand; in the 32 holds
// rewritten cell by cell, all 32 rows at each cell. The width found is the one Qt finds, the
// widest row of the column (every row, where Qt stops at a thousand).
template <class View>
class RowsFitted : public View {
 public:
  using View::View;

  int sizeHintForColumn(int column) const override {
    QAbstractItemModel* model = this->model();
    if (model == nullptr) return -1;
    this->ensurePolished();
    if (widths_.Followed() != model) widths_.Follow(model, const_cast<RowsFitted&>(*this));
    const QModelIndex root = this->rootIndex();
    const int widest = widths_.Widest(column, model->rowCount(root), [&](int row) {
      return this->sizeHintForIndex(model->index(row, column, root)).width();
    });
    return this->showGrid() ? widest + 1 : widest;
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
      widths_.Forget();
    }
    View::changeEvent(event);
  }

 private:
  mutable RowWidths widths_;
};

}  // namespace tabrill
