/*
 * Computes a two-ended arch whose halves are superellipse quadrants, working both from an angle to
 * a point and from an x or a height back to an angle. The unit terms give fractions from 0 to 1
 * for a usable parameter; the xrw and yrw methods scale them by the half's axle lengths and place
 * x from the hub, while heights stay relative to the base line. The bow searches measure trial
 * exponents through yrwFromX, which reads expBowEnd and expBowMid from the object, so a search
 * changes the shape later calls see. Drawing samples each half by angle and passes the segments to
 * a canvas.
 */
#include "geometry/curves/ArchSimple.h"

#include <cmath>

#include "geometry/curves/CurveCanvas.h"
#include "geometry/curves/CurveNumeric.h"
#include "geometry/curves/ExponentSearch.h"
#include "util/CatchAll.h"
#include "util/Dbug.h"
#include "util/NumberFormat.h"
#include "util/SysLog.h"

namespace {

// Builds the place name that CatchAll::run gets; the text has to be kept in step by hand when a
// method is renamed.
Where at(const char* method) { return Where::classMethod(QStringLiteral("ArchSimple"), QString::fromLatin1(method)); }

}  // namespace

// Each new arch starts with its own polyline, but copying an arch copies the shared pointer, so
// the copy and the original then share one.
ArchSimple::ArchSimple() : pLine(std::make_shared<PolylinePix>()) {}

// Cosine term cos(angle)^(100/p), falling from 1 at the base line to 0 at the top. At an angle of
// pi/3 the cosine is 0.5, so p = 50 squares it to 0.25 and p = 200 takes the root, about 0.71. The
// angle tests come first, so at either end a p below 1 goes unreported.
double ArchSimple::xLengthCosRadian(double angle, std::int64_t p) {
  return CatchAll::run(at("xLengthCosRadian"), 0.0, [&] {
    if (angle < kAngleTolerance) return 1.0;
    // kTopAngle lies just above pi/2, where the cosine is a tiny negative number and a fractional
    // power of it is not a number. Answering 0 before the power keeps that out of the results.
    if (angle > kCutOffAngle) return 0.0;
    if (p < 1) {
      SysLog::write(QStringLiteral("ArchSimple/xLengthCosRadian passed a zero parameter"));
      return kBadExponentValue;
    }
    return std::pow(std::cos(angle), 100.0 / double(p));
  });
}

// Sine term sin(angle)^(100/p), rising from 0 at the base line to 1 at the top. A p of 0 answers 0
// at every angle, the top included, because it is tested before the cut-off; only a negative p
// gets as far as the log line.
double ArchSimple::yLengthSinRadian(double angle, std::int64_t p) {
  return CatchAll::run(at("yLengthSinRadian"), 0.0, [&] {
    if (angle < kAngleTolerance || p == 0) return 0.0;
    if (angle > kCutOffAngle) return 1.0;
    if (p < 1) {
      SysLog::write(QStringLiteral("ArchSimple/yLengthSinRadian passed a zero parameter"));
      return kBadExponentValue;
    }
    return std::pow(std::sin(angle), 100.0 / double(p));
  });
}

double ArchSimple::xFromAngleExpProvided(double angle, std::int64_t p) {
  return CatchAll::run(at("xFromAngleExpProvided"), 0.0, [&] { return xLengthCosRadian(angle, p); });
}

double ArchSimple::yFromAngleExpProvided(double angle, std::int64_t p) {
  return CatchAll::run(at("yFromAngleExpProvided"), 0.0, [&] { return yLengthSinRadian(angle, p); });
}

// The bow lies on the low-x side, so its length is taken off the hub: with the hub at 500 and
// axleBowX 200, angle 0 gives 300 and the top angle gives 500.
double ArchSimple::xrwBowFromAngle(double angle) {
  return CatchAll::run(at("xrwBowFromAngle"), 0.0, [&] {
    return double(xAxleHub) - double(axleBowX) * xLengthCosRadian(angle, expBowMid);
  });
}

// Mirror of the bow: the stern's length is added to the hub, so x falls towards the hub as the
// angle grows.
double ArchSimple::xrwSternFromAngle(double angle) {
  return CatchAll::run(at("xrwSternFromAngle"), 0.0, [&] {
    return double(xAxleHub) + double(axleSternX) * xLengthCosRadian(angle, expSternMid);
  });
}

double ArchSimple::yrwBowFromAngle(double angle) {
  return CatchAll::run(at("yrwBowFromAngle"), 0.0,
                       [&] { return double(axleOnlyY) * yLengthSinRadian(angle, expBowEnd); });
}

double ArchSimple::yrwSternFromAngle(double angle) {
  return CatchAll::run(at("yrwSternFromAngle"), 0.0,
                       [&] { return double(axleOnlyY) * yLengthSinRadian(angle, expSternEnd); });
}

// Undoes the cosine term. Since the share of the axle is cos^(100/p), the cosine is that share
// raised to p/100: halfway along the axle with p = 200 it is 0.5 squared, 0.25, an angle of about
// 1.318. The ratio must stay within 0 and 1 for acos to have an answer.
double ArchSimple::angleFromX(double x) {
  return CatchAll::run(at("angleFromX"), 0.0, [&] {
    const double hub = double(xAxleHub);
    // Both ends of the arch have angle 0, so positions beyond them answer the same. The range
    // comes from enter and leave, not from the hub and axles, so they must be set too; with both
    // at their default 0, each finite x answers 0.
    if (x < double(enter) + kPositionTolerance) return 0.0;
    if (x > double(leave) - kPositionTolerance) return 0.0;
    if (x > hub - kPositionTolerance && x < hub + kPositionTolerance) return kTopAngle;
    if (x < hub) return std::acos(CurveNumeric::UnitRatioPower(hub - x, double(axleBowX), expBowMid));
    return std::acos(CurveNumeric::UnitRatioPower(x - hub, double(axleSternX), expSternMid));
  });
}

// Undoes the sine term in the same way, using the half's End parameter. The height alone cannot
// tell bow from stern, so the caller names the half. The top is tested before the base line, so an
// arch of height 0 answers the top angle for y = 0.
double ArchSimple::angleFromY(double y, enWhichEnd half) {
  return CatchAll::run(at("angleFromY"), 0.0, [&] {
    if (y > double(axleOnlyY) - kAngleTolerance) return kTopAngle;
    if (y < kAngleTolerance) return 0.0;
    switch (half) {
      case enWhichEnd::Bow:
        return std::asin(CurveNumeric::UnitRatioPower(y, double(axleOnlyY), expBowEnd));
      case enWhichEnd::Stern:
        return std::asin(CurveNumeric::UnitRatioPower(y, double(axleOnlyY), expSternEnd));
    }
    return 0.0;
  });
}

// Turns a parameter into the real exponent, 50 into 2.0 and 200 into 0.5. A value below 1 gives
// the substitute exponent without a log line.
double ArchSimple::expActualFromExpParameter(std::int64_t p) {
  return CatchAll::run(at("expActualFromExpParameter"), 0.0,
                       [&] { return p < 1 ? kBadExponentValue : 100.0 / double(p); });
}

// ---- one operation for either half ----

double ArchSimple::xFromAngleBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("xFromAngleBowSternProvided"), 0.0, [&] {
    switch (half) {
      case enWhichEnd::Bow:
        return xLengthCosRadian(angle, expBowMid);
      case enWhichEnd::Stern:
        return xLengthCosRadian(angle, expSternMid);
    }
    return 0.0;
  });
}

double ArchSimple::yFromAngleBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("yFromAngleBowSternProvided"), 0.0, [&] {
    switch (half) {
      case enWhichEnd::Bow:
        return yLengthSinRadian(angle, expBowEnd);
      case enWhichEnd::Stern:
        return yLengthSinRadian(angle, expSternEnd);
    }
    return 0.0;
  });
}

// Works out the power itself instead of calling xLengthCosRadian, so an override of that method
// has no effect here; a change to the formula or its limits has to be made in both.
double ArchSimple::xLengthCosRadianBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("xLengthCosRadianBowSternProvided"), 0.0, [&] {
    if (angle < kAngleTolerance) return 1.0;
    if (angle > kCutOffAngle) return 0.0;
    const std::int64_t p = half == enWhichEnd::Bow ? expBowMid : expSternMid;
    if (p < 1) {
      SysLog::write(QStringLiteral("Error in ArchSimple/xLengthCosRadianBowSternProvided"));
      return kBadExponentValue;
    }
    return std::pow(std::cos(angle), 100.0 / double(p));
  });
}

// Also independent of yLengthSinRadian. The parameter is tested only for angles between the two
// limits, so a bad one is not reported at the base line or at the top.
double ArchSimple::yLengthSinRadianBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("yLengthSinRadianBowSternProvided"), 0.0, [&] {
    if (angle < kAngleTolerance) return 0.0;
    if (angle > kCutOffAngle) return 1.0;
    const std::int64_t p = half == enWhichEnd::Bow ? expBowEnd : expSternEnd;
    if (p < 1) {
      SysLog::write(QStringLiteral("Error in ArchSimple/yLengthSinRadianBowSternProvided"));
      return kBadExponentValue;
    }
    return std::pow(std::sin(angle), 100.0 / double(p));
  });
}

double ArchSimple::xrwFromAngleBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("xrwFromAngleBowSternProvided"), 0.0,
                       [&] { return half == enWhichEnd::Bow ? xrwBowFromAngle(angle) : xrwSternFromAngle(angle); });
}

double ArchSimple::yrwFromAngleBowSternProvided(double angle, enWhichEnd half) {
  return CatchAll::run(at("yrwFromAngleBowSternProvided"), 0.0,
                       [&] { return half == enWhichEnd::Bow ? yrwBowFromAngle(angle) : yrwSternFromAngle(angle); });
}

namespace {
// The lookups' bands at the ends and at the hub, wider than angleFromX's.
constexpr double kLookupBand = 0.1;
}  // namespace

// Goes from x to an angle with the Mid parameter, then from that angle to a height with the End
// parameter, so both exponents shape the result. With the hub at 100, axleBowX 100, axleOnlyY 50,
// both parameters 100 and enter 0, x = 40 gives a cosine of 0.6, a sine of 0.8 and a height of 40.
double ArchSimple::yrwFromX(double x) {
  return CatchAll::run(at("yrwFromX"), 0.0, [&] {
    const double hub = double(xAxleHub);
    if (x < double(enter) + kLookupBand || x > double(leave) - kLookupBand) return 0.0;
    if (std::abs(x - hub) < kLookupBand) return double(axleOnlyY);
    if (x < hub) return yrwBowFromAngle(std::acos(CurveNumeric::UnitRatioPower(hub - x, double(axleBowX), expBowMid)));
    return yrwSternFromAngle(std::acos(CurveNumeric::UnitRatioPower(x - hub, double(axleSternX), expSternMid)));
  });
}

// The reverse of yrwFromX, with End used first and Mid second: on the arch of that example a
// height of 40 gives a sine of 0.8, a cosine of 0.6 and x = 100 - 60 = 40.
double ArchSimple::xrwFromY(double height, enWhichEnd half) {
  return CatchAll::run(at("xrwFromY"), 0.0, [&] {
    if (std::abs(double(axleOnlyY) - height) < kLookupBand) return double(xAxleHub);
    if (half == enWhichEnd::Bow)
      return xrwBowFromAngle(std::asin(CurveNumeric::UnitRatioPower(height, double(axleOnlyY), expBowEnd)));
    return xrwSternFromAngle(std::asin(CurveNumeric::UnitRatioPower(height, double(axleOnlyY), expSternEnd)));
  });
}

// ---- exponent searches ----

void ArchSimple::searchBow(int varied, double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                           std::int64_t& mid, const QString& traceName, bool stamped) {
  // A three-hundredth of the arch's height is close enough.
  const double threshold = double(axleOnlyY) / 300.0;
  // The measuring function reads the arch's own fields, so trial values must be written into
  // expBowEnd and expBowMid to have an effect. A target x within 0.1 of the hub or beyond the
  // enter and leave bands gets a fixed height whatever the exponents are, and so cannot steer the
  // fit.
  const auto result = ExponentSearch::Run(ExponentSearch::Varied(varied), {xBow, yBow, xMid, yMid}, threshold,
                                          expBowEnd, expBowMid, end, mid, [this](double x) { return yrwFromX(x); });
  ExponentSearch::WriteTrace(result.trace, traceName, stamped);
}

void ArchSimple::BestBowEndOnly(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                                std::int64_t& mid) {
  CatchAll::run(at("BestBowEndOnly"), [&] {
    // The header does not include ExponentSearch.h, so the choice of exponent travels as an int
    // and searchBow turns it back into the enum.
    searchBow(int(ExponentSearch::Varied::End), xBow, yBow, xMid, yMid, end, mid, QStringLiteral("EndOnly"), false);
  });
}

void ArchSimple::BestBowMidOnly(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                                std::int64_t& mid) {
  CatchAll::run(at("BestBowMidOnly"), [&] {
    searchBow(int(ExponentSearch::Varied::Mid), xBow, yBow, xMid, yMid, end, mid, QStringLiteral("MidOnly"), false);
  });
}

void ArchSimple::BestBowBoth(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                             std::int64_t& mid) {
  CatchAll::run(at("BestBowBoth"), [&] {
    searchBow(int(ExponentSearch::Varied::Both), xBow, yBow, xMid, yMid, end, mid, QStringLiteral("Both"), false);
  });
}

void ArchSimple::BestBowCurveMatch(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                                   std::int64_t& mid) {
  CatchAll::run(at("BestBowCurveMatch"), [&] {
    // Either exponent affects the height at both target points, so fitting one disturbs the fit of
    // the other; alternating lets them settle before the joint search. The best pair ends up in
    // end and mid, and a caller who wants the arch to have that shape must copy it into the
    // fields.
    for (int i = 0; i < 3; ++i) {
      BestBowEndOnly(xBow, yBow, xMid, yMid, end, mid);
      BestBowMidOnly(xBow, yBow, xMid, yMid, end, mid);
    }
    BestBowBoth(xBow, yBow, xMid, yMid, end, mid);
  });
}

void ArchSimple::BestCurveMatch(double xBow, double yBow, double xMid, double yMid, enWhichEnd half,
                                std::int64_t& end, std::int64_t& mid) {
  CatchAll::run(at("BestCurveMatch"), [&] {
    if (half != enWhichEnd::Bow) return;
    for (int i = 0; i < 2; ++i) {
      BestBowEndOnly(xBow, yBow, xMid, yMid, end, mid);
      BestBowMidOnly(xBow, yBow, xMid, yMid, end, mid);
    }
    // Calls searchBow directly to choose the trace name and the stamp, so an override of
    // BestBowBoth is bypassed here.
    searchBow(int(ExponentSearch::Varied::Both), xBow, yBow, xMid, yMid, end, mid, QStringLiteral("SaveFile"), true);
    BestBowEndOnly(xBow, yBow, xMid, yMid, end, mid);
    BestBowMidOnly(xBow, yBow, xMid, yMid, end, mid);
  });
}

// ---- drawing ----

namespace {

// True means the caller must stop. The drawing methods ask once, before either half, so a refusal
// logs one line and leaves no half-drawn arch.
bool refuseSteps(std::int64_t steps, const char* method) {
  if (steps >= 1) return false;
  SysLog::write(QStringLiteral("ArchSimple.%1: %2 steps, nothing drawn").arg(QLatin1String(method)).arg(steps));
  return true;
}

QString digestLine(Point now, Point prior) {
  using NumberFormat::DefaultText;
  return QStringLiteral("X: ") + DefaultText(now.x) + QStringLiteral(" Y: ") + DefaultText(now.y) +
         QStringLiteral(" priorX: ") + DefaultText(prior.x) + QStringLiteral(" priorY: ") + DefaultText(prior.y);
}

}  // namespace

// The two functions answer unit terms, not placed points, because the hub and axle lengths are
// handed over beside them. The last value of the geometry tells on which side of the hub the half
// lies.
void ArchSimple::drawHalf(enWhichEnd half, std::int64_t steps, const std::function<void(Point, Point)>& handOver) {
  const bool bow = half == enWhichEnd::Bow;
  CurveCanvasSampling::ForEachSegment(
      {xAxleHub, yAxleHub, bow ? axleBowX : axleSternX, axleOnlyY, bow}, steps,
      [&](double angle) { return xFromAngleBowSternProvided(angle, half); },
      [&](double angle) { return yFromAngleBowSternProvided(angle, half); }, handOver);
}

void ArchSimple::DrawIntoCanvas(CurveCanvas& canvas, double opacity, Color colour, std::int64_t width,
                                std::int64_t steps) {
  CatchAll::run(at("DrawIntoCanvas"), [&] {
    if (refuseSteps(steps, "DrawIntoCanvas")) return;
    const auto segment = [&](Point now, Point prior) {
      canvas.DrawRealLine(now.x, now.y, prior.x, prior.y, opacity, colour, double(width));
    };
    drawHalf(enWhichEnd::Bow, steps, segment);
    drawHalf(enWhichEnd::Stern, steps, segment);
  });
}

void ArchSimple::DrawIntoCanvas__(CurveCanvas& canvas, double opacity, Color colour, std::int64_t width,
                                  std::int64_t steps) {
  CatchAll::run(at("DrawIntoCanvas__"), [&] {
    if (refuseSteps(steps, "DrawIntoCanvas__")) return;
    drawHalf(enWhichEnd::Bow, steps, [&](Point now, Point prior) {
      Dbug::DigestAdd(digestLine(now, prior));
      canvas.DrawRealLine(now.x, now.y, prior.x, prior.y, opacity, colour, double(width));
    });
    // Has to stay between the halves: it commits the bow's line to its layer before the stern is
    // drawn by the other call.
    canvas.LineUnderConstructAdd(1);
    drawHalf(enWhichEnd::Stern, steps, [&](Point now, Point prior) {
      Dbug::DigestAdd(digestLine(now, prior));
      canvas.DrawRealLine__(now.x, now.y, prior.x, prior.y, opacity, colour, double(width));
    });
    // A fixed marker row, whatever the arch's place on the canvas.
    canvas.DrawHorizontalLine(100, Color(0xCC66FF), 100.0, 1.0);
  });
}
