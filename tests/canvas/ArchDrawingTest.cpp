// Arches and one-ended curves drawn on a real, offscreen canvas: which
// layer each segment goes to, where the segment chain starts and ends, the
// older drawing's marker row and digest lines, and the refusal of a step
// count below 1.
#include <gtest/gtest.h>

#include <functional>

#include "CanvasTestSupport.h"
#include "canvas/ArchDrawing.h"
#include "geometry/curves/ArchSimple.h"
#include "geometry/curves/CurveSimple.h"
#include "util/Dbug.h"
#include "util/SysLog.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // the older drawing is under test

namespace {

using CanvasTest::at;
using CanvasTest::setMapping;

constexpr Color kInk{0x0000FF};

// The worked arch: hub 1000 on base line 20, halves 600 and 400, top 50.
ArchSimple workedArch() {
  ArchSimple a;
  a.xAxleHub = 1000, a.yAxleHub = 20, a.axleBowX = 600, a.axleSternX = 400, a.axleOnlyY = 50;
  a.expBowEnd = a.expBowMid = a.expSternEnd = a.expSternMid = 100;
  return a;
}

// The same arch scaled up so that it spans a 300 x 200 canvas at 0.2 pixels
// per unit: bow end at column 80, top at column 200, stern end at column 280.
ArchSimple bigArch() {
  ArchSimple a = workedArch();
  a.yAxleHub = 50, a.axleOnlyY = 750;
  return a;
}

std::unique_ptr<cnIsotropic> canvas300() {
  auto c = CanvasTest::opened(300, 200);
  setMapping(*c, 0.2, 0, 190);
  return c;
}

struct Seg {
  double x1, y1, x2, y2;
};

Seg seg(const Group2DPtr& layer, int i) {
  auto s = std::dynamic_pointer_cast<CurveShape>(layer->Item(i));
  return {s->X, s->Y, s->X2, s->Y2};
}

// A dark pixel within one pixel of (x, y).
bool inkNear(const QImage& img, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (x + dx >= 0 && y + dy >= 0 && x + dx < img.width() && y + dy < img.height() &&
          qGray(img.pixel(x + dx, y + dy)) < 200)
        return true;
  return false;
}

TEST(ArchDrawing, WorkedArchFillsTheLineUnderConstruction) {
  auto c = CanvasTest::opened(600, 200);
  setMapping(*c, 0.4, 0, 150);
  ArchDrawing drawing(*c);
  workedArch().DrawIntoCanvas(drawing, 80.0, kInk, 3, 2);
  ASSERT_EQ(c->lineUnderConstruction->Count(), 6);
  EXPECT_EQ(c->g2D_CurveLines1->Count(), 0);  // left for the caller to commit
  // Each segment runs from the new point back to the previous one.
  const auto px = [&](double x, double y) { return std::make_pair(double(c->xPixelFromX(x)), double(c->yPixelFromY(y))); };
  const std::pair<double, double> bow[] = {px(400, 20), px(575.7359312880716, 55.355339059327385), px(1000, 70)};
  const std::pair<double, double> stern[] = {px(1400, 20), px(1282.842712474619, 55.355339059327385), px(1000, 70)};
  for (int i = 0; i < 3; ++i) {
    const Seg b = seg(c->lineUnderConstruction, i), s = seg(c->lineUnderConstruction, 3 + i);
    const auto priorB = bow[i == 0 ? 0 : i - 1], priorS = stern[i == 0 ? 0 : i - 1];
    EXPECT_EQ(std::make_pair(b.x1, b.y1), bow[i]) << i;
    EXPECT_EQ(std::make_pair(b.x2, b.y2), priorB) << i;
    EXPECT_EQ(std::make_pair(s.x1, s.y1), stern[i]) << i;
    EXPECT_EQ(std::make_pair(s.x2, s.y2), priorS) << i;
  }
  auto first = std::dynamic_pointer_cast<CurveShape>(c->lineUnderConstruction->Item(0));
  EXPECT_EQ(first->BorderWidth, 3.0);
  EXPECT_EQ(first->BorderOpacity, 80.0);
  EXPECT_EQ(first->BorderColor, kInk);
}

TEST(ArchDrawing, CommittedChainRunsFromEachEndToTheTop) {
  auto c = canvas300();
  ArchDrawing drawing(*c);
  bigArch().DrawIntoCanvas(drawing, 100.0, kInk, 1, 16);
  EXPECT_EQ(c->lineUnderConstruction->Count(), 34);
  EXPECT_FALSE(inkNear(c->renderImage(), 200, 40));  // not painted before it is committed
  c->LineUnderConstructAdd(1);
  const QImage img = c->renderImage();
  EXPECT_TRUE(inkNear(img, 80, 180));   // bow end (400, 50)
  EXPECT_TRUE(inkNear(img, 200, 30));   // top (1000, 800)
  EXPECT_TRUE(inkNear(img, 280, 180));  // stern end (1400, 50)
  EXPECT_FALSE(inkNear(img, 200, 150));  // under the arch
  EXPECT_FALSE(inkNear(img, 40, 180));   // the base line is not drawn
}

TEST(ArchDrawing, OlderDrawingSplitsLayersAndMarksRow100) {
  Dbug::ResetForTests();
  auto c = canvas300();
  ArchDrawing drawing(*c);
  bigArch().DrawIntoCanvas__(drawing, 100.0, kInk, 1, 16);
  ASSERT_EQ(c->g2D_CurveLines1->Count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Group2D>(c->g2D_CurveLines1->Item(0))->Count(), 17);
  EXPECT_EQ(c->g2D_Draw->Count(), 17);
  EXPECT_TRUE(c->lineUnderConstruction->isEmpty());
  EXPECT_EQ(c->g2D_StraightLines->Count(), 1);

  const QImage img = c->renderImage();
  for (int x : {5, 150, 295}) EXPECT_EQ(at(img, x, 100), 0xCC66FFu) << x;
  EXPECT_EQ(at(img, 5, 99), 0xFFFFFFu);
  EXPECT_EQ(at(img, 5, 101), 0xFFFFFFu);
  EXPECT_TRUE(inkNear(img, 80, 180));
  EXPECT_TRUE(inkNear(img, 200, 30));
  EXPECT_TRUE(inkNear(img, 280, 180));

  const QStringList lines = Dbug::debugDigest().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 34);
  EXPECT_TRUE(lines[0].endsWith("\tX: 400 Y: 50 priorX: 400 priorY: 50")) << lines[0].toStdString();
  EXPECT_TRUE(lines[17].endsWith("\tX: 1400 Y: 50 priorX: 1400 priorY: 50")) << lines[17].toStdString();
  EXPECT_TRUE(lines[33].contains("\tX: 1000 Y: 800 ")) << lines[33].toStdString();
}

TEST(ArchDrawing, OneEndedCurveDrawsItsHalfWithWidthOne) {
  auto c = canvas300();
  ArchDrawing drawing(*c);
  CurveSimple curve;
  curve.xAxleHub = 1000, curve.yAxleHub = 50, curve.axleSternX = 400, curve.axleBowX = 600, curve.axleOnlyY = 750;
  curve.expEnd = curve.expMid = 100;
  curve.bowOrStern = static_cast<CurveSimple::enWhichEnd>(5);  // anything but 0 is the stern
  curve.DrawIntoCanvas__(drawing, 60.0, kInk, 8);
  ASSERT_EQ(c->g2D_Draw->Count(), 9);
  const Seg first = seg(c->g2D_Draw, 0), last = seg(c->g2D_Draw, 8);
  EXPECT_EQ(std::make_pair(first.x2, first.y2), std::make_pair(280.0, 180.0));
  EXPECT_EQ(std::make_pair(last.x1, last.y1), std::make_pair(200.0, 30.0));
  EXPECT_EQ(std::dynamic_pointer_cast<CurveShape>(c->g2D_Draw->Item(3))->BorderWidth, 1.0);
  const QImage img = c->renderImage();
  EXPECT_TRUE(inkNear(img, 280, 180));
  EXPECT_FALSE(inkNear(img, 80, 180));  // no bow half
}

TEST(ArchDrawing, StepsBelowOneDrawNothingAndLogOnce) {
  ArchSimple arch = bigArch();
  CurveSimple curve;
  curve.axleBowX = 600, curve.xAxleHub = 1000, curve.axleOnlyY = 750, curve.expEnd = curve.expMid = 100;
  const std::pair<const char*, std::function<void(CurveCanvas&, std::int64_t)>> draws[] = {
      {"ArchSimple.DrawIntoCanvas", [&](CurveCanvas& d, std::int64_t n) { arch.DrawIntoCanvas(d, 100, kInk, 1, n); }},
      {"ArchSimple.DrawIntoCanvas__", [&](CurveCanvas& d, std::int64_t n) { arch.DrawIntoCanvas__(d, 100, kInk, 1, n); }},
      {"CurveSimple.DrawIntoCanvas__", [&](CurveCanvas& d, std::int64_t n) { curve.DrawIntoCanvas__(d, 100, kInk, n); }},
  };
  for (const auto& [name, draw] : draws) {
    for (std::int64_t steps : {0, -3}) {
      auto c = canvas300();
      ArchDrawing drawing(*c);
      SysLog::Capture log;
      draw(drawing, steps);
      EXPECT_TRUE(c->lineUnderConstruction->isEmpty()) << name;
      EXPECT_EQ(c->g2D_CurveLines1->Count() + c->g2D_Draw->Count() + c->g2D_StraightLines->Count(), 0) << name;
      ASSERT_EQ(log.lines().size(), 1) << name << " " << steps;
      EXPECT_TRUE(log.lines()[0].startsWith(QLatin1String(name))) << log.lines()[0].toStdString();
      const QImage img = c->renderImage();
      EXPECT_FALSE(inkNear(img, 200, 30)) << name;
    }
  }
}

}  // namespace
