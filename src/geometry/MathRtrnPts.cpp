/*
 * Samples arcs, cubic Beziers and a two-quarter superellipse outline into point arrays. Each
 * generator settles the number of points first, allocates the array once and then fills it at an
 * even parameter step. Angle normalisation and superellipse values come from MathRtrnDou, Bezier
 * coefficients from MathByRef.
 */
#include "geometry/MathRtrnPts.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"

namespace MathRtrnPts {

namespace {

// Generous bound against a damaged count; the program asks for at most 16.
constexpr std::int64_t kMaxArcPoints = 1'000'000;

}  // namespace

std::vector<Point> ArcCreatePointArray(const Point& centre, double radius, double startAngle, double sweep,
                                       std::int64_t count) {
  if (count <= 0) return {};
  count = std::min(count, kMaxArcPoints);
  const double a0 = MathRtrnDou::AngleNormalize(startAngle);
  std::vector<Point> points(static_cast<size_t>(count));
  // Both ends are included, so there is one step fewer than points: 5 points over a sweep of pi
  // are pi/4 apart. A single point takes step 0, avoiding a division by zero.
  const double step = count > 1 ? sweep / static_cast<double>(count - 1) : 0.0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * step + a0;
    points[static_cast<size_t>(i)] = {centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)};
  }
  return points;
}

std::vector<Point> ArcCreatePointArray(double centreX, double centreY, double radius, double startAngle,
                                       double sweep, std::int64_t count) {
  if (count <= 0) return {};
  count = std::min(count, kMaxArcPoints);
  std::vector<Point> points(static_cast<size_t>(count));
  const double step = count > 1 ? sweep / static_cast<double>(count - 1) : 0.0;
  // Rounding accumulates along the additions, so the last angle can differ slightly from
  // startAngle + sweep.
  double t = startAngle;
  for (auto& p : points) {
    p = {centreX + radius * std::sin(t), centreY + radius * std::cos(t)};
    t += step;
  }
  return points;
}

std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1, const Point& c2,
                                          std::int64_t count) {
  const std::int64_t n = std::clamp<std::int64_t>(count, 2, kMaxArcPoints);
  Point A, B, C, D;
  MathByRef::BezierPt(A, B, C, D, e1, e2, c1, c2);
  std::vector<Point> points(static_cast<size_t>(n));
  const double dt = 1.0 / static_cast<double>(n - 1);
  for (std::int64_t i = 0; i < n; ++i) {
    // The last parameter is set outright because i * dt can miss 1: for 50 points, 49 * (1.0 / 49)
    // rounds to just below it.
    const double t = i == n - 1 ? 1.0 : static_cast<double>(i) * dt;
    // Power form, terms added in this order: the stored outlines were made so.
    points[static_cast<size_t>(i)] = {A.x * (t * t * t) + B.x * (t * t) + C.x * t + D.x,
                                      A.y * (t * t * t) + B.y * (t * t) + C.y * t + D.y};
  }
  return points;
}

std::vector<Point> FourPara(double height, double length1, std::int64_t xExp1, std::int64_t yExp1, double length2,
                            std::int64_t xExp2, std::int64_t yExp2, std::int64_t count) {
  // The minimum of 6 keeps h at 3 or more, so h - 1 is never a zero divisor. A count of 9 becomes
  // m = 10 and h = 5, which yields 9 points.
  std::int64_t m = std::min<std::int64_t>(std::max<std::int64_t>(count, 6), 500);
  if (m % 2 != 0) ++m;
  const std::int64_t h = m / 2;
  const double step = MathRtrnDou::kQuarterTurn / static_cast<double>(h - 1);
  std::vector<Point> points(static_cast<size_t>(2 * h - 1));
  for (std::int64_t i = 0; i < h; ++i) {
    const double v = static_cast<double>(i) * step;
    // The left quarter fills indices 0 to h - 1 in order, x growing from 0 to length1 as the
    // cosine term falls from 1 to 0.
    points[static_cast<size_t>(i)] = {length1 - length1 * MathRtrnDou::xLengthCosRadian(v, xExp1),
                                      height * MathRtrnDou::yLengthSinRadian(v, yExp1)};
    // At i = h - 1 the right quarter would land on index h - 1, the apex already written by the
    // left one.
    if (i < h - 1) {
      // Filled from the back, starting at the far foot (length1 + length2, 0), so the finished
      // array runs left to right. For h = 3 this writes index 4, then 3.
      points[static_cast<size_t>(2 * h - 2 - i)] = {
          (length1 + length2) - (length2 - length2 * MathRtrnDou::xLengthCosRadian(v, xExp2)),
          height * MathRtrnDou::yLengthSinRadian(v, yExp2)};
    }
  }
  return points;
}

}  // namespace MathRtrnPts
