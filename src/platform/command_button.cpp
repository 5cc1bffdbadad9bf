#include "command_button.h"

#include <QEvent>

namespace tabrill {

bool CommandButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled()) {
    setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
  }
  return QPushButton::event(event);
}

}  // namespace tabrill
