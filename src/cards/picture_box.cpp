#include "picture_box.h"

#include <QMouseEvent>

#include "card_pictures.h"

namespace tabrill {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setContentsMargins(0, 0, 0, 0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(int index) {
  Show(index, CardPictures::Instance().Face(index, devicePixelRatioF()));
}

void PictureBox::Show(int index, const QPixmap& face) {
  if (face.isNull()) {
    index_ = -1;
    clear();
    setAccessibleName(QString());
    return;
  }
  index_ = index;
  setPixmap(face);
  // Like a picture box with AutoSize on: the box takes the size of its picture.
  resize(face.deviceIndependentSize().toSize());
  updateGeometry();
  setAccessibleName(CardName(index));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace tabrill
