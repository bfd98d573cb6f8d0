/*
 * Supplies the number work for curves: rounding with a range check, comparing doubles, reading y
 * off a Bézier at a given x, sampling a smooth curve through points, turning points into a table
 * of integers, and powered cosine and sine lengths. The functions keep no state between calls.
 * Unusable input makes the curve functions answer nullopt, while a number that cannot be rounded
 * throws, also out of valuesAtEveryIntegerX, which rounds through roundChecked. The ordered points
 * catmullCentripetal returns have the form valuesAtEveryIntegerX takes.
 */
#include "hull/HullNumeric.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>

#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace HullNumeric {

std::int64_t roundChecked(double value) {
  // The bound lies just under the largest 64-bit integer, about 9.22e18, so llround below always
  // has a representable result.
  if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
    throw InvalidArgumentException(QStringLiteral("A hull value is not a finite number (") +
                                   QString::number(value) + QStringLiteral(")."));
  return static_cast<std::int64_t>(std::llround(value));
}

bool almostEqualUlps(double a, double b, std::int64_t n) {
  if (std::isnan(a) || std::isnan(b)) return false;
  if (a == b) return true;
  // Maps the bit patterns onto one rising integer scale, so neighbouring doubles differ by 1 even
  // across zero: -0.0 maps to 0 and the smallest negative double to -1.
  auto ordered = [](double d) {
    const auto bits = std::bit_cast<std::int64_t>(d);
    return bits < 0 ? std::int64_t(0x8000000000000000ull) - bits : bits;
  };
  const std::int64_t ia = ordered(a), ib = ordered(b);
  // Subtracted as unsigned, larger minus smaller, because the signed difference of two values of
  // opposite sign could overflow.
  const std::uint64_t diff = ia > ib ? std::uint64_t(ia) - std::uint64_t(ib) : std::uint64_t(ib) - std::uint64_t(ia);
  return diff <= std::uint64_t(n);
}

std::optional<double> bezierYFromKnownX(Point e1, Point e2, Point c1, Point c2, double x) {
  const QString who = QStringLiteral("MathRtrnDou: BezierY_FromKnownX -- ");
  if (std::fabs(e1.x - e2.x) < 1e-10) {
    SysLog::write(who + "ptE1.X cannot equal ptE2.X");
    return std::nullopt;
  }
  const bool ascending = e1.x < e2.x;
  const double lo = ascending ? e1.x : e2.x, hi = ascending ? e2.x : e1.x;
  if (x < lo || x > hi) {
    SysLog::write(who + "passed an invalid X parameter. Has to be between ptE1.X and ptE2.X");
    return std::nullopt;
  }
  if (ascending ? c1.x < e1.x : c1.x > e1.x) {
    SysLog::write(who + (ascending ? "you cannot pass a loop function. ptC1.X should be greater than ptE1.X if ptE2.X is."
                                   : "you cannot pass a loop function. ptC1.X should be less than ptE1.X if ptE2.X is."));
    return std::nullopt;
  }
  if (ascending ? c2.x > e2.x : c2.x < e2.x) {
    SysLog::write(who + (ascending ? "you cannot pass a loop function. ptC2.X should be less than ptE2.X if ptE1.X is."
                                   : "you cannot pass a loop function. ptC2.X should be greater than ptE2.X if ptE1.X is."));
    return std::nullopt;
  }
  if (std::fabs(x - e1.x) < 1e-10) return e1.y;
  if (std::fabs(x - e2.x) < 1e-10) return e2.y;
  // Power-form coefficients of the cubic in t, so each halving step costs only three
  // multiplications.
  const double ax3 = (e2.x - e1.x) - 3 * c2.x + 3 * c1.x, ax2 = (3 * e1.x - 6 * c1.x) + 3 * c2.x,
               ax1 = -3 * e1.x + 3 * c1.x;
  const double ay3 = (e2.y - e1.y) - 3 * c2.y + 3 * c1.y, ay2 = (3 * e1.y - 6 * c1.y) + 3 * c2.y,
               ay1 = -3 * e1.y + 3 * c1.y;
  // The search stops within a ten-thousandth of the x span: 0.03 for ends 300 apart.
  const double tolerance = std::fabs(e2.x - e1.x) / 10000.0;
  double tLo = 0.0, tHi = 1.0, t = 0.5;
  for (int round = 0; round < 60; ++round) {
    t = (tHi + tLo) / 2.0;
    const double xt = ((ax3 * t + ax2) * t + ax1) * t + e1.x;
    if (std::fabs(xt - x) < tolerance) break;
    // On a descending curve an xt above x means t is still too small. From 100 down to 0 with x =
    // 30, a midpoint at 50 raises tLo.
    if ((xt >= x) == ascending)
      tHi = t;
    else
      tLo = t;
  }
  return ((ay3 * t + ay2) * t + ay1) * t + e1.y;
}

std::optional<std::vector<Point>> catmullCentripetal(const std::vector<Point>& p, int perSegment) {
  if (p.size() < 4) return std::nullopt;
  for (size_t i = 1; i < p.size(); ++i)
    if (p[i].x < p[i - 1].x) return std::nullopt;
  // At least 4 samples keeps the divisor perSegment - 1 below from being zero.
  perSegment = std::clamp(perSegment, 4, 500);
  // Coincident neighbours would give a zero knot interval; a tiny one keeps
  // the pyramid finite and puts the samples on the common point.
  auto knot = [](Point a, Point b) { return std::max(std::sqrt(std::hypot(b.x - a.x, b.y - a.y)), 1e-9); };
  auto lerp = [](Point a, Point b, double ta, double tb, double t) {
    const double wa = (tb - t) / (tb - ta), wb = (t - ta) / (tb - ta);
    return Point{wa * a.x + wb * b.x, wa * a.y + wb * b.y};
  };
  std::vector<Point> out;
  out.reserve(size_t(perSegment) * (p.size() - 3));
  // Each segment runs from p[s] to p[s + 1], so the first and last points only shape the curve and
  // are not on it.
  for (size_t s = 1; s + 2 < p.size(); ++s) {
    const Point p0 = p[s - 1], p1 = p[s], p2 = p[s + 1], p3 = p[s + 2];
    const double t0 = 0.0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    for (int q = 0; q < perSegment; ++q) {
      const double t = t1 + double(q) / double(perSegment - 1) * (t2 - t1);
      const Point a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t), a3 = lerp(p2, p3, t2, t3, t);
      const Point b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
      out.push_back(lerp(b1, b2, t1, t2, t));
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  // Neighbouring segments both sample their common point; the later of two samples closer than
  // 0.0001 in x is dropped. Going from the back keeps the remaining indices valid.
  for (size_t i = out.size() - 1; i >= 1; --i)
    if (std::fabs(out[i].x - out[i - 1].x) < 1e-4) out.erase(out.begin() + std::ptrdiff_t(i));
  return out;
}

std::optional<std::vector<std::int64_t>> valuesAtEveryIntegerX(std::vector<Point> pts, double scale) {
  if (pts.size() < 2) return std::nullopt;
  pts.front().x = std::max(0.0, double(roundChecked(pts.front().x)));
  for (size_t i = 1; i < pts.size(); ++i) pts[i].x = std::max(pts[i].x, pts[i - 1].x);
  Point& last = pts.back();
  last.x = double(roundChecked(last.x));
  // Rounding can put the last x on or before its neighbour: 100.4 after 100.4 becomes 100, then
  // 101. The last interval thus keeps a positive width.
  if (last.x <= pts[pts.size() - 2].x) last.x += 1.0;
  const auto firstX = std::int64_t(pts.front().x), lastX = std::int64_t(last.x);
  std::vector<std::int64_t> values(size_t(lastX) + 1, 0);
  // The end values are rounded before scaling, those between after it: with scale 100, a y of
  // 12.34 gives 1200 at an end and 1234 between.
  values[0] = roundChecked(pts.front().y) * std::int64_t(scale);
  values[size_t(lastX)] = roundChecked(last.y) * std::int64_t(scale);
  size_t k = 0;  // pts[k].x <= x < pts[k+1].x
  // k only moves forward, so the points are walked once, and it stops at the last interval so that
  // pts[k + 1] exists.
  for (std::int64_t x = firstX + 1; x < lastX; ++x) {
    while (k + 2 < pts.size() && pts[k + 1].x <= double(x)) ++k;
    const Point a = pts[k], b = pts[k + 1];
    const double y = b.x > a.x ? a.y + (b.y - a.y) * (double(x) - a.x) / (b.x - a.x) : a.y;
    values[size_t(x)] = roundChecked(y * scale);
  }
  return values;
}

double xLengthCosRadian(double t, std::int64_t v) {
  if (v < 1) return 0.0;
  if (t < 0.0001) return 1.0;
  if (t > kHalfPi - 0.0001) return 0.0;
  // With yLengthSinRadian this traces a quarter curve whose fullness grows with v: 100 gives a
  // circle, 50 the straight line x + y = 1, since cos² + sin² = 1.
  return std::pow(std::cos(t), 100.0 / double(v));
}

double yLengthSinRadian(double t, std::int64_t v) {
  if (v < 1) {
    SysLog::write(QStringLiteral("MathRtrnDou: yLengthSinRadian passed an invalid parameter < 1: ") + QString::number(v));
    return 0.0;
  }
  if (t < 0.0001) return 0.0;
  // Answering the limits directly gives exact ends to the curve, matching the 0 xLengthCosRadian
  // returns at the same angle.
  if (t > kHalfPi - 0.0001) return 1.0;
  return std::pow(std::sin(t), 100.0 / double(v));
}

}  // namespace HullNumeric
