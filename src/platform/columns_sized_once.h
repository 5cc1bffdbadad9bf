// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QHeaderView;
class QTableView;

namespace tabrill {

// While many cells of a table change at once, holds its columns that fit their contents at the
// widths they have, and fits them once when it goes. Left fitting, a column measures every one
// of its cells again at each cell changed: for the 32 holds of four columns, four thousand
// measures where a few dozen do.
class ColumnsSizedOnce {
 public:
  explicit ColumnsSizedOnce(QTableView& table);
  ~ColumnsSizedOnce();
  ColumnsSizedOnce(const ColumnsSizedOnce&) = delete;
  ColumnsSizedOnce& operator=(const ColumnsSizedOnce&) = delete;

 private:
  QHeaderView& header_;
  std::vector<int> fitted_;
};

}  // namespace tabrill
