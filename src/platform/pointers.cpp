// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointers.h"

#include <QBitmap>
#include <QPainter>

namespace tabrill {

namespace {

QCursor MakeIconCursor() {
  constexpr int kSize = 32;
  QBitmap shape(kSize, kSize);
  QBitmap mask(kSize, kSize);
  shape.fill(Qt::color0);
  mask.fill(Qt::color0);
  {
    // Outer square with a white rim so it shows on dark and light ground, inner square solid.
    QPainter paint_shape(&shape);
    QPainter paint_mask(&mask);
    paint_mask.setPen(Qt::color1);
    paint_mask.drawRect(5, 5, 21, 21);
    paint_mask.drawRect(6, 6, 19, 19);
    paint_mask.drawRect(7, 7, 17, 17);
    paint_mask.fillRect(11, 11, 10, 10, Qt::color1);
    paint_shape.setPen(Qt::color1);
    paint_shape.drawRect(6, 6, 19, 19);
    paint_shape.fillRect(12, 12, 8, 8, Qt::color1);
  }
  return QCursor(shape, mask, kSize / 2, kSize / 2);
}

}  // namespace

QCursor CursorFor(Pointer shape) {
  switch (shape) {
    case Pointer::Icon: {
      static const QCursor icon = MakeIconCursor();
      return icon;
    }
    case Pointer::NoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case Pointer::Default:
      break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace tabrill
