// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_box.h"

#include <QMouseEvent>
#include <algorithm>

#include "card_pictures.h"

namespace tabrill {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setContentsMargins(0, 0, 0, 0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(int index) {
  Show(index, CardPictures::Instance().Face(index, devicePixelRatioF(), scale_));
}

void PictureBox::SetScale(int scale) {
  scale = std::max(1, scale);
  if (scale == scale_) return;
  scale_ = scale;
  if (index_ >= 0) {
    // The same card at its new size keeps the name its window gave it.
    const QString name = accessibleName();
    SetPicture(index_);
    setAccessibleName(name);
  } else {
    resize(kCardFaceSize * scale_);
  }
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
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press of the pair was the click; this one only ends with its release.
  event->accept();
}

}  // namespace tabrill
