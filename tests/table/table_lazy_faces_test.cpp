// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "fakes.h"
#include "picture_box.h"
#include "table_window.h"

namespace tabrill::testing {
namespace {

// The faces are decoded as the picture set "Hands" is made: none before it exists.
int FacesDecoded() {
  int decoded = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() != "Hands") continue;
    for (const PictureBox* face : widget->findChildren<PictureBox*>()) {
      decoded += face->pixmap().isNull() ? 0 : 1;
    }
  }
  return decoded;
}

// Its own program, so that no earlier test has made the picture set yet.
TEST(TableStartUp, DecodesNoFaceUntilTheFirstDeal) {
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  TableWindow table(state, boxes, random);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  EXPECT_EQ(FacesDecoded(), 0);
  QTest::mouseClick(table.findChild<QWidget*>("Deal"), Qt::LeftButton);
  EXPECT_EQ(FacesDecoded(), 52);
}

}  // namespace
}  // namespace tabrill::testing
