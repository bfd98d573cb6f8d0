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
#include <cstdint>
#include <memory>

#include "geometry/curves/PolylinePix.h"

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
};
