// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tabrill::testing {

// A quick double click as the window system reports it: press, release, double-click, release.
void DoubleClick(QWidget& widget);

}  // namespace tabrill::testing
