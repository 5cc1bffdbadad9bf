// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace tabrill {
namespace {

// Checks the exact text that MoneyText, BetsNumberText and CentsText give for tables of amounts,
// including zero, rounding and the lowest 64-bit value. Windows get thousands separators and the
// true minus sign U+2212 held here, while the command line gets plain digits and an ASCII hyphen.
// In both forms, an amount that shows as zero has no sign.
const std::string kMinus = "\u2212";

TEST(NumberTextTest, WholeAmountsGroupThousandsAndSignWithATrueMinus) {
  const struct {
    std::int64_t value;
    std::string money;
    std::string change;
    std::string bets_change;
  } cases[] = {
      {0, "$0", "$0", "0"},
      {7, "$7", "+$7", "+7"},
      {999, "$999", "+$999", "+999"},
      {1000, "$1,000", "+$1,000", "+1,000"},
      {5600, "$5,600", "+$5,600", "+5,600"},
      {1000000, "$1,000,000", "+$1,000,000", "+1,000,000"},
      {-1, kMinus + "$1", kMinus + "$1", kMinus + "1"},
      {-300, kMinus + "$300", kMinus + "$300", kMinus + "300"},
      {-123456, kMinus + "$123,456", kMinus + "$123,456", kMinus + "123,456"},
      {std::numeric_limits<std::int64_t>::min(), kMinus + "$9,223,372,036,854,775,808",
       kMinus + "$9,223,372,036,854,775,808", kMinus + "9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MoneyText(c.value), c.money);
    EXPECT_EQ(MoneyText(c.value, Sign::kGainToo), c.change);
    EXPECT_EQ(BetsNumberText(c.value, Sign::kGainToo), c.bets_change);
  }
  // With kLossOnly a gain has no plus sign, so 1000 reads 1,000, while the separators and the
  // minus stay as before.
  EXPECT_EQ(BetsNumberText(std::int64_t{-1}, Sign::kLossOnly), kMinus + "1");
  EXPECT_EQ(BetsNumberText(std::int64_t{1000}, Sign::kLossOnly), "1,000");
}

// Sign and separators follow the rounded figure, not the raw one. At two places 999.996 becomes
// 1,000.00 and gains a separator, and at four places -0.00004 becomes 0.0000 and loses its minus.
TEST(NumberTextTest, FractionsKeepTheirPlacesAndWhatRoundsToNothingHasNoSign) {
  const struct {
    double value;
    int decimals;
    Sign sign;
    std::string money;
    std::string bets;
  } cases[] = {
      {695.4213, 2, Sign::kLossOnly, "$695.42", "695.42"},
      {-1000.0, 2, Sign::kLossOnly, kMinus + "$1,000.00", kMinus + "1,000.00"},
      {12.345, 2, Sign::kGainToo, "+$12.35", "+12.35"},
      {0.8496, 4, Sign::kGainToo, "+$0.8496", "+0.8496"},
      {-0.00004, 4, Sign::kGainToo, "$0.0000", "0.0000"},
      {0.00004, 4, Sign::kGainToo, "$0.0000", "0.0000"},
      {-0.0, 2, Sign::kLossOnly, "$0.00", "0.00"},
      {999.996, 2, Sign::kLossOnly, "$1,000.00", "1,000.00"},
      {-1234567.891, 0, Sign::kLossOnly, kMinus + "$1,234,568", kMinus + "1,234,568"},
      {-0.5, 6, Sign::kGainToo, kMinus + "$0.500000", kMinus + "0.500000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MoneyText(c.value, c.decimals, c.sign), c.money);
    EXPECT_EQ(BetsNumberText(c.value, c.decimals, c.sign), c.bets);
  }
}

// The command line's numbers are plain ASCII: no separators, '-' before a loss, and still no
// sign on what shows as nothing.
TEST(NumberTextTest, TheCommandLinesNumbersArePlain) {
  const TextForm plain = TextForm::kCommandLine;
  EXPECT_EQ(BetsNumberText(-1234.5, 6, Sign::kLossOnly, plain), "-1234.500000");
  EXPECT_EQ(BetsNumberText(1234567.0, 2, Sign::kGainToo, plain), "+1234567.00");
  // This is less than half of the sixth decimal place, so it rounds to zero and drops its minus.
  // The next line reaches the same text from a negative zero, whose sign bit is set although it
  // equals zero.
  EXPECT_EQ(BetsNumberText(-0.0000004, 6, Sign::kLossOnly, plain), "0.000000");
  EXPECT_EQ(BetsNumberText(-0.0, 6, Sign::kLossOnly, plain), "0.000000");
  EXPECT_EQ(BetsNumberText(0.000000000123, 9, Sign::kLossOnly, plain), "0.000000000");
}

// The amounts are whole cents in std::int64_t, so nothing needs rounding. For -5 the dollar part
// is 0 and cannot carry the sign, which has to come from the full amount, and the cents are padded
// to two digits.
TEST(NumberTextTest, CentsAreDollarsToTheCentExactly) {
  const struct {
    std::int64_t cents;
    Sign sign;
    std::string window;
    std::string command_line;
  } cases[] = {
      {0, Sign::kGainToo, "$0.00", "0.00"},
      {5, Sign::kLossOnly, "$0.05", "0.05"},
      {-5, Sign::kLossOnly, kMinus + "$0.05", "-0.05"},
      {12, Sign::kGainToo, "+$0.12", "+0.12"},
      {-100, Sign::kGainToo, kMinus + "$1.00", "-1.00"},
      {799000, Sign::kLossOnly, "$7,990.00", "7990.00"},
      {-123456789, Sign::kLossOnly, kMinus + "$1,234,567.89", "-1234567.89"},
      // Past what a double holds to the cent.
      {std::numeric_limits<std::int64_t>::min(), Sign::kLossOnly,
       kMinus + "$92,233,720,368,547,758.08", "-92233720368547758.08"},
  };
  // Each amount is printed in both forms, so a row fails if a dollar sign or separator leaks into
  // the command line's text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cents);
    EXPECT_EQ(CentsText(c.cents, c.sign, TextForm::kWindow), c.window);
    EXPECT_EQ(CentsText(c.cents, c.sign, TextForm::kCommandLine), c.command_line);
  }
}

}  // namespace
}  // namespace tabrill
