// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tabrill {

// A picture box that shows one card face and sizes itself to it, and reports clicks. A click is
// a press let go inside the box, as on a button; the second press of a double click is not one.
class PictureBox : public QLabel {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows the face with picture index 0..51 from the picture set, taking its size, and names
  // the card for accessibility. An index outside 0..51 empties the box.
  void SetPicture(int index);
  // The picture index shown, or -1 while the box is empty.
  int PictureIndex() const { return index_; }
  // Shows faces `scale` times their size from now on (1 normal, 2 large), the face shown
  // included. An empty box takes the size of a face at that scale, so that nothing moves when
  // the first card comes.
  void SetScale(int scale);
  int Scale() const { return scale_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  friend class CardPictures;
  // Shows the given face as the picture with that index.
  void Show(int index, const QPixmap& face);

  int index_ = -1;
  int scale_ = 1;
  bool pressed_ = false;  // the left button went down on the box and is not yet let go
};

}  // namespace tabrill
