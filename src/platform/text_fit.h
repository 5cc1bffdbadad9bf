// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

namespace tabrill {

// Keeps the caption of a control of fixed size whole. The boxes are measured for the design's
// faces; where a wider fallback face stands in for a missing one, the control's font shrinks, a
// quarter point at a time, until the caption fits, and it is back at the control's own font as
// soon as that fits again. A caption that fits is never touched. Works on labels (one line or
// wrapped), push, radio and check buttons and group box titles; the control's font may be set
// before or after.
void KeepTextWhole(QWidget& control);

// Whether the control's caption fits its box whole when drawn in this font.
bool TextFitsWhole(const QWidget& control, const QFont& font);

}  // namespace tabrill
