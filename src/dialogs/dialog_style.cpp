/*
 * Sets the fonts, places and colours of dialog controls. The colour helpers change one role in a
 * copy of the widget's palette and set it back, so the other roles stay as they were. Fonts are
 * named as a list in order of preference, and Qt takes the first family it can find.
 */
#include "dialog_style.h"

#include <QPalette>

#include "twips.h"

namespace tabrill {

namespace {

QFont FontOf(const QStringList& families, double points, bool bold) {
  QFont font;
  font.setFamilies(families);
  // The F form takes fractions, which sizes such as 8.25 need.
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont SansFont(double points, bool bold) {
  return FontOf({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, points, bold);
}

QFont SerifFont(double points, bool bold) {
  return FontOf({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, points, bold);
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(
      TwipsToPixels(static_cast<float>(left)), TwipsToPixels(static_cast<float>(top)),
      TwipsToPixels(static_cast<float>(width)), TwipsToPixels(static_cast<float>(height)));
}

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  // Without this a child widget would let its parent show through, and the Window colour would not
  // be painted.
  widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace tabrill
