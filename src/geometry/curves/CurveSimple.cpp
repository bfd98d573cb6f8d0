/*
 * Evaluates, inverts, fits and draws one superellipse quadrant through an angle parameter. A
 * lookup turns a coordinate into an angle and that angle into the other coordinate, so yFromX runs
 * angleFromX then yFromAngle, and xFromY runs angleFromY then xFromAngle. All of them read the
 * hub, axle lengths and exponents held in the public fields, which must be set first. The two
 * fitting methods work by overwriting expEnd and expMid and measuring again through yFromX, so the
 * curve's shape changes while they run and is not restored.
 */
#include "geometry/curves/CurveSimple.h"

#include <cmath>

#include "geometry/curves/CurveCanvas.h"
#include "geometry/curves/CurveNumeric.h"
#include "geometry/curves/ExponentSearch.h"
#include "util/CatchAll.h"
#include "util/SysLog.h"

namespace {

Where at(const char* method) { return Where::classMethod(QStringLiteral("CurveSimple"), QString::fromLatin1(method)); }

}  // namespace

CurveSimple::CurveSimple() : pLine(std::make_shared<PolylinePix>()), bowOrStern(enWhichEnd::Bow) {}

// Exponent 100 gives the plain sine, 50 its square and 200 its square root. The order of the tests
// matters: exponent 0 gives 0 at every angle, even at the top, and a negative exponent is logged
// only for angles between the two cut-offs.
double CurveSimple::yLengthSinRadian(double angle, std::int64_t exponent) {
  return CatchAll::run(at("yLengthSinRadian"), 0.0, [&] {
    if (angle < kLowAngle || exponent == 0) return 0.0;
    if (angle > kCutOffAngle) return 1.0;
    if (exponent < 1) {
      SysLog::write(QStringLiteral("CurveSimple/yLengthSinRadian passed a zero parameter"));
      return kBadExponentValue;
    }
    return std::pow(std::sin(angle), 100.0 / double(exponent));
  });
}

double CurveSimple::xLengthCosRadian(double angle, std::int64_t exponent) {
  // Unlike the arch, the exponent is tested first and answered silently.
  return CatchAll::run(at("xLengthCosRadian"), 0.0, [&] {
    if (exponent < 1) return 0.0;
    if (angle < kLowAngle) return 1.0;
    // An exact 0 here puts the top of the curve precisely on the hub's x, without the tiny
    // remainder the cosine leaves near a right angle.
    if (angle > kCutOffAngle) return 0.0;
    return std::pow(std::cos(angle), 100.0 / double(exponent));
  });
}

double CurveSimple::xFromAngle(double angle) {
  return CatchAll::run(at("xFromAngle"), 0.0, [&] { return xLengthCosRadian(angle, expMid); });
}

double CurveSimple::yFromAngle(double angle) {
  return CatchAll::run(at("yFromAngle"), 0.0, [&] { return yLengthSinRadian(angle, expEnd); });
}

double CurveSimple::angleFromX(double x) {
  return CatchAll::run(at("angleFromX"), 0.0, [&] {
    const double hub = double(xAxleHub);
    if (isBow()) {
      if (x < kXTolerance) return 0.0;
      if (std::abs(hub - x) < kXTolerance) return kTopAngle;
      // Inverts the x term: cos^(100 / expMid) equals the ratio, so the cosine is the ratio raised
      // to expMid / 100. With hub 100, axleBowX 100, expMid 50 and x 75, the ratio 0.25 gives
      // cosine 0.5, an angle of pi / 3.
      return std::acos(CurveNumeric::UnitRatioPower(hub - x, double(axleBowX), expMid));
    }
    if (x > double(xAxleHub + axleSternX) - kXTolerance) return 0.0;
    if (std::abs(hub - x) < kXTolerance) return kTopAngle;
    return std::acos(CurveNumeric::UnitRatioPower(x - hub, double(axleSternX), expMid));
  });
}

double CurveSimple::angleFromY(double y) {
  return CatchAll::run(at("angleFromY"), 0.0, [&] {
    // Heights at or beyond the top are answered before the arc sine, so a y above the curve gives
    // the top angle.
    if (y > double(axleOnlyY) - kYTolerance) return kTopAngle;
    if (y < kYTolerance) return 0.0;
    return std::asin(CurveNumeric::UnitRatioPower(y, double(axleOnlyY), expEnd));
  });
}

double CurveSimple::xFromY(double y) {
  return CatchAll::run(at("xFromY"), 0.0, [&] {
    const double t = angleFromY(y);
    return isBow() ? double(xAxleHub) - double(axleBowX) * xFromAngle(t)
                   : double(xAxleHub) + double(axleSternX) * xFromAngle(t);
  });
}

double CurveSimple::yFromX(double x) {
  return CatchAll::run(at("yFromX"), 0.0, [&] {
    const double t = angleFromX(x);
    return double(yAxleHub) + double(axleOnlyY) * yFromAngle(t);
  });
}

void CurveSimple::BestCurveMatch(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                                 std::int64_t& mid) {
  CatchAll::run(at("BestCurveMatch"), [&] {
    // A three-hundredth of the curve's height is close enough.
    const double threshold = double(axleOnlyY) / 300.0;
    // expEnd and expMid go in by reference as the curve's own exponents, so each trial's change is
    // seen by the yFromX call in the lambda.
    const auto result = ExponentSearch::Run(ExponentSearch::Varied::Both, {xBow, yBow, xMid, yMid}, threshold, expEnd,
                                            expMid, end, mid, [this](double x) { return yFromX(x); });
    ExponentSearch::WriteTrace(result.trace, QStringLiteral("SaveFile"), true);
  });
}

double CurveSimple::BestCompanion(std::int64_t midCentre, std::int64_t endCentre, double yEnd, double yMid,
                                  double& smallestError) {
  return CatchAll::run(at("BestCompanion"), 0.0, [&] {
    // The sample points are measured from x = 0: an axleBowX of 400 gives 100 and 300.
    const double endX = double(axleBowX) / 4.0, midX = endX * 3.0;
    std::int64_t bestEnd = 0;
    for (const int midSide : {-1, 1}) {
      for (std::int64_t m = 1; m <= 5; ++m) {
        for (const int endSide : {-1, 1}) {
          for (std::int64_t e = 1; e <= 5; ++e) {
            const std::int64_t tryMid = midCentre + midSide * m, tryEnd = endCentre + endSide * e;
            if (tryMid < 1 || tryEnd < 1) continue;
            expEnd = tryEnd;
            expMid = tryMid;
            const double error = std::abs(yFromX(endX) - yEnd) + std::abs(yFromX(midX) - yMid);
            // Strictly smaller, so the first of equally good pairs wins. The caller's starting
            // value sets the bar, and passing the same variable on to a further call keeps the
            // best error so far.
            if (smallestError > error) {
              smallestError = error;
              bestEnd = tryEnd;
            }
          }
        }
      }
    }
    return double(bestEnd);
  });
}

void CurveSimple::DrawIntoCanvas__(CurveCanvas& canvas, double opacity, Color colour, std::int64_t steps) {
  CatchAll::run(at("DrawIntoCanvas__"), [&] {
    // The sampler divides the top angle by steps, so a count below 1 must stop here.
    if (steps < 1) {
      SysLog::write(QStringLiteral("CurveSimple.DrawIntoCanvas__: %1 steps, nothing drawn").arg(steps));
      return;
    }
    CurveCanvasSampling::ForEachSegment(
        {xAxleHub, yAxleHub, isBow() ? axleBowX : axleSternX, axleOnlyY, isBow()}, steps,
        [&](double angle) { return xFromAngle(angle); }, [&](double angle) { return yFromAngle(angle); },
        [&](Point now, Point prior) { canvas.DrawRealLine__(now.x, now.y, prior.x, prior.y, opacity, colour, 1.0); });
  });
}
