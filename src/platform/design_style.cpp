// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_style.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>

#include "text_fit.h"
#include "twips.h"

namespace tabrill {

namespace {

// The first family installed; the last, a generic name, is left to the system to resolve. Looked
// up in the list of installed families: QFontDatabase::hasFamily has fontconfig resolve every
// missing name as an alias first, which the table's start would wait on.
QFont FirstInstalled(const QStringList& families, double points, bool bold) {
  const QStringList installed = QFontDatabase::families();
  QString chosen = families.back();
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      chosen = family;
      break;
    }
  }
  QFont font(chosen);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont SansFont(double points, bool bold) {
  // Order is preference: with Liberation Sans missing but DejaVu Sans present, the third name
  // wins.
  return FirstInstalled({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, points,
                        bold);
}

QFont SerifFont(double points, bool bold) {
  return FirstInstalled({"Times New Roman", "Liberation Serif", "DejaVu Serif", "Serif"}, points,
                        bold);
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(
      TwipsToPixels(static_cast<float>(left)), TwipsToPixels(static_cast<float>(top)),
      TwipsToPixels(static_cast<float>(width)), TwipsToPixels(static_cast<float>(height)));
  // Placing a control again only moves it: KeepTextWhole finds the watcher it attached before and
  // adds no second one.
  KeepTextWhole(control);
}

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  // A plain child widget does not paint its Window colour by itself; without this its parent's
  // background would show through.
  widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  // Labels draw with WindowText; a push button's caption uses ButtonText and would keep its
  // colour.
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace tabrill
