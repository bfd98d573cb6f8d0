#pragma once
// The values of one underwater half-section, derived from the required area,
// the waterline half-width and the draft at a station, and from the design's
// bottom and side angle limits. Frame and units as in UWArea.h.
#include <cstdint>

#include "design/DesignDict.h"
#include "geometry/Point.h"

namespace HUWV {

struct Values {
  std::int64_t positionMM = 0;
  double underWA = 0.0;          // both sides, mm²
  double halfUnderWA = 0.0;      // required half area, keel strip included, mm²
  double halfWLW = 0.0;          // waterline half-width, at least 3 mm
  double drft = 0.0;             // keel depth, negative under water, mm
  double halfMinKeel = 2.0;      // half-width of the keel strip
  double minSeam = 3.0;
  double wthPastMinKeel = 0.0;   // halfWLW − 2
  double angBottomRad = 0.0;     // bottom limit in force: rise above the horizontal at the keel corner
  double angSideRad = 0.0;       // side limit in force: inward lean from the vertical at the waterline edge
  double halfMinArea = 0.0;      // keel strip, 2·d
  double halfUWA_PastMinKeel = 0.0;
  double halfMaxAreaPossible = 0.0;  // largest half area within the limits in force
  double halfAreaLessThanMax = 0.0;
  double diagonalAreaPlus = 0.0;     // strip + triangle under the diagonal
  double diagonalLength = 0.0;
  double oppositeAngle = 0.0;        // interior angle at the apex
  double oppAngDiv2 = 0.0;
  double underMedDiagAng = 0.0;      // diagonal above the horizontal at the keel corner
  double underLatDiagAng = 0.0;      // diagonal from the vertical at the waterline edge
  double medialAvailAng = 0.0;       // bottom line to diagonal at the keel corner
  double lateralAvailAng = 0.0;      // diagonal to side line at the waterline edge
  double overMedDiagAng = 0.0;
  double overLatDiagAng = 0.0;
  Point pDraftEdgeMinArea;           // keel corner (2, drft)
  Point pWaterlineEdgeMinArea;       // strip top corner (2, 0)
  Point pLateralEdgeWaterline;       // waterline edge (halfWLW, 0)
  Point pOppositeIntersect;          // apex: bottom line meets side line
  Point pMiddleDiagonal;
};

// The values of one station from its inputs: required half area (mm²),
// keel depth (negative, mm), waterline half-width (mm) and the design's angle
// limits in whole degrees.
Values Compute(double halfUnderWA, double drft, double halfWLW, double bottomAngleDeg, double sideAngleDeg);

// The working values of the station being solved.
extern Values cur;

// Fills cur for a station strictly inside the waterline from the hull arrays
// (uwA, waL, htHP) and the design's angle limits; other stations change only
// positionMM. False when the station lies outside the waterline.
bool CalcValues(const DesignDict& kd, std::int64_t station);

}  // namespace HUWV
