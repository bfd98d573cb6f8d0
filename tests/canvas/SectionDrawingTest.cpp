#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CanvasTestSupport.h"
#include "canvas/SectionDrawing.h"
#include "geometry/MathRtrnDou.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/SysLog.h"

namespace {

class SectionDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = CanvasTest::opened(400, 300);
    CanvasTest::setMapping(*canvas, 1.0, 200, 50);
    Hy::ClearAll();
    Hy::htHP.assign(101, -10000);  // keel 100 mm under water
    Hy::waL.assign(101, 20000);    // waterline half-width 200 mm
    Hy::smB.assign(101, 29000);
    Hy::smS.assign(101, 18000);
    Hy::htDP.assign(101, 30000);
    UWXS::acUWA.assign(101, UWArea{});
  }
  void TearDown() override {
    Hy::ClearAll();
    UWXS::acUWA.clear();
  }
  int count() const { return canvas->g2D_Draw->Count(); }
  template <typename T>
  std::shared_ptr<T> item(int i) const {
    return std::dynamic_pointer_cast<T>(canvas->g2D_Draw->Item(i));
  }

  std::unique_ptr<cnIsotropic> canvas;
  SysLog::Capture log;
};

TEST_F(SectionDrawingTest, ArcSectionPairsInLayerOrderWithMirroredTwins) {
  UWArea& r = UWXS::acUWA[50];
  r.bottomType = 7;
  r.pCircleCtr = {60, -40};
  r.radius = 60;
  r.arshStartAngle = 0.3;
  r.arshArcAngle = 1.2;
  r.pJK = {20, -90};
  r.pJW = {180, -20};

  SectionDrawing::DrawUW(*canvas, 50, 0);
  ASSERT_EQ(count(), 8);
  auto arc = item<ArcShape>(0), twin = item<ArcShape>(1);
  ASSERT_TRUE(arc && twin);
  EXPECT_EQ(arc->X, 260);
  EXPECT_EQ(arc->Y, 90);
  EXPECT_EQ(twin->X, 140);
  EXPECT_DOUBLE_EQ(arc->Width, 120);
  EXPECT_DOUBLE_EQ(twin->ArcAngle, -1.2);
  EXPECT_DOUBLE_EQ(twin->StartAngle, MathRtrnDou::AngleMirrorY(0.3));
  // Keel leg (2, -100) -> (20, -90), then its twin.
  auto keel = item<CurveShape>(2), keelTwin = item<CurveShape>(3);
  ASSERT_TRUE(keel && keelTwin);
  EXPECT_EQ((std::array<double, 4>{keel->X, keel->Y, keel->X2, keel->Y2}), (std::array<double, 4>{202, 150, 220, 140}));
  EXPECT_EQ(keelTwin->X2, 180);
  auto water = item<CurveShape>(4);
  EXPECT_EQ(water->X, 400);  // the waterline edge (200, 0)
  EXPECT_DOUBLE_EQ(water->BorderOpacity, 100);
  auto bottom = item<CurveShape>(6);
  EXPECT_EQ((std::array<double, 4>{bottom->X, bottom->Y, bottom->X2, bottom->Y2}), (std::array<double, 4>{200, 150, 202, 150}));

  // Right half only; a missing keel leg leaves it out.
  canvas->g2D_Draw->RemoveAll();
  r.pJK = kAbsentPoint;
  SectionDrawing::DrawUW(*canvas, 50, 2);
  ASSERT_EQ(count(), 3);
  EXPECT_TRUE(item<ArcShape>(0));
  EXPECT_EQ(item<CurveShape>(1)->X, 400);
}

TEST_F(SectionDrawingTest, ModesAndUnsolvedStations) {
  struct Case {
    std::int64_t type, mode;
    int shapes;
  };
  const Case cases[] = {
      {-1, 0, 2},  // unsolved: the strip's bottom only
      {6, 0, 4},   // diagonal pair, strip pair
      {6, 1, 2},
      {6, 2, 2},
      {6, 7, 0},
      {13, 0, 6},
      {12, 2, 3},
      {0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.mode);
    canvas->g2D_Draw->RemoveAll();
    UWArea& r = UWXS::acUWA[50];
    r = UWArea{};
    r.bottomType = c.type;
    r.pJK = {150, -100};
    r.pOppIntersection = {120, -100};
    SectionDrawing::DrawUW(*canvas, 50, c.mode);
    EXPECT_EQ(count(), c.shapes);
  }
  // The beyond-maximum limit lines are orange.
  canvas->g2D_Draw->RemoveAll();
  UWXS::acUWA[50].bottomType = 13;
  SectionDrawing::DrawUW(*canvas, 50, 2);
  EXPECT_EQ(item<CurveShape>(0)->BorderColor, Color(0xFF8000));
  EXPECT_TRUE(log.contains("bottomType = B12_ABSOLUTE_MAX"));
}

TEST_F(SectionDrawingTest, DeckGroupIsFortyJoinedSegments) {
  XSM::iPositionMostRecent = 7;
  const Group2DPtr g = SectionDrawing::CreateDeck_g2D(*canvas, 50);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->Count(), 40);
  EXPECT_EQ(XSM::iPositionMostRecent, 7);
  auto first = std::dynamic_pointer_cast<CurveShape>(g->Item(0));
  EXPECT_EQ(first->X, 490);  // right seam (290, 180)
  EXPECT_EQ(first->Y, -130);
  for (int i = 1; i < 40; ++i) {
    auto a = std::dynamic_pointer_cast<CurveShape>(g->Item(i - 1));
    auto b = std::dynamic_pointer_cast<CurveShape>(g->Item(i));
    EXPECT_EQ(a->X2, b->X);
    EXPECT_EQ(a->Y2, b->Y);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<CurveShape>(g->Item(39))->X2, -90);
}

}  // namespace

namespace {

// A hollow bow section bends round a centre far below the canvas: only the
// arc is drawn, never the radii from its ends to that centre.
TEST_F(SectionDrawingTest, AnArcSectionDrawsItsArcWithoutRadii) {
  UWArea& r = UWXS::acUWA[50];
  r.bottomType = 5;
  r.pCircleCtr = {100, -400};  // pixel (300, 450), 150 below the canvas
  r.radius = 350;
  r.arshStartAngle = -std::numbers::pi / 2 - 0.3;  // about the top of the circle
  r.arshArcAngle = 0.6;
  r.pJK = r.pJW = kAbsentPoint;
  SectionDrawing::DrawUW(*canvas, 50, 2);
  const QImage img = canvas->renderImage();
  EXPECT_LT(qGray(img.pixel(300, 100)), 128);  // the arc's top, 350 above the centre
  // Along each would-be radius, from a quarter to nine tenths of the way from
  // the arc's end to the centre (the canvas ends before the centre).
  for (double side : {-1.0, 1.0}) {
    const double ex = 300 + side * 350 * std::sin(0.3), ey = 450 - 350 * std::cos(0.3);
    for (double t = 0.25; t < 0.91; t += 0.05) {
      const int x = int(std::lround(ex + t * (300 - ex))), y = int(std::lround(ey + t * (450 - ey)));
      if (y >= img.height()) continue;
      for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(CanvasTest::at(img, x + dx, y), 0xFFFFFFu) << "side " << side << " at " << x + dx << ", " << y;
    }
  }
}

// The diagonal lands on the canvas where the mapping puts it, and only on
// the halves the mode asks for.
TEST_F(SectionDrawingTest, DiagonalPaintsOnTheChosenHalves) {
  UWXS::acUWA[50].bottomType = 6;
  SectionDrawing::DrawUW(*canvas, 50, 2);
  QImage img = canvas->renderImage();
  // K (2, -100) is pixel (202, 150), W (200, 0) pixel (400, 50): the middle is (301, 100).
  EXPECT_EQ(CanvasTest::at(img, 301, 100), 0x000000u);
  EXPECT_EQ(CanvasTest::at(img, 99, 100), 0xFFFFFFu);

  canvas->g2D_Draw->RemoveAll();
  SectionDrawing::DrawUW(*canvas, 50, 0);
  img = canvas->renderImage();
  EXPECT_EQ(CanvasTest::at(img, 301, 100), 0x000000u);
  EXPECT_EQ(CanvasTest::at(img, 99, 100), 0x000000u);
}

}  // namespace
