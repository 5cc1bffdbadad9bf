#include "slider_input.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace tabrill {

SliderInput::SliderInput(QScrollBar& bar) : QObject(&bar), bar_(bar) {
  bar.installEventFilter(this);
}

bool SliderInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &bar_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      break;
    case QEvent::MouseButtonRelease:
      pressed_ = false;
      break;
    case QEvent::WindowBlocked:
      // A modal window swallows the release of the button, so the press is ended here instead.
      EndPress();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void SliderInput::EndPress() {
  // A drag of the thumb is left alone: it changes nothing until it is let go.
  if (!pressed_ || bar_.isSliderDown()) return;
  const QPointF global = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, bar_.mapFromGlobal(global), global,
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&bar_, &release);
}

void UseSliderInput(QScrollBar& bar) {
  new SliderInput(bar);
}

}  // namespace tabrill
