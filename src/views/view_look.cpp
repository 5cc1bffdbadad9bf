// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_look.h"

#include <QPalette>
#include <QWidget>

namespace tabrill {

QString DollarText(std::int64_t dollars) {
  const bool negative = dollars < 0;
  // Unsigned, so that the most negative amount has a magnitude too.
  std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(dollars) : std::uint64_t(dollars);
  QString digits = QString::number(magnitude);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
  return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString ChangeText(std::int64_t dollars) {
  return dollars > 0 ? QStringLiteral("+") + DollarText(dollars) : DollarText(dollars);
}

void PaintOnFelt(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kFeltGreen);
  palette.setColor(QPalette::WindowText, kChalkWhite);
  palette.setColor(QPalette::Base, kFeltDarkGreen);
  palette.setColor(QPalette::AlternateBase, kFeltGreen);
  palette.setColor(QPalette::Text, kChalkWhite);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace tabrill
