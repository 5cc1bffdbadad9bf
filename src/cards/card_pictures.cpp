// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "picture_box.h"

namespace tabrill {

namespace {

QPointer<CardPictures> instance;

QString FaceResource(int index) {
  return QStringLiteral(":/cards/card%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}

// Faces grow by whole steps only, so every pixel of the art stays a sharp square.
int ScaleStep(qreal device_pixel_ratio) {
  return std::max(1, static_cast<int>(std::ceil(device_pixel_ratio - 1e-6)));
}

}  // namespace

CardPictures& CardPictures::Instance() {
  if (!instance) {
    instance = new CardPictures;
    // The set lasts for the whole run and goes when the application object does.
    qAddPostRoutine([] { delete instance.data(); });
  }
  return *instance;
}

CardPictures::CardPictures() {
  setObjectName(QStringLiteral("Hands"));
  setAttribute(Qt::WA_DontShowOnScreen);
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    auto* box = new PictureBox(this);
    box->setObjectName(QStringLiteral("Cards%1").arg(i));
    // The faces' sixteen colours stay a palette, one byte a pixel, where the screen's own form
    // would take four: the painter turns each pixel into its colour as the face is drawn.
    box->Show(i, QPixmap::fromImage(QImage(FaceResource(i), "BMP"), Qt::NoFormatConversion));
    boxes_[static_cast<std::size_t>(i)] = box;
  }
}

QPixmap CardPictures::Face(int index) const {
  return Face(index, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap CardPictures::Face(int index, qreal device_pixel_ratio) const {
  return Face(index, device_pixel_ratio, 1);
}

QPixmap CardPictures::Face(int index, qreal device_pixel_ratio, int scale) const {
  if (index < 0 || index >= static_cast<int>(boxes_.size())) return QPixmap();
  const auto i = static_cast<std::size_t>(index);
  const int step = ScaleStep(device_pixel_ratio);
  scale = std::max(1, scale);
  if (step == 1 && scale == 1) return boxes_[i]->pixmap();
  QPixmap& scaled = scaled_[{step, scale}][i];
  if (scaled.isNull()) {
    // Each art pixel becomes a square of step × scale screen pixels; the screen's step is
    // the pixmap's device pixel ratio, so the card stands `scale` times its size on screen.
    const QPixmap face = boxes_[i]->pixmap();
    scaled =
        face.scaled(face.size() * (step * scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(step);
  }
  return scaled;
}

QIcon ProgramIcon() {
  return QIcon(QPixmap(QStringLiteral(":/cards/icon.bmp"), "BMP"));
}

QString CardName(int index) {
  static const char* const kRanks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                       "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
  static const char* const kSuits[] = {"Hearts", "Diamonds", "Clubs", "Spades"};
  if (index < 0 || index > 51) return QString();
  return QStringLiteral("%1 of %2")
      .arg(QLatin1String(kRanks[index / 4]), QLatin1String(kSuits[index % 4]));
}

}  // namespace tabrill
