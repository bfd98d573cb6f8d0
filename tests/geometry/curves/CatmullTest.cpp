/*
 * Checks the Catmull-Rom interpolation, one segment or a chain, with results written to a point
 * list or to a two-column table. A chain over n control points draws the curve from the second
 * point to the last but one, because the outer two only shape the ends. Sample counts and alpha
 * are clamped instead of refused, while control points that run backwards along x are refused with
 * a message and an emptied result. The fixture points and the order check below are shared by
 * several tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CurveTestSupport.h"
#include "geometry/curves/Catmull.h"
#include "util/ScriptedDialogService.h"

using CurveTest::Pts;

namespace {

// Five points give two drawn segments, from x 100 to 200 and from 200 to 300. The uneven heights
// make the spacing between points differ, so a change of alpha shows in the result.
const Pts kFive{{0, 0}, {100, 50}, {200, 20}, {300, 80}, {400, 10}};

// The comparison is strict, so a joint written twice by neighbouring segments would fail it.
bool ascendingAndFinite(const Pts& v) {
  for (size_t i = 0; i < v.size(); ++i) {
    if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
    if (i > 0 && !(v[i].x > v[i - 1].x)) return false;
  }
  return true;
}

// The outer points (0,0) and (30,20) are never reached. A count of 3 is raised to 5 and one of
// 5000 lowered to 2000.
TEST(Catmull, OneSegmentRunsFromP1ToP2AndClampsItsCount) {
  Catmull c;
  Pts out;
  ASSERT_TRUE(c.CatmullSegment(0, 0, 10, 5, 20, 7, 30, 20, 5, out, 3));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_NEAR(out.front().x, 10, 1e-12);
  EXPECT_NEAR(out.front().y, 5, 1e-12);
  EXPECT_NEAR(out.back().x, 20, 1e-12);
  EXPECT_NEAR(out.back().y, 7, 1e-12);
  c.CatmullSegment(0, 0, 10, 5, 20, 7, 30, 20, 5, out, 5000);
  EXPECT_EQ(out.size(), 2000u);
}

// Alpha runs from 0 to 10, so -3 must match 0 exactly and 12 must match 10.
TEST(Catmull, AlphaIsClampedToItsRange) {
  Catmull c;
  for (auto [low, high] : {std::pair{-3, 0}, std::pair{12, 10}}) {
    Pts a, b;
    c.CatmullMultiSegment(kFive, low, a, 20);
    c.CatmullMultiSegment(kFive, high, b, 20);
    EXPECT_EQ(a, b);
  }
  Pts uniform, chordal;
  c.CatmullMultiSegment(kFive, 0, uniform, 20);
  c.CatmullMultiSegment(kFive, 10, chordal, 20);
  EXPECT_NE(uniform, chordal);
}

TEST(Catmull, ChainSampleCountsAndClamps) {
  Catmull c;
  Pts out;
  // The count applies per segment: 2 * 100 - 1 = 199. By the same sum a count of 4 gives 7 and one
  // of 500 gives 999.
  c.CatmullMultiSegment(kFive, 5, out, 100);
  EXPECT_EQ(out.size(), 199u);  // two segments, the joint once
  EXPECT_TRUE(ascendingAndFinite(out));
  EXPECT_EQ(out.front(), kFive[1]);
  c.CatmullMultiSegment(kFive, 5, out, 2);  // taken as 4
  EXPECT_EQ(out.size(), 7u);
  c.CatmullMultiSegment(kFive, 5, out, 1000);  // taken as 500
  EXPECT_EQ(out.size(), 999u);
  c.CatmullMultiSegment({{0, 0}, {1, 1}, {2, 0}, {3, 3}}, 5, out, 10);
  EXPECT_EQ(out.size(), 10u);
  EXPECT_NEAR(out.back().x, 2, 1e-12);
  // Fewer than four points is not an error: the call returns true with an empty result. The stale
  // point put in beforehand shows that the list is cleared.
  for (const Pts& few : {Pts{}, Pts{{1, 1}}, Pts{{0, 0}, {1, 1}, {2, 2}}}) {
    out = {{9, 9}};
    EXPECT_TRUE(c.CatmullMultiSegment(few, 5, out, 10));
    EXPECT_TRUE(out.empty());
  }
}

TEST(Catmull, DeckProfileOfTheWorkedDesign) {
  // Length 5000, seam heights 300 (bow) and 280 (stern), one deck point.
  const Pts control{{-10, 250}, {0, 300}, {2500, 340}, {5000, 280}, {5010, 230}};
  Catmull c;
  Pts out;
  ASSERT_TRUE(c.CatmullMultiSegment(control, 5, out, 100));
  ASSERT_EQ(out.size(), 199u);
  EXPECT_TRUE(ascendingAndFinite(out));
  EXPECT_NEAR(out.front().x, 0, 1e-9);
  EXPECT_NEAR(out.front().y, 300, 1e-9);
  EXPECT_NEAR(out.back().x, 5000, 1e-9);
  EXPECT_NEAR(out.back().y, 280, 1e-9);
  // The deck point at 2500 is the joint of the two segments, so one sample must fall on it and
  // carry its height of 340.
  const auto mid = std::find_if(out.begin(), out.end(), [](const Point& p) { return std::fabs(p.x - 2500) < 1e-6; });
  ASSERT_NE(mid, out.end());
  EXPECT_NEAR(mid->y, 340, 1e-9);
}

// Equal neighbours are no distance apart, and the usual knot formula divides by differences that
// come from that distance. Without special handling the samples would turn into NaN.
TEST(Catmull, CoincidentControlPointsGiveFinitePoints) {
  Catmull c;
  for (std::int64_t alpha : {0, 5, 10}) {
    SCOPED_TRACE(alpha);
    Pts out;
    ASSERT_TRUE(c.CatmullMultiSegment({{0, 0}, {0, 0}, {10, 5}, {20, 5}, {20, 5}}, alpha, out, 50));
    for (const Point& p : out) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(out.front(), Point(0, 0));
    EXPECT_NEAR(out.back().x, 20, 1e-12);
    // A segment whose two ends coincide is that point.
    ASSERT_TRUE(c.CatmullSegment(0, 0, 5, 5, 5, 5, 9, 1, alpha, out, 7));
    for (const Point& p : out) EXPECT_EQ(p, Point(5, 5));
  }
}

TEST(Catmull, UnorderedControlPointsAreRefusedAndLeaveNoOldResult) {
  ScriptedDialogService::Scope dialogs;
  Catmull c;
  Pts out{{1, 1}, {2, 2}};
  EXPECT_FALSE(c.CatmullSegment(5, 0, 1, 0, 9, 0, 2, 0, 5, out, 10));  // x0 > x1 and x2 > x3
  EXPECT_TRUE(out.empty());
  out = {{1, 1}};
  EXPECT_FALSE(c.CatmullMultiSegment({{0, 0}, {1, 1}, {2, 2}, {4, 3}, {3, 4}}, 5, out, 10));
  EXPECT_TRUE(out.empty());
  // One refusal asks for one message, even though the first call has two pairs out of order; the
  // text names the first of them.
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "CatmullSegment passed values not in order along the x axis: x0 > x1");
  EXPECT_EQ(dialogs->requests[1].text, "CatmullMultiSegment passed values not in order along the x axis: x0 > x1");
  // Equal X values pass.
  EXPECT_TRUE(c.CatmullMultiSegment({{0, 0}, {0, 1}, {2, 2}, {2, 3}}, 5, out, 10));
  EXPECT_EQ(dialogs->requests.size(), 2);
}

// The table form has its own limits for a chain, 5 to 100 samples per segment, against 4 to 500
// for the point form. LastIndex is the count less one, so 199 rows end at 198.
TEST(Catmull, TableOutputMatchesThePointOutput) {
  Catmull c;
  Dou2Array table;
  ASSERT_TRUE(c.CatmullMultiSegment(kFive, 5, table, 1000));  // taken as 100
  Pts points;
  c.CatmullMultiSegment(kFive, 5, points, 100);
  ASSERT_EQ(table.LastIndex(), 198);
  for (std::int64_t i = 0; i <= table.LastIndex(); ++i) {
    EXPECT_EQ(table.Get1(i), points[size_t(i)].x);
    EXPECT_EQ(table.Get2(i), points[size_t(i)].y);
  }
  c.CatmullMultiSegment(kFive, 5, table, 2);  // taken as 5
  EXPECT_EQ(table.LastIndex(), 8);
  ASSERT_TRUE(c.CatmullSegment(0, 0, 10, 5, 20, 7, 30, 20, 5, table, 3));
  EXPECT_EQ(table.LastIndex(), 4);
  EXPECT_NEAR(table.Get1(4), 20, 1e-12);

  ScriptedDialogService::Scope dialogs;
  EXPECT_FALSE(c.CatmullSegment(0, 0, 10, 5, 9, 7, 30, 20, 5, table, 10));
  // A refused call empties the table as well, and an empty table has the last index -1.
  EXPECT_EQ(table.LastIndex(), -1);
  EXPECT_EQ(dialogs->requests.at(0).text, "CatmullSegment passed values not in order along the x axis: x1 > x2");
}

}  // namespace
