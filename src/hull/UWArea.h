#pragma once
// One solved underwater half-section, in the half-section frame: x outward
// from the centre line, y upward from the waterline (the keel is negative),
// millimetres; angles in radians; areas of one side in mm².
//
// Arc convention: the point at angle φ on the circle of centre C and radius r
// is C + r·(cos φ, −sin φ), so φ grows downward from the outward horizontal.
// The stored arc starts at arshStartAngle and sweeps arshArcAngle in growing
// φ: from its keel end to its waterline end in the hollow types 1 to 5, from
// its waterline end to its keel end in the full types 7 to 11.
#include <cstdint>

#include "geometry/Point.h"

// A point a section does not have carries this value in both coordinates.
inline constexpr double kAbsentCoordinate = 99999999.0;
inline constexpr Point kAbsentPoint{kAbsentCoordinate, kAbsentCoordinate};
inline bool isAbsent(const Point& p) { return p.x == kAbsentCoordinate && p.y == kAbsentCoordinate; }

struct UWArea {
  std::int64_t positionMM = -1;  // station solved for; −1 = not solved since the table was built
  Point pCircleCtr;              // centre of the arc
  double radius = -1.0;          // mm
  std::int64_t bottomType = -1;  // 0 .. 13; −1 = none
  bool hasLegKeel = false;       // straight leg from the keel corner to pJK
  bool hasLegWater = false;      // straight leg from pJW to the waterline edge
  Point pJW;                     // arc meets the water-side leg
  Point pJK;                     // keel-side leg meets the arc
  double arshArcAngle = -1.0;
  double arshStartAngle = -1.0;
  double exitAng = -1.0;         // from the vertical where the outline leaves the waterline
  double exitWaterSeam = 0.0;    // topside angle from the waterline edge to the seam
  double localAngSideRad = 0.0;
  double localAngBottomRad = 0.0;
  Point pOppIntersection;        // the apex of the station's limit lines

  // Resets the shape of a record (positionMM, radius, arshStartAngle and
  // exitWaterSeam are kept).
  void PropertiesToEmptyValues() {
    bottomType = -1;
    arshArcAngle = -1.0;
    exitAng = -1.0;
    hasLegKeel = hasLegWater = false;
    localAngBottomRad = localAngSideRad = 0.0;
    pCircleCtr = pJK = pJW = pOppIntersection = kAbsentPoint;
  }
};

#include <QString>

// The developer table of solved sections (tab-separated, one record a line).
namespace UWAreaText {
// Heading: "Index" and the 18 record columns, tab-separated, with a line end.
QString PropertyColumnName();
// One record's columns 2 .. 19 (without the index), with a line end.
QString PropertyLine(const UWArea& r);
}  // namespace UWAreaText
