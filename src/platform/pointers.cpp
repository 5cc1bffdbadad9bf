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
    QPainter paintShape(&shape);
    QPainter paintMask(&mask);
    paintMask.setPen(Qt::color1);
    paintMask.drawRect(5, 5, 21, 21);
    paintMask.drawRect(6, 6, 19, 19);
    paintMask.drawRect(7, 7, 17, 17);
    paintMask.fillRect(11, 11, 10, 10, Qt::color1);
    paintShape.setPen(Qt::color1);
    paintShape.drawRect(6, 6, 19, 19);
    paintShape.fillRect(12, 12, 8, 8, Qt::color1);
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
