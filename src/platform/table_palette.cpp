// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_palette.h"

#include <QPalette>
#include <QWidget>

namespace tabrill {

// Puts the shared felt colours on screen in two ways: palette roles for a window, and style sheet
// text for a table view with its header. Both read the same constants, so a changed colour reaches
// both.
void PaintOnFelt(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kFeltGreen);
  palette.setColor(QPalette::WindowText, kChalkWhite);
  palette.setColor(QPalette::Base, kFeltDarkGreen);
  palette.setColor(QPalette::AlternateBase, kFeltGreen);
  palette.setColor(QPalette::Text, kChalkWhite);
  window.setPalette(palette);
  // A child widget leaves its own background unpainted by default, so the Window colour needs this
  // to show.
  window.setAutoFillBackground(true);
}

// `header_font` lands straight before `font-weight`, so a non-empty value must be whole CSS
// declarations ending in a semicolon.
QString FeltTableStyle(const QString& header_font, const QString& padding) {
  return QString(
             "QTableView { background: %1; color: %2; gridline-color: %3;"
             " border: 1px solid %3; }"
             "QHeaderView::section { background: %4; color: %2; %5font-weight: bold; border: 0;"
             " border-right: 1px solid %3; padding: %6; }")
      .arg(kFeltDarkGreen.name(), kChalkWhite.name(), kFeltRuleGreen.name(),
           kFeltHeaderGreen.name(), header_font, padding);
}

}  // namespace tabrill
