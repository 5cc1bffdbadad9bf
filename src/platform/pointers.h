// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

#include "run_time.h"

namespace tabrill {

// The Qt cursor for a pointer shape. The icon pointer, a small square within a square, has no
// Qt shape of its own and is drawn once on first use.
QCursor CursorFor(Pointer shape);

}  // namespace tabrill
