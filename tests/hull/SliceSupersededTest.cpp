// The slice stage's earlier side-contour cuts, kept beside the current one:
// heights of a closed outline, lines chained by nearest height (and their
// Desktop exports, in development runs only), the per-station outlines at
// the stations' distances from the bow, and the open chain figure.
#include <gtest/gtest.h>

#include "SliceTestSupport.h"
#include "hull/SliceSuperseded.h"
#include "support/FileTestSupport.h"
#include "util/AppGlobals.h"

namespace {

using namespace SliceSuperseded;
using namespace SliceTestSupport;

const SliceContours::ToPixel kIdentity = [](const Point& p) { return p; };

TEST(SliceSupersededHeights, ClosedOutlineCutsWithNearDuplicatesDropped) {
  // Square: the vertical left edge gives its mean height, the closing edge counts.
  EXPECT_EQ(GetHeightsAtLateralDist({{-10, 0}, {-10, 10}, {10, 10}, {10, 0}}, -10), (std::vector<double>{5, 10, 0}));
  // Through a node: both edges give 0, kept once.
  EXPECT_EQ(GetHeightsAtLateralDist({{0, 10}, {-10, 0}, {0, -10}}, -10), (std::vector<double>{0}));
  EXPECT_TRUE(GetHeightsAtLateralDist({{-10, 0}}, -10).empty());
  EXPECT_TRUE(ArrayContainsRoughly({1.0, 2.0}, 2.0005, 0.001));
  EXPECT_FALSE(ArrayContainsRoughly({1.0, 2.0}, 2.002, 0.001));
}

class SliceSupersededLines : public ::testing::Test {
 protected:
  void SetUp() override { FileTestSupport::resetFolders(); }
  void TearDown() override { AppGlobals::instance().developMode = 0; }
  // A whole section spanning x −20..20 between heights −10 and 10.
  static Pts box(double half = 20) { return {{-half, 10}, {half, 10}, {half, -10}, {-half, -10}}; }
};

TEST_F(SliceSupersededLines, HeightsChainIntoLinesThatEndWhereThePlaneMisses) {
  // Station 0 never takes part; station 3 is too narrow for the plane at −15,
  // so the two lines of stations 1 and 2 end there; those begun at station 4
  // hold one point each and give no figure.
  const auto st = stationsOf({box(), box(), box(), box(5), box()});
  const Figures figs = GenerateSideContours(st, 5.0, 15.0);
  ASSERT_EQ(figs.size(), 2u);
  EXPECT_EQ(figs[0]->X, 5.0);
  EXPECT_EQ(figs[0]->Y, 10.0);
  EXPECT_EQ(figs[1]->Y, -10.0);
  ASSERT_EQ(figs[0]->elements.size(), 1u);
  EXPECT_EQ(figs[0]->elements[0].x2, 5.0);
  EXPECT_EQ(figs[0]->elements[0].y2, 0.0);
  EXPECT_TRUE(GenerateSideContours(st, 5.0, 0.0).empty());
  EXPECT_TRUE(GenerateSideContours(stationsOf({box()}), 5.0, 15.0).empty());
}

TEST_F(SliceSupersededLines, OpenLinesAreWrittenToTheDesktopOnlyInDevelopmentRuns) {
  const auto st = stationsOf({box(), box(), box()});
  AppGlobals::instance().developMode = 0;
  EXPECT_EQ(GenerateSideContours(st, 5.0, 15.0).size(), 2u);
  EXPECT_TRUE(FileTestSupport::tree(FileTestSupport::desktop()).isEmpty());
  AppGlobals::instance().developMode = 1;
  EXPECT_EQ(GenerateSideContours(st, 5.0, 15.0).size(), 2u);
  const QStringList files = FileTestSupport::tree(FileTestSupport::desktop());
  EXPECT_EQ(files.filter("activeLines").size(), 1) << files.join(", ").toStdString();
  EXPECT_EQ(files.filter("PelmExport/").filter("finalPts_CurrD15").size(), 2) << files.join(", ").toStdString();
}

TEST(SliceSupersededPerStation, RunsSitAtTheStationsDistanceFromTheBow) {
  const auto st = stationsOf({section(40), section(40), section(40), section(40)});
  const Figures every = GenerateSideContour_1(st, 0, kIdentity);
  ASSERT_EQ(every.size(), 1u);
  EXPECT_EQ(every[0]->X, 10.0);
  // Step 0 works as 1 and never visits station 0.
  const Figures stepped = GenerateSideContour(st, 0, 0, kIdentity);
  ASSERT_EQ(stepped.size(), 1u);
  EXPECT_EQ(stepped[0]->X, 20.0);
  // Stations 2 (30 mm): one run of one station, a chain from top to bottom.
  const Figures second = GenerateSideContour(st, 0, 2, kIdentity);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]->X, 30.0);
  EXPECT_EQ(second[0]->elements.size(), 1u);
  EXPECT_TRUE(GenerateSideContour(st, 0, 31, kIdentity).empty());
  EXPECT_TRUE(GenerateSideContour(st, 41, 1, kIdentity).empty());
}

TEST(SliceSupersededFigure, OpenChainPlacedOnceWithoutClosingSegment) {
  const SliceContours::ToPixel toPixel = [](const Point& p) { return Point(100 + 2 * p.x, 50 - 2 * p.y); };
  const Point A{1, 1}, B{2, 2}, D{3, 0}, E{4, -1};
  const auto fig = CreateClosedFigure_({A, B}, {D, E}, toPixel);
  const Pts chain{A, B, E, D};
  ASSERT_EQ(fig->elements.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Point(fig->X + fig->elements[i].x1, fig->Y + fig->elements[i].y1), toPixel(chain[i])) << i;
    EXPECT_EQ(Point(fig->X + fig->elements[i].x2, fig->Y + fig->elements[i].y2), toPixel(chain[i + 1])) << i;
  }
  EXPECT_TRUE(CreateClosedFigure_({A}, {}, toPixel)->elements.empty());
}

TEST(SliceSupersededReset, PropertiesRestartEmptiesEveryStationArray) {
  auto st = stationsOf({section(40), section(40)});
  PropertiesRestart(st);
  PropertiesRestart(st);
  EXPECT_EQ(st.LastIndex(), -1);
  EXPECT_TRUE(st.polyLts.empty() && st.polyHalfDeck.empty() && st.polyHalfHull.empty());
}

}  // namespace
