#pragma once

#include <QDialog>

namespace tabrill {

// A fixed-size dialog whose size and place are given in twips for its outer frame, the way the
// game measures windows. The client area shrinks by whatever frame the window manager draws.
class FormWindow : public QDialog {
  Q_OBJECT

 public:
  FormWindow(QWidget* parent, int widthTwips, int heightTwips);

  // Moves the frame's top-left to the screen position; the pixel grid does the rounding.
  void PlaceAt(float leftTwips, float topTwips);
  // The position last asked for, before the pixel grid rounded it.
  float LeftTwips() const { return left_; }
  float TopTwips() const { return top_; }
  int WidthTwips() const { return width_; }
  int HeightTwips() const { return height_; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Keeps the outer size at the design size once the frame's own size is known.
  void FitOuterSize();

  int width_;
  int height_;
  float left_ = 0;
  float top_ = 0;
};

}  // namespace tabrill
