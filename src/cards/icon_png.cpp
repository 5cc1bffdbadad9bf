// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon at every size of the desktop's icon theme, as OUTDIR/16.png ..
// OUTDIR/256.png, from the icon bitmaps that tabrill_card_forge drew into FACEDIR:
// tabrill_icon_png FACEDIR OUTDIR
#include <QImage>
#include <QString>
#include <cstdio>

#include "face_files.h"
#include "icon_sizes.h"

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
    const QImage grown =
        art.scaled(icon.pixels, icon.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target = out_dir + QStringLiteral("/%1.png").arg(icon.pixels);
    if (!grown.save(target, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(target));
      return 1;
    }
  }
  return 0;
}
