// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace tabrill {

// Makes every action of the player on a slider one change. The slider takes the keyboard with
// Tab and shows a focus frame; Left and Right step one position that way, Page Up and Page Down
// make the large change, Home and End go to the ends; one notch of the wheel is one step; and a
// press on an arrow or in the trough ends when a modal window takes the mouse, so the arrow's
// repeat cannot go on behind a box.
class SliderInput : public QObject {
  Q_OBJECT

 public:
  explicit SliderInput(QScrollBar& bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(const QKeyEvent& key);
  void Wheel(const QWheelEvent& wheel);
  void EndPress();

  QScrollBar& bar_;
  QPointer<QFocusFrame> frame_;
  bool pressed_ = false;     // the left button is down on an arrow or in the trough
  int wheel_remainder_ = 0;  // eighths of a degree short of a whole notch
};

// Gives the slider the player's input above; the handler lives as long as the bar.
void UseSliderInput(QScrollBar& bar);

}  // namespace tabrill
