// SPDX-License-Identifier: GPL-3.0-or-later
// Lays all 52 faces out in rank order, one suit to a row, with the icon below, on one picture
// for a person to look at: tabrill_contact_sheet OUT.png
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "card_pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  constexpr int kGap = 6, kW = 85, kH = 110;
  QImage sheet(kGap + 13 * (kW + kGap), kGap + 4 * (kH + kGap) + 64 + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(0, 96, 48));
  QPainter painter(&sheet);
  for (int i = 0; i < 52; ++i) {
    const int rank = i / 4, suit = i % 4;
    painter.drawPixmap(kGap + rank * (kW + kGap), kGap + suit * (kH + kGap),
                       tabrill::CardPictures::Instance().Face(i, 1.0));
  }
  painter.drawPixmap(kGap, kGap + 4 * (kH + kGap), tabrill::ProgramIcon().pixmap(64, 64));
  painter.end();
  return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
