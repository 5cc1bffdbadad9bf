// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_table_geometry.h"

#include "outer_size.h"
#include "twips.h"

namespace tabrill {

float QtTableGeometry::WindowWidth() const {
  return PixelsToTwips(OuterSize(window_).width());
}

float QtTableGeometry::WindowHeight() const {
  return PixelsToTwips(OuterSize(window_).height());
}

// Reads the control's live position, so after SetLeft it gives the twips of the whole pixel the
// control landed on, which may differ from the value passed in.
float QtTableGeometry::Left(TableItem item) const {
  return PixelsToTwips(At(item).x());
}
float QtTableGeometry::Top(TableItem item) const {
  return PixelsToTwips(At(item).y());
}
float QtTableGeometry::Width(TableItem item) const {
  return PixelsToTwips(At(item).width());
}
float QtTableGeometry::Height(TableItem item) const {
  return PixelsToTwips(At(item).height());
}

// move() sets both coordinates, so y goes back in pixels, untouched by any twips rounding.
void QtTableGeometry::SetLeft(TableItem item, float twips) {
  QWidget& control = At(item);
  control.move(TwipsToPixels(twips), control.y());
}

void QtTableGeometry::SetTop(TableItem item, float twips) {
  QWidget& control = At(item);
  control.move(control.x(), TwipsToPixels(twips));
}

// Qt bounds the new height by the control's minimum and maximum size, so Height may report another
// value afterwards.
void QtTableGeometry::SetHeight(TableItem item, float twips) {
  QWidget& control = At(item);
  control.resize(control.width(), TwipsToPixels(twips));
}

}  // namespace tabrill
