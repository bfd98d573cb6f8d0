// Form coefficients of the curve of areas against the worked designs, and the
// drawing and fade walk on a retained canvas.
#include <cmath>

#include "HullTestSupport.h"
#include "hull/CurveArea.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// The curve-of-areas canvas as plain shape layers.
class RetainedCanvas : public CurveAreaCanvas {
 public:
  RetainedCanvas(std::int64_t w, std::int64_t h) : w_(w), h_(h) {}
  std::int64_t Width() const override { return w_; }
  std::int64_t Height() const override { return h_; }
  // Segments gather in the group under construction and reach curve layer 1 only when
  // LineUnderConstructAdd(1) hands that group over.
  void AddLineSeg_LUC(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, double opacity, Color colour,
                      double width) override {
    auto line = std::make_shared<CurveShape>();
    line->X = double(x1), line->Y = double(y1), line->X2 = double(x2), line->Y2 = double(y2);
    line->BorderOpacity = opacity, line->BorderColor = colour, line->BorderWidth = width;
    luc->Append(line);
  }
  // Only n == 1 keeps the gathered segments; another value drops them. Either way a fresh group
  // follows, so the group handed over is not appended to again and the next curve starts empty.
  void LineUnderConstructAdd(std::int64_t n) override {
    if (n == 1) layer1.Append(luc);
    luc = std::make_shared<Group2D>();
  }
  // The shape is stored by its centre and size. The half extent is rounded and the full extent
  // truncated, so corners 5 and 51 give a centre at 28 and a width of 46.
  void DrawRectangleCorners(double x1, double y1, double x2, double y2, double, Color, double, double fillOpacity,
                            Color fill) override {
    auto r = std::make_shared<RectShape>();
    r->X = x1 + std::round((x2 - x1) / 2), r->Y = y1 + std::round((y2 - y1) / 2);
    r->Width = std::trunc(x2 - x1), r->Height = std::trunc(y2 - y1);
    r->FillOpacity = fillOpacity, r->FillColor = fill;
    rects.Append(r);
  }
  Group2D& g2D_CurveLines1() override { return layer1; }
  Group2D& g2D_Rectangles() override { return rects; }
  void SetCanvasValues(std::int64_t x0, std::int64_t xMax) override { xZeroPix = x0, this->xMax = xMax; }
  void BackdropLine(std::int64_t, std::int64_t, std::int64_t, std::int64_t, Color) override { ++backdropLines; }

  std::shared_ptr<Group2D> luc = std::make_shared<Group2D>();
  Group2D layer1, rects;
  std::int64_t xZeroPix = 0, xMax = 0;
  int backdropLines = 0;

  // Group at index i of curve layer 1.
  std::shared_ptr<Group2D> group(int i) const { return std::dynamic_pointer_cast<Group2D>(layer1.Item(i)); }
  // The first segment's opacity stands for the whole group, so the group must hold at least one
  // segment.
  double opacity(int i) const { return group(i)->Item(0)->BorderOpacity; }

 private:
  std::int64_t w_, h_;
};

using CurveAreaCoefficients = HullTest;

// The figures hang together. 130000 cm³ over a waterline of 4967 - 229 = 4738 mm, or 473.8 cm, is
// a mean section of about 274 cm². Divided by the prismatic 0.567 it gives the largest area, 484,
// and 0.567 × 0.931 gives the block coefficient, 0.528.
TEST_F(CurveAreaCoefficients, TutorDesign) {
  CurveArea ca;
  ca.CalcFundamental(kd);
  EXPECT_NEAR(ca.prismaticAll, 0.567, 0.0005);
  EXPECT_NEAR(ca.prismaticBow, 0.562, 0.0005);
  EXPECT_NEAR(ca.prismaticStern, 0.576, 0.0005);
  EXPECT_NEAR(ca.midshipCoef, 0.931, 0.0005);
  EXPECT_NEAR(ca.blockCoef, 0.528, 0.0005);
  EXPECT_EQ(ca.centerBuoy, 2811);
  EXPECT_NEAR(ca.maxArea, 484, 1.0);
  EXPECT_NEAR(ca.displaceLengthRatio, 274, 0.5);
  EXPECT_NEAR(ca.displaceLengthRatio, ca.prismaticAll * ca.maxArea, 1e-9);
}

// With all four shape values at 100 each side is a quarter ellipse, so the results can be checked
// by hand: 100000 cm³ over 500 cm is 200 cm², over π/4 about 255, and against the 50 × 10 cm box
// 0.51 and 0.4. The centroids, 4/(3π) of each side's length from the peak, put the balance at 2424
// mm.
TEST_F(CurveAreaCoefficients, QuarterEllipseDesign) {
  for (auto [k, v] : {std::pair{"CA_B", 100}, {"CA_MB", 100}, {"CA_MS", 100}, {"CA_S", 100}, {"Enter", 0},
                      {"LocMaxArea", 2000}, {"Leave", 5000}, {"Displacement_cm3", 100000}, {"Draft", 100},
                      {"MaxWtrWth", 500}})
    kd.set(k, v);
  CurveArea ca;
  ca.CalcFundamental(kd);
  EXPECT_NEAR(ca.prismaticBow, ca.prismaticAll, 1e-12);
  EXPECT_NEAR(ca.prismaticStern, ca.prismaticAll, 1e-12);
  // The summed prismatic falls just short of the exact π/4, by less than 0.001, so both sides of
  // the gap are checked.
  EXPECT_LT(ca.prismaticAll, M_PI / 4);
  EXPECT_GT(ca.prismaticAll, M_PI / 4 - 0.001);
  EXPECT_NEAR(ca.maxArea, 255, 1.0);
  EXPECT_EQ(ca.centerBuoy, 2424);
  EXPECT_NEAR(ca.midshipCoef, 0.51, 0.005);
  EXPECT_DOUBLE_EQ(ca.blockCoef, 0.4);
  EXPECT_DOUBLE_EQ(ca.displaceLengthRatio, 200.0);

  ca.CalcFundamentalFromDisplacement(kd, 100000);  // whole-centimetre quarters agree here
  EXPECT_NEAR(ca.prismaticAll, M_PI / 4, 0.001);
  // This path leaves the centre in whole centimetres, where CalcFundamental leaves millimetres:
  // 242 against 2424.
  EXPECT_EQ(ca.centerBuoy, 242);
}

// The stern alone then carries the displacement: 0.576 × 1767 / 4738 is about 0.21, which lifts
// the largest area to 274 / 0.215, about 1277. The midship coefficient may so exceed 1, while the
// block coefficient, free of the curve's shape, stays at 0.528.
TEST_F(CurveAreaCoefficients, ZeroBowShapeValueGivesAnEmptyBowQuarter) {
  kd.set("CA_B", 0);
  CurveArea ca;
  ca.CalcFundamental(kd);
  EXPECT_EQ(ca.prismaticBow, 0.0);
  EXPECT_NEAR(ca.prismaticAll, 0.21, 0.005);
  EXPECT_NEAR(ca.maxArea, 1277, 1.0);
  EXPECT_EQ(ca.centerBuoy, 3801);
  EXPECT_NEAR(ca.midshipCoef, 2.46, 0.005);
  EXPECT_NEAR(ca.blockCoef, 0.528, 0.0005);
}

TEST_F(CurveAreaCoefficients, ShapelessCurveIsReportedAndChangesNothing) {
  CurveArea ca;
  ca.CalcFundamental(kd);
  const double before = ca.prismaticAll;
  // Three unusable designs follow, each from fresh defaults so that one cause acts at a time: no
  // shape at either end, a bow of no length because the peak sits on Enter at 229, and no draft.
  // Each adds one report and leaves the earlier results standing.
  for (auto [k, v] : {std::pair{"CA_B", 0}, {"CA_S", 0}}) kd.set(k, v);
  ca.CalcFundamental(kd);
  kd = KayakInfo::defaults();
  kd.set("LocMaxArea", 229);
  ca.CalcFundamental(kd);
  kd = KayakInfo::defaults();
  kd.set("Draft", 0);
  ca.CalcFundamental(kd);
  EXPECT_EQ(recorder.reports.size(), 3);
  EXPECT_EQ(ca.prismaticAll, before);
  EXPECT_EQ(ca.centerBuoy, 2811);
}

TEST_F(CurveAreaCoefficients, EarlierComputations) {
  CurveArea ca;
  EXPECT_EQ(ca.areaAtPoint(kd, 1000), 0.0);  // no coefficients yet
  ca.CalcFundamental(kd);
  EXPECT_NEAR(ca.areaAtPoint(kd, 1000), 135, 1.0);
  EXPECT_NEAR(ca.areaAtPoint(kd, 4000), 328, 1.0);
  EXPECT_EQ(ca.areaAtPoint(kd, 229), 0.0);
  EXPECT_EQ(ca.areaAtPoint(kd, 4967), 0.0);
  EXPECT_EQ(ca.areaAtPoint(kd, 3200), ca.maxArea);

  RetainedCanvas canvas(1001, 401);
  // Before Calc_xyData has filled the points there is nothing to join, so no line is drawn.
  ca.CalcDraw(canvas);
  EXPECT_EQ(canvas.backdropLines, 0);
  ca.Calc_xyData(canvas, kd);
  // A hundred steps on each side of the peak share the point at index 100, which makes 201 points
  // and 200 lines. The second value is a fraction of the largest area, not an area.
  ASSERT_EQ(ca.xyMM.size(), 201u);
  EXPECT_EQ(ca.xyMM[0], (std::pair{229.0, 0.0}));
  // This mapping has no margin: 229 × 1000 / 5000 = 45.8 rounds to 46, and zero area sits on the
  // bottom row, 400.
  EXPECT_EQ(ca.xyPixel[0], (std::pair<std::int64_t, std::int64_t>{46, 400}));
  EXPECT_EQ(ca.xyMM[100], (std::pair{3200.0, 1.0}));
  EXPECT_EQ(ca.xyPixel[100], (std::pair<std::int64_t, std::int64_t>{640, 0}));
  EXPECT_EQ(ca.xyMM[200], (std::pair{4967.0, 0.0}));
  EXPECT_EQ(ca.xyPixel[200], (std::pair<std::int64_t, std::int64_t>{993, 400}));
  ca.CalcDraw(canvas);
  EXPECT_EQ(canvas.backdropLines, 200);

  ca.CalcFundamentalFromDisplacement(kd, 130000);
  EXPECT_EQ(ca.centerBuoy, 281);
}

using CurveAreaDrawing = HullTest;

// Even indices run from Enter and odd ones from Leave, so a segment's predecessor on its own side
// is two places back, and the last two meet at the peak.
TEST_F(CurveAreaDrawing, OneGroupOfAlternatingSegmentsEndingAtThePeak) {
  RetainedCanvas canvas(1010, 325);
  CurveArea ca;
  ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 25);
  ASSERT_EQ(canvas.layer1.Count(), 1);
  const auto g = canvas.group(0);
  ASSERT_EQ(g->Count(), 50);
  // The 1010 pixels less a 5 pixel margin at each end leave 1000 for the 5000 mm hull.
  const double k = 1000.0 / 5000.0;
  auto line = [&](int i) { return std::static_pointer_cast<CurveShape>(g->Item(i)); };
  EXPECT_EQ(line(0)->X, std::round(229 * k) + 5);
  EXPECT_EQ(line(0)->Y, 320);
  EXPECT_EQ(line(1)->X, std::round(4967 * k) + 5);
  EXPECT_EQ(line(1)->Y, 320);
  for (int i : {48, 49}) {
    EXPECT_EQ(line(i)->X2, std::round(3200 * k) + 5);
    EXPECT_EQ(line(i)->Y2, 5);
  }
  for (int i = 2; i < 50; ++i) ASSERT_EQ(line(i)->X, line(i - 2)->X2) << "segments join at " << i;
  EXPECT_TRUE(canvas.luc->isEmpty());

  // No steps still appends a group, an empty one.
  ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 0);
  ASSERT_EQ(canvas.layer1.Count(), 2);
  EXPECT_EQ(canvas.group(1)->Count(), 0);

  // Bow and stern go in as two groups here, and the first holds 10 segments although 25 is passed.
  ca.DrawCurveOfAreasBowStern(canvas, kd, 100, Color(0x000000), 1, 25);
  EXPECT_EQ(canvas.layer1.Count(), 4);
  EXPECT_EQ(canvas.group(2)->Count(), 10);
}

TEST_F(CurveAreaDrawing, FadeWalkSequence) {
  RetainedCanvas canvas(1010, 325);
  CurveArea ca;
  ca.FadeAwayOldCurves(canvas);  // empty layer: nothing
  ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 25);
  ca.FadeAwayOldCurves(canvas);
  // The newest curve does not fade, so a lone one keeps its full opacity.
  EXPECT_EQ(canvas.opacity(0), 100);
  ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 25);
  // The oldest curve loses 5 a walk and turns grey, all its segments alike. Nineteen walks bring
  // it from 100 to 5, and the twentieth removes it instead of leaving it at 0.
  for (int walk = 1; walk <= 19; ++walk) {
    ca.FadeAwayOldCurves(canvas);
    ASSERT_EQ(canvas.layer1.Count(), 2);
    ASSERT_EQ(canvas.opacity(0), 100 - 5 * walk);
    ASSERT_EQ(canvas.group(0)->Item(49)->BorderOpacity, 100 - 5 * walk);
    ASSERT_EQ(canvas.group(0)->Item(7)->BorderColor, Color(0x5F5F5F));
  }
  ca.FadeAwayOldCurves(canvas);
  ASSERT_EQ(canvas.layer1.Count(), 1);
  EXPECT_EQ(canvas.opacity(0), 100);
  EXPECT_EQ(canvas.group(0)->Item(0)->BorderColor, Color(0x000000));
}

// The oldest curve loses 5 a walk and those between it and the newest lose 10. Once settled, a new
// curve makes twelve, the one at 5 goes, 10 becomes 5, 20 becomes 10 and so on, which gives the
// same eleven again. Forty rounds run well past the removal of the very first curve.
TEST_F(CurveAreaDrawing, SteadyEditingSettlesAtElevenCurves) {
  RetainedCanvas canvas(1010, 325);
  CurveArea ca;
  for (int i = 0; i < 40; ++i) {
    ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 4);
    ca.FadeAwayOldCurves(canvas);
  }
  ASSERT_EQ(canvas.layer1.Count(), 11);
  const double want[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(canvas.opacity(i), want[i]) << i;
}

TEST_F(CurveAreaDrawing, FadeThresholdsAndTheGroupMovingIntoFirstPlace) {
  RetainedCanvas canvas(1010, 325);
  CurveArea ca;
  for (int i = 0; i < 4; ++i) ca.DrawCurveOfAreas(canvas, kd, 100, Color(0x000000), 1, 2);
  auto setOpacity = [&](int g, double o) {
    for (int i = 0; i < canvas.group(g)->Count(); ++i) canvas.group(g)->Item(i)->BorderOpacity = o;
  };
  // Values on either side of the limits: the oldest at 6 drops by 5 to 1, the next at 11 drops by
  // 10 to 1, and the third, at 10, has no more than its step left and is removed. The fourth is
  // the newest and stays at 100.
  setOpacity(0, 6), setOpacity(1, 11), setOpacity(2, 10);
  ca.FadeAwayOldCurves(canvas);
  ASSERT_EQ(canvas.layer1.Count(), 3);
  EXPECT_EQ(canvas.opacity(0), 1);
  EXPECT_EQ(canvas.opacity(1), 1);
  EXPECT_EQ(canvas.opacity(2), 100);
  ca.FadeAwayOldCurves(canvas);  // the oldest goes; the one moving into its place keeps 1 this walk
  ASSERT_EQ(canvas.layer1.Count(), 2);
  EXPECT_EQ(canvas.opacity(0), 1);
}

TEST_F(CurveAreaDrawing, ShadingAndPixelMappings) {
  RetainedCanvas canvas(1010, 325);
  CurveArea ca;
  ca.DrawEnterLeaveShade(canvas, kd, 20, Color(0x008040), Color(0xFF8000));
  ASSERT_EQ(canvas.rects.Count(), 2);
  const auto bow = std::static_pointer_cast<RectShape>(canvas.rects.Item(0));
  // The right edge is round(45.8) + 5 = 51 and the left edge is the 5 pixel margin, so the width
  // is 46.
  EXPECT_EQ(bow->Width, std::round(229 * 0.2) + 5 - 5);
  EXPECT_EQ(bow->Height, 315);
  EXPECT_EQ(bow->FillColor, Color(0x008040));
  EXPECT_EQ(bow->FillOpacity, 20);
  // A shape of another kind shows that the removal empties the whole layer, not just the
  // rectangles.
  canvas.rects.Append(std::make_shared<OvalShape>());
  ca.RemoveOldShade(canvas);
  EXPECT_EQ(canvas.rects.Count(), 0);

  EXPECT_EQ(CurveArea::X_PixelForX_Value(0, 1010, 5000), 5);
  EXPECT_EQ(CurveArea::X_PixelForX_Value(5000, 1010, 5000), 1005);
  EXPECT_EQ(CurveArea::Y_PixelForY_Value(1.0, 325), 5);
  EXPECT_EQ(CurveArea::Y_PixelForY_Value(0.0, 325), 320);
  // Half of the 315 pixel span puts the point at 162.5, which comes out as 162.
  EXPECT_EQ(CurveArea::Y_PixelForY_Value(0.5, 325), 162);
  EXPECT_EQ(CurveArea::X_PixelForX_Value(10, 1010, 0), 0);  // no scale: reported, not divided
  EXPECT_EQ(recorder.reports.size(), 1);
  ca.CanvasValues(canvas);
  // The zero pixel handed to the canvas is 6, one to the right of where X_PixelForX_Value puts
  // zero.
  EXPECT_EQ(canvas.xZeroPix, 6);
  EXPECT_EQ(canvas.xMax, 1005);
}

}  // namespace
