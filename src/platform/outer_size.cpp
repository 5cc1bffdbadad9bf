// SPDX-License-Identifier: GPL-3.0-or-later
#include "outer_size.h"

#include <QWindow>

namespace tabrill {

// Takes the frame size from the native window once that exists; child widgets and windows not yet
// created use QWidget's own value.
QSize OuterSize(const QWidget& window) {
  if (window.isWindow() && window.testAttribute(Qt::WA_WState_Created)) {
    if (const QWindow* handle = window.windowHandle()) return handle->frameGeometry().size();
  }
  return window.frameGeometry().size();
}

}  // namespace tabrill
