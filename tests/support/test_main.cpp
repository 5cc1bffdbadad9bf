// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tables_copies.h"

// The suites without windows: GoogleTest's own main, with the game's tables read from the
// run's copies when CTest names them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tabrill::testing::ReadTablesCopiesWhenAsked();
  return RUN_ALL_TESTS();
}
