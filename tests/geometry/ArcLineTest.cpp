/*
 * Checks the plane geometry helpers against values worked out by hand: arc points, the meeting of
 * two equal circles, line intersections and constructions, near-equality of points, and point
 * arrays. Rows pair inputs with the expected result and, where a call refuses its input, with the
 * log line it writes. SysLog::Capture collects those lines, so it is created after the calls that
 * should succeed or inside a row's own scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/ArrayUtils.h"
#include "geometry/MathByRef.h"
#include "geometry/MathRtrnPt.h"
#include "util/SysLog.h"

namespace {

constexpr double kPi = 3.141592653589793;
const double kR2 = std::sqrt(2.0) / 2;

void expectPoints(const std::vector<Point>& got, const std::vector<Point>& want, double tol = 1e-12) {
  // The size check comes before the loop because got[i] past the end would be undefined. A failed
  // ASSERT leaves this helper but not the calling test.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
  }
}

TEST(PointOnArc, SamplesBothWaysRound) {
  // Five points make four equal steps of pi/4 with both ends included. A start angle above the end
  // angle walks the arc backwards, as the next line shows.
  expectPoints(MathByRef::PointOnArc(5, 0, kPi, {0, 0}, 1, 0.01), {{1, 0}, {kR2, kR2}, {0, 1}, {-kR2, kR2}, {-1, 0}});
  expectPoints(MathByRef::PointOnArc(3, kPi, 0, {0, 0}, 1, 0.01), {{-1, 0}, {0, 1}, {1, 0}});
  expectPoints(MathByRef::PointOnArc(3, 0, kPi / 2, {10, 20}, 2, 0), {{12, 20}, {10 + 2 * kR2, 20 + 2 * kR2}, {10, 22}});
}

TEST(PointOnArc, CountIsClampedAndShortArcsGiveOnePoint) {
  // The count is held between 2 and 100, so 0 and 1 become 2 and 150 becomes 100.
  for (std::int64_t n : {0, 1, 2}) EXPECT_EQ(MathByRef::PointOnArc(n, 0, 1, {0, 0}, 1, 0.01).size(), 2u) << n;
  EXPECT_EQ(MathByRef::PointOnArc(150, 0, 1, {0, 0}, 1, 0.01).size(), 100u);
  // An arc of 0.005 is shorter than the last argument, 0.01, so 20 requested points shrink to the
  // start point. With 0 there, even an arc of no length gives its four equal points.
  expectPoints(MathByRef::PointOnArc(20, 1.0, 1.005, {0, 0}, 1, 0.01), {{std::cos(1.0), std::sin(1.0)}});
  const auto same = MathByRef::PointOnArc(4, 2.0, 2.0, {1, 1}, 1, 0);
  ASSERT_EQ(same.size(), 4u);
  for (const Point& p : same) EXPECT_EQ(p, same.front());
}

TEST(IntersectTwoSameCircleLowY, CountsAndLowerMeetingPoint) {
  // Both circles have radius 2. For centres (0, 0) and (2, 0) the half distance is 1, so the
  // meeting points lie at y = +-sqrt(4 - 1) and the lower is taken. Centres 4 apart touch in one
  // point; identical centres count as 0.
  struct Case {
    Point c1, c2;
    std::int64_t count;
    Point p;  // (7, 7) marks "left as it was"
  } cases[] = {
      {{0, 0}, {2, 0}, 2, {1, -std::sqrt(3.0)}},
      {{0, 0}, {0, 2}, 2, {std::sqrt(3.0), 1}},  // equal Y: the positive X side when c2 is above
      {{0, 2}, {0, 0}, 2, {-std::sqrt(3.0), 1}},
      {{0, 0}, {4, 0}, 1, {2, 0}},  // touching
      {{0, 0}, {5, 0}, 0, {7, 7}},
      {{3, 3}, {3, 3}, 0, {7, 7}},
      {{0, 0}, {NAN, 0}, 0, {7, 7}},  // non-finite: no meeting point, p untouched
  };
  for (const auto& c : cases) {
    Point p{7, 7};
    std::int64_t count = -1;
    MathByRef::IntersectTwoSameCircleLowY(c.c1, c.c2, 2, p, count);
    EXPECT_EQ(count, c.count);
    EXPECT_NEAR(p.x, c.p.x, 1e-12);
    EXPECT_NEAR(p.y, c.p.y, 1e-12);
  }
}

TEST(Lines, TwoLineIntersectionAndItsSentinel) {
  EXPECT_EQ(MathRtrnPt::IntersectionTwoLinesTwoPointEachLine({0, 0}, {2, 2}, {0, 2}, {2, 0}), (Point{1, 1}));
  EXPECT_EQ(MathRtrnPt::IntersectionTwoLinesTwoPointEachLine({0, 0}, {4, 0}, {1, -1}, {1, 1}), (Point{1, 0}));
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnPt::IntersectionTwoLinesTwoPointEachLine({0, 0}, {1, 1}, {0, 1}, {1, 2}), MathRtrnPt::kNoIntersection);
  EXPECT_EQ(MathRtrnPt::IntersectionTwoLinesTwoPointEachLine({3, 3}, {3, 3}, {0, 1}, {1, 2}), MathRtrnPt::kNoIntersection);
  EXPECT_FALSE(MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine({0, 0}, {1, 1}, {0, 1}, {1, 2}).has_value());
  EXPECT_EQ(log.lines().size(), 3);
  EXPECT_EQ(log.lines().first(), "MathRtrnPt: IntersectionTwoLinesTwoPointEachLine lines are parallel. No intersection.");
  // A real meeting point at (-999, -999) is told apart from the sentinel by the optional form.
  const auto real = MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine({-1000, -999}, {0, -999}, {-999, 0}, {-999, 5});
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(*real, MathRtrnPt::kNoIntersection);
}

TEST(Lines, PerpendicularIntersectionCases) {
  // The perpendiculars stand on the first point of each line, p1 and p3. In the first row y = -x
  // through (0, 0) and y = -(x - 2) / 2 through (2, 0) meet at (-2, 2). Refusals return (0, 0), so
  // the log line is what tells them from a real meeting at the origin.
  struct Case {
    Point p1, p2, p3, p4, result;
    const char* line;
  } cases[] = {
      {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {-2, 2}, ""},
      {{0, 0}, {5, 0}, {7, 1}, {7, 9}, {0, 1}, ""},  // horizontal and vertical
      {{0, 0}, {5, 0}, {2, 0}, {3, 2}, {0, 1}, ""},  // through the vertical-line helper
      {{0, 0}, {0, 5}, {1, 1}, {1, 9}, {0, 0},
       "MathRtrnPt: IntersectionPerpendicularsOffTwoLines has parallel lines. No intersection possible."},
      {{0, 0}, {1, 1}, {5, 0}, {6, 1}, {0, 0}, "MathRtrnPt: IntersectionPerpendicularsOffTwoLines has parallel slopes."},
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0},
       "MathRtrnPt: IntersectionPerpendicularsOffTwoLines has undefined lines (points are identical)."},
  };
  for (const auto& c : cases) {
    SysLog::Capture log;
    const Point r = MathRtrnPt::IntersectionPerpendicularsOffTwoLines(c.p1, c.p2, c.p3, c.p4);
    EXPECT_NEAR(r.x, c.result.x, 1e-12);
    EXPECT_NEAR(r.y, c.result.y, 1e-12);
    if (*c.line) EXPECT_EQ(log.lines(), QStringList{c.line});
    else EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
  }
}

TEST(Lines, HorizontalAndVerticalMeetings) {
  EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(3, 2, 1, 1), (Point{2, 3}));
  // From (1, 1) a slope of 1e-6 needs 2 / 1e-6 in x to climb 2, and is still accepted; 5e-7 of
  // either sign is refused below.
  EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(3, 1e-6, 1, 1), (Point{2e6 + 1, 3}));
  EXPECT_EQ(MathRtrnPt::IntersectionVerticalX_m2_x2y2(4, 0.5, 0, 1), (Point{4, 3}));
  EXPECT_EQ(MathRtrnPt::IntersectionVerticalX_m2_x2y2(4, 0, 0, 1), (Point{4, 1}));
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(3, 5e-7, 1, 1), (Point{0, 0}));
  EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(3, -5e-7, 1, 1), (Point{0, 0}));
  EXPECT_EQ(MathRtrnPt::IntersectionVerticalX_m2_x2y2(4, INFINITY, 0, 1), (Point{0, 0}));
  EXPECT_EQ(log.lines().size(), 3);
}

TEST(Lines, PointConstructions) {
  EXPECT_EQ(MathRtrnPt::MidpointTwoPoints({0, 0}, {4, -2}), (Point{2, -1}));
  // The distance runs from the first point away from the second; a negative one goes back towards
  // it.
  EXPECT_EQ(MathRtrnPt::DistanceFromLineEnd({10, 0}, {0, 0}, 5), (Point{15, 0}));
  EXPECT_EQ(MathRtrnPt::DistanceFromLineEnd({10, 0}, {0, 0}, -5), (Point{5, 0}));
  EXPECT_EQ(MathRtrnPt::DistanceFromLineEnd({10, 0}, {0, 0}, 0), (Point{10, 0}));
  EXPECT_EQ(MathRtrnPt::MirrorVerticalX({3, 4}, 10), (Point{17, 4}));
  EXPECT_EQ(MathRtrnPt::MirrorVerticalX({3, 4}, 0), (Point{-3, 4}));
  SysLog::Capture log;
  EXPECT_EQ(MathRtrnPt::DistanceFromLineEnd({2, 3}, {2, 3}, 5), (Point{2, 3}));
  EXPECT_FALSE(MathRtrnPt::TryDistanceFromLineEnd({2, 3}, {2, 3}, 5).has_value());
  EXPECT_EQ(log.lines().first(), "MathRtrnPoint: DistanceFromLineEnd - no line defined, endPt and otherPt the same");
}

TEST(Lines, ArePointsEqualClampsItsTolerance) {
  // Moves x up by n neighbouring doubles, the unit the tolerance is counted in.
  auto up = [](double x, int n) {
    for (int i = 0; i < n; ++i) x = std::nextafter(x, INFINITY);
    return x;
  };
  // The tolerance is held between 1 and 10 steps: n = -5 still accepts one step, and n = 1000
  // still refuses eleven.
  struct Case {
    int steps;
    std::int64_t n;
    bool equal;
  } cases[] = {{1, -5, true}, {1, 0, true}, {2, 1, false}, {2, 0, false}, {2, 2, true},
               {10, 10, true}, {10, 1000, true}, {11, 10, false}, {11, 1000, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(MathRtrnBool::ArePointsEqual({up(5.0, c.steps), 2}, {5.0, 2}, c.n), c.equal) << c.steps << " " << c.n;
  }
  EXPECT_FALSE(MathRtrnBool::ArePointsEqual({5, 2}, {5, up(2.0, 3)}, 2));
}

TEST(PointArrays, ResizeSortCompareReverse) {
  std::vector<Point> pts(10, Point{3, 4});
  // The argument is the highest index, not the size: 4 gives five points, all reset to (0, 0), and
  // a negative value empties the array.
  ArrayUtils::PointArrayResize(pts, 4);
  ASSERT_EQ(pts.size(), 5u);
  for (const Point& p : pts) EXPECT_EQ(p, (Point{0, 0}));
  ArrayUtils::PointArrayResize(pts, -1);
  EXPECT_TRUE(pts.empty());
  ArrayUtils::PointArrayResize(pts, -7);
  EXPECT_TRUE(pts.empty());

  pts = {{3, 0}, {1, 5}, {2, 7}};
  ArrayUtils::PointArraySortX(pts);
  EXPECT_EQ(pts, (std::vector<Point>{{1, 5}, {2, 7}, {3, 0}}));
  // NaN X goes last instead of breaking the sort.
  pts = {{NAN, 1}, {3, 0}, {NAN, 2}, {1, 5}, {2, 7}};
  ArrayUtils::PointArraySortX(pts);
  EXPECT_EQ(pts[0], (Point{1, 5}));
  EXPECT_EQ(pts[2], (Point{3, 0}));
  // The order of the two NaN points is left open.
  EXPECT_TRUE(std::isnan(pts[3].x) && std::isnan(pts[4].x));

  EXPECT_EQ(ArrayUtils::ComparePointsByX({1, 9}, {2, 0}), -1);
  EXPECT_EQ(ArrayUtils::ComparePointsByX({2, 0}, {1, 9}), 1);
  EXPECT_EQ(ArrayUtils::ComparePointsByX({2, 0}, {2, 9}), 0);

  // Even, odd and empty lengths: with three points the middle one stays where it is.
  std::vector<Point> four{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, three{{1, 0}, {2, 0}, {3, 0}}, none;
  MathByRef::ReverseInPlacePtArray(four);
  MathByRef::ReverseInPlacePtArray(three);
  MathByRef::ReverseInPlacePtArray(none);
  EXPECT_EQ(four, (std::vector<Point>{{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(three, (std::vector<Point>{{3, 0}, {2, 0}, {1, 0}}));
  EXPECT_TRUE(none.empty());
}

}  // namespace
