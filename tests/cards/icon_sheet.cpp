// SPDX-License-Identifier: GPL-3.0-or-later
// Lays the icon theme's PNGs out for a person to look at: every size as it is shown, and
// under them the sizes up to 48 magnified four times to see their pixels:
// tabrill_icon_sheet ICONDIR OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "icon_sizes.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICONDIR OUT.png\n", argv[0]);
    return 2;
  }
  constexpr int kGap = 12, kZoom = 4, kZoomUpTo = 48;
  const auto& icons = tabrill::cardart::ThemeIcons();
  int width = kGap, zoomed_width = kGap;
  for (const auto& icon : icons) {
    width += icon.pixels + kGap;
    if (icon.pixels <= kZoomUpTo) zoomed_width += icon.pixels * kZoom + kGap;
  }
  QImage sheet(std::max(width, zoomed_width), kGap + 256 + kGap + kZoomUpTo * kZoom + kGap,
               QImage::Format_RGB32);
  sheet.fill(QColor(0, 96, 48));
  QPainter painter(&sheet);
  int x = kGap, zoomed_x = kGap;
  for (const auto& icon : icons) {
    const QImage png(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1.png").arg(icon.pixels));
    if (png.isNull()) return 1;
    painter.drawImage(x, kGap + 256 - icon.pixels, png);
    x += icon.pixels + kGap;
    if (icon.pixels <= kZoomUpTo) {
      painter.drawImage(
          QRect(zoomed_x, kGap + 256 + kGap, icon.pixels * kZoom, icon.pixels * kZoom), png);
      zoomed_x += icon.pixels * kZoom + kGap;
    }
  }
  painter.end();
  return sheet.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
