/*
 * Checks the circle segment solvers, which relate chord, radius, angle and area, then corner,
 * triangle and right-angled quadrilateral areas. The chord angle is half the central angle, so r =
 * chord / (2 sin(angle)). Angles found from an area are approximate, so they are checked by
 * feeding them back into the area formula with a tolerance of 0.1 percent. Refused input returns 0
 * or false and logs a line, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"
#include "util/SysLog.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(ChordSolvers, SegmentAreas) {
  EXPECT_NEAR(MathRtrnDou::ChordArea_1Radius2Chord(1, 2), kPi / 2, 1e-12);  // the half disc
  // A chord of sqrt(2) on radius 1 spans a right angle: sector pi/4 less triangle 1/2. The next
  // line gets the same area, since chord angle pi/4 gives back radius 1.
  EXPECT_NEAR(MathRtrnDou::ChordArea_1Radius2Chord(1, std::sqrt(2.0)), (kPi / 2 - 1) / 2, 1e-12);
  EXPECT_NEAR(MathRtrnDou::ChordArea_1Chord2ChordAngle(std::sqrt(2.0), kPi / 4), (kPi / 2 - 1) / 2, 1e-12);
  EXPECT_NEAR(MathRtrnDou::ChordArea_1Chord2ChordAngle(2, kPi / 6), 2 * (kPi / 3 - std::sin(kPi / 3)), 1e-12);
  SysLog::Capture log;
  // Zero sizes count as empty segments and log nothing, unlike a chord longer than the diameter.
  EXPECT_EQ(MathRtrnDou::ChordArea_1Radius2Chord(0, 1), 0.0);
  EXPECT_EQ(MathRtrnDou::ChordArea_1Radius2Chord(1, 0), 0.0);
  EXPECT_EQ(MathRtrnDou::ChordArea_1Chord2ChordAngle(1, 0), 0.0);
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_EQ(MathRtrnDou::ChordArea_1Radius2Chord(1, 2.000001), 0.0);
  EXPECT_EQ(log.lines(), QStringList{"MathRtrnDou: ChordArea_1Radius2Chord - Chord cannot exceed diameter."});
}

TEST(ChordSolvers, ChordAngleFromAreaIsAsCloseAsTheAreaTolerance) {
  bool ok = false;
  // The target is the segment area for angle pi/6 to six places. The answer 0.523854 is pi/4 times
  // 683/1024, about 2.6e-4 above pi/6, because the halving stops once the area is close enough.
  const double a = MathRtrnDou::ChordAngle_1Chord2ChordArea(2, 0.362344, &ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(a, 0.523854, 1e-6);  // stops in round 10, not at pi/6
  // Round trip on a spread of reachable areas.
  for (double target : {0.01, 0.05, 0.1, 0.14}) {
    // For chord 1 the limit is (pi/2 - 1) / 4, about 0.1427, so 0.14 sits just inside it.
    const double angle = MathRtrnDou::ChordAngle_1Chord2ChordArea(1, target, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(MathRtrnDou::ChordArea_1Chord2ChordAngle(1, angle), target, 0.001 * target) << target;
  }
}

TEST(ChordSolvers, ChordAngleRefusesBadAndUnreachableAreasAloud) {
  struct Case {
    double c, A;
    const char* line;
  } cases[] = {
      {0, 1, "MathRtrnDouble: ChordAngle_1Chord2ChordArea - Invalid chord or area <= 0."},
      {1, -1, "MathRtrnDouble: ChordAngle_1Chord2ChordArea - Invalid chord or area <= 0."},
      {1, NAN, "MathRtrnDouble: ChordAngle_1Chord2ChordArea - Invalid chord or area <= 0."},
      // Beyond c^2 (pi/2 - 1) / 4: used to saturate silently at pi/4 (1 - 2^-20).
      {1, 1.0, "MathRtrnDouble: ChordAngle_1Chord2ChordArea - Area too large for the chord; unreachable."},
  };
  for (const auto& c : cases) {
    SysLog::Capture log;
    bool ok = true;
    EXPECT_EQ(MathRtrnDou::ChordAngle_1Chord2ChordArea(c.c, c.A, &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.lines(), QStringList{c.line});
  }
}

TEST(ChordSolvers, GetFromChordAndChordAreaDescribesOneCircle) {
  double angle = -1, radius = -1, centre = -1, rest = -1;
  ASSERT_TRUE(MathByRef::GetFromChordAndChordArea(2, kPi / 2, angle, radius, centre, rest));  // the half disc
  // Here the angle can come close to pi/2, the half disc, whereas ChordAngle_1Chord2ChordArea ends
  // at pi/4. 1.57003 falls just short of pi/2, which leaves the radius slightly above 1 and the
  // centre slightly off the chord.
  EXPECT_NEAR(angle, 1.57003, 1e-5);
  EXPECT_GT(radius, 1.0);
  EXPECT_NEAR(radius, 1.0, 1e-6);
  EXPECT_NEAR(centre, 0.0, 2e-3);
  EXPECT_NEAR(rest, kPi * radius * radius - kPi / 2, 1e-12);
  // The four outputs belong together: r from the angle, d from r.
  ASSERT_TRUE(MathByRef::GetFromChordAndChordArea(3, 0.7, angle, radius, centre, rest));
  EXPECT_NEAR(radius, 3 / (2 * std::sin(angle)), 1e-12);
  EXPECT_NEAR(centre, std::sqrt(radius * radius - 2.25), 1e-12);
  EXPECT_NEAR(MathRtrnDou::ChordArea_1Chord2ChordAngle(3, angle), 0.7, 0.0007);
}

TEST(ChordSolvers, GetFromChordAndChordAreaLeavesOutputsOnRefusal) {
  // For chord 2 the half disc is pi/2, about 1.571, so 1.6 is too large. The values 11 to 14 below
  // mark outputs that were not written.
  for (double area : {1.6, 0.0, -2.0}) {
    SysLog::Capture log;
    double angle = 11, radius = 12, centre = 13, rest = 14;
    EXPECT_FALSE(MathByRef::GetFromChordAndChordArea(2, area, angle, radius, centre, rest)) << area;
    EXPECT_EQ(angle, 11);
    EXPECT_EQ(radius, 12);
    EXPECT_EQ(centre, 13);
    EXPECT_EQ(rest, 14);
    EXPECT_EQ(log.lines().size(), 1);
  }
}

TEST(ChordSolvers, RadiusChordAndCentralAngle) {
  bool ok = false;
  EXPECT_NEAR(MathRtrnDou::Radius_1Chord2ChordAngle(2, kPi / 6, &ok), 2.0, 1e-12);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(MathRtrnDou::ChordLength_1Radius2CentralAng(1, kPi), 2.0, 1e-15);
  EXPECT_NEAR(MathRtrnDou::CentralAngle_1Chord2Radius(std::sqrt(2.0), 1, &ok), kPi / 2, 1e-12);
  EXPECT_TRUE(ok);
  {
    SysLog::Capture log;
    EXPECT_EQ(MathRtrnDou::ChordLength_1Radius2CentralAng(0, 1), 0.0);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(MathRtrnDou::ChordLength_1Radius2CentralAng(1, 3.15), 0.0);
    EXPECT_EQ(MathRtrnDou::ChordLength_1Radius2CentralAng(-1, 1), 0.0);
    EXPECT_EQ(log.lines(), (QStringList{"MathRtrnDou: ChordLength_1Radius2CentralAng - Angle exceeds PI.",
                                        "MathRtrnDou: ChordLength_1Radius2CentralAng - Negative parameters passed."}));
  }
  // Guarded where the plain formula divides by zero or takes asin of more than 1.
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnDou::Radius_1Chord2ChordAngle(1, 0, &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(MathRtrnDou::CentralAngle_1Chord2Radius(3, 1, &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(MathRtrnDou::CentralAngle_1Chord2Radius(1, 0, &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(log.lines().size(), 3);
}

TEST(ChordSolvers, AreaRemainingSlideChord) {
  // A 10 by 10 square less a quarter disc of radius 10, which is 25 pi. A draft of -10 gives the
  // same area but is logged.
  EXPECT_NEAR(MathRtrnDou::AreaRemainingSlideChord(10, 10, 10, 0), 100 - 25 * kPi, 1e-9);
  {
    SysLog::Capture log;
    EXPECT_NEAR(MathRtrnDou::AreaRemainingSlideChord(10, -10, 10, 0), 100 - 25 * kPi, 1e-9);
    EXPECT_EQ(log.lines(), QStringList{"MathRtrnDou: AreaRemainingSlideChord - draft must be strictly positive."});
  }
  // Narrow case: legs w and d - t; the arc leaves the far end of the second leg tangent to it.
  const double l1 = 4, l2 = 10 - 3;
  // The triangle on legs 4 and 7 less the segment over its hypotenuse. The angle between a tangent
  // and a chord is half the central angle, so atan2(4, 7) serves as the chord angle. The 99 passed
  // below plays no part in the expected area.
  const double expected = l1 * l2 / 2 - MathRtrnDou::ChordArea_1Chord2ChordAngle(std::hypot(l1, l2), std::atan2(l1, l2));
  EXPECT_NEAR(MathRtrnDou::AreaRemainingSlideChord(4, 10, 99, 3), expected, 1e-12);
  EXPECT_EQ(MathRtrnDou::AreaRemainingSlideChord(10, 5, 0, 0), 0.0);  // a zero leg
}

TEST(ChordSolvers, CornerCircleOfAQuarterCircleInARightAngle) {
  // A circle of radius 1 touching both sides of a right angle leaves a unit square less a quarter
  // disc, 1 - pi/4. Its centre is the square's diagonal, sqrt(2), away from the apex.
  EXPECT_NEAR(MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(kPi / 2, 1 - kPi / 4), 1.0, 1e-12);
  EXPECT_NEAR(MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(kPi / 2, 1 - kPi / 4), std::sqrt(2.0), 1e-12);
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(kPi / 2, 0), 0.0);
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_EQ(MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(0, 1), 0.0);
  EXPECT_EQ(MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(kPi, 1), 0.0);
  EXPECT_EQ(MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(kPi, 1), 0.0);
  EXPECT_EQ(MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(1, -1), 0.0);
  EXPECT_EQ(log.lines(),
            (QStringList{
                "MathRtrnDouble: Radius_1TriangleApexAngle2ApexArea -- apexAng must be > 0 and < PI radians.",
                "MathRtrnDouble: Radius_1TriangleApexAngle2ApexArea -- apexAng must be > 0 and < PI radians.",
                "MathRtrnDouble: ApexToCirc_1TriangleApexAngle2ApexArea - Invalid apex angle.",
                "MathRtrnDouble: ApexToCirc_1TriangleApexAngle2ApexArea - Area cannot be negative."}));
}

TEST(Areas, Triangles) {
  EXPECT_EQ(MathRtrnDou::TriangleAreaFromVertices2D({0, 0}, {4, 0}, {0, 3}), 6.0);
  // Listing the vertices the other way round must not turn the area negative.
  EXPECT_EQ(MathRtrnDou::TriangleAreaFromVertices2D({4, 0}, {0, 0}, {0, 3}), 6.0);
  EXPECT_EQ(MathRtrnDou::TriangleAreaFromVertices2D({0, 0}, {1, 1}, {2, 2}), 0.0);
  EXPECT_DOUBLE_EQ(MathRtrnDou::TriangleArea2SidesIncludeAngle(3, 4, kPi / 2), 6.0);
  EXPECT_NEAR(MathRtrnDou::TriangleIsocelesSide_Base1AngleBase2(10, kPi / 3), 10.0, 1e-12);
}

// One row: an angle in degrees and a side length for each closing line, the expected area and the
// log line.
struct QuadCase {
  double a1, s1, a2, s2, area;
  const char* line;  // "" for none
};

class AreaQuad : public ::testing::TestWithParam<QuadCase> {};

TEST_P(AreaQuad, IsTheFigureTheClosingLinesCut) {
  const auto& c = GetParam();
  SysLog::Capture log;
  EXPECT_NEAR(MathRtrnDou::AreaQuadRtAng_AdjAngSide1_AdjAngSide2(c.a1, c.s1, c.a2, c.s2), c.area, 1e-4);
  if (*c.line) EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(c.line)});
  else EXPECT_TRUE(log.lines().isEmpty());
}

const double kTan10 = std::tan(10 * kPi / 180);
const double kTan20 = std::tan(20 * kPi / 180);
const char* kAcute =
    "MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Angles too acute, returning the triangle formed.";

// Side 1 lies up the y axis and side 2 along x; each angle tips the closing line at that side's
// end inwards. For 10, 20, 20, 100 the lines from (0, 20) and (100, 0) meet near (99.08, 2.53), so
// the area is (20 * 99.08 + 100 * 2.53) / 2, about 1117.3. A negative side counts by its size, and
// angles adding up to nearly 90 make the lines parallel.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AreaQuad,
    ::testing::Values(
        QuadCase{0, 100, 0, 20, 2000, ""},                      // the full rectangle
        QuadCase{10, 100, 0, 20, 2000 - 400 * kTan10 / 2, ""},  // about 1964.7346
        QuadCase{0, 20, 10, 100, 2000 - 400 * kTan10 / 2, ""},
        QuadCase{10, 20, 20, 100, 1117.2753, ""}, QuadCase{0, -100, 0, 20, 2000, ""},
        // Closing line 2 reaches side 1 at 20 / tan 20 deg (about 54.9): the triangle
        // O, E2, (0, 54.9), about 549, not the bounding 1000.
        QuadCase{0, 100, 20, 20, 20 * (20 / kTan20) / 2, kAcute},
        // Both lines reach the other side: the part both keep, O-(5.77,0)-P-(0,5.77).
        QuadCase{60, 10, 60, 10, 2 * (0.5 * 5.773502691896258 * 3.6602540378443864), kAcute},
        QuadCase{0, 0.00005, 0, 20, 0, "MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Sides are essentially zero."},
        QuadCase{45, 1.00002, 44.9985676, 1, 0, "MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Lines are parallel."}));

}  // namespace
