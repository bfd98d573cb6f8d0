// The curve of areas drawn on a real, offscreen canvas: the layers it fills,
// the pixels they paint, and the fade walk over the committed curves.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CurveAreaDrawing.h"
#include "design/KayakInfo.h"

namespace {

TEST(CurveAreaDrawing, ShadingAndCurveLandWhereTheMappingSays) {
  auto canvas = CanvasTest::opened(1010, 325);
  CurveAreaDrawing drawing(*canvas);
  const DesignDict kd = KayakInfo::defaults();
  CurveArea ca;
  ca.DrawEnterLeaveShade(drawing, kd, 20, Color(0x008040), Color(0xFF8000));
  ca.DrawCurveOfAreas(drawing, kd, 100, Color(0x000000), 1, 25);
  ASSERT_EQ(canvas->g2D_CurveLines1->Count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Group2D>(canvas->g2D_CurveLines1->Item(0))->Count(), 50);
  EXPECT_EQ(canvas->g2D_Rectangles->Count(), 2);
  EXPECT_TRUE(canvas->lineUnderConstruction->isEmpty());

  const QImage img = canvas->renderImage();
  // k = 1000 / 5000: the peak at column 645, row 5; the bow shade ends at 51.
  auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 100; };
  bool peak = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = 0; dy <= 1; ++dy) peak = peak || dark(645 + dx, 5 + dy);
  EXPECT_TRUE(peak);
  const QColor bowShade = img.pixelColor(20, 160), middle = img.pixelColor(500, 300), sternShade = img.pixelColor(1000, 160);
  EXPECT_GT(bowShade.green(), bowShade.red());   // green tint ahead of the waterline
  EXPECT_GT(sternShade.red(), sternShade.blue());  // orange tint behind it
  EXPECT_GT(qGray(middle.rgb()), 240);  // no shade over the waterline
}

TEST(CurveAreaDrawing, FadeWalkGreysAndRemovesSupersededCurves) {
  auto canvas = CanvasTest::opened(1010, 325);
  CurveAreaDrawing drawing(*canvas);
  DesignDict kd = KayakInfo::defaults();
  CurveArea ca;
  ca.DrawCurveOfAreas(drawing, kd, 100, Color(0x000000), 1, 25);
  kd.set("LocMaxArea", 2000);
  ca.DrawCurveOfAreas(drawing, kd, 100, Color(0x000000), 1, 25);
  ca.FadeAwayOldCurves(drawing);
  auto group = [&](int i) { return std::dynamic_pointer_cast<Group2D>(canvas->g2D_CurveLines1->Item(i)); };
  ASSERT_EQ(canvas->g2D_CurveLines1->Count(), 2);
  EXPECT_EQ(group(0)->Item(0)->BorderOpacity, 95);
  EXPECT_EQ(group(0)->Item(0)->BorderColor, Color(0x5F5F5F));
  EXPECT_EQ(group(1)->Item(0)->BorderOpacity, 100);

  // The old peak (column 645) is now grey, the new one (column 405) black.
  const QImage img = canvas->renderImage();
  auto darkest = [&](int x) {
    int g = 255;
    for (int dx = -1; dx <= 1; ++dx)
      for (int y = 4; y <= 7; ++y) g = std::min(g, qGray(img.pixel(x + dx, y)));
    return g;
  };
  EXPECT_LT(darkest(405), 60);
  EXPECT_GT(darkest(645), 60);
  EXPECT_LT(darkest(645), 200);
  for (int walk = 2; walk <= 20; ++walk) ca.FadeAwayOldCurves(drawing);
  EXPECT_EQ(canvas->g2D_CurveLines1->Count(), 1);
  ca.RemoveOldShade(drawing);
  EXPECT_EQ(canvas->g2D_Rectangles->Count(), 0);
}

}  // namespace
