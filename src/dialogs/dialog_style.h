#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace tabrill {

// The grey of the dialogs' backgrounds.
inline const QColor kDialogGrey{128, 128, 128};

// "MS Sans Serif" where it exists, else a plain sans of the same size.
QFont SansFont(double points, bool bold);
// "Times New Roman" where it exists, else its metric twin.
QFont SerifFont(double points, bool bold);

// Puts a control at its design place, in twips from the top-left of its parent's client area.
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

// Fills the widget's background with the colour.
void SetBackground(QWidget& widget, const QColor& colour);
// The text colour of a label or frame.
void SetTextColour(QWidget& widget, const QColor& colour);

}  // namespace tabrill
