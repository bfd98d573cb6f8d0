#pragma once
// Helpers that construct one new point from points and numbers. Each returns
// a fresh value and never changes its arguments. A degenerate input writes
// one log line and gives a fixed point ((-999, -999) for the two-line
// intersection, (0, 0) elsewhere, a copy of endPt in DistanceFromLineEnd);
// the Try forms answer std::nullopt instead, so a caller can tell a
// sentinel from a real point.
#include <cstdint>
#include <optional>

#include "geometry/Point.h"

namespace MathRtrnPt {

inline constexpr Point kNoIntersection{-999.0, -999.0};

// The meeting point of the infinite lines p1-p2 and p3-p4. Lines whose
// direction cross product is below 1e-5 in magnitude count as parallel.
Point IntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3, const Point& p4);
std::optional<Point> TryIntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3,
                                                             const Point& p4);

// The meeting point of the perpendicular to p1-p2 raised at p1 with the
// perpendicular to p3-p4 raised at p3.
Point IntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3, const Point& p4);
std::optional<Point> TryIntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3,
                                                              const Point& p4);

// Where the horizontal line at y meets the line of slope m2 through (x2, y2);
// |m2| < 1e-6 has no single meeting point.
Point IntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2);
std::optional<Point> TryIntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2);

// Where the vertical line at x meets the line of slope m2 through (x2, y2);
// an infinite or NaN slope is another vertical line.
Point IntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2);
std::optional<Point> TryIntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2);

Point MidpointTwoPoints(const Point& p, const Point& q);

// The point at distance d from endPt on the line from otherPt through endPt:
// beyond endPt for d > 0, back towards otherPt for d < 0. Coincident points
// define no line and give endPt.
Point DistanceFromLineEnd(const Point& endPt, const Point& otherPt, double d);
std::optional<Point> TryDistanceFromLineEnd(const Point& endPt, const Point& otherPt, double d);

// p mirrored about the vertical line at x.
Point MirrorVerticalX(const Point& p, double x);

}  // namespace MathRtrnPt

namespace MathRtrnBool {

// Both coordinates equal within N units in the last place, N = n limited
// to 1..10.
bool ArePointsEqual(const Point& p, const Point& q, std::int64_t n);

}  // namespace MathRtrnBool
