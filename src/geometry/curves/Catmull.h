#pragma once
// Catmull-Rom splines through control points ordered along X, evaluated with
// the Barry-Goldman recursion. The knots are spaced by the distance between
// control points raised to alpha / 10 (alpha 0 uniform, 5 centripetal, 10
// chordal). Units are the caller's (mm for the hull).
//
// Control points out of X order are refused: a message says so and the
// output is emptied, so that no earlier result is mistaken for this one.
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Dou2Array.h"
#include "geometry/Point.h"

class Catmull {
 public:
  Catmull() = default;

  // count points (clamped to 5..2000) from (x1, y1) to (x2, y2), evenly
  // spaced in the knot parameter, in parameter order. False when refused.
  bool CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                      std::int64_t alpha, std::vector<Point>& out, std::int64_t count);

  // The chain through points[1] .. points[k - 2] (the first and last points
  // only shape its ends), perSegment samples (clamped to 4..500) per segment,
  // sorted by X with samples closer than 0.0001 in X to the one before them
  // removed. Fewer than four points give an empty result. False when refused.
  bool CatmullMultiSegment(const std::vector<Point>& points, std::int64_t alpha, std::vector<Point>& out,
                           std::int64_t perSegment);

  // The quiet form of the chain: nullopt for points out of X order; it
  // never reports, logs or throws. Hull code calls this one.
  static std::optional<std::vector<Point>> TryMultiSegment(const std::vector<Point>& points, std::int64_t alpha,
                                                           std::int64_t perSegment);

  // The same into a table, x in column 1 and y in column 2; the chain takes
  // 5..100 samples per segment and is ordered and thinned by the table's
  // own sort and removal.
  bool CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                      std::int64_t alpha, Dou2Array& out, std::int64_t count);
  bool CatmullMultiSegment(const std::vector<Point>& points, std::int64_t alpha, Dou2Array& out,
                           std::int64_t perSegment);

  // The curve point at parameter fraction u (0 gives p1, 1 gives p2) of the
  // segment p0..p3 with knot exponent a; defined for coincident points.
  static Point Evaluate(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double a, double u);
};
