/*
 * Exercises the routines that turn a few points or curve parameters into many samples: a table of
 * scaled heights with one entry per whole X, arcs under two angle conventions, cubic Bezier curves
 * and a two-sided hump. The table is filled through an output argument and has to survive a
 * refusal unchanged, whereas the generators return their points. Refusals are observed through a
 * scripted dialog service and a log capture, which are set up before the calls they watch.
 * Computed coordinates are mostly compared within a tolerance, while integer tables are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BezData.h"
#include "geometry/MathMethods.h"
#include "geometry/MathRtrnPts.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

constexpr double kPi = 3.141592653589793;
using Table = std::vector<std::int64_t>;

// The index into the table is the X value, counted from 0, and the entry is the height times 100,
// rounded. The table thus has one entry more than the last X after its adjustment.
struct SampleCase {
  const char* name;
  std::vector<Point> points;
  Table table;
};

TEST(PerMillimetreSampling, TablesOfScaledHeights) {
  // A first X below zero is moved to 0, not cut off by interpolation. The line from (-3, 2) to (2,
  // 4) passes 3.2 at X 0, yet entry 0 is 200, and the slope then spans two steps of 100.
  const SampleCase cases[] = {
      // Ends scale before rounding like the interior: 125 and 325, not 100 and 300.
      {"two points", {{0, 1.25}, {4, 3.25}}, {125, 175, 225, 275, 325}},
      // The last X 3.6 becomes 4 and the slope uses that 4.
      {"rounded last X", {{0, 1.25}, {3.6, 3.25}}, {125, 175, 225, 275, 325}},
      // 2.4 rounds to 2, not above 2.2: it becomes 3.
      {"last X bumped", {{0, 0}, {2.2, 2.2}, {2.4, 3}}, {0, 100, 200, 300}},
      // The third X (3) is raised to 5; 1..4 follow the first segment, 5..7 the last.
      {"decreasing X", {{0, 0}, {5, 5}, {3, 10}, {8, 0}}, {0, 100, 200, 300, 400, 1000, 667, 333, 0}},
      {"negative first X", {{-3, 2}, {2, 4}}, {200, 300, 400}},
      {"first X -0.4", {{-0.4, 2}, {2, 4}}, {200, 300, 400}},
      {"all at X 0", {{0, 1}, {0, 2}, {0, 3}}, {100, 300}},
      // A curve that starts at X 2: entries 0 to 2 all hold the first height.
      {"late start", {{2.2, 5}, {5, 8}}, {500, 500, 500, 600, 700, 800}},
      // -112.5 rounds away from zero.
      {"negative heights", {{0, -1.125}, {2, -3}}, {-113, -206, -300}},
  };
  for (const auto& c : cases) {
    // The table starts with stale entries to show that a successful call replaces the contents
    // instead of appending to them.
    Table table{42, 42};
    std::vector<Point> points = c.points;
    ASSERT_TRUE(MathMethods::CalcPointArrayEveryIntegerX(points, table, 100, true)) << c.name;
    EXPECT_EQ(table, c.table) << c.name;
    EXPECT_EQ(points, c.points) << c.name << ": the caller's points are not touched";
  }
}

TEST(PerMillimetreSampling, TheFlagChangesNothing) {
  Table a, b;
  const std::vector<Point> pts{{0, 0}, {3.3, 7.1}, {9, 2}};
  MathMethods::CalcPointArrayEveryIntegerX(pts, a, 100, true);
  MathMethods::CalcPointArrayEveryIntegerX(pts, b, 100, false);
  EXPECT_EQ(a, b);
}

// Two kinds of refusal are told apart: too few points open a dialog, while a NaN or an X of 1e15,
// which would demand an entry for every whole X up to it, goes to the log.
TEST(PerMillimetreSampling, RefusesTooFewOrDamagedPointsAndKeepsTheTable) {
  ScriptedDialogService::Scope dialogs;
  Table table{1, 2, 3};
  EXPECT_FALSE(MathMethods::CalcPointArrayEveryIntegerX({{1, 1}}, table, 100));
  EXPECT_FALSE(MathMethods::CalcPointArrayEveryIntegerX({}, table, 100));
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "CalcPointArrayEveryIntegerX needs at least two values.");
  SysLog::Capture log;
  EXPECT_FALSE(MathMethods::CalcPointArrayEveryIntegerX({{0, 0}, {NAN, 1}, {4, 0}}, table, 100));
  EXPECT_FALSE(MathMethods::CalcPointArrayEveryIntegerX({{0, 0}, {1e15, 1}}, table, 100));
  // One comparison covers all four refused calls, since they share this table.
  EXPECT_EQ(table, (Table{1, 2, 3}));
  EXPECT_TRUE(log.contains("Exception - MathMethods.CalcPointArrayEveryIntegerX"));
}

TEST(BezDataRecord, StartsAtTheOriginAndFieldsAreIndependent) {
  BezData b;
  EXPECT_EQ(b.endPt1, (Point{0, 0}));
  EXPECT_EQ(b.controlPt2, (Point{0, 0}));
  b.endPt1 = {3, 4};
  EXPECT_EQ(b.endPt2, (Point{0, 0}));
  EXPECT_EQ(b.controlPt1, (Point{0, 0}));
}

void expectNear(const std::vector<Point>& got, const std::vector<Point>& want, double tol = 1e-12) {
  // A failed ASSERT leaves only this helper, not the calling test. It has to come first because
  // the loop indexes both lists up to the size of got.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
  }
}

TEST(ArcGenerators, CentreFormNormalisesTheStart) {
  const double r = std::sqrt(0.5);
  // The points include both ends, so three of them over a quarter turn lie 45 degrees apart and
  // the middle one is (r, r). A negative sweep turns the other way.
  expectNear(MathRtrnPts::ArcCreatePointArray(Point{0, 0}, 1, 0, kPi / 2, 3), {{1, 0}, {r, r}, {0, 1}});
  expectNear(MathRtrnPts::ArcCreatePointArray(Point{0, 0}, 1, 0, -kPi / 2, 3), {{1, 0}, {r, -r}, {0, -1}});
  struct Case {
    // The expected start uses a turn of nine decimals. With full-precision 2 pi, the start 7.0
    // would shift by about 1.8e-10, which the tolerance of 1e-12 does not let through. A start of
    // exactly one turn stays as it is.
    double start, normalised;
  } cases[] = {{7.0, 7.0 - 6.283185307}, {-kPi / 2, 6.283185307 - kPi / 2}, {6.283185307, 6.283185307}};
  for (const auto& c : cases) {
    const auto pts = MathRtrnPts::ArcCreatePointArray(Point{1, 2}, 3, c.start, 1.0, 16);
    ASSERT_EQ(pts.size(), 16u);
    EXPECT_NEAR(pts.front().x, 1 + 3 * std::cos(c.normalised), 1e-12) << c.start;
    EXPECT_NEAR(pts.back().y, 2 + 3 * std::sin(c.normalised + 1.0), 1e-12) << c.start;
  }
  EXPECT_TRUE(MathRtrnPts::ArcCreatePointArray(Point{0, 0}, 1, 0, 1, 0).empty());
  // A single point has no interval to divide the sweep by, and the result is just the start of the
  // arc.
  expectNear(MathRtrnPts::ArcCreatePointArray(Point{0, 0}, 1, 0, 1, 1), {{1, 0}});
}

TEST(ArcGenerators, TwoDoubleFormMeasuresFromPlusY) {
  // Here x follows the sine and y the cosine, so angle 0 lies on +Y and a quarter turn leads to
  // +X.
  expectNear(MathRtrnPts::ArcCreatePointArray(0.0, 0.0, 1, 0, kPi / 2, 2), {{0, 1}, {1, 0}});
  // This form takes the start as given: 7.0 is not reduced by the nine-decimal turn first.
  expectNear(MathRtrnPts::ArcCreatePointArray(0.0, 0.0, 1, 7.0, 0, 1), {{std::sin(7.0), std::cos(7.0)}});
  EXPECT_TRUE(MathRtrnPts::ArcCreatePointArray(0.0, 0.0, 1, 0, 1, 0).empty());
}

TEST(BezierGenerator, EvenParametersWithExactEnds) {
  const Point e1{0, 0}, e2{9, 3}, c1{2, 6}, c2{7, 6};
  // Counts below two are raised to two, so both ends are present.
  for (std::int64_t n : {0, 1, 2}) {
    const auto pts = MathRtrnPts::BezierCreatePointArray(e1, e2, c1, c2, n);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts.front(), e1);
    EXPECT_NEAR(pts.back().x, 9, 1e-12);
  }
  // The record takes both end points first and then both control points, the same order as the
  // arguments of the four-point form.
  BezData rec{e1, e2, c1, c2};
  const auto ten = MathRtrnPts::BezierCreatePointArray(rec, 10);
  ASSERT_EQ(ten.size(), 10u);
  for (int i = 0; i < 10; ++i) {  // Bernstein form at t = i/9
    const double t = i / 9.0, u = 1 - t;
    EXPECT_NEAR(ten[i].x, u * u * u * e1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e2.x, 1e-12);
    EXPECT_NEAR(ten[i].y, u * u * u * e1.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e2.y, 1e-12);
  }
  for (const Point& p : MathRtrnPts::BezierCreatePointArray({4, 5}, {4, 5}, {4, 5}, {4, 5}, 6))
    EXPECT_EQ(p, (Point{4, 5}));
}

TEST(FourPara, HumpOfTwoQuarters) {
  const auto pts = MathRtrnPts::FourPara(50, 200, 100, 100, 300, 100, 100, 24);
  // The 24 requested points make 12 per quarter. The peak belongs to both and is kept once,
  // leaving 23, with the peak at index 11.
  ASSERT_EQ(pts.size(), 23u);
  EXPECT_EQ(pts[0], (Point{0, 0}));
  EXPECT_EQ(pts[11], (Point{200, 50}));
  EXPECT_EQ(pts[22], (Point{500, 0}));
  // Exponents of 100 give quarter ellipses.
  for (const Point& p : pts) {
    // Distances are measured from the peak at x = 200, and each side is scaled by its own length,
    // 200 or 300.
    const double l = p.x <= 200 ? 200 : 300;
    const double dx = p.x <= 200 ? (200 - p.x) : (p.x - 200);
    EXPECT_NEAR((dx / l) * (dx / l) + (p.y / 50) * (p.y / 50), 1.0, 1e-9);
  }
  // The count is held between 5 and 500, and the result is odd because the quarters share the
  // peak: 7 gives 7, 8 gives 7, and 9000 is cut to 500 and gives 499.
  struct Case {
    std::int64_t count;
    size_t size;
  } counts[] = {{5, 5}, {6, 5}, {7, 7}, {8, 7}, {500, 499}, {9000, 499}, {0, 5}, {-3, 5}};
  for (const auto& c : counts) EXPECT_EQ(MathRtrnPts::FourPara(1, 1, 100, 100, 1, 100, 100, c.count).size(), c.size);
}

}  // namespace
