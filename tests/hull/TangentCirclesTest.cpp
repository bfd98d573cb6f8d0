// The arched-deck circles against hand-worked values: the outer circle, the
// second circle, the sweep and direction angles and the bridge between two
// flanks, with their guarded answers.
#include <gtest/gtest.h>

#include <cmath>

#include "hull/TangentCircles.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

struct Two {
  double w, r, h;
  double a, b;
  double tol;
};

TEST(TangentCircles, OuterAndSecondCircle) {
  // (600, 50, 100): centres (0, -600) and (250, 0) lie 650 = 700 - 50 apart.
  const Two outer[] = {{600, 50, 100, 700, -600, 1e-9},
                       {600, 50, 50, 0, 0, 0},
                       // A top below the corner centre has no outer circle.
                       {400, 50, 20, -1, -1, 0}};
  for (const Two& c : outer) {
    SCOPED_TRACE(c.h);
    double R = 9, y = 9;
    TangentCircles::CalculateOuterTangentCircle(c.w, c.r, c.h, R, y);
    EXPECT_NEAR(R, c.a, c.tol);
    EXPECT_NEAR(y, c.b, c.tol);
  }
  const Two second[] = {{400, 50, 100, 100, 0, 1e-9}, {600, -50, 50, 0, 0, 0}};
  for (const Two& c : second) {
    double R = 9, y = 9;
    TangentCircles::CalculateCircleTwo(c.w, c.r, c.h, R, y);
    EXPECT_NEAR(R, c.a, c.tol);
    EXPECT_NEAR(y, c.b, c.tol);
  }
}

TEST(TangentCircles, SweepAndDirection) {
  double sweep = 9, dir = 9;
  TangentCircles::CalculateTangentAngles(600, 50, 700, -600, sweep, dir);
  // cos(sweep/2) = 600/650; the direction of (250, 600).
  EXPECT_NEAR(sweep, 2 * std::acos(600.0 / 650.0), 1e-12);
  EXPECT_NEAR(dir, std::atan2(600.0, 250.0), 1e-12);
  EXPECT_NEAR(dir, M_PI / 2 - sweep / 2, 1e-12);
  TangentCircles::CalculateTangentAngles(600, 50, 300, -600, sweep, dir);  // not above half the width
  EXPECT_EQ(sweep, 0.0);
  EXPECT_EQ(dir, 0.0);

  TangentCircles::CalculateTangentAnglesDeg(600, 50, 700, -600, sweep, dir);
  EXPECT_NEAR(sweep, 45.24, 0.01);
  EXPECT_NEAR(dir, 67.38, 0.01);
  TangentCircles::CalculateTangentAnglesDeg(600, 50, 50, -600, sweep, dir);
  EXPECT_EQ(sweep, 0.0);
  TangentCircles::CalculateTangentAnglesDeg(600, 50, 700, -900, sweep, dir);  // q clamped to 1
  EXPECT_EQ(sweep, 0.0);
  EXPECT_NEAR(dir, 74.48, 0.01);
}

TEST(TangentCircles, BridgeBetweenFlanks) {
  struct Case {
    double w, h, r, k;
    double angle, centre, radius, tol;
  } cases[] = {
      {600, 400, 50, 50, 0.02, 102, 298, 0.5},
      {600, 400, 50, 1, 0.66, 0, 0, 0.01},      // the top's own tangent is steeper (about 1.28)
      {600, 250, 50, 50, -1, -1, -1, 0},        // height not above half the width
      {600, 400, 150, 50, -1, -1, -1, 0},       // corner radius a quarter of the width
      {4, 500, 0.5, 50, -1, -1, -1, 0},         // height 100 times the width or more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    double a = 9, y = 9, R = 9;
    TangentCircles::CalculateBridgeParameters(c.w, c.h, c.r, c.k, a, y, R);
    EXPECT_NEAR(a, c.angle, c.tol == 0 ? 0 : 0.01);
    EXPECT_NEAR(y, c.centre, c.tol);
    EXPECT_NEAR(R, c.radius, c.tol);
    if (R > 0) {
      EXPECT_NEAR(y + R, c.h, 1e-9);  // the bridge's top is the top point
    }
  }
}

}  // namespace
