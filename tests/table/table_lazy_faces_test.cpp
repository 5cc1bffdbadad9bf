#include <gtest/gtest.h>

#include <QTest>

#include "fakes.h"
#include "hands.h"
#include "main_window.h"

namespace tabrill::testing {
namespace {

// Its own program, so that no earlier test has decoded the faces yet.
TEST(TableStartUp, DecodesNoFaceUntilTheFirstDeal) {
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  Main table(state, boxes, random);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  EXPECT_EQ(Hands::DecodedCount(), 0);
  QTest::mouseClick(table.findChild<QWidget*>("Deal"), Qt::LeftButton);
  EXPECT_EQ(Hands::DecodedCount(), 52);
}

}  // namespace
}  // namespace tabrill::testing
