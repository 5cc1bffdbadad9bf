/*
 * Gives a dialog a title bar and a close button but a size the user cannot drag, and places it in
 * twips while remembering the position asked for before rounding.
 */
#include "form_window.h"

#include "twips.h"

namespace tabrill {

FormWindow::FormWindow(QWidget* parent, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setFixedSize(TwipsToPixels(static_cast<float>(widthTwips)),
               TwipsToPixels(static_cast<float>(heightTwips)));
}

void FormWindow::PlaceAt(float leftTwips, float topTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
}

}  // namespace tabrill
