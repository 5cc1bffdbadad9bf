// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon at every size of the desktop's icon theme, as OUTDIR/16.png ..
// OUTDIR/256.png, from the icon bitmaps that tabrill_card_forge drew into FACEDIR, on a
// transparent ground as the icons of a desktop's menu are (the window keeps the white one):
// tabrill_icon_png FACEDIR OUTDIR
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdio>
#include <vector>

#include "face_files.h"
#include "icon_sizes.h"

namespace {

// The art with its white ground made transparent: the white reached from the edge without
// crossing another colour. White within the picture (round the spade) stays white.
QImage OnTransparentGround(const QImage& art) {
  QImage image = art.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  std::vector<QPoint> open;
  const auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    if (image.pixel(x, y) != white) return;
    image.setPixel(x, y, qRgba(0, 0, 0, 0));
    open.emplace_back(x, y);
  };
  for (int i = 0; i < image.width(); ++i) {
    reach(i, 0);
    reach(i, image.height() - 1);
  }
  for (int i = 0; i < image.height(); ++i) {
    reach(0, i);
    reach(image.width() - 1, i);
  }
  while (!open.empty()) {
    const QPoint at = open.back();
    open.pop_back();
    reach(at.x() + 1, at.y());
    reach(at.x() - 1, at.y());
    reach(at.x(), at.y() + 1);
    reach(at.x(), at.y() - 1);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabrill::cardart;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FACEDIR OUTDIR\n", argv[0]);
    return 2;
  }
  const QString face_dir = QString::fromLocal8Bit(argv[1]);
  const QString out_dir = QString::fromLocal8Bit(argv[2]);
  for (const ThemeIcon& icon : ThemeIcons()) {
    const QString source = face_dir + '/' + QString::fromStdString(IconFileName(icon.art_size));
    const QImage art(source, "BMP");
    if (art.isNull() || art.width() != icon.art_size || art.height() != icon.art_size) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(source));
      return 1;
    }
    // Nearest-neighbour steps: each pixel of the art becomes a square of step × step.
    const QImage grown = OnTransparentGround(art).scaled(
        icon.pixels, icon.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target = out_dir + QStringLiteral("/%1.png").arg(icon.pixels);
    if (!grown.save(target, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(target));
      return 1;
    }
  }
  return 0;
}
