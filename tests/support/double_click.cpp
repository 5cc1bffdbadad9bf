// SPDX-License-Identifier: GPL-3.0-or-later
#include "double_click.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace tabrill::testing {

// Sends a widget the events of a double click, building the second press by hand because
// QTest::mouseClick supplies only a plain press and release.
void DoubleClick(QWidget& widget) {
  const QPoint at(5, 5);
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &second);
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace tabrill::testing
