// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tabrill {

// A gold frame laid over one card picture to show that the hint would hold it. It follows the
// card's size, lets every click through to the card and paints nothing while hidden.
class HintFrame : public QWidget {
  Q_OBJECT

 public:
  explicit HintFrame(QWidget& card);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tabrill
