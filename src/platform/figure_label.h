// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace tabrill {

// A figure of a window beside the table: its caption, and its value in bold, aligned right and
// named `name`, the caption the value's buddy so that a screen reader reads them as one.
struct FigureLabels {
  QLabel* caption;
  QLabel* value;
};
FigureLabels MakeFigure(QWidget* parent, const char* name, const QString& caption);

}  // namespace tabrill
