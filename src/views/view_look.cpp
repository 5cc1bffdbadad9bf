// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_look.h"

#include <QPalette>
#include <QWidget>

namespace tabrill {

// Changes five roles in a copy of the window's palette and sets the copy back, so the other roles
// keep the colours they had.
void PaintOnFelt(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kFeltGreen);
  palette.setColor(QPalette::WindowText, kChalkWhite);
  palette.setColor(QPalette::Base, kFeltDarkGreen);
  palette.setColor(QPalette::AlternateBase, kFeltGreen);
  palette.setColor(QPalette::Text, kChalkWhite);
  window.setPalette(palette);
  // A child widget would otherwise leave its background unfilled.
  window.setAutoFillBackground(true);
}

}  // namespace tabrill
