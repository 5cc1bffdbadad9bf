// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <array>
#include <map>
#include <utility>

namespace tabrill {

class PictureBox;

// A face's size in pixels at its own size.
constexpr QSize kCardFaceSize(85, 110);

// The never-shown picture set that every card on screen is copied from: picture boxes Cards0
// to Cards51, indexed by PictureOf. Created hidden on first use, when all 52 faces are decoded
// once from the program's resources; nothing is decoded again afterwards.
class CardPictures : public QWidget {
  Q_OBJECT

 public:
  static CardPictures& Instance();

  // The face with picture index 0..51, ready for the screen it is shown on.
  QPixmap Face(int index) const;
  // The same face for a screen of this device pixel ratio: scaled up by whole steps, pixel
  // for pixel, so that the faces stay crisp. A null pixmap for an index outside 0..51.
  QPixmap Face(int index, qreal device_pixel_ratio) const;
  // The face shown `scale` times its size (1 normal, 2 large), pixel for pixel, for a screen
  // of this device pixel ratio.
  QPixmap Face(int index, qreal device_pixel_ratio, int scale) const;

 private:
  CardPictures();

  std::array<PictureBox*, 52> boxes_{};
  // The faces scaled up for high-dpi screens or large cards, made once per pair of screen step
  // and card scale from the decoded ones.
  mutable std::map<std::pair<int, int>, std::array<QPixmap, 52>> scaled_;
};

// The program's own icon.
QIcon ProgramIcon();

// "Queen of Spades" for picture index 46 and so on.
QString CardName(int index);

}  // namespace tabrill
