// SPDX-License-Identifier: GPL-3.0-or-later
#include "columns_sized_once.h"

#include <QHeaderView>
#include <QTableView>

namespace tabrill {

// Holds fitting columns at Fixed for its lifetime and hands them back by index, so the header must
// outlive it and no column may be inserted or removed meanwhile.
ColumnsSizedOnce::ColumnsSizedOnce(QTableView& table) : header_(*table.horizontalHeader()) {
  for (int column = 0; column < header_.count(); ++column) {
    if (header_.sectionResizeMode(column) != QHeaderView::ResizeToContents) continue;
    fitted_.push_back(column);
    header_.setSectionResizeMode(column, QHeaderView::Fixed);
  }
}

ColumnsSizedOnce::~ColumnsSizedOnce() {
  for (const int column : fitted_)
    header_.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace tabrill
