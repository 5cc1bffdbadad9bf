// SPDX-License-Identifier: GPL-3.0-or-later
#include "slider_input.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace tabrill {

namespace {

// One notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;

}  // namespace

SliderInput::SliderInput(QScrollBar& bar) : QObject(&bar), bar_(bar) {
  bar.setFocusPolicy(Qt::StrongFocus);
  if (QWidget* parent = bar.parentWidget()) frame_ = new QFocusFrame(parent);
  bar.installEventFilter(this);
}

bool SliderInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &bar_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    // A disabled bar, the bet during a hand, takes no change from the keys or the wheel.
    case QEvent::KeyPress:
      if (bar_.isEnabled() && KeyPress(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::Wheel:
      if (!bar_.isEnabled()) break;
      Wheel(*static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::FocusIn:
      if (frame_) frame_->setWidget(&bar_);
      break;
    case QEvent::FocusOut:
      if (frame_) frame_->setWidget(nullptr);
      break;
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

bool SliderInput::KeyPress(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // The keys name directions on the screen, where the higher positions lie to the right.
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = QAbstractSlider::SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = QAbstractSlider::SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = QAbstractSlider::SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = QAbstractSlider::SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = QAbstractSlider::SliderToMinimum;
      break;
    case Qt::Key_End:
      action = QAbstractSlider::SliderToMaximum;
      break;
    default:
      return false;
  }
  bar_.triggerAction(action);
  return true;
}

void SliderInput::Wheel(const QWheelEvent& wheel) {
  // Turning the wheel away, or tilting it to the left, goes to the lower positions.
  const QPoint delta = wheel.angleDelta();
  wheel_remainder_ += delta.y() != 0 ? delta.y() : delta.x();
  while (wheel_remainder_ >= kNotch) {
    wheel_remainder_ -= kNotch;
    bar_.triggerAction(QAbstractSlider::SliderSingleStepSub);
  }
  while (wheel_remainder_ <= -kNotch) {
    wheel_remainder_ += kNotch;
    bar_.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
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
