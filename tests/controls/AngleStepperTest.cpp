/*
 * Opens the angle dial as a host window would, then checks that degrees, label, arm tip and redraw
 * count agree. Dial connects its handlers before show(), so the opening handler can set the angle,
 * arm and hub and draw the first picture. The tests then change the angle by arrow presses, by
 * writing angleDeg and calling AngleChangedUpdate, or by AssignAngleInDegrees, and these routes
 * differ in what they refresh. The last test opens a control without a host.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "ControlTestSupport.h"
#include "controls/ccAngle60.h"

using namespace ControlTest;

namespace {

// The seamline window's set-up: hub (85, 40), arm 80.
struct Dial {
  ccAngle60 c;
  int redraws = 0;
  // The lambdas hold this object's address, so a Dial must stay where it was built.
  Dial(std::int64_t deg) {
    QObject::connect(&c, &ccAngle60::NeedRedraw, [this] { ++redraws; });
    QObject::connect(&c, &ccAngle60::Open_Instance, [this, deg] {
      c.labTitle()->setText("Seam Angle");
      c.labTitle()->ID = 420;
      c.angleDeg = deg;
      c.AngleChangedUpdate();
      c.armLength = 80;
      c.xAngleHub = 85;
      c.yAngleHub = 40;
      // The arm and hub were set after AngleChangedUpdate ran, so the tip is worked out again
      // here, before the red line is drawn to it.
      c.AngleTipCalc(c.xAngleHub, c.yAngleHub, c.armLength);
      // The seamline window's dial: the range sector and the arm.
      c.cnvAngle()->DrawArc(85, 40, 120, 90, 144, 144, 100, Color(0x000000), 1, 10, Color(0x000000));
      c.cnvAngle()->RemoveOldStraightLines();
      c.cnvAngle()->DrawStraightLine(85, 40, c.xAngleTip, c.yAngleTip, 100, Color(0xFF0000), 1);
    });
    c.show();
    // Drops whatever the opening raised, so that tests count only their own redraws.
    redraws = 0;
  }
};

struct PressCase {
  std::int64_t start;
  bool up;
  Qt::KeyboardModifiers mods;
  std::int64_t expected;
};

// Shift decides the step: 4 with it, even together with Alt, otherwise 1. Only the limit in the
// direction of the press applies: from 45, up gives 46 and lands on 30, while down gives a plain
// 44. Likewise -70 goes up to -69 but down to -60.
TEST(AngleStepper, StepsOneOrFourDegreesWithinMinus60To30) {
  const auto shift = Qt::ShiftModifier, alt = Qt::AltModifier, none = Qt::NoModifier;
  const std::vector<PressCase> cases = {
      {0, true, none, 1},     {0, false, none, -1},    {0, true, alt, 1},   {0, true, shift | alt, 4},
      {28, true, shift, 30},  {-58, false, shift, -60}, {30, true, none, 30}, {-60, false, none, -60},
      {45, false, none, 44},  {45, true, none, 30},     {-70, true, none, -69}, {-70, false, none, -60},
  };
  for (const PressCase& k : cases) {
    Dial d(k.start);
    k.up ? pressUp(d.c.udAngle(), k.mods) : pressDown(d.c.udAngle(), k.mods);
    EXPECT_EQ(d.c.angleDeg, k.expected) << k.start << (k.up ? " up" : " down");
    EXPECT_EQ(d.c.labAngle()->text(), QString::number(k.expected) + QString::fromUtf8("\u00B0"));
    // A press that stays at a limit, such as 30 up, still asks for one redraw.
    EXPECT_EQ(d.redraws, 1);
  }
}

TEST(AngleStepper, TheHostsFirstDialSurvivesTheCanvasOpening) {
  Dial d(0);
  EXPECT_EQ(d.c.cnvAngle()->g2D_AnyObject->Count(), 1);
  EXPECT_EQ(d.c.cnvAngle()->g2D_StraightLines->Count(), 1);
  // The red arm runs left from the hub at 0 degrees.
  const QImage img = d.c.cnvAngle()->renderImage();
  bool red = false;
  // At 0 degrees the arm lies on y = 40 from x = 5 to 85. Searching five rows at x = 40 allows for
  // how the line is smoothed.
  for (int y = 38; y <= 42; ++y) {
    const QColor c(img.pixel(40, y));
    red = red || (c.red() > 200 && c.green() < 150);
  }
  EXPECT_TRUE(red);
  EXPECT_EQ(QColor(img.pixel(88, 105)), QColor(Qt::white));  // outside the sector: the canvas's white
}

TEST(AngleStepper, TheArmTipFollowsTheAngleOnTheDial) {
  Dial d(0);
  EXPECT_DOUBLE_EQ(d.c.xAngleTip, 5);
  EXPECT_DOUBLE_EQ(d.c.yAngleTip, 40);
  d.c.angleDeg = 30;
  d.c.AngleChangedUpdate();
  // The tip is hub x - 80 * cos and hub y - 80 * sin. At 30 degrees that is about (15.72, 0), and
  // at -60 about (45, 109.28), since y grows downwards.
  EXPECT_NEAR(d.c.xAngleTip, 85 - 40 * std::sqrt(3.0), 1e-4);
  EXPECT_NEAR(d.c.yAngleTip, 0, 1e-4);
  EXPECT_GT(d.c.rAngle, M_PI / 6);  // the dial's own constant is a hair above pi/180
  d.c.angleDeg = -60;
  d.c.AngleChangedUpdate();
  EXPECT_NEAR(d.c.xAngleTip, 45, 1e-4);
  EXPECT_NEAR(d.c.yAngleTip, 40 + 40 * std::sqrt(3.0), 1e-4);
  EXPECT_EQ(d.c.labAngle()->text(), QString::fromUtf8("-60\u00B0"));
  EXPECT_EQ(d.redraws, 2);
}

TEST(AngleStepper, AssigningDegreesTouchesOnlyTheAngle) {
  Dial d(10);
  const double tipX = d.c.xAngleTip;
  // 100 lies beyond the arrows' upper limit of 30 and is taken unchanged. Label, tip and redraw
  // count stay as they were until an update runs.
  d.c.AssignAngleInDegrees(100);
  EXPECT_EQ(d.c.angleDeg, 100);
  EXPECT_DOUBLE_EQ(d.c.rAngle, 100 * ccAngle60::kRadPerDeg);
  EXPECT_EQ(d.c.labAngle()->text(), QString::fromUtf8("10\u00B0"));
  EXPECT_DOUBLE_EQ(d.c.xAngleTip, tipX);
  EXPECT_EQ(d.redraws, 0);
}

TEST(AngleStepper, LayoutAndAControlNoHostSetsUp) {
  ccAngle60 c;
  int redraws = 0;
  QObject::connect(&c, &ccAngle60::NeedRedraw, [&] { ++redraws; });
  c.show();
  EXPECT_EQ(c.size(), QSize(130, 190));
  EXPECT_EQ(c.labAngle()->geometry(), QRect(65, 155, 45, 20));
  EXPECT_EQ(c.udAngle()->geometry(), QRect(40, 155, 13, 23));
  EXPECT_EQ(c.cnvAngle()->geometry(), QRect(20, 35, 90, 110));
  EXPECT_EQ(c.labTitle()->geometry(), QRect(20, 8, 90, 20));
  EXPECT_EQ(c.labAngle()->text(), "Angle");
  EXPECT_FALSE(c.labTitle()->font().bold());
  pressDown(c.udAngle(), Qt::ShiftModifier);
  EXPECT_EQ(c.angleDeg, -4);
  // Arm and hub are still zero, so the tip stays at the origin although the angle moved.
  EXPECT_EQ(c.xAngleTip, 0);
  EXPECT_EQ(c.yAngleTip, 0);
  EXPECT_EQ(redraws, 1);
}

}  // namespace
