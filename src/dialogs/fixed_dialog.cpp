// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixed_dialog.h"

#include "twips.h"

namespace tabrill {

FixedDialog::FixedDialog(QWidget* parent, int width_twips, int height_twips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      width_(width_twips),
      height_(height_twips) {
  // A fixed size sets the least and the greatest size alike, so the dialog cannot be resized.
  setFixedSize(TwipsToPixels(static_cast<float>(width_twips)),
               TwipsToPixels(static_cast<float>(height_twips)));
}

// Nothing is clamped: a table 5000 wide under a dialog 6525 wide gives -762.5, a left edge off the
// screen.
float FixedDialog::CentredLeft(std::int32_t main_width) const {
  return (static_cast<float>(main_width) - static_cast<float>(width_)) / 2.0f;
}

float FixedDialog::CentredTop(std::int32_t main_height) const {
  return (static_cast<float>(main_height) - static_cast<float>(height_)) / 2.0f;
}

// The twips are kept beside the move because whole pixels could not give them back exactly.
void FixedDialog::PlaceAt(float left_twips, float top_twips) {
  left_ = left_twips;
  top_ = top_twips;
  move(TwipsToPixels(left_twips), TwipsToPixels(top_twips));
}

}  // namespace tabrill
