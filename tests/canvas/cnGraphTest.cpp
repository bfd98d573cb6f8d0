// The graph canvas of the seam-angle control: clamping of dots and arcs on
// a 90 x 110 canvas, the paint order and the host's wedge and arm in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "canvas/cnGraph.h"

namespace {

std::unique_ptr<cnGraph> graph(int w = 90, int h = 110) {
  auto g = std::make_unique<cnGraph>();
  g->resize(w, h);
  g->Event_Opening();
  return g;
}

template <typename T>
std::shared_ptr<T> lastOf(const Group2DPtr& g) {
  return std::dynamic_pointer_cast<T>(g->Item(g->Count() - 1));
}

TEST(GraphCanvas, OpeningDropsEarlierShapesAndTurnsWhite) {
  cnGraph g;
  g.resize(90, 110);
  EXPECT_EQ(g.backColor, Color(0x000000));
  g.DrawStraightLine(0, 0, 10, 10, 100, Color(0xFF0000), 1);
  g.Event_Opening();
  EXPECT_EQ(g.backColor, Color(0xFFFFFF));
  EXPECT_EQ(g.g2D_StraightLines->Count(), 0);
  g.WhiteBackground();
  g.ColorBackground(Color(0x123456));
  EXPECT_EQ(g.backColor, Color(0xFFFFFF));
}

TEST(GraphCanvas, DotClamping) {
  struct Case {
    int w, h;
    qint64 x, y, r;
    double cx, cy, d;
  } cases[] = {{90, 110, -5, 500, 0, 0, 110, 2}, {90, 110, 10, 10, 200, 10, 10, 180}, {110, 90, 10, 10, 200, 10, 10, 180}};
  for (const auto& k : cases) {
    auto g = graph(k.w, k.h);
    g->DrawColorDot(k.x, k.y, k.r, 100, Color(0), 1, 100, Color(0xFF0000));
    auto o = lastOf<OvalShape>(g->g2D_Ovals);
    EXPECT_EQ(std::make_tuple(o->X, o->Y, o->Width, o->Height), std::make_tuple(k.cx, k.cy, k.d, k.d));
  }
}

TEST(GraphCanvas, ArcClampingAndAngles) {
  auto g = graph();
  g->DrawArc(85, 40, 120, 90, 2, 400, 100, Color(0), 1, 10, Color(0));
  auto a = lastOf<ArcShape>(g->g2D_AnyObject);
  EXPECT_DOUBLE_EQ(a->Height, 6);
  EXPECT_DOUBLE_EQ(a->Width, 162);
  EXPECT_DOUBLE_EQ(a->StartAngle, 120 * 0.017453293);
  EXPECT_GT(a->StartAngle, 2.0 * M_PI / 3.0);
  EXPECT_DOUBLE_EQ(a->ArcAngle, 90 * 0.017453293);
  g->DrawArc(85, 40, 120, 90, 1000, 10, 100, Color(0), 1, 10, Color(0));
  EXPECT_DOUBLE_EQ(lastOf<ArcShape>(g->g2D_AnyObject)->Height, 198);
  auto tiny = graph(3, 3);
  tiny->DrawArc(1, 1, 0, 90, 1, 1, 100, Color(0), 1, 10, Color(0));
  EXPECT_DOUBLE_EQ(lastOf<ArcShape>(tiny->g2D_AnyObject)->Width, 1.8 * 3);
}

TEST(GraphCanvas, RemoveOldStraightLinesLeavesTheRest) {
  auto g = graph();
  g->RemoveOldStraightLines();
  g->DrawColorDot(20, 20, 5, 100, Color(0), 1, 100, Color(0xFF0000));
  g->DrawArc(85, 40, 120, 90, 144, 144, 100, Color(0), 1, 10, Color(0));
  for (int i = 0; i < 3; ++i) g->DrawStraightLine(0, i, 10, i, 100, Color(0), 1);
  g->RemoveOldStraightLines();
  EXPECT_EQ(g->g2D_StraightLines->Count(), 0);
  EXPECT_EQ(g->g2D_Ovals->Count(), 1);
  EXPECT_EQ(g->g2D_AnyObject->Count(), 1);
}

// The seam-angle host's drawing at an angle of -30 degrees: the wedge lies
// left of the hub (directions 120..210 degrees, clockwise on screen), the
// grey reference line runs left to x = 2, the red arm ends at the hub minus
// 80 x (cos, sin) of the angle.
TEST(GraphCanvas, SeamAngleHostInPixels) {
  auto g = graph();
  g->DrawArc(85, 40, 120, 90, 144, 144, 100, Color(0x000000), 1, 10, Color(0x000000));
  const double angle = -30.0 * M_PI / 180.0;
  const double tipX = 85 - 80 * std::cos(angle), tipY = 40 - 80 * std::sin(angle);
  g->RemoveOldStraightLines();
  g->DrawStraightLine(85, 40, 2, 40, 50, Color(0xAAAAAA), 1);
  g->DrawStraightLine(85, 40, tipX, tipY, 100, Color(0xFF0000), 1);
  const QImage img = g->renderImage();
  auto rgb = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
  // Inside the wedge, away from the lines: white under 10 % black.
  EXPECT_NEAR(qRed(img.pixel(40, 20)), 230, 3);
  EXPECT_EQ(qRed(img.pixel(40, 20)), qBlue(img.pixel(40, 20)));
  EXPECT_EQ(rgb(88, 20), 0xFFFFFFu);  // right of the hub: outside
  EXPECT_EQ(rgb(40, 100), 0xFFFFFFu); // below the 120 degree edge
  // The border follows the rim (radius 72) only: halfway along the 120
  // degree edge the wedge shows its fill alone.
  auto darkest = [&](double degrees, double radius) {
    const double a = degrees * M_PI / 180.0;
    const int x = int(std::lround(85 + radius * std::cos(a))), y = int(std::lround(40 + radius * std::sin(a)));
    int least = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) least = std::min(least, qGray(img.pixel(x + dx, y + dy)));
    return least;
  };
  EXPECT_LT(darkest(165, 72), 128);
  EXPECT_GT(darkest(120, 36), 200);
  EXPECT_GT(darkest(210, 36), 200);
  // The arm, under the wedge's light fill: red dominant.
  const int ax = int(std::lround(85 - 40 * std::cos(angle))), ay = int(std::lround(40 - 40 * std::sin(angle)));
  EXPECT_GT(qRed(img.pixel(ax, ay)), 200);
  EXPECT_LT(qGreen(img.pixel(ax, ay)), 30);
  // Lines are painted over dots: a dot under the grey line shows grey there.
  g->DrawColorDot(60, 40, 4, 100, Color(0x0000FF), 1, 100, Color(0x0000FF));
  const QImage again = g->renderImage();
  EXPECT_GT(qRed(again.pixel(60, 40)), 60);
}

TEST(GraphCanvas, NoBackgroundMarkerFillsNothing) {
  auto g = graph(20, 20);
  g->backColor = cnGraph::kNoBackground;
  EXPECT_EQ(qAlpha(g->renderImage().pixel(5, 5)), 0);
  g->backColor = Color(0x000000);
  EXPECT_EQ(g->renderImage().pixel(5, 5) & 0xFFFFFF, 0x000000u);
}

}  // namespace
