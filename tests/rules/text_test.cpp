// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "amount_text.h"
#include "card_number.h"

namespace tabrill {
namespace {

// Checks how amounts are written and how a typed card number is read. The amounts are compared
// directly, while the card numbers run as a table of texts, each with the number expected or 0 for
// a refusal.
TEST(AmountTextTest, PlainAndSpacedForms) {
  EXPECT_EQ(FormatAmount(5000), "5000");
  EXPECT_EQ(FormatAmount(0), "0");
  EXPECT_EQ(FormatAmount(-900), "-900");
  // The spaced form puts a blank where a minus would stand, so 800 gets one and -900 does not.
  EXPECT_EQ(FormatAmountSpaced(800), " 800");
  EXPECT_EQ(FormatAmountSpaced(0), " 0");
  EXPECT_EQ(FormatAmountSpaced(-900), "-900");
  // The LL suffix keeps the constant 64 bits wide, as 2147483648 does not fit in a 32-bit int
  // before the minus is applied.
  EXPECT_EQ(FormatAmount(-2147483648LL), "-2147483648");
}

// 0 can stand for a refusal because accepted numbers run from 1 to 52. The output operator makes a
// failed row print its text.
struct CardNumberCase {
  const char* text;
  int expected;  // 0 = refused
  friend std::ostream& operator<<(std::ostream& out, const CardNumberCase& c) {
    return out << '"' << c.text << '"';
  }
};

class CardNumberTest : public ::testing::TestWithParam<CardNumberCase> {};

TEST_P(CardNumberTest, ReadsWhatAPlayerTypes) {
  const auto& c = GetParam();
  const auto read = ReadCardNumber(c.text);
  if (c.expected == 0) {
    // The message is evaluated only when the check fails, that is when read has a value, so *read
    // is never taken from an empty result.
    EXPECT_FALSE(read.has_value()) << '"' << c.text << "\" gave " << *read;
  } else {
    // Ends the test if nothing was read, before *read is used.
    ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*read, c.expected) << '"' << c.text << '"';
  }
}

// Halves go to the even number: 1.5 and 2.5 both give 2, and 3.5 gives 4. The range is tested
// before rounding, so 52.4 and 0.9 are refused though they would round to 52 and 1. Exponents and
// hex are refused even where the value would fit, as 1e1 shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, CardNumberTest,
    ::testing::Values(CardNumberCase{"1", 1}, CardNumberCase{"52", 52}, CardNumberCase{"30", 30},
                      CardNumberCase{"1.5", 2}, CardNumberCase{"2.5", 2}, CardNumberCase{"3.5", 4},
                      CardNumberCase{"51.6", 52}, CardNumberCase{"  7\t", 7},
                      CardNumberCase{"+12", 12}, CardNumberCase{"007", 7}, CardNumberCase{"5.", 5},
                      CardNumberCase{"52.0", 52}, CardNumberCase{"0", 0}, CardNumberCase{"53", 0},
                      CardNumberCase{"52.4", 0}, CardNumberCase{"0.9", 0}, CardNumberCase{"-3", 0},
                      CardNumberCase{"", 0}, CardNumberCase{"   ", 0}, CardNumberCase{"abc", 0},
                      CardNumberCase{"1e400", 0}, CardNumberCase{"1e1", 0},
                      CardNumberCase{"nan", 0}, CardNumberCase{"inf", 0},
                      CardNumberCase{"1.2.3", 0}, CardNumberCase{"+", 0}, CardNumberCase{".", 0},
                      CardNumberCase{"+-5", 0}, CardNumberCase{"5 5", 0}, CardNumberCase{"0x10", 0},
                      CardNumberCase{"12abc", 0},
                      CardNumberCase{"99999999999999999999999999999999999999999", 0}));

}  // namespace
}  // namespace tabrill
