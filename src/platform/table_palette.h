// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

namespace tabrill {

// The table's felt and the colours drawn on it: the one palette of the table and of every window
// beside it.
inline const QColor kFeltGreen{0, 128, 0};
inline const QColor kFeltDarkGreen{0, 96, 0};
// The header of a table of figures on the felt, and the rules between its cells.
inline const QColor kFeltHeaderGreen{0, 72, 0};
inline const QColor kFeltRuleGreen{46, 139, 46};
inline const QColor kChalkWhite{255, 255, 255};
// The mark of the hand just scored: black on gold, readable at a glance on the green.
inline const QColor kScoredGold{255, 215, 0};
// The mark of the player's own hold among the Advisor's holds: black on yellow.
inline const QColor kHoldYellow{255, 255, 0};

// Puts a window on the table's green with white text; child labels inherit both.
void PaintOnFelt(QWidget& window);

// The style of a table of figures on the felt (the Statistics' outcomes, the trainer's list of
// mistakes, the list of every hand), for any table view: white on dark green cells, green
// rules, a darker header in bold. A style sheet on the header replaces its font, so
// `header_font` names the header's face and size (empty: the table's own); `padding` is the
// header's, in CSS order: "2px 6px".
QString FeltTableStyle(const QString& header_font, const QString& padding);

}  // namespace tabrill
