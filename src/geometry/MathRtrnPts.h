#pragma once
// Generators of point arrays that trace a curve. Every result is a new array
// of new points; no argument is changed.
#include <cstdint>
#include <vector>

#include "geometry/BezData.h"
#include "geometry/Point.h"

namespace MathRtrnPts {

// count points on the circle about centre, the first at the start angle
// brought into [0, 6.283185307] (AngleNormalize), the last at that angle plus
// sweep; angle t lies at (cos t, sin t) from the centre. Point i is placed at
// i * step + start. A count of 1 gives the start point alone; 0 or less an
// empty array.
std::vector<Point> ArcCreatePointArray(const Point& centre, double radius, double startAngle, double sweep,
                                       std::int64_t count);

// The form with the centre as two doubles measures its angle from +Y
// towards +X (point at (sin t, cos t)), does not normalise the start, and
// advances the angle by repeated addition.
std::vector<Point> ArcCreatePointArray(double centreX, double centreY, double radius, double startAngle,
                                       double sweep, std::int64_t count);

// count (at least 2) points at evenly spaced parameters 0, 1/(n-1) ... 1 of
// the cubic e1 -> e2 with controls c1 (next to e1) and c2 (next to e2). The
// first point is e1 exactly; the last is the cubic at t = 1 exactly.
std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1, const Point& c2,
                                          std::int64_t count);
inline std::vector<Point> BezierCreatePointArray(const BezData& b, std::int64_t count) {
  return BezierCreatePointArray(b.endPt1, b.endPt2, b.controlPt1, b.controlPt2, count);
}

// Two superellipse quarters meeting at an apex: from (0, 0) up to
// (length1, height), then down to (length1 + length2, 0). The count is
// clamped to 6..500 and made even; the result holds one point fewer (an odd
// count, 5 to 499), the apex made once.
std::vector<Point> FourPara(double height, double length1, std::int64_t xExp1, std::int64_t yExp1, double length2,
                            std::int64_t xExp2, std::int64_t yExp2, std::int64_t count);

}  // namespace MathRtrnPts
