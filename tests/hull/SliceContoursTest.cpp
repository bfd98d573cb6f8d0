// The slice stage's cuts on small hand-made station sets whose answers are
// worked out by hand: the side cut by a vertical plane, the deck and hull
// contour lines of a horizontal plane, and the closed figure's placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "hull/SliceContours.h"
#include "SliceTestSupport.h"
#include "support/ReportRecorder.h"

namespace {

using namespace SliceContours;
using SliceStations::Stations;
using namespace SliceTestSupport;

TEST(SliceSideCut, CentrePlaneRunsFromDeckToKeelAtEveryStation) {
  const Stations st = stationsOf({section(5), section(8, 20, -10), section(5)});
  const auto runs = GenerateSideContourExact(st, 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].upper, (Pts{{10, 10}, {20, 20}, {30, 10}}));
  EXPECT_EQ(runs[0].lower, (Pts{{10, -5}, {20, -10}, {30, -5}}));
}

TEST(SliceSideCut, APlaneCuttingTheHullTwiceKeepsBothRuns) {
  // Wide, narrow, wide: the plane at 20 mm misses the middle station.
  const Stations st = stationsOf({section(40), section(10), section(40), section(40)});
  const auto runs = GenerateSideContourExact(st, 20);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].upper, (Pts{{10, 5}}));
  EXPECT_EQ(runs[0].lower, (Pts{{10, -2.5}}));
  EXPECT_EQ(runs[1].upper, (Pts{{30, 5}, {40, 5}}));
  EXPECT_EQ(runs[1].lower, (Pts{{30, -2.5}, {40, -2.5}}));
}

TEST(SliceSideCut, EdgesOfTheCut) {
  // An offset at a station's widest x cuts it; one beyond every station cuts none.
  EXPECT_EQ(GenerateSideContourExact(stationsOf({section(40)}), 40).size(), 1u);
  EXPECT_TRUE(GenerateSideContourExact(stationsOf({section(40)}), 41).empty());
  // A station without a usable outline does not break the run.
  const auto across = GenerateSideContourExact(stationsOf({section(40), std::nullopt, Pts{{1, 1}}, section(40)}), 0);
  ASSERT_EQ(across.size(), 1u);
  EXPECT_EQ(across[0].upper.size(), 2u);
  // Widest node first: no deck side, upper height 0; the first of equal widest nodes splits.
  const auto first = CrossAtOffset({{30, 4}, {30, 2}, {0, -6}}, 15);
  EXPECT_TRUE(first.reaches);
  EXPECT_EQ(first.upper, 0.0);
  EXPECT_EQ(first.lower, -2.0);
  // A vertical crossing segment gives its first node's height.
  EXPECT_EQ(CrossAtOffset({{0, 9}, {20, 9}, {20, 3}, {0, 0}}, 20).lower, 9.0);
  // Arrays of different lengths: nothing.
  Stations odd = stationsOf({section(40), section(40)});
  odd.iFromBow.pop_back();
  EXPECT_TRUE(GenerateSideContourExact(odd, 0).empty());
}

TEST(SliceClosedFigure, EveryPointIsPaintedOnceAtItsOwnPixel) {
  const ToPixel toPixel = [](const Point& p) { return Point(100 + 2 * p.x, 50 - 2 * p.y); };
  const Pts upper{{10, 10}, {20, 12}}, lower{{10, -5}, {20, -6}};
  const auto fig = CreateClosedFigure(upper, lower, toPixel);
  // Path: upper bow to stern, lower stern to bow, closed.
  const Pts path{{10, 10}, {20, 12}, {20, -6}, {10, -5}};
  ASSERT_EQ(fig->elements.size(), 4u);
  for (size_t i = 0; i < path.size(); ++i) {
    const Point a = toPixel(path[i]), b = toPixel(path[(i + 1) % path.size()]);
    const auto& e = fig->elements[i];
    EXPECT_EQ(Point(fig->X + e.x1, fig->Y + e.y1), a) << i;
    EXPECT_EQ(Point(fig->X + e.x2, fig->Y + e.y2), b) << i;
  }
  EXPECT_EQ(CreateClosedFigure({{10, 10}}, {{10, -5}}, toPixel)->elements.size(), 2u);
  EXPECT_TRUE(CreateClosedFigure({}, {}, toPixel)->elements.empty());
}

// ---- deck ----

class SliceDeckContour : public ::testing::Test {
 protected:
  // Seam 100 mm high and 50 mm out everywhere; straight decks from the crown down to the seam.
  std::vector<std::int64_t> smS = std::vector<std::int64_t>(61, 10000);
  std::vector<std::int64_t> smB = std::vector<std::int64_t>(61, 5000);
  static Pts deck(double crown) { return {{0, crown}, {50, 100}}; }
};

TEST_F(SliceDeckContour, ALineRoundTheRiseClosesOnTheCentreLine) {
  const Stations st = stationsOf({deck(100), deck(150), deck(200), deck(150), deck(100)});
  const auto lines = GenerateDeckContour(st, 125, smS, smB);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 1u);
  EXPECT_EQ((*lines)[0].dHt, 125.0);
  // Crown ends midway between stations, the halves joined at the bow end (equal gaps).
  const Pts expected{{40, -25}, {30, -37.5}, {20, -25}, {15, 0}, {20, 25}, {30, 37.5}, {40, 25}, {45, 0}};
  EXPECT_EQ((*lines)[0].apConLine, expected);
  // Drawn closed: the last point, on the centre line, is put in front as well.
  const Pts drawn = PointsToDraw((*lines)[0]);
  ASSERT_EQ(drawn.size(), expected.size() + 1);
  EXPECT_EQ(drawn.front(), Point(45, 0));
}

TEST_F(SliceDeckContour, SeamEndsEmptyStationsAndOpenSternEnds) {
  // The seam dips to 80 mm at the third station: a line at 90 mm starts
  // there between stations and stays open at the stern.
  for (size_t at : {30, 40, 50, 60}) smS[at] = 8000;
  const Stations st = stationsOf({deck(150), deck(150), Pts{{0, 150}, {50, 80}}, Pts{},
                                  Pts{{0, 150}, {50, 80}}, Pts{{0, 150}, {50, 80}}});
  const auto lines = GenerateDeckContour(st, 90, smS, smB);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 1u);
  const Pts& l = (*lines)[0].apConLine;
  // Seam end: h crosses the seam height midway (80 → 100 over 20 → 30 mm).
  ASSERT_FALSE(l.empty());
  EXPECT_TRUE(std::find(l.begin(), l.end(), Point(25, 50)) != l.end());
  EXPECT_TRUE(std::find(l.begin(), l.end(), Point(25, -50)) != l.end());
  // The empty station (40) adds nothing and does not break the line: 30, 50
  // and 60 each add a point per side, and the stern end stays open.
  EXPECT_EQ(l.size(), 8u);
  const double w = 60.0 / 70.0 * 50.0;
  EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const Point& p) { return p.x == 60 && std::fabs(p.y - w) < 1e-9; }));
  EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](const Point& p) { return p.x == 40 || p.x > 60; }));
  // Above every crown, or below every seam: nothing.
  EXPECT_TRUE(GenerateDeckContour(st, 151, smS, smB)->empty());
  EXPECT_TRUE(GenerateDeckContour(st, 79, smS, smB)->empty());
}

TEST_F(SliceDeckContour, AStationBeyondTheSeamArraysFailsTheLevel) {
  ReportRecorder recorder;
  smS.resize(25);
  EXPECT_FALSE(GenerateDeckContour(stationsOf({deck(150), deck(150), deck(150)}), 120, smS, smB).has_value());
  EXPECT_EQ(recorder.reports.size(), 1);
}

// ---- hull ----

class SliceHullContour : public ::testing::Test {
 protected:
  std::vector<std::int64_t> smS = std::vector<std::int64_t>(61, 10000);
  // Seam (w, 100), waterline point (wl, 0), keel (0, -50).
  static Pts hull(double w, double wl) { return {{w, 100}, {wl, 0}, {0, -50}}; }
};

TEST_F(SliceHullContour, ABreakInTheStationsGivesTwoOpenLines) {
  // At the waterline node the segment that starts there holds the height.
  const Stations st = stationsOf({hull(50, 40), hull(50, 40), std::nullopt, hull(50, 30), hull(50, 40)});
  const auto lines = GenerateHullContour(st, 0, smS);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 2u);
  // Equal ends: start at the bow end of the run, negative side first.
  EXPECT_EQ((*lines)[0].apConLine, (Pts{{10, -40}, {20, -40}, {20, 40}, {10, 40}}));
  // Wider stern end: start there.
  EXPECT_EQ((*lines)[1].apConLine, (Pts{{50, -40}, {40, -30}, {40, 30}, {50, 40}}));
}

TEST_F(SliceHullContour, SeamHeightAndSingleStationRuns) {
  smS[20] = 5000;  // below h = 60 at the middle station
  const Stations st = stationsOf({hull(50, 40), hull(50, 40), hull(50, 40)});
  const auto lines = GenerateHullContour(st, 60, smS);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].apConLine, (Pts{{10, -46}, {10, 46}}));
  // A station whose seam height equals h takes part: at the seam node.
  EXPECT_EQ((*GenerateHullContour(st, 100, smS))[0].apConLine.front(), Point(10, -50));
  // Above every seam, below every keel: empty, not failed.
  EXPECT_TRUE(GenerateHullContour(st, 101, smS)->empty());
  EXPECT_TRUE(GenerateHullContour(st, -51, smS)->empty());
  EXPECT_TRUE(GenerateHullContour(Stations(), 0, smS)->empty());
}

TEST_F(SliceHullContour, AStationBeyondTheSeamArrayFailsTheLevel) {
  ReportRecorder recorder;
  smS.resize(15);
  EXPECT_FALSE(GenerateHullContour(stationsOf({hull(50, 40), hull(50, 40)}), 0, smS).has_value());
  EXPECT_EQ(recorder.reports.size(), 1);
}

TEST(SliceContourDrawing, PointsToDrawClosesOnlyOnTheCentreLine) {
  ContourLine line;
  EXPECT_TRUE(PointsToDraw(line).empty());
  line.apConLine = {{10, 0}, {20, 5}, {30, 1e-9}};
  EXPECT_EQ(PointsToDraw(line).size(), 3u);
  line.apConLine.back().y = 0.0;
  EXPECT_EQ(PointsToDraw(line), (Pts{{30, 0}, {10, 0}, {20, 5}, {30, 0}}));
}

}  // namespace
