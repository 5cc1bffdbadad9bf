// Writes the program icon as a PNG for the desktop's icon theme: tabrill_icon_png OUT.png
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const QImage icon(QStringLiteral(":/cards/icon.bmp"), "BMP");
  return !icon.isNull() && icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
