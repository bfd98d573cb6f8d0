#pragma once
// The three-dimensional view's hull side: the stack of complete section
// outlines (one per centimetre), its rotation and orthographic projection,
// the order in which the projected sections are painted and their opacity.
// Plain data in, points out; the window only paints.
//
// Frame, millimetres: x across the hull (0 on the centre plane), y up from
// the waterline (negative under water), z along the hull, growing from bow
// to stern. Section i of the stack lies at station 10·i mm and at depth
// z = firstZ + i·deltaZ. The view turns about X (pitch), then Y (yaw), then
// Z (roll), right-handed, angles in degrees; it then drops z. After turning,
// a greater z lies nearer to the viewer, so at 0, 0, 0 the hull is seen from
// astern.
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/Point.h"
#include "geometry/curves/PolylineG.h"

// A point in space, millimetres (the deck profile's points: centimetres).
struct Point3D {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  Point3D() = default;
  Point3D(double x, double y, double z) : X(x), Y(y), Z(z) {}
  Point3D Clone() const { return *this; }

  // Sizes the array to indexes 0..lastIndex, every point at the origin;
  // a last index below 0 leaves it empty.
  static void InitializeArray(std::vector<Point3D>& array, std::int64_t lastIndex);
};

// One projection of the stack.
struct ProjectedBulkheadsData {
  std::vector<PolylineG> projectedPolys;  // index i: section i, nodes only
  std::vector<Point> centerPts;           // kept empty
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  double requiredWidth = 0.0;   // maxX - minX
  double requiredHeight = 0.0;  // maxY - minY
  std::vector<std::int64_t> drawOrder;  // kept empty: the order follows bowIsBackground
  // The bow end lies strictly farther from the viewer than the stern end.
  // The ends are the first and the last section that have nodes.
  bool bowIsBackground = false;
  double deltaBowSternZ = 0.0;  // |bow depth - stern depth| after turning, mm
};

namespace ThreeDView {

// Degrees to radians, the constant the whole program turns angles with.
constexpr double kRadPerDeg = 0.017453293;

// ---- Section stack ----

struct StackSize {
  std::int64_t lengthCM = 0;       // Floor("Length" / 10)
  bool isExactCmLength = false;    // "Length" = 10 · lengthCM
  std::int64_t lastIndex = -1;     // M: stations 10, 20, ... 10·M mm; -1 none
};
// The stations are the multiples of 10 mm strictly between bow and stern.
StackSize StackSizeOf(const DesignDict& kd);

// The stack for the design's computed hull (Hy filled): indexes 0..M,
// element 0 empty, element m the closed outline at 10·m mm, from the left
// seam over the deck, down the right topside and underwater half to the
// keel, and up the left half back to the seam. Solves the underwater
// sections it needs (the table keeps them). A station with no solved
// section (at or before "Enter", at or after "Leave") has no underwater
// part. An unknown "DeckType" or "SideType" shows one message and gives
// a stack of empty outlines.
std::vector<PolylineGPtr> BuildSectionStack(const DesignDict& kd);

// ---- Rotation and projection ----

// out[i] := in[i] turned about X by xAng, then Y by yAng, then Z by zAng
// (degrees); out gets in's size.
void CalculateRotatedVertices(const std::vector<Point3D>& in, std::vector<Point3D>& out, double xAng,
                              double yAng, double zAng);

// Every section of the stack at depth firstZ + i·deltaZ, turned and
// projected; a missing section counts as one without nodes.
ProjectedBulkheadsData ProjectKayakBulkheads(const std::vector<PolylineGPtr>& stack, double xAng, double yAng,
                                             double zAng, double firstZ, double deltaZ);

// ---- Drawing choices ----

// The canvas's world box from a projection: each bound truncated toward
// zero to whole millimetres.
struct WorldBox {
  std::int64_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  // False when the box has neither width nor height: nothing to fit.
  bool HasExtent() const { return xMax > xMin || yMax > yMin; }
};
WorldBox WorldBoxOf(const ProjectedBulkheadsData& p);

// The sections to paint, in painting order (the far end first): first,
// first + step, ... up to lastIndex (first and step truncated toward zero),
// ascending when the bow lies behind, else descending. A step below 1
// paints nothing.
std::vector<std::int64_t> DrawIndices(std::int64_t lastIndex, double first, double step, bool bowIsBackground);

// Fill opacity (percent) of a frame: the nearer the hull is seen end-on
// (deltaBowSternZ close to the length), the more transparent. A length of
// 0 or less gives 4.
std::int64_t FillOpacity(double length, double deltaBowSternZ);

// The deck profile on the centre line every step mm (0 or less: 10), the
// last point at the stern: X 0, Y the deck height and Z the position, in
// centimetres.
std::vector<Point3D> DeckProfilePoints(const DesignDict& kd, std::int64_t step);

}  // namespace ThreeDView
