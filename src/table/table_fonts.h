#pragma once

#include <QFont>

namespace tabrill {

// The table's fonts by their design names, falling back to metric-compatible free faces where
// the design face is missing: Times New Roman to Liberation Serif, MS Sans Serif to a plain sans.
QFont TableSansFont(double points, bool bold);
QFont TableSerifFont(double points, bool bold);

}  // namespace tabrill
