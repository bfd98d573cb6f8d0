#pragma once
// A two-ended arch: from its bow end on a base line up to its top above the
// hub and down to its stern end. Each half is a superellipse quadrant with
// its own exponent parameters for the horizontal (cosine) and vertical
// (sine) terms.
//
// Exponent parameters are whole hundredths: a term is raised to the power
// 100 / p, so 100 is a quarter ellipse, 200 a fuller and 50 a leaner quadrant.
// Angles are radians: 0 where a half meets the base line, the top angle at
// the hub. Lengths are in the world units of whatever the arch is drawn on.
//
// An exponent parameter below 1 in a unit term is reported by a log line,
// never a window, and the term answers 20. Lookups keep their ratios in
// [0, 1], so a position beyond a half's end or a half length of 0 answers
// as the end of the half, never with a not-a-number.
#include <cstdint>
#include <functional>
#include <memory>

#include "geometry/curves/PolylinePix.h"
#include <QString>

#include "util/Color.h"
#include "util/Point.h"

class CurveCanvas;

class ArchSimple {
 public:
  enum class enWhichEnd : std::int64_t { Bow = 0, Stern = 1 };

  // Not the library's pi/2: two units in the last place above it, so a
  // stored angle compares exactly with the angles these operations return.
  static constexpr double kTopAngle = 1.570796326794897;
  static constexpr double kCutOffAngle = 1.570696326794897;
  static constexpr double kAngleTolerance = 0.0001;
  static constexpr double kPositionTolerance = 0.001;
  // What a unit term gives for an exponent parameter below 1.
  static constexpr double kBadExponentValue = 20.0;

  ArchSimple();
  virtual ~ArchSimple() = default;

  std::int64_t xAxleHub = 0;
  std::int64_t yAxleHub = 0;  // base line; the heights below leave it out
  std::int64_t axleBowX = 0;
  std::int64_t axleSternX = 0;
  std::int64_t expBowEnd = 0;    // bow half, vertical term
  std::int64_t expBowMid = 0;    // bow half, horizontal term
  std::int64_t expSternEnd = 0;  // stern half, vertical term
  std::int64_t expSternMid = 0;  // stern half, horizontal term
  std::int64_t axleOnlyY = 0;    // height of the top above the base line
  std::shared_ptr<PolylinePix> pLine;
  std::int64_t enter = 0;  // x range in which angleFromX answers
  std::int64_t leave = 0;
  std::int64_t totLength = 0;

  virtual double angleFromX(double x);
  virtual double xrwBowFromAngle(double angle);
  virtual double yrwSternFromAngle(double angle);
  virtual double yLengthSinRadian(double angle, std::int64_t p);
  virtual double xLengthCosRadian(double angle, std::int64_t p);
  virtual double yrwBowFromAngle(double angle);
  virtual double xrwSternFromAngle(double angle);
  virtual double xFromAngleExpProvided(double angle, std::int64_t p);
  virtual double angleFromY(double y, enWhichEnd half);
  virtual double expActualFromExpParameter(std::int64_t p);
  virtual double yFromAngleExpProvided(double angle, std::int64_t p);

  // ---- one operation for either half ----
  // Unit terms of the half: the cosine term with its Mid parameter, the sine
  // term with its End parameter. The two "FromAngle" members answer 0 for a
  // half value other than Bow and Stern; the "Length" members take it as the
  // stern and test the parameter themselves (p below 1: 20, logged), so
  // yLengthSinRadianBowSternProvided reports an End parameter of 0 where
  // yFromAngleBowSternProvided gives 0 silently.
  virtual double xFromAngleBowSternProvided(double angle, enWhichEnd half);
  virtual double xLengthCosRadianBowSternProvided(double angle, enWhichEnd half);
  virtual double yLengthSinRadianBowSternProvided(double angle, enWhichEnd half);
  virtual double yFromAngleBowSternProvided(double angle, enWhichEnd half);
  // Placed x and height above the base line of the half's point at an angle.
  virtual double xrwFromAngleBowSternProvided(double angle, enWhichEnd half);
  virtual double yrwFromAngleBowSternProvided(double angle, enWhichEnd half);
  // Height above the base line at x: 0 outside enter + 0.1 .. leave - 0.1,
  // axleOnlyY within 0.1 of the hub, else through the half x lies on.
  virtual double yrwFromX(double x);
  // Placed x at which the half reaches a height (within 0.1 of the top: the
  // hub); heights are kept between the base line and the top.
  virtual double xrwFromY(double height, enWhichEnd half);

  // ---- exponent searches of the bow half ----
  // Each fits expBowEnd to the bow point (xBow, yBow) and/or expBowMid to the
  // mid point (xMid, yMid), heights as yrwFromX gives them. end and mid carry
  // the start values in and the best pair out (kept when no trial is
  // recorded). The arch's bow exponents are left where the last trial put
  // them. In development mode each search writes its trace ("EndOnly",
  // "MidOnly", "Both", or a stamped "SaveFile") to the support folder.
  virtual void BestBowEndOnly(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                              std::int64_t& mid);
  virtual void BestBowMidOnly(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                              std::int64_t& mid);
  virtual void BestBowBoth(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                           std::int64_t& mid);
  // End, Mid, End, Mid, End, Mid, then Both, each from the last one's best.
  virtual void BestBowCurveMatch(double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                                 std::int64_t& mid);
  // Bow only (any other half: nothing): End, Mid, End, Mid, its own
  // two-exponent search traced as "SaveFile", then End and Mid again.
  virtual void BestCurveMatch(double xBow, double yBow, double xMid, double yMid, enWhichEnd half,
                              std::int64_t& end, std::int64_t& mid);

  // ---- drawing ----
  // Both halves, bow then stern, each as steps + 1 segments from its end on
  // the base line (yAxleHub) to the top, into the line under construction,
  // left uncommitted. Width in pixels, opacity 0-100. steps below 1 draws
  // nothing and logs one line.
  virtual void DrawIntoCanvas(CurveCanvas& canvas, double opacity, Color colour, std::int64_t width,
                              std::int64_t steps);
  // The older drawing: the bow half committed to curve layer 1, the stern
  // half into the drawing layer, a digest line per segment and a marker line
  // across the canvas at pixel row 100.
  [[deprecated("use DrawIntoCanvas")]] virtual void DrawIntoCanvas__(CurveCanvas& canvas, double opacity, Color colour,
                                                                 std::int64_t width, std::int64_t steps);

 private:
  // Hands the half's segments to handOver as (new point, previous point).
  void drawHalf(enWhichEnd half, std::int64_t steps, const std::function<void(Point, Point)>& handOver);
  void searchBow(int varied, double xBow, double yBow, double xMid, double yMid, std::int64_t& end,
                 std::int64_t& mid, const QString& traceName, bool stamped);
};
