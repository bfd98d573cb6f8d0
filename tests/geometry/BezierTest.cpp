/*
 * Checks cubic Bezier helpers that work from polynomial coefficients: first the coefficients and
 * their value at a given t, then finding y at a known x. The latter needs x to run one way from
 * end to end, so the later tests cover rising and falling curves, exact end values, and refusals
 * that return 0 with a log line.
 */
#include <gtest/gtest.h>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"
#include "util/SysLog.h"

namespace {

TEST(Bezier, CoefficientsOfAStraightLineAndTheEndValues) {
  double a, b, c, d;
  // The arguments are end, end, control, control. For 0, 3, 1, 2 the curve a t^3 + b t^2 + c t + d
  // has a = 3 - 6 + 3 - 0 = 0, b = 3 (2 - 2 + 0) = 0 and c = 3 (1 - 0) = 3.
  MathByRef::Bezier(a, b, c, d, 0, 3, 1, 2);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(d, 0.0);
  // An arbitrary curve: t = 0 gives e1, t = 1 gives e2.
  MathByRef::Bezier(a, b, c, d, -2.5, 7.25, 11, -4);
  // At t = 0 just d is left, so equality is exact; at t = 1 the four coefficients are summed and
  // may round.
  EXPECT_EQ(MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(a, b, c, d, 0.0), -2.5);
  EXPECT_DOUBLE_EQ(MathRtrnDou::BezierY_1Ay2By3Cy4Dy5t(a, b, c, d, 1.0), 7.25);
  // The midpoint of the Bernstein form: (e1 + 3 c1 + 3 c2 + e2) / 8.
  EXPECT_DOUBLE_EQ(MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(a, b, c, d, 0.5), (-2.5 + 33 - 12 + 7.25) / 8);
}

TEST(Bezier, PointFormMatchesTheCoordinateForm) {
  const Point e1{1, 2}, e2{9, -3}, c1{4, 8}, c2{6, 5};
  Point A, B, C, D;
  MathByRef::BezierPt(A, B, C, D, e1, e2, c1, c2);
  double ax, bx, cx, dx, ay, by, cy, dy;
  MathByRef::Bezier(ax, bx, cx, dx, e1.x, e2.x, c1.x, c2.x);
  MathByRef::Bezier(ay, by, cy, dy, e1.y, e2.y, c1.y, c2.y);
  EXPECT_EQ(A, (Point{ax, ay}));
  EXPECT_EQ(B, (Point{bx, by}));
  EXPECT_EQ(C, (Point{cx, cy}));
  EXPECT_EQ(D, (Point{dx, dy}));
}

TEST(BezierYFromKnownX, SolvesIncreasingAndMirroredCurves) {
  EXPECT_NEAR(MathRtrnDou::BezierY_FromKnownX({0, 0}, {3, 3}, {1, 1}, {2, 2}, 1.5), 1.5, 3e-4);
  // A bow-like curve and its mirror image in X give the same heights.
  const Point e1{0, 0}, e2{100, 40}, c1{30, 35}, c2{70, 40};
  // Negating X turns a rising curve into a falling one without changing its heights.
  const Point m1{-e1.x, e1.y}, m2{-e2.x, e2.y}, mc1{-c1.x, c1.y}, mc2{-c2.x, c2.y};
  for (double x : {5.0, 25.0, 50.0, 90.0}) {
    bool ok = false;
    const double y = MathRtrnDou::BezierY_FromKnownX(e1, e2, c1, c2, x, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(MathRtrnDou::BezierY_FromKnownX(m1, m2, mc1, mc2, -x), y, 1e-9) << x;
    // Two refused calls would both return 0 and compare equal, so the height must also be above 0.
    EXPECT_GT(y, 0.0);
  }
}

TEST(BezierYFromKnownX, EndXGivesTheEndYExactly) {
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnDou::BezierY_FromKnownX({0, 1.25}, {10, 7.5}, {3, 9}, {6, 9}, 0.0), 1.25);
  EXPECT_EQ(MathRtrnDou::BezierY_FromKnownX({0, 1.25}, {10, 7.5}, {3, 9}, {6, 9}, 10.0), 7.5);
  EXPECT_TRUE(log.lines().isEmpty());
}

TEST(BezierYFromKnownX, RefusalsLogTheirLineInStepOrder) {
  // Equal end X is checked first, then x outside the range, then control points beyond the ends.
  // The last row lies a mere 1e-11 below the range and is still refused.
  struct Case {
    Point e1, e2, c1, c2;
    double x;
    const char* line;
  } cases[] = {
      {{5, 0}, {5, 9}, {5, 1}, {5, 2}, 5, "MathRtrnDou: BezierY_FromKnownX -- ptE1.X cannot equal ptE2.X"},
      // A bad x and a bad control point: only the x is reported.
      {{0, 0}, {10, 0}, {-1, 0}, {5, 0}, 11,
       "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between ptE1.X and ptE2.X"},
      {{0, 0}, {10, 0}, {-1, 0}, {5, 0}, 3,
       "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be greater than ptE1.X "
       "if ptE2.X is."},
      {{0, 0}, {10, 0}, {1, 0}, {11, 0}, 3,
       "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be less than ptE2.X if "
       "ptE1.X is."},
      {{10, 0}, {0, 0}, {11, 0}, {1, 0}, 3,
       "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be less than ptE1.X if "
       "ptE2.X is."},
      {{10, 0}, {0, 0}, {9, 0}, {-1, 0}, 3,
       "MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be greater than ptE2.X "
       "if ptE1.X is."},
      {{0, 0}, {10, 0}, {1, 0}, {9, 0}, -1e-11,
       "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between ptE1.X and ptE2.X"},
  };
  for (const auto& c : cases) {
    SysLog::Capture log;
    bool ok = true;
    EXPECT_EQ(MathRtrnDou::BezierY_FromKnownX(c.e1, c.e2, c.c1, c.c2, c.x, &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(c.line)});
  }
}

}  // namespace
