#include "form_window.h"

#include <QEvent>

#include "twips.h"

namespace tabrill {

FormWindow::FormWindow(QWidget* parent, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      width_(widthTwips),
      height_(heightTwips) {
  setSizeGripEnabled(false);
  FitOuterSize();
}

void FormWindow::PlaceAt(float leftTwips, float topTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
      FitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

void FormWindow::FitOuterSize() {
  const QSize frame = isWindow() && testAttribute(Qt::WA_WState_Created)
                          ? frameGeometry().size() - geometry().size()
                          : QSize(0, 0);
  const QSize client(TwipsToPixels(static_cast<float>(width_)) - frame.width(),
                     TwipsToPixels(static_cast<float>(height_)) - frame.height());
  if (client != minimumSize() || client != maximumSize()) setFixedSize(client);
}

}  // namespace tabrill
