// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace tabrill {

// The design's fonts by name, falling back to metric-compatible free faces where the design face
// is missing: MS Sans Serif to Liberation Sans, Times New Roman to Liberation Serif; without
// those, to DejaVu, which is wider (the controls' captions then shrink to fit their boxes).
QFont SansFont(double points, bool bold);
QFont SerifFont(double points, bool bold);

// Puts a control at its design place, in twips from the top-left of its parent's client area;
// the widget holds it on the pixel grid. Its caption is kept whole in that box (KeepTextWhole).
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

// Fills the widget's background with the colour.
void SetBackground(QWidget& widget, const QColor& colour);
// The text colour of a label or frame.
void SetTextColour(QWidget& widget, const QColor& colour);

}  // namespace tabrill
