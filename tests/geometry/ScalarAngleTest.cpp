/*
 * Pins down the scalar helpers beneath the geometry code: parity, rounding, distances, floored
 * modulo, angle normalising and mirroring, and the two superellipse coordinate functions. The
 * helpers are called independently, with expected values worked out by hand or from an identity.
 * Invalid input is answered in different ways, by a logged default, a silent zero or an exception,
 * so a log capture is opened before the calls whose messages matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/DoubleExtend.h"
#include "geometry/MathRtrnDou.h"
#include "geometry/MathRtrnInt.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace {

constexpr double kPi = 3.141592653589793;
// This turn is about 1.8e-10 short of 2 pi. It has to match the constant inside AngleNormalize, or
// the comparisons at 1e-15 fail.
constexpr double kTurn9 = 6.283185307;

TEST(ScalarHelpers, IsEvenFollowsTheSignOfTheRemainder) {
  for (std::int64_t n : {0, -4, 8}) EXPECT_TRUE(RtrnBoolean::IsEven(n)) << n;
  // In C++ the remainder of -3 by 2 is -1, so a parity test that compares it with 1 would take -3
  // for even.
  for (std::int64_t n : {-3, 7, 1}) EXPECT_FALSE(RtrnBoolean::IsEven(n)) << n;
}

TEST(ScalarHelpers, TheThreeRoundingsAgreeAndHalvesGoAwayFromZero) {
  struct Case {
    double in;
    std::int64_t out;
  } cases[] = {{2.4, 2}, {2.6, 3}, {-2.6, -3}, {2.5, 3}, {-2.5, -3}, {0.0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MathRtrnInt::RoundDoubleToInteger(c.in), c.out) << c.in;
    EXPECT_EQ(DoubleExtend::RoundInt(c.in), c.out) << c.in;
    EXPECT_EQ(DoubleExtend::ToInteger(c.in), c.out) << c.in;
  }
}

TEST(ScalarHelpers, NonFiniteRoundingNeverReachesTheIntegerConversion) {
  SysLog::Capture log;
  // Converting a NaN or an infinity to an integer is undefined in C++, so both have to be stopped
  // before the cast.
  EXPECT_EQ(MathRtrnInt::RoundDoubleToInteger(std::nan("")), 0);  // reported by its catch-all
  EXPECT_TRUE(log.contains("Exception - MathRtrnInt.RoundDoubleToInteger"));
  EXPECT_THROW(DoubleExtend::RoundInt(INFINITY), InvalidArgumentException);  // no catch-all of its own
}

TEST(ScalarHelpers, SmallestDeltaIsADistanceNotAnIndex) {
  bool found = false;
  // The distances from 30 are 20, 10 and 5. The answer is 5, not index 2 where that nearest value
  // stands.
  EXPECT_EQ(MathRtrnInt::SmallestDelta({10, 40, 25}, 30, &found), 5);
  EXPECT_TRUE(found);
  EXPECT_EQ(MathRtrnInt::SmallestDelta({10, 30}, 30), 0);
  EXPECT_EQ(MathRtrnInt::SmallestDelta({INT64_MIN}, INT64_MAX), INT64_MAX);  // saturates, no overflow
  SysLog::Capture log;
  // A distance cannot be negative, so -1 marks the empty array, and the found flag is cleared as
  // well.
  EXPECT_EQ(MathRtrnInt::SmallestDelta({}, 3, &found), -1);
  EXPECT_FALSE(found);
  EXPECT_EQ(log.lines(), QStringList{"MathRtrnInt: SmallestDelta was passed an empty array."});
}

TEST(ScalarHelpers, DistancesAndFlooredModulo) {
  EXPECT_DOUBLE_EQ(MathRtrnDou::Distance2Points(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(MathRtrnDou::Hypo(3, 4), 5.0);
  // The result takes the sign of the denominator: -1 - 3 * floor(-1/3) = 2. std::fmod would give
  // -1 here and 1 for the next pair.
  EXPECT_DOUBLE_EQ(MathRtrnDou::ModDouble(-1, 3), 2.0);
  EXPECT_DOUBLE_EQ(MathRtrnDou::ModDouble(1, -3), -2.0);
  EXPECT_DOUBLE_EQ(MathRtrnDou::ModDouble(7, 2.5), 2.0);
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnDou::ModDouble(5, 0), 0.0);
  // A denominator this close to zero is treated as zero and logged too, hence two lines.
  EXPECT_EQ(MathRtrnDou::ModDouble(5, 4e-323), 0.0);  // 8 steps from zero
  EXPECT_EQ(log.lines().size(), 2);
  EXPECT_EQ(log.lines().first(), QString::fromUtf8("2025 § 02/05/25 1544 ¢: ModDouble passed a zero denominator"));
}

TEST(ScalarHelpers, AngleNormalizeKeepsAFullTurnAndTheNineDecimalConstant) {
  struct Case {
    double in, out;
  } cases[] = {{0.0, 0.0}, {kTurn9, kTurn9}, {3.0, 3.0}, {-0.5, kTurn9 - 0.5}, {7.0, 7.0 - kTurn9}};
  for (const auto& c : cases) EXPECT_NEAR(MathRtrnDou::AngleNormalize(c.in), c.out, 1e-15) << c.in;
  // The full-precision turn is about 1.8e-10 beyond the nine-decimal one.
  EXPECT_NEAR(MathRtrnDou::AngleNormalize(6.283185307179586), 1.79586e-10, 1e-14);
  EXPECT_EQ(MathRtrnDou::AngleNormalize(kTurn9), kTurn9);
}

TEST(ScalarHelpers, AngleMirrors) {
  EXPECT_EQ(MathRtrnDou::AngleMirrorX(0), kTurn9);
  // The mirror is the turn minus the angle and is not normalised afterwards, so 7 gives about
  // -0.717.
  EXPECT_LT(MathRtrnDou::AngleMirrorX(7), 0.0);
  EXPECT_DOUBLE_EQ(MathRtrnDou::AngleMirrorY(0), kPi);
  EXPECT_DOUBLE_EQ(MathRtrnDou::AngleMirrorY(kPi), 0.0);
  // Pi minus 1.5 pi is -0.5 pi, and a full-precision turn brings it back to 1.5 pi. The
  // nine-decimal turn would miss by far more than 1e-15.
  EXPECT_NEAR(MathRtrnDou::AngleMirrorY(1.5 * kPi), 1.5 * kPi, 1e-15);
}

TEST(Superellipse, QuadrantEndsAreExactAndGuardsSnap) {
  constexpr double q = MathRtrnDou::kQuarterTurn;
  for (std::int64_t v : {1, 50, 100, 300}) {
    EXPECT_EQ(MathRtrnDou::xLengthCosRadian(0.0, v), 1.0);
    EXPECT_EQ(MathRtrnDou::yLengthSinRadian(0.0, v), 0.0);
    EXPECT_EQ(MathRtrnDou::xLengthCosRadian(q, v), 0.0);  // cos(q) < 0: the guard keeps the power real
    EXPECT_EQ(MathRtrnDou::yLengthSinRadian(q, v), 1.0);
    // Angles outside the quadrant count as its nearer end: sin(3.0) is about 0.141, yet the answer
    // is 1.
    EXPECT_EQ(MathRtrnDou::xLengthCosRadian(-1.0, v), 1.0);
    EXPECT_EQ(MathRtrnDou::yLengthSinRadian(3.0, v), 1.0);
  }
  // 0.0001 itself is not snapped.
  EXPECT_DOUBLE_EQ(MathRtrnDou::yLengthSinRadian(0.0001, 100), std::sin(0.0001));
  // The sine is raised to 100 / v, here a cube root, which lifts 0.0001 to 0.0464. Just below the
  // limit the result drops straight to 0.
  EXPECT_NEAR(MathRtrnDou::yLengthSinRadian(0.0001, 300), 0.0464, 5e-5);
  EXPECT_EQ(MathRtrnDou::yLengthSinRadian(0.0000999, 300), 0.0);
}

TEST(Superellipse, ShapeValueSetsTheFullness) {
  struct Case {
    std::int64_t v;
    double both;
  } cases[] = {{100, 0.70711}, {50, 0.5}, {200, 0.84090}};
  // At 45 degrees sine and cosine are both 0.70711. A value of 50 squares them to 0.5, and 200
  // takes the root, 0.84090.
  for (const auto& c : cases) {
    EXPECT_NEAR(MathRtrnDou::xLengthCosRadian(kPi / 4, c.v), c.both, 1e-5) << c.v;
    EXPECT_NEAR(MathRtrnDou::yLengthSinRadian(kPi / 4, c.v), c.both, 1e-5) << c.v;
  }
  // x^(v/50) + y^(v/50) = 1 along the whole quadrant.
  for (double t = 0.01; t < 1.5; t += 0.1) {
    const double x = MathRtrnDou::xLengthCosRadian(t, 150), y = MathRtrnDou::yLengthSinRadian(t, 150);
    // For 150 the exponent is 2/3, so cubing gives back the squares of cosine and sine, which add
    // up to 1.
    EXPECT_NEAR(std::pow(x, 3.0) + std::pow(y, 3.0), 1.0, 1e-12) << t;
  }
}

TEST(Superellipse, ShapeValueBelowOneGivesZero) {
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnDou::xLengthCosRadian(0.5, 0), 0.0);
  EXPECT_EQ(MathRtrnDou::xLengthCosRadian(0.5, -5), 0.0);
  // Checked between the two groups because only the sine form logs its refusal; the cosine form
  // returns 0 silently.
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_EQ(MathRtrnDou::yLengthSinRadian(0.5, 0), 0.0);
  EXPECT_EQ(MathRtrnDou::yLengthSinRadian(0.5, -5), 0.0);
  EXPECT_EQ(log.lines(), (QStringList{"MathRtrnDou: yLengthSinRadian passed an invalid parameter < 1: 0",
                                      "MathRtrnDou: yLengthSinRadian passed an invalid parameter < 1: -5"}));
}

}  // namespace
