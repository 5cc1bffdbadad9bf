// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>

namespace tabrill {

// A top-level window's outer size, frame included, as the window system reports it now.
// QWidget::frameGeometry() keeps the frame margins of the window's last move, and a window
// manager may report new margins only after the resize that changed them.
QSize OuterSize(const QWidget& window);

}  // namespace tabrill
