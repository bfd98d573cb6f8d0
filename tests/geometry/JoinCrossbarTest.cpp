#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "geometry/MathByRef.h"
#include "util/SysLog.h"

namespace {

void expectNear(const Point& got, const Point& want, double tol) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

TEST(BezierLineJoin, PlacesControlPointsOnTheLinesBeyondTheirEnds) {
  for (bool shrink : {false, true}) {  // with shrinking the first pass already passes (tol 1.5)
    Point c1{-1, -1}, c2{-1, -1};
    ASSERT_TRUE(MathByRef::BezierLineJoin({0, 0}, {0, -10}, {30, 40}, {30, 50}, c1, c2, 0.3, shrink, true));
    EXPECT_EQ(c1, (Point{0, 15}));
    EXPECT_EQ(c2, (Point{30, 25}));
  }
  // Sloping lines: control points on the extension, away from the other point.
  Point c1, c2;
  ASSERT_TRUE(MathByRef::BezierLineJoin({0, 0}, {-1, -1}, {10, 0}, {11, -1}, c1, c2, 0.5, false, true));
  expectNear(c1, {5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}, 1e-12);
  expectNear(c2, {10 - 5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}, 1e-12);
}

TEST(BezierLineJoin, KeepsTheDebugStringOfItsEndAndControlPoints) {
  Point c1{-1, -1}, c2{-1, -1};
  ASSERT_TRUE(MathByRef::BezierLineJoin({0, 0}, {0, -10}, {30, 40}, {30, 50}, c1, c2, 0.3, false, true));
  // E1, E2, then the control points as placed; x and y joined by a bullet.
  EXPECT_EQ(MathByRef::LastJoinDebugString(),
            QString::fromUtf8("0\u20220\U0001F57430\u202240\U0001F5740\u202215\U0001F57430\u202225\U0001F574"));
  ASSERT_TRUE(MathByRef::BezierLineJoin({0.5, 0}, {-1, 0}, {10, 2.25}, {10, 3}, c1, c2, 0.3, false, true));
  EXPECT_TRUE(MathByRef::LastJoinDebugString().startsWith(QString::fromUtf8("0.5\u20220\U0001F57410\u20222.25\U0001F574")))
      << MathByRef::LastJoinDebugString().toStdString();
  // A refused join places nothing and leaves the last string.
  const QString before = MathByRef::LastJoinDebugString();
  EXPECT_FALSE(MathByRef::BezierLineJoin({1, 1}, {0, 0}, {1, 1}, {2, 0}, c1, c2, 0.3, false, true));
  EXPECT_EQ(MathByRef::LastJoinDebugString(), before);
}

TEST(BezierLineJoin, ShrinksPassByPassUntilTheControlsStopOvershooting) {
  struct Case {
    Point e1, o1, e2, o2;
    Point c1, c2;
  } cases[] = {
      // L starts at 5.025 and passes the test only in the 20th pass (L about 0.679).
      {{0, 0}, {0, -10}, {10, 1}, {10, 11}, {0, 0.6790}, {10, 0.3210}},
      // E2 right of and below E1: the Y test holds in the fourth pass (L about 5.155).
      {{0, 10}, {0, 20}, {10, 0}, {10, -10}, {0, 4.8451}, {10, 5.1549}},
  };
  for (const auto& c : cases) {
    Point c1, c2;
    ASSERT_TRUE(MathByRef::BezierLineJoin(c.e1, c.o1, c.e2, c.o2, c1, c2, 0.5, true, true));
    expectNear(c1, c.c1, 5e-4);
    expectNear(c2, c.c2, 5e-4);
  }
  // Pass count check on the first case: 5.025 * 0.9^19.
  Point c1, c2;
  MathByRef::BezierLineJoin({0, 0}, {0, -10}, {10, 1}, {10, 11}, c1, c2, 0.5, true, true);
  EXPECT_NEAR(c1.y, 0.5 * std::hypot(10.0, 1.0) * std::pow(0.9, 19), 1e-12);
}

TEST(BezierLineJoin, FractionIsClamped) {
  Point a1, a2, b1, b2;
  MathByRef::BezierLineJoin({0, 0}, {0, -10}, {30, 40}, {30, 50}, a1, a2, 0.05, false, false);
  MathByRef::BezierLineJoin({0, 0}, {0, -10}, {30, 40}, {30, 50}, b1, b2, 2.0, false, false);
  EXPECT_EQ(a1, (Point{0, 5}));
  EXPECT_EQ(b1, (Point{0, 45}));
}

TEST(BezierLineJoin, RefusalsLeaveTheCallersPointsAlone) {
  struct Case {
    Point e1, o1, e2, o2;
    bool check;
    const char* line;
  } cases[] = {
      {{3, 3}, {0, 0}, {3, 3}, {9, 9}, false, "MathByRef.BezierLineJoin: Passed lines with same End Point"},
      {{0, 0}, {1, 1}, {5, 5}, {6, 6}, true, "MathByRef.BezierLineJoin: Passed identical lines"},
      {{2, 0}, {2, 1}, {2, 5}, {2, 9}, true, "MathByRef.BezierLineJoin: Passed identical lines"},  // both vertical
      {{0, 0}, {1, NAN}, {5, 5}, {6, 6}, false,
       "MathByRef.BezierLineJoin: Passed a point or fraction that is not a finite number"},
      {{0, 0}, {1, 0}, {INFINITY, 5}, {6, 6}, true,
       "MathByRef.BezierLineJoin: Passed a point or fraction that is not a finite number"},
  };
  for (const auto& c : cases) {
    SysLog::Capture log;
    Point c1{7, 8}, c2{9, 10};
    EXPECT_FALSE(MathByRef::BezierLineJoin(c.e1, c.o1, c.e2, c.o2, c1, c2, 0.3, true, c.check));
    EXPECT_EQ(c1, (Point{7, 8}));
    EXPECT_EQ(c2, (Point{9, 10}));
    EXPECT_EQ(log.lines(), QStringList{c.line});
  }
  // Without the check the identical lines are joined along their common line.
  Point c1, c2;
  ASSERT_TRUE(MathByRef::BezierLineJoin({0, 0}, {1, 1}, {5, 5}, {6, 6}, c1, c2, 0.3, false, false));
  EXPECT_LT(c1.x, 0.0);
  EXPECT_NEAR(c1.x, c1.y, 1e-12);
  EXPECT_GT(c2.x, 0.0);
  // A vertical and a sloping line are never identical.
  EXPECT_TRUE(MathByRef::BezierLineJoin({0, 0}, {0, -1}, {0, 5}, {1, 6}, c1, c2, 0.3, false, true));
}

TEST(Crossbar, EndsAtRightAnglesToTheBisector) {
  struct Case {
    Point apex, q, r;
    double h;
    Point a, b;
  } cases[] = {
      {{0, 0}, {3, 0}, {0, 4}, std::sqrt(2.0), {-1, 1}, {1, -1}},
      {{0, 10}, {-5, 0}, {5, 0}, 2, {-2, 10}, {2, 10}},  // bisector vertical: crossbar horizontal
      {{0, 0}, {10, 5}, {10, -5}, 2, {0, -2}, {0, 2}},   // bisector horizontal: crossbar vertical
      {{0, 0}, {0, 4}, {3, 0}, std::sqrt(2.0), {-1, 1}, {1, -1}},  // Q and R swapped
      {{0, 10}, {-5, 0}, {5, 0}, 0, {0, 10}, {0, 10}},
      {{0, 10}, {-5, 0}, {5, 0}, -2, {2, 10}, {-2, 10}},  // a negative h exchanges the ends
      {{1, 1}, {1, 1}, {5, 3}, 1, {0, 1}, {2, 1}},        // apex on Q: the horizontal rule
  };
  for (const auto& c : cases) {
    Point a, b;
    ASSERT_TRUE(MathByRef::EndCrossbarAtTriangleApex(a, b, c.apex, c.q, c.r, c.h));
    expectNear(a, c.a, 1e-12);
    expectNear(b, c.b, 1e-12);
  }
}

TEST(Crossbar, DegenerateTrianglesGiveSoundEnds) {
  Point a, b;
  // A straight angle: along Q-R, not the horizontal the foot test would give.
  ASSERT_TRUE(MathByRef::EndCrossbarAtTriangleApex(a, b, {1, 1}, {0, 0}, {3, 3}, std::sqrt(2.0)));
  expectNear(a, {0, 0}, 1e-12);
  expectNear(b, {2, 2}, 1e-12);
  // Q equal to R: the bisector runs from the apex to Q.
  ASSERT_TRUE(MathByRef::EndCrossbarAtTriangleApex(a, b, {0, 0}, {3, 3}, {3, 3}, std::sqrt(2.0)));
  expectNear(a, {-1, 1}, 1e-12);
  expectNear(b, {1, -1}, 1e-12);
  // All three corners together: finite ends (horizontal), never NaN.
  ASSERT_TRUE(MathByRef::EndCrossbarAtTriangleApex(a, b, {2, 2}, {2, 2}, {2, 2}, 1));
  expectNear(a, {1, 2}, 0);
  expectNear(b, {3, 2}, 0);
  // Non-finite input is refused and the caller's points stay.
  SysLog::Capture log;
  a = {7, 7};
  b = {8, 8};
  EXPECT_FALSE(MathByRef::EndCrossbarAtTriangleApex(a, b, {NAN, 0}, {1, 0}, {0, 1}, 1));
  EXPECT_EQ(a, (Point{7, 7}));
  EXPECT_EQ(b, (Point{8, 8}));
  EXPECT_EQ(log.lines().size(), 1);
}

}  // namespace
