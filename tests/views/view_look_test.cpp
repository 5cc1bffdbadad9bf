// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

#include "how_to_play_window.h"
#include "pay_table_window.h"
#include "statistics_window.h"
#include "told_game.h"

#include "view_look.h"

namespace tabrill {
namespace {

// Runs one table of amounts through both DollarText and ChangeText, which must agree on zero and
// on losses and differ only in the plus sign that ChangeText puts before a gain. The rows step
// across the comma boundary between 999 and 1000, and the smallest 64-bit value is included
// because negating it as a signed number overflows.
TEST(DollarTextTest, GroupsThousandsAndSignsLosses) {
  const struct {
    std::int64_t dollars;
    const char* text;
    const char* change;
  } cases[] = {
      {0, "$0", "$0"},
      {7, "$7", "+$7"},
      {999, "$999", "+$999"},
      {1000, "$1,000", "+$1,000"},
      {100000, "$100,000", "+$100,000"},
      {1000000, "$1,000,000", "+$1,000,000"},
      {-300, "-$300", "-$300"},
      {-1234567, "-$1,234,567", "-$1,234,567"},
      {std::numeric_limits<std::int64_t>::min(), "-$9,223,372,036,854,775,808",
       "-$9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DollarText(c.dollars).toStdString(), c.text) << c.dollars;
    EXPECT_EQ(ChangeText(c.dollars).toStdString(), c.change) << c.dollars;
  }
}

}  // namespace
}  // namespace tabrill
