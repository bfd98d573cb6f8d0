/*
 * Constructs points by plane geometry (meetings of lines, midpoints, extensions, mirror images)
 * and compares two points within a tolerance. The functions share no state. Except for the
 * two-line intersection, which computes in both of its forms, a Try form does the work and its
 * plain partner replaces nullopt with a fixed point. The perpendiculars reduce to the horizontal
 * or vertical helper when just one of the two lines is parallel to an axis.
 */
#include "geometry/MathRtrnPt.h"

#include <cmath>

#include "util/Numeric.h"
#include "util/SysLog.h"

namespace MathRtrnPt {

namespace {

void log(const char* line) { SysLog::write(QString::fromUtf8(line)); }

bool near(double a, double b, std::int64_t n) { return Numeric::AlmostEqualUlps(a, b, n); }

}  // namespace

std::optional<Point> TryIntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3,
                                                             const Point& p4) {
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
  // The determinant grows with both segment lengths, not only with the angle between them. Two
  // perpendicular segments 0.003 long give 9e-6 and so count as parallel.
  const double den = (x3 - x4) * (y2 - y1) - (y4 - y3) * (x1 - x2);
  // Absolute threshold in the square of the caller's unit. A NaN den fails
  // the test and its NaN travels into the result, as before; callers that
  // must know use the optional form, which refuses it.
  if (std::fabs(den) < 1e-5) {
    log("MathRtrnPt: IntersectionTwoLinesTwoPointEachLine lines are parallel. No intersection.");
    return std::nullopt;
  }
  const double a = y1 * (x1 - x2) + x1 * (y2 - y1);
  const double b = (x3 - x4) * y3 + x3 * (y4 - y3);
  const Point result{((x3 - x4) * a - (x1 - x2) * b) / den, ((y2 - y1) * b - (y4 - y3) * a) / den};
  // Catches a NaN that passed the threshold test and a quotient that overflowed. This refusal
  // writes no log line, unlike the parallel one.
  if (!std::isfinite(result.x) || !std::isfinite(result.y)) return std::nullopt;
  return result;
}

// Not a wrapper around the Try form: a non-finite result is returned here as computed, while
// kNoIntersection stands for parallel lines only.
Point IntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
  const double den = (x3 - x4) * (y2 - y1) - (y4 - y3) * (x1 - x2);
  if (std::fabs(den) < 1e-5) {
    log("MathRtrnPt: IntersectionTwoLinesTwoPointEachLine lines are parallel. No intersection.");
    return kNoIntersection;
  }
  const double a = y1 * (x1 - x2) + x1 * (y2 - y1);
  const double b = (x3 - x4) * y3 + x3 * (y4 - y3);
  return {((x3 - x4) * a - (x1 - x2) * b) / den, ((y2 - y1) * b - (y4 - y3) * a) / den};
}

std::optional<Point> TryIntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2) {
  if (std::fabs(m2) < 1e-6) {
    log("MathRtrnPt: IntersectionHorizontalY_m2_x2y2 - Two horizontal lines do not have a single point of "
        "intersection.");
    return std::nullopt;
  }
  // Solves y = y2 + (x - x2) m2 for x: y = 5 and slope 2 through (1, 1) give x = 3.
  return Point{(y - y2) / m2 + x2, y};
}

Point IntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2) {
  return TryIntersectionHorizontalY_m2_x2y2(y, m2, x2, y2).value_or(Point{});
}

std::optional<Point> TryIntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2) {
  if (!std::isfinite(m2)) {
    log("MathRtrnPt: IntersectionVerticalX_m2_x2y2 - The second line has an infinite/undefined slope (is also "
        "vertical).");
    return std::nullopt;
  }
  return Point{x, (x - x2) * m2 + y2};
}

Point IntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2) {
  return TryIntersectionVerticalX_m2_x2y2(x, m2, x2, y2).value_or(Point{});
}

std::optional<Point> TryIntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3,
                                                              const Point& p4) {
  auto eq = [](double a, double b) { return near(a, b, 100); };
  if ((eq(p1.x, p2.x) && eq(p1.y, p2.y)) || (eq(p3.x, p4.x) && eq(p3.y, p4.y))) {
    log("MathRtrnPt: IntersectionPerpendicularsOffTwoLines has undefined lines (points are identical).");
    return std::nullopt;
  }
  // The identical-point test above ensures that a line is not both vertical and horizontal, so the
  // cases below can rely on one flag excluding the other.
  const bool v1 = eq(p1.x, p2.x), h1 = eq(p1.y, p2.y);
  const bool v2 = eq(p3.x, p4.x), h2 = eq(p3.y, p4.y);
  if ((v1 && v2) || (h1 && h2)) {
    log("MathRtrnPt: IntersectionPerpendicularsOffTwoLines has parallel lines. No intersection possible.");
    return std::nullopt;
  }
  // Lambdas delay the division until a branch has established that the line is not vertical.
  auto slope1 = [&] { return (p2.y - p1.y) / (p2.x - p1.x); };
  auto slope2 = [&] { return (p4.y - p3.y) / (p4.x - p3.x); };
  // The perpendicular to a horizontal line is vertical and the reverse, so each line supplies one
  // coordinate directly.
  if (h1 && v2) return Point{p1.x, p3.y};
  if (h2 && v1) return Point{p3.x, p1.y};
  if (h1) return TryIntersectionVerticalX_m2_x2y2(p1.x, -1.0 / slope2(), p3.x, p3.y);
  if (h2) return TryIntersectionVerticalX_m2_x2y2(p3.x, -1.0 / slope1(), p1.x, p1.y);
  if (v1) return TryIntersectionHorizontalY_m2_x2y2(p1.y, -1.0 / slope2(), p3.x, p3.y);
  if (v2) return TryIntersectionHorizontalY_m2_x2y2(p3.y, -1.0 / slope1(), p1.x, p1.y);
  const double m1 = slope1();
  const double m2 = slope2();
  // Equal slopes would make k2 - k1 zero in the division below.
  if (eq(m1, m2)) {
    log("MathRtrnPt: IntersectionPerpendicularsOffTwoLines has parallel slopes.");
    return std::nullopt;
  }
  const double k1 = -1.0 / m1;
  const double k2 = -1.0 / m2;
  // Sets both perpendiculars equal and solves for x. With p1 (0, 0), p2 (1, 1), p3 (4, 0) and p4
  // (3, 1), k1 = -1 and k2 = 1, giving x = 4 / 2 = 2 and then y = -2.
  const double x = ((p1.y + (p3.x * k2 + p1.x * (-k1))) - p3.y) / (k2 - k1);
  return Point{x, p1.y + (x - p1.x) * k1};
}

Point IntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  return TryIntersectionPerpendicularsOffTwoLines(p1, p2, p3, p4).value_or(Point{});
}

Point MidpointTwoPoints(const Point& p, const Point& q) { return {(q.x + p.x) / 2.0, (q.y + p.y) / 2.0}; }

std::optional<Point> TryDistanceFromLineEnd(const Point& endPt, const Point& otherPt, double d) {
  if (near(endPt.x, otherPt.x, 10) && near(endPt.y, otherPt.y, 10)) {
    log("MathRtrnPoint: DistanceFromLineEnd - no line defined, endPt and otherPt the same");
    return std::nullopt;
  }
  const double dx = endPt.x - otherPt.x;
  const double dy = endPt.y - otherPt.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  // Distinct points can still have length 0 here, because a difference of 1e-200 squares to 0.
  // This case returns without a log line.
  if (len == 0.0) return std::nullopt;
  // Scales the direction to length d and adds it to endPt: from (0, 0) through (3, 4), d = 10
  // gives (9, 12).
  return Point{d * dx / len + endPt.x, d * dy / len + endPt.y};
}

Point DistanceFromLineEnd(const Point& endPt, const Point& otherPt, double d) {
  return TryDistanceFromLineEnd(endPt, otherPt, d).value_or(endPt);
}

Point MirrorVerticalX(const Point& p, double x) { return {2.0 * x - p.x, p.y}; }

}  // namespace MathRtrnPt

namespace MathRtrnBool {

bool ArePointsEqual(const Point& p, const Point& q, std::int64_t n) {
  // An n of 0 or less still allows 1 unit, and an n of 50 allows 10.
  const std::int64_t tol = n >= 10 ? 10 : (n <= 1 ? 1 : n);
  if (!Numeric::AlmostEqualUlps(p.x, q.x, tol)) return false;
  return Numeric::AlmostEqualUlps(p.y, q.y, tol);
}

}  // namespace MathRtrnBool
