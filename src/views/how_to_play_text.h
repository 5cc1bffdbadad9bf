// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabrill {

// Where the help's pictures of the table are found in its document.
inline const QString kDealPicture = QStringLiteral("tabrill-help:table-deal.png");
inline const QString kBonusPicture = QStringLiteral("tabrill-help:table-bonus.png");

// The help as one page of rich text, the pay table made from the game's own pay lines.
QString HowToPlayHtml();

}  // namespace tabrill
