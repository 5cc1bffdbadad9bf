/*
 * Builds the table's sans and serif fonts by taking the first installed family from a fixed order
 * of preference.
 */
#include "table_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tabrill {

namespace {

QFont FirstInstalled(const QStringList& families, double points, bool bold) {
  // With no listed family installed, the last name stands and Qt's font matching picks a
  // substitute; back() needs a non-empty list.
  QString chosen = families.back();
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) {
      chosen = family;
      break;
    }
  }
  QFont font(chosen);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont TableSansFont(double points, bool bold) {
  return FirstInstalled({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, points,
                        bold);
}

QFont TableSerifFont(double points, bool bold) {
  return FirstInstalled({"Times New Roman", "Liberation Serif", "DejaVu Serif", "Serif"}, points,
                        bold);
}

}  // namespace tabrill
