// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint_frame.h"

#include <QEvent>
#include <QPainter>

namespace tabrill {

namespace {

const QColor kGold(255, 200, 0);
constexpr int kFrameWidth = 4;

}  // namespace

HintFrame::HintFrame(QWidget& card) : QWidget(&card) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(card.rect());
  // No layout manages the frame, so it learns of the card's new size by watching the card's own
  // events.
  card.installEventFilter(this);
  hide();
}

bool HintFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void HintFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QPen pen(kGold, kFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on the line it draws. At width 4 the rectangle moves in by 2 on each side, so
  // the stroke covers the outer 4 pixels and none of it is clipped.
  const qreal half = kFrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace tabrill
