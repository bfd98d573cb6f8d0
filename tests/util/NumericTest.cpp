/*
 * Covers the floating-point helpers: distance in representable steps, equality within such a
 * distance, rounding, checked conversion to 64-bit integers, an ordering that copes with NaN, and
 * a power function for bases from 0 to 1. Expected values sit mostly at the edges, where plain
 * arithmetic or a plain cast would go wrong. The power test compares with std::pow and bounds the
 * relative error instead of asking for identical results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "util/Numeric.h"
#include "util/RuntimeException.h"

namespace {

// Moves x up by n neighbouring doubles, which gives the tests a distance known by construction.
double stepsUp(double x, int n) {
  for (int i = 0; i < n; ++i) x = std::nextafter(x, std::numeric_limits<double>::infinity());
  return x;
}

TEST(Numeric, UlpDistanceCountsRepresentableSteps) {
  EXPECT_EQ(Numeric::UlpDistance(1.0, 1.0), 0);
  EXPECT_EQ(Numeric::UlpDistance(1.0, stepsUp(1.0, 1)), 1);
  EXPECT_EQ(Numeric::UlpDistance(stepsUp(1.0, 7), 1.0), 7);
  // Across the power of two below 1.0 the steps halve but are still counted one by one.
  EXPECT_EQ(Numeric::UlpDistance(std::nextafter(1.0, 0.0), stepsUp(1.0, 1)), 2);
  EXPECT_EQ(Numeric::UlpDistance(0.0, -0.0), 0);
  const double tiny = std::numeric_limits<double>::denorm_min();
  // One step leads from tiny to zero and one from zero to -tiny; the two zeros count as a single
  // point.
  EXPECT_EQ(Numeric::UlpDistance(tiny, -tiny), 2);
  // The true count is about 1.8e19, twice what int64 can hold, so the result stops at the maximum
  // instead of wrapping to a small or negative distance.
  EXPECT_EQ(Numeric::UlpDistance(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()),
            std::numeric_limits<std::int64_t>::max());
  // NaN has no distance to anything, and the largest value keeps it outside any smaller tolerance.
  EXPECT_EQ(Numeric::UlpDistance(std::nan(""), 1.0), std::numeric_limits<std::int64_t>::max());
}

TEST(Numeric, AlmostEqualUlps) {
  const double inf = std::numeric_limits<double>::infinity();
  // n is the widest distance that still counts as equal, bound included: 10 steps pass with n =
  // 10, 11 do not. Infinity equals only itself, even though the largest double is its direct
  // neighbour.
  struct Case {
    double a, b;
    std::int64_t n;
    bool equal;
  } cases[] = {
      {0.1 + 0.2, 0.3, 1, true},  // one step apart
      {0.1 + 0.2, 0.3, 0, false},
      {1.0, 1.0000001, 5, false},
      {1.0, stepsUp(1.0, 10), 10, true},
      {1.0, stepsUp(1.0, 11), 10, false},
      {0.0, -0.0, 0, true},
      {std::nan(""), std::nan(""), 100, false},
      {inf, inf, 0, true},
      {inf, std::numeric_limits<double>::max(), 100, false},
      {2.0, 2.0, -3, true},  // a negative tolerance counts as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Numeric::AlmostEqualUlps(c.a, c.b, c.n), c.equal) << c.a << " vs " << c.b << " within " << c.n;
  }
}

TEST(Numeric, RoundGoesHalfAwayFromZero) {
  EXPECT_EQ(Numeric::Round(2.4), 2.0);
  EXPECT_EQ(Numeric::Round(2.5), 3.0);
  EXPECT_EQ(Numeric::Round(-2.5), -3.0);
  EXPECT_EQ(Numeric::Round(-2.6), -3.0);
  // Adding 0.5 to this value gives exactly 1.0 in double arithmetic, so floor(x + 0.5) would
  // return 1.
  EXPECT_EQ(Numeric::Round(0.49999999999999994), 0.0);  // not pushed up by an intermediate +0.5
}

TEST(Numeric, ToInt64CheckedRefusesWhatCannotConvert) {
  EXPECT_EQ(Numeric::ToInt64Checked(2.9), 2);
  EXPECT_EQ(Numeric::ToInt64Checked(-2.9), -2);
  EXPECT_EQ(Numeric::ToInt64Checked(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  // Rounding comes before the conversion; truncation alone would give -2.
  EXPECT_EQ(Numeric::RoundToInt64Checked(-2.5), -3);
  // 9223372036854775808.0 is 2^63, one more than the int64 maximum, while -2^63 above is still in
  // range. A plain cast of any of these values is undefined behaviour.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     9223372036854775808.0, -9.3e18}) {
    EXPECT_THROW(Numeric::ToInt64Checked(bad), InvalidArgumentException) << bad;
  }
}

TEST(Numeric, TotalLessPutsNaNLastAndIsIrreflexive) {
  const double nan = std::nan("");
  EXPECT_TRUE(Numeric::TotalLess(1.0, nan));
  EXPECT_FALSE(Numeric::TotalLess(nan, 1.0));
  // Sorting needs a strict weak ordering, so no value may be less than itself. With plain < a NaN
  // would seem equivalent to every number and break that.
  EXPECT_FALSE(Numeric::TotalLess(nan, nan));
  EXPECT_FALSE(Numeric::TotalLess(-0.0, 0.0));
  EXPECT_TRUE(Numeric::TotalLess(-1.0, 0.0));
}

}  // namespace

TEST(Numeric, PowUnitBaseFollowsPowOverTheCurvesRange) {
  // Exact where the curves meet their ends and where an exponent is 1.
  EXPECT_EQ(Numeric::PowUnitBase(0.0, 0.3), 0.0);
  EXPECT_EQ(Numeric::PowUnitBase(1.0, 7.5), 1.0);
  EXPECT_EQ(Numeric::PowUnitBase(0.123456789, 1.0), 0.123456789);
  // Shape values 10..300 give exponents 0.2..6 and their inverses; the
  // bases run over the whole unit interval, down to the first millimetre of
  // a 10 m hull.
  double worst = 0.0;
  for (double y : {0.2, 1.0 / 3.0, 0.588, 1.43, 2.9, 6.0, 10.0})
    for (double x : {1e-4, 0.001, 0.0137, 0.25, 0.5, 0.7071, 0.9, 0.999, 0.99999}) {
      const double want = std::pow(x, y);
      // The error is divided by the expected value, so tiny results count as much as large ones.
      // Base 0 would divide by zero and is therefore checked exactly above instead.
      worst = std::max(worst, std::fabs(Numeric::PowUnitBase(x, y) - want) / want);
    }
  EXPECT_LT(worst, 1e-14);
}
