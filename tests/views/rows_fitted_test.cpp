// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows_fitted.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QAbstractItemView>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace tabrill {
namespace {

// The columns of a view that measures only the rows new or changed are as wide as those of
// Qt's own view, which measures every row, after each change a list of the run sees: rows
// added, a row made wider, the widest made narrower, rows put first, taken away or cleared,
// and another font.
TEST(RowsFittedTest, EachColumnIsAsWideAsItsWidestRowAfterEveryChange) {
  QTableWidget plain(0, 3);
  RowsFitted<QTableWidget> fitted(0, 3);
  const auto both = [&](const std::function<void(QTableWidget&)>& change) {
    change(plain);
    change(fitted);
  };
  const auto set = [](QTableWidget& view, int row, int column, const QString& text) {
    view.setItem(row, column, new QTableWidgetItem(text));
  };
  // Asked as the header asks, through the view.
  const QAbstractItemView& qt_own = plain;
  const QAbstractItemView& measured = fitted;
  const auto expect_same = [&](const std::string& after) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(measured.sizeHintForColumn(column), qt_own.sizeHintForColumn(column))
          << "column " << column << " after " << after;
    }
  };
  expect_same("nothing");
  for (int row = 0; row < 40; ++row) {
    both([&](QTableWidget& view) {
      view.setRowCount(row + 1);
      set(view, row, 0, QString::number(row * 37));
      set(view, row, 1, QString(row % 9 + 1, 'W'));
      set(view, row, 2, row % 2 ? "Jacks or Better" : "Nothing");
    });
    expect_same("row " + std::to_string(row) + " added");
  }
  both([&](QTableWidget& view) { set(view, 5, 0, "a line wider than every other"); });
  expect_same("a row made wider");
  both([&](QTableWidget& view) { set(view, 5, 0, "1"); });
  expect_same("the widest made narrower");
  both([&](QTableWidget& view) { set(view, 0, 2, "the widest of the third column"); });
  expect_same("the first row made the widest");
  // The rows measured move down one; the new first row is narrow.
  both([&](QTableWidget& view) {
    view.insertRow(0);
    set(view, 0, 2, "x");
  });
  expect_same("a row put first");
  // The widest taken away and a short row added in its place, before the columns are fitted.
  both([&](QTableWidget& view) {
    view.removeRow(1);
    view.setRowCount(view.rowCount() + 1);
    set(view, view.rowCount() - 1, 2, "short");
  });
  expect_same("the widest taken away");
  both([&](QTableWidget& view) {
    QFont font = view.font();
    font.setPointSize(font.pointSize() + 6);
    view.setFont(font);
  });
  expect_same("another font");
  both([&](QTableWidget& view) { view.setRowCount(0); });
  expect_same("the rows cleared");
  both([&](QTableWidget& view) {
    view.setRowCount(1);
    set(view, 0, 2, "Royal Flush");
  });
  expect_same("a row after the clearing");
}

}  // namespace
}  // namespace tabrill
