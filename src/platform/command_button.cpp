// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_button.h"

#include <QEvent>
#include <QKeyEvent>

namespace tabrill {

// Turns an access key or an Enter press into an immediate click() and passes other events to
// QPushButton, which also keeps shortcuts of a disabled button and Enter on an auto-default one.
bool CommandButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled()) {
    setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
  }
  return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || autoDefault()) {
    QPushButton::keyPressEvent(event);
    return;
  }
  // A held key presses once.
  if (!event->isAutoRepeat()) click();
  event->accept();
}

}  // namespace tabrill
