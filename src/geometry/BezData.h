#pragma once
// One cubic Bezier segment: its two end points, then its two control points
// (the order in which the point-array generator takes them). P0 = endPt1,
// P1 = controlPt1, P2 = controlPt2, P3 = endPt2.
#include "geometry/Point.h"

struct BezData {
  Point endPt1;
  Point endPt2;
  Point controlPt1;  // next to endPt1
  Point controlPt2;  // next to endPt2

  friend bool operator==(const BezData&, const BezData&) = default;
};
