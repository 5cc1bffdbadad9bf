// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_label.h"

namespace tabrill {

// Creates both labels as children of `parent`, leaving the value's text and any layout to the
// caller.
FigureLabels MakeFigure(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  auto* value = new QLabel(parent);
  value->setObjectName(name);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Changing a copy keeps the font's family and size.
  QFont bold = value->font();
  bold.setBold(true);
  value->setFont(bold);
  label->setBuddy(value);
  return {label, value};
}

}  // namespace tabrill
