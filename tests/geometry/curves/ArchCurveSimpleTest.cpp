// The arch and one-ended superellipse records: unit terms with their guards,
// placed coordinates and the inverse lookups, checked against values worked
// out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curves/ArchSimple.h"
#include "geometry/curves/CurveSimple.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A default-made arch has every length, exponent and position at zero, but its polyline object
// already exists, so callers can use pLine without a null test.
TEST(ArchSimple, NewArchIsZeroWithAnEmptyPolyline) {
  ArchSimple a;
  EXPECT_EQ(a.xAxleHub + a.axleBowX + a.axleSternX + a.axleOnlyY + a.expBowEnd + a.expBowMid + a.expSternEnd +
                a.expSternMid + a.enter + a.leave + a.totLength,
            0);
  ASSERT_TRUE(a.pLine);
  EXPECT_TRUE(a.pLine->apNuck.empty());
}

// Both unit terms raise a cosine or sine to the power 100/p, so p 200 gives the square root. A
// non-positive p inside the angle band yields the fixed value 20 and a log line, except that the y
// term treats p 0 as a silent 0.
TEST(ArchSimple, UnitTermsAndTheirGuards) {
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  ArchSimple a;
  struct Case {
    double angle;
    std::int64_t p;
    double x, y;
    int messages;
  } cases[] = {
      {0.0, 100, 1.0, 0.0, 0},
      {ArchSimple::kTopAngle, 100, 0.0, 1.0, 0},
      {0.5, 100, std::cos(0.5), std::sin(0.5), 0},
      {0.5, 200, std::sqrt(std::cos(0.5)), std::sqrt(std::sin(0.5)), 0},
      {-3.0, -5, 1.0, 0.0, 0},                  // below the low cut-off: no message for any p
      {ArchSimple::kTopAngle, 0, 0.0, 0.0, 0},  // y term with p 0 is 0 even at the top
      {1.0, 0, 20.0, 0.0, 1},                   // x term reports, y term is silent
      {1.0, -5, 20.0, 20.0, 2},
      {0.0001, 100, std::cos(0.0001), std::sin(0.0001), 0},  // the cut-offs are strict
  };
  for (const auto& c : cases) {
    // The capture keeps growing over the whole loop, so the count is taken before a row and
    // subtracted afterwards to get that row's own messages.
    const auto before = log.lines().size();
    EXPECT_DOUBLE_EQ(a.xLengthCosRadian(c.angle, c.p), c.x) << c.angle << " " << c.p;
    EXPECT_DOUBLE_EQ(a.yLengthSinRadian(c.angle, c.p), c.y) << c.angle << " " << c.p;
    EXPECT_EQ(int(log.lines().size() - before), c.messages) << c.angle << " " << c.p;
  }
  // Numeric code reports in the log and never opens a window.
  EXPECT_TRUE(dialogs->requests.isEmpty());
  // The first message comes from the x term of the row with p 0, the last from the y term of the
  // row with p -5. A negative p is reported with the same "zero parameter" text.
  EXPECT_EQ(log.lines().front(), "ArchSimple/xLengthCosRadian passed a zero parameter");
  EXPECT_EQ(log.lines().back(), "ArchSimple/yLengthSinRadian passed a zero parameter");
}

TEST(ArchSimple, PlacedCoordinatesAndAnglesOfTheWorkedArch) {
  ArchSimple a;
  a.xAxleHub = 1000, a.axleBowX = 600, a.axleSternX = 400, a.axleOnlyY = 50;
  a.expBowEnd = a.expBowMid = a.expSternEnd = a.expSternMid = 100;
  // The entry and exit follow from the hub and the semi-axes: 1000 - 600 = 400 and 1000 + 400 =
  // 1400. The lookups by x read them as the bounds of the arch, so they must agree with the axes.
  a.enter = 400, a.leave = 1400;
  EXPECT_DOUBLE_EQ(a.xrwBowFromAngle(0.0), 400.0);
  EXPECT_DOUBLE_EQ(a.xrwSternFromAngle(0.0), 1400.0);
  EXPECT_DOUBLE_EQ(a.xrwBowFromAngle(ArchSimple::kTopAngle), 1000.0);
  EXPECT_DOUBLE_EQ(a.yrwSternFromAngle(ArchSimple::kTopAngle), 50.0);
  EXPECT_DOUBLE_EQ(a.yrwBowFromAngle(0.0), 0.0);
  a.expBowMid = 300;  // the stern half does not read the bow's parameters
  EXPECT_DOUBLE_EQ(a.xrwSternFromAngle(0.0), 1400.0);
  a.expBowMid = 100;

  // Halfway along the bow axis the ratio is (1000 - 700) / 600 = 0.5, and with exponent parameter
  // 100 the angle is acos(0.5), which is pi/3.
  EXPECT_NEAR(a.angleFromX(700.0), kPi / 3.0, 1e-12);
  // With parameter 200 the power is 0.5, so the lookup has to square the ratio: (1200 - 1000) /
  // 400 = 0.5 becomes cos t = 0.25.
  a.expSternMid = 200;
  const double t = a.angleFromX(1200.0);
  EXPECT_NEAR(t, std::acos(0.25), 1e-12);
  EXPECT_NEAR(a.xrwSternFromAngle(t), 1200.0, 1e-9);
  // Positions 0.0005 from the hub or from an end snap to the exact limit angle, hence the exact
  // comparisons here.
  EXPECT_EQ(a.angleFromX(1000.0005), ArchSimple::kTopAngle);
  EXPECT_EQ(a.angleFromX(400.0005), 0.0);
  EXPECT_EQ(a.angleFromX(1399.9995), 0.0);

  // The ratio 25 / 50 gives asin(0.5), pi/6. The full height gives the top angle, and an end value
  // that is neither Bow nor Stern gives 0.
  EXPECT_NEAR(a.angleFromY(25.0, ArchSimple::enWhichEnd::Bow), kPi / 6.0, 1e-12);
  EXPECT_EQ(a.angleFromY(50.0, ArchSimple::enWhichEnd::Bow), ArchSimple::kTopAngle);
  EXPECT_EQ(a.angleFromY(25.0, static_cast<ArchSimple::enWhichEnd>(2)), 0.0);

  // With no height, y 0 already counts as the top, while anything below it counts as the base.
  ArchSimple flat;  // enter and leave 0, no height
  EXPECT_EQ(flat.angleFromX(123.0), 0.0);
  EXPECT_EQ(flat.angleFromY(0.0, ArchSimple::enWhichEnd::Stern), ArchSimple::kTopAngle);
  EXPECT_EQ(flat.angleFromY(-0.001, ArchSimple::enWhichEnd::Stern), 0.0);
}

// The power is 100/p, so parameter 3 gives 33.3 and 200 gives 0.5. Zero and negative parameters
// give 20, the same value the unit terms fall back to.
TEST(ArchSimple, PowerOfAnExponentParameter) {
  ArchSimple a;
  const std::pair<std::int64_t, double> cases[] = {{0, 20.0}, {-3, 20.0}, {1, 100.0},
                                                   {3, 100.0 / 3.0}, {100, 1.0}, {200, 0.5}};
  for (const auto& [p, power] : cases) EXPECT_DOUBLE_EQ(a.expActualFromExpParameter(p), power) << p;
}

TEST(CurveSimple, NewCurveIsABowWithAnEmptyPolyline) {
  CurveSimple c;
  EXPECT_EQ(c.bowOrStern, CurveSimple::enWhichEnd::Bow);
  ASSERT_TRUE(c.pLine);
  EXPECT_TRUE(c.pLine->apNuck.empty());
}

// Here an exponent of 0 gives a silent 0 in both terms, unlike the arch, whose x term answers 20
// and logs. A negative exponent is silent in the x term, but in the y term it is reported between
// the two cut-off angles.
TEST(CurveSimple, UnitTermsTestTheExponentBeforeTheAngle) {
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  CurveSimple c;
  EXPECT_EQ(c.yLengthSinRadian(0.00005, 100), 0.0);
  EXPECT_EQ(c.yLengthSinRadian(0.5, 0), 0.0);
  EXPECT_EQ(c.yLengthSinRadian(1.5707, 100), 1.0);
  EXPECT_DOUBLE_EQ(c.yLengthSinRadian(0.5, 100), 0.479425538604203);
  EXPECT_EQ(c.yLengthSinRadian(0.00005, -100), 0.0);
  // Near the top the y term answers 1 even for a negative exponent, so its angle cut-offs win over
  // the error value.
  EXPECT_EQ(c.yLengthSinRadian(1.5707, -100), 1.0);
  EXPECT_EQ(c.xLengthCosRadian(0.5, 0), 0.0);
  // This angle alone would give 1, as the next line shows. The 0 proves that the x term looks at
  // its exponent first.
  EXPECT_EQ(c.xLengthCosRadian(0.00005, -5), 0.0);
  EXPECT_EQ(c.xLengthCosRadian(0.00005, 100), 1.0);
  EXPECT_EQ(c.xLengthCosRadian(1.5707, 100), 0.0);
  EXPECT_DOUBLE_EQ(c.xLengthCosRadian(0.5, 50), 0.7701511529340699);
  EXPECT_DOUBLE_EQ(c.xLengthCosRadian(CurveSimple::kCutOffAngle, 100), std::cos(CurveSimple::kCutOffAngle));
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_EQ(c.yLengthSinRadian(0.5, -100), 20.0);
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_EQ(log.lines()[0], "CurveSimple/yLengthSinRadian passed a zero parameter");
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST(CurveSimple, LookupsOfTheWorkedBowHalfRoundTrip) {
  CurveSimple c;
  // At x 500 the ratio is 0.5. expMid 200 makes cos t = 0.25, so sin t squared is 0.9375, and
  // expEnd 50 squares the sine: 500 * 0.9375 = 468.75.
  c.xAxleHub = 1000, c.axleBowX = 1000, c.axleOnlyY = 500, c.expMid = 200, c.expEnd = 50;
  EXPECT_NEAR(c.angleFromX(500.0), 1.318116071652818, 1e-12);
  EXPECT_NEAR(c.yFromX(500.0), 468.75, 1e-9);
  EXPECT_NEAR(c.xFromY(468.75), 500.0, 1e-9);
  EXPECT_EQ(c.angleFromX(0.0005), 0.0);
  EXPECT_EQ(c.angleFromX(1000.0004), CurveSimple::kTopAngle);
  EXPECT_DOUBLE_EQ(c.yFromX(1000.0), 500.0);
  EXPECT_DOUBLE_EQ(c.xFromY(500.0), 1000.0);
  EXPECT_NEAR(c.xFromY(0.0), 0.0, 1e-12);  // the bow end
  for (double x : {100.0, 333.0, 871.5}) EXPECT_NEAR(c.xFromY(c.yFromX(x)), x, 1e-7) << x;
}

TEST(CurveSimple, SternHalfUsesItsOwnSemiAxisAndTheHubsHeight) {
  CurveSimple c;
  c.bowOrStern = CurveSimple::enWhichEnd::Stern;
  // The bow axis of 999 is a decoy: the stern end must come out at 1000 + 400 = 1400.
  c.xAxleHub = 1000, c.axleSternX = 400, c.axleBowX = 999, c.axleOnlyY = 80, c.yAxleHub = 30;
  c.expMid = c.expEnd = 100;
  EXPECT_EQ(c.angleFromX(1399.9995), 0.0);
  EXPECT_DOUBLE_EQ(c.yFromX(1399.9995), 30.0);
  EXPECT_NEAR(c.angleFromX(1200.0), kPi / 3.0, 1e-12);
  EXPECT_NEAR(c.yFromX(1200.0), 30.0 + 80.0 * std::sin(kPi / 3.0), 1e-9);
  // yFromX adds yAxleHub, but xFromY takes its height from the hub line, so 80 is the top here and
  // 0 the end.
  EXPECT_DOUBLE_EQ(c.xFromY(80.0), 1000.0);
  EXPECT_DOUBLE_EQ(c.xFromY(0.0), 1400.0);
}

}  // namespace
