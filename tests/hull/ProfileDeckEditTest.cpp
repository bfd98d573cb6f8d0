// The deck-editing rules of the profile stage: the node text and list rows,
// the drop's verdict and place, the seam rule of a moved node, the selection
// and deletion rules and the end nodes that follow a seam height.
#include <gtest/gtest.h>

#include "hull/ProfileDeckEdit.h"

namespace {

using namespace ProfileDeckEdit;

// The tutor design's nodes: guides, ends and six movable points.
std::vector<Point> tutorNodes() {
  return {{-10, 280}, {0, 330},     {60, 430},    {1740, 360},  {2345, 310}, {2800, 270},
          {3040, 340}, {4980, 200}, {5000, 180}, {5010, 130}};
}

TEST(ProfileDeckEdit, NodesTextHoldsOnlyTheMovableNodesRounded) {
  EXPECT_EQ(DeckNodesText(tutorNodes()), "60,430,1740,360,2345,310,2800,270,3040,340,4980,200");
  EXPECT_EQ(DeckNodesText({{-10, 280}, {0, 330}, {96.7, 300.4}, {5000, 180}, {5010, 130}}), "97,300");
  EXPECT_EQ(DeckNodesText({{-10, 280}, {0, 330}, {5000, 180}, {5010, 130}}), "");
}

TEST(ProfileDeckEdit, CentimetreTextShowsADecimalOnlyWhenNeeded) {
  const struct {
    double mm;
    const char* text;
  } cases[] = {{60, "6"}, {65, "6.5"}, {96.3, "9.6"}, {2345, "234.5"}, {4980, "498"}, {200, "20"}};
  for (const auto& c : cases) EXPECT_EQ(CentimetreText(c.mm), c.text) << c.mm;
}

// A dragged dot's node holds a fraction of a millimetre; its row reads the
// whole millimetres "DeckPts" stores, never a "x.0" for a whole centimetre.
TEST(ProfileDeckEdit, ListRowsReadTheStoredWholeMillimetres) {
  const struct {
    double mm;
    const char* text;
  } cases[] = {{109.6, "11"}, {2889.7, "289"}, {110.4, "11"}, {2345.2, "234.5"}, {96.3, "9.6"}, {4980, "498"}};
  for (const auto& c : cases) EXPECT_EQ(StoredCentimetreText(c.mm), c.text) << c.mm;
}

TEST(ProfileDeckEdit, DragBoxLetsTheRightAndBottomLimitsWinWhenCrossed) {
  DragBox box{100, 90, 15, 10};
  std::int64_t x = 50, y = 0;
  box.clamp(x, y);
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 10);
}

TEST(ProfileDeckEdit, AMovedNodeStaysInsideTheHullAndAboveTheSeam) {
  // Seam at 2.00 mm everywhere of a 4 mm hull (five stations).
  const std::vector<std::int64_t> smS(5, 200);
  const Point low = HoldMovedNode({2.7, 1.0}, smS);
  EXPECT_DOUBLE_EQ(low.x, 2.7);  // the fraction of the station is kept
  EXPECT_DOUBLE_EQ(low.y, 8.0);
  EXPECT_DOUBLE_EQ(HoldMovedNode({-3.0, 50.0}, smS).x, 0.0);
  // A station past a shorter design's array is held at its end, never read
  // beyond it.
  EXPECT_DOUBLE_EQ(HoldMovedNode({4000.0, 50.0}, smS).x, 4.0);
  EXPECT_FALSE(SeamHeightAt({}, 10.0).has_value());
  EXPECT_DOUBLE_EQ(*SeamHeightAt(smS, 1e9), 2.0);
}

TEST(ProfileDeckEdit, DropVerdictTestsZoneThenStationThenCount) {
  // Band rows 100 (highest node) .. 200 (lowest); hull 5000 mm.
  const struct {
    std::int64_t row, station, nodes;
    DropVerdict verdict;
  } cases[] = {
      {80, 500, 10, DropVerdict::OutsideZone},  {81, 500, 10, DropVerdict::Add},
      {220, 500, 10, DropVerdict::OutsideZone}, {219, 500, 10, DropVerdict::Add},
      {150, 8, 10, DropVerdict::OutsideHull},   {150, 9, 10, DropVerdict::Add},
      {150, 4992, 10, DropVerdict::OutsideHull}, {150, 500, 14, DropVerdict::Add},
      {150, 500, 15, DropVerdict::TooMany},     {80, 500, 15, DropVerdict::OutsideZone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JudgeDrop(c.row, 100, 200, c.station, 5000, c.nodes), c.verdict) << c.row << " " << c.station;
}

TEST(ProfileDeckEdit, ADropKeepsSixPixelsFromItsNeighboursAtTheirMiddleRow) {
  // Pixel centres: guide, bow end, a node at 100, stern end at 130, guide.
  const std::vector<Point> wide{{0, 50}, {10, 40}, {100, 60}, {130, 80}, {140, 90}};
  const struct {
    std::int64_t drop, insertAt, x;
  } cases[] = {{102, 3, 106}, {129, 3, 124}, {115, 3, 115}, {100, 2, 94}};
  for (const auto& c : cases) {
    const DropPlace p = PlaceDrop(wide, c.drop);
    EXPECT_EQ(p.insertAt, c.insertAt) << c.drop;
    EXPECT_EQ(p.xPix, c.x) << c.drop;
  }
  EXPECT_EQ(PlaceDrop(wide, 115).yPix, 70);
  // Neighbours closer than 12 px: the midpoint, wherever the drop lies.
  const std::vector<Point> close{{0, 50}, {10, 40}, {100, 60}, {110, 80}, {140, 90}};
  EXPECT_EQ(PlaceDrop(close, 101).xPix, 105);
  EXPECT_EQ(PlaceDrop(close, 109).xPix, 105);
}

TEST(ProfileDeckEdit, HeightBandIgnoresTheGuides) {
  const HeightBand b = DeckHeightBand({{-10, -500}, {0, 330}, {60, 430.7}, {4000, 169.4}, {5000, 180}, {5010, -600}});
  EXPECT_DOUBLE_EQ(b.highest, 430.0);
  EXPECT_DOUBLE_EQ(b.lowest, 169.0);
  const HeightBand none = DeckHeightBand({{0, 1}, {1, 2}});
  EXPECT_DOUBLE_EQ(none.highest, -9999.0);
  EXPECT_DOUBLE_EQ(none.lowest, 9999.0);
}

TEST(ProfileDeckEdit, SelectionStaysOnMovableNodes) {
  EXPECT_EQ(FirstSelection(5), 2);
  EXPECT_EQ(FirstSelection(15), 7);
  EXPECT_EQ(FirstSelection(6), 3);
  EXPECT_EQ(FirstSelection(4), -1);  // no movable node: nothing to select
  EXPECT_EQ(StepSelection(7, +1, 10), 7);  // the last movable node of ten
  EXPECT_EQ(StepSelection(2, -1, 10), 2);
  EXPECT_EQ(StepSelection(4, +1, 10), 5);
  EXPECT_EQ(StepSelection(-1, -1, 10), 5);
  EXPECT_EQ(StepSelection(2, +1, 4), -1);
}

TEST(ProfileDeckEdit, DeletionIsRefusedWithoutSelectionAndForTheLastMovableNode) {
  EXPECT_EQ(JudgeDelete(-1, 10), DeleteVerdict::NothingSelected);
  EXPECT_EQ(JudgeDelete(1, 10), DeleteVerdict::NothingSelected);
  EXPECT_EQ(JudgeDelete(2, 5), DeleteVerdict::LastMovable);
  EXPECT_EQ(JudgeDelete(3, 6), DeleteVerdict::Ask);
}

TEST(ProfileDeckEdit, EndNodesFollowTheSeamHeight) {
  std::vector<Point> nodes = tutorNodes();
  FollowSeamHeight(nodes, 500, /*bow=*/true);
  EXPECT_DOUBLE_EQ(nodes[0].y, 450);
  EXPECT_DOUBLE_EQ(nodes[1].y, 500);
  EXPECT_DOUBLE_EQ(nodes[2].y, 510);
  FollowSeamHeight(nodes, 10, true);  // lowering never lowers the movable node
  EXPECT_DOUBLE_EQ(nodes[0].y, -40);
  EXPECT_DOUBLE_EQ(nodes[2].y, 510);
  FollowSeamHeight(nodes, 195, /*bow=*/false);
  EXPECT_DOUBLE_EQ(nodes[9].y, 145);
  EXPECT_DOUBLE_EQ(nodes[8].y, 195);
  EXPECT_DOUBLE_EQ(nodes[7].y, 205);
  // Without a movable node the other end's fixed node is left alone.
  std::vector<Point> bare{{-10, 280}, {0, 330}, {5000, 180}, {5010, 130}};
  FollowSeamHeight(bare, 600, true);
  EXPECT_DOUBLE_EQ(bare[2].y, 180);
}

}  // namespace
