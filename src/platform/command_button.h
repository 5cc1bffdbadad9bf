// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace tabrill {

// A push button whose access key (Alt with the underlined letter) presses it at once. Qt's own
// buttons click a tenth of a second later, on a timer that fires even inside a dialog opened
// meanwhile, so a quick Alt+G, Ctrl+O would draw the cards behind the open options. Return and
// keypad Enter press a focused button outside a dialog too, as Space does; inside a dialog they
// keep pressing the focused or default button.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr)
      : QPushButton(caption, parent) {}

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tabrill
