#pragma once
// One half of an arch standing alone: a superellipse quadrant rising from its
// end on the hub line to its top straight above the hub. A bow half lies at
// x below the hub, a stern half above it.
//
// Exponents are whole hundredths (a term is raised to 100 / exponent);
// angles are radians, 0 at the end on the hub line and the top angle above
// the hub. Unlike the arch, the y lookups here include the hub's y in their
// results (yFromX) while taking heights above the hub line as arguments
// (angleFromY, xFromY).
//
// A negative exponent in the height term is reported by a log line, never a
// window. The angle lookups keep their ratios in [0, 1], so no lookup gives
// a not-a-number.
#include <cstdint>
#include <memory>

#include "geometry/curves/PolylinePix.h"
#include "util/Color.h"

class CurveCanvas;

class CurveSimple {
 public:
  enum class enWhichEnd : std::int64_t { Bow = 0, Stern = 1 };

  static constexpr double kTopAngle = 1.570796326794897;
  static constexpr double kCutOffAngle = 1.570696326794897;
  static constexpr double kLowAngle = 0.0001;
  static constexpr double kXTolerance = 0.001;
  static constexpr double kYTolerance = 0.0001;
  static constexpr double kBadExponentValue = 20.0;

  CurveSimple();
  virtual ~CurveSimple() = default;

  std::int64_t axleOnlyY = 0;
  std::int64_t axleSternX = 0;
  std::int64_t expEnd = 0;  // y term: sin^(100 / expEnd)
  std::int64_t expMid = 0;  // x term: cos^(100 / expMid)
  std::shared_ptr<PolylinePix> pLine;
  std::int64_t axleBowX = 0;
  double smallerErrGarb = 0.0;
  enWhichEnd bowOrStern = enWhichEnd::Bow;
  std::int64_t xAxleHub = 0;
  std::int64_t yAxleHub = 0;

  virtual double yLengthSinRadian(double angle, std::int64_t exponent);
  virtual double xLengthCosRadian(double angle, std::int64_t exponent);
  virtual double xFromAngle(double angle);
  virtual double yFromAngle(double angle);
  virtual double angleFromX(double x);
  virtual double angleFromY(double y);
  virtual double xFromY(double y);
  virtual double yFromX(double x);

  // Fits expEnd to the bow point (xBow, yBow) and expMid to the mid point,
  // heights as yFromX gives them, by the shared two-exponent search. end and
  // mid carry the start values in and the best pair out (kept when no trial
  // is recorded); the curve's exponents are left where the last trial put
  // them. In development mode the trace goes to a stamped "SaveFile" file in
  // the support folder.
  virtual void BestCurveMatch(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                              std::int64_t& mid);
  // Tries the 100 pairs around (midCentre, endCentre) at offsets 1 to 5 on
  // either side of both (never a centre value itself), scoring the heights
  // at a quarter and three quarters of axleBowX against yEnd and yMid.
  // Lowers smallestError by every strictly smaller error and returns the end
  // exponent of the first best pair, 0 when none lowered it. Pairs with an
  // exponent below 1 are skipped. The curve is left at the last pair tried.
  virtual double BestCompanion(std::int64_t midCentre, std::int64_t endCentre, double yEnd, double yMid,
                               double& smallestError);

  // The half as steps + 1 segments from its end on the hub line to the top,
  // width 1, straight into the canvas's drawing layer. steps below 1 draws
  // nothing and logs one line.
  virtual void DrawIntoCanvas__(CurveCanvas& canvas, double opacity, Color colour, std::int64_t steps);

 private:
  // Only 0 is the bow; any other stored value counts as the stern.
  bool isBow() const { return static_cast<std::int64_t>(bowOrStern) == 0; }
};
