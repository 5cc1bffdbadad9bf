#include "fixed_dialog.h"

#include "twips.h"

namespace tabrill {

FixedDialog::FixedDialog(QWidget* parent, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      width_(widthTwips),
      height_(heightTwips) {
  setFixedSize(TwipsToPixels(static_cast<float>(widthTwips)),
               TwipsToPixels(static_cast<float>(heightTwips)));
}

float FixedDialog::CentredLeft(std::int32_t mainWidth) const {
  return (static_cast<float>(mainWidth) - static_cast<float>(width_)) / 2.0f;
}

float FixedDialog::CentredTop(std::int32_t mainHeight) const {
  return (static_cast<float>(mainHeight) - static_cast<float>(height_)) / 2.0f;
}

void FixedDialog::PlaceAt(float leftTwips, float topTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
}

}  // namespace tabrill
