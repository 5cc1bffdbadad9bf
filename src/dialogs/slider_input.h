#pragma once

#include <QObject>
#include <QScrollBar>

namespace tabrill {

// Makes every action of the player on a slider one change: a press on an arrow or in the trough
// ends when a modal window takes the mouse, so the arrow's repeat cannot go on behind a box.
class SliderInput : public QObject {
  Q_OBJECT

 public:
  explicit SliderInput(QScrollBar& bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EndPress();

  QScrollBar& bar_;
  bool pressed_ = false;  // the left button is down on an arrow or in the trough
};

// Gives the slider the player's input above; the handler lives as long as the bar.
void UseSliderInput(QScrollBar& bar);

}  // namespace tabrill
