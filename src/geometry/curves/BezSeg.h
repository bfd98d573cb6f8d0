#pragma once
// One cubic Bezier segment: two end points and two control points in design
// units (mm), each with a pixel twin (canvas column and row as whole numbers).
// The record converts nothing; the canvas maps between the two.
//
// The points are values: assigning a caller's point copies it, so a later
// change to the caller's point does not reach the record.
#include <QString>

#include "geometry/Point.h"

class BezSeg {
 public:
  BezSeg() = default;

  Point node1;  // start point, mm
  Point node2;  // end point, mm
  Point cp1;    // control point next to node1, mm
  Point cp2;    // control point next to node2, mm
  Point cp1Pix;
  Point cp2Pix;
  Point node1Pix;
  Point node2Pix;

  // Eight lines "cp1:XY", "cp1Pix:XY", "cp2:XY", "cp2Pix:XY", "node1:XY",
  // "node1Pix:XY", "node2:XY", "node2Pix:XY", each with a tab, X, a tab and
  // Y; no line feed at the end.
  QString DebugProperties() const;
};
