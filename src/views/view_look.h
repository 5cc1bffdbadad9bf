// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

namespace tabrill {

// The table's felt and the colours drawn on it, shared by the windows that sit beside the table.
inline const QColor kFeltGreen{0, 128, 0};
inline const QColor kFeltDarkGreen{0, 96, 0};
inline const QColor kChalkWhite{255, 255, 255};
// The mark of the hand just scored: black on gold, readable at a glance on the green.
inline const QColor kScoredGold{255, 215, 0};

// Puts a window on the table's green with white text; child labels inherit both.
void PaintOnFelt(QWidget& window);

}  // namespace tabrill
