/*
 * Pins the texts that number masks produce for doubles and integers, and the default text used
 * when there is no mask. The double cases are rows of one parameterised test, so a new mask case
 * needs only a new row. The integer, non-finite and default-text cases call the formatter
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/NumberFormat.h"

namespace {

struct DoubleCase {
  double value;
  const char* mask;
  const char* text;
};

class NumberFormatDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(NumberFormatDouble, Formats) {
  const auto& c = GetParam();
  // Comparing as std::string compares contents rather than pointers. The message adds value and
  // mask because gtest has no printer for DoubleCase and would show its raw bytes.
  EXPECT_EQ(NumberFormat::Format(c.value, QString::fromUtf8(c.mask)).toStdString(), c.text)
      << c.value << " with " << c.mask;
}

// A mask sets the least number of integer digits, never the most: 7 with "00" gives 07, but 123
// stays 123. A # between a 0 and the point counts as a 0, so 5 with "0#" gives 05, and likewise a
// # before the last decimal 0, so 1.5 with "0.0#0" gives 1.500. Percent scales before rounding, so
// 0.256 becomes 25.6%.
INSTANTIATE_TEST_SUITE_P(
    Masks, NumberFormatDouble,
    ::testing::Values(
        // The column arrays' masks.
        DoubleCase{42, "-0000#.0000", "00042.0000"}, DoubleCase{-7, "-0000#.0000", "-00007.0000"},
        DoubleCase{123456.78912, "-0000#.0000", "123456.7891"}, DoubleCase{3.14159, "0.0000", "3.1416"},
        DoubleCase{-0.5, "0.0000", "-0.5000"},  // a sign is never dropped
        DoubleCase{0.5, "-#.0000", "0.5000"}, DoubleCase{-2.25, "-#.000", "-2.250"},
        DoubleCase{12.5, "0000.0000", "0012.5000"}, DoubleCase{0, "-#", "0"}, DoubleCase{-17, "-#", "-17"},
        // Rounding: halves away from zero on the exact value.
        DoubleCase{2.5, "0", "3"}, DoubleCase{-2.5, "0", "-3"}, DoubleCase{0.125, "0.00", "0.13"},
        DoubleCase{1.005, "0.00", "1.00"},  // 1.005 is stored just below the half
        DoubleCase{9.9996, "0.000", "10.000"}, DoubleCase{-0.00004, "-0.0000", "0.0000"},
        // Optional places, grouping, percent, sections, literals.
        DoubleCase{3.1, "#.##", "3.1"}, DoubleCase{3, "#.##", "3"}, DoubleCase{1234567.891, "#,##0.00", "1,234,567.89"},
        DoubleCase{-1234.5, "-#,##0.0", "-1,234.5"}, DoubleCase{0.256, "0.0%", "25.6%"},
        DoubleCase{-3, "0.0;(0.0)", "(3.0)"}, DoubleCase{0, "0.0;(0.0);\\z\\e\\r\\o", "zero"},
        DoubleCase{5, "+0", "+5"}, DoubleCase{12.34, "0.0 mm", "12.3 mm"}, DoubleCase{7, "00", "07"},
        DoubleCase{123, "00", "123"}, DoubleCase{5, "0#", "05"}, DoubleCase{1.5, "0.0#0", "1.500"}));

TEST(NumberFormat, IntegersUseTheSameMasks) {
  // The zeros ask for three digits, and the comma shows up only once a fourth digit exists: 7
  // gives 007, 1234 gives 1,234.
  EXPECT_EQ(NumberFormat::Format(std::int64_t{7}, "###,000").toStdString(), "007");
  EXPECT_EQ(NumberFormat::Format(std::int64_t{1234}, "###,000").toStdString(), "1,234");
  EXPECT_EQ(NumberFormat::Format(42, "-0000#.0000").toStdString(), "00042.0000");
  EXPECT_EQ(NumberFormat::Format(-7, "-0000#.0000").toStdString(), "-00007.0000");
  EXPECT_EQ(NumberFormat::Format(42, "00#").toStdString(), "042");
  EXPECT_EQ(NumberFormat::Format(qint64{-5}, "00").toStdString(), "-05");  // long long and long both format
  EXPECT_EQ(NumberFormat::DefaultText(7).toStdString(), "7");
  // Exact beyond 2^53, where a detour through double would lose digits.
  EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "-#").toStdString(), "-9223372036854775808");
  // This is 2^53 + 1, the first positive integer a double cannot hold; as a double it would end in
  // 2.
  EXPECT_EQ(NumberFormat::Format(std::int64_t{9007199254740993}, "#").toStdString(), "9007199254740993");
}

TEST(NumberFormat, NonFiniteValuesHaveFixedTexts) {
  // The mask plays no part here: two decimals are asked for and none appear.
  EXPECT_EQ(NumberFormat::Format(std::nan(""), "0.00").toStdString(), "NaN");
  EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<double>::infinity(), "0.00").toStdString(), "-INF");
}

TEST(NumberFormat, DefaultTextIsTheShortestRoundTrip) {
  EXPECT_EQ(NumberFormat::DefaultText(0.1).toStdString(), "0.1");
  EXPECT_EQ(NumberFormat::DefaultText(2.0).toStdString(), "2");
  EXPECT_EQ(NumberFormat::DefaultText(-3.25).toStdString(), "-3.25");
  // The sum is not the double nearest to 0.3, so a shorter text would read back as another value.
  EXPECT_EQ(NumberFormat::DefaultText(0.1 + 0.2).toStdString(), "0.30000000000000004");
  EXPECT_EQ(NumberFormat::DefaultText(1e20).toStdString(), "1e+20");
  // Negative zero loses its sign, the one place here where the text does not restore the exact
  // bits.
  EXPECT_EQ(NumberFormat::DefaultText(-0.0).toStdString(), "0");
  EXPECT_EQ(NumberFormat::DefaultText(std::int64_t{-12}).toStdString(), "-12");
}

}  // namespace
