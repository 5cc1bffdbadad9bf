// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <cstdint>

namespace tabrill {

// The grey of the dialogs' backgrounds.
inline const QColor kDialogGrey{128, 128, 128};

// A fixed-size dialog placed and sized in twips, the way the game measures windows. The design
// size goes to the client area so that the bottom row of buttons is never cut off by a title bar;
// where no frame is drawn it is the outer size too.
class FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(QWidget* parent, int width_twips, int height_twips);

  // The left and top edges that centre the dialog on a rectangle of the table's saved size at the
  // screen's top-left corner, in single precision.
  float CentredLeft(std::int32_t main_width) const;
  float CentredTop(std::int32_t main_height) const;
  // Moves the frame's top-left to the screen position; the pixel grid does the rounding.
  void PlaceAt(float left_twips, float top_twips);
  // The position last asked for, before the pixel grid rounded it.
  float LeftTwips() const { return left_; }
  float TopTwips() const { return top_; }

 private:
  int width_;
  int height_;
  float left_ = 0;
  float top_ = 0;
};

}  // namespace tabrill
