/*
 * Samples Catmull-Rom curves through control points that must not run backwards in X. Evaluate
 * works out every sample and covers only the stretch between the second and third of four points;
 * the chain methods slide that window along the points, then sort by X and drop near-equal
 * neighbours. Results go to a vector of points or to a Dou2Array. For points out of order the bool
 * methods empty the output, show a message and return false, while TryMultiSegment returns nullopt
 * and shows nothing.
 */
#include "geometry/curves/Catmull.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/CurveNumeric.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {

Where at(const char* method) { return Where::classMethod(QStringLiteral("Catmull"), QString::fromLatin1(method)); }

// Alpha comes in tenths and becomes the knot exponent: 0 is the uniform curve, 5 the centripetal
// and 10 the chordal one. Values outside are pulled in, so 14 counts as 10.
double clampAlpha(std::int64_t alpha) { return double(std::clamp<std::int64_t>(alpha, 0, 10)) / 10.0; }

// One knot step, distance^a. Coincident points would give a zero step and
// the recursion would divide zero by zero; any non-zero step gives the same
// curve there (the two points carry equal weight sums), so 1 stands in.
double knotStep(const Point& a, const Point& b, double exponent) {
  // With exponent 0.5, points 9 apart give a step of 3; with exponent 0 the step is 1 at any
  // distance.
  const double d = std::hypot(b.x - a.x, b.y - a.y);
  const double step = std::pow(d, exponent);  // pow(0, 0) is 1
  return step > 0.0 ? step : 1.0;
}

// The message of control points out of X order; null when they are in order.
const char* segmentOrderFault(double x0, double x1, double x2, double x3) {
  // Equal neighbours count as in order, and the first pair that fails is the one named.
  return x0 > x1 ? "x0 > x1" : x1 > x2 ? "x1 > x2" : x2 > x3 ? "x2 > x3" : nullptr;
}
bool chainInOrder(const std::vector<Point>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    if (points[i - 1].x > points[i].x) return false;
  return true;
}
void refuseSegment(const char* fault) {
  DialogService::instance().message(
      QStringLiteral("CatmullSegment passed values not in order along the x axis: ") + QString::fromLatin1(fault),
      QString());
}
void refuseChain() {
  DialogService::instance().message(
      QStringLiteral("CatmullMultiSegment passed values not in order along the x axis: x0 > x1"), QString());
}

// The callers pass weights that add up to 1, but one may be negative, in which case the result
// lies beyond a or b.
Point lerp(const Point& a, const Point& b, double wa, double wb) { return Point(wa * a.x + wb * b.x, wa * a.y + wb * b.y); }

}  // namespace

// Blends three pairs of points, then two, then one, so that u = 0 gives p1 and u = 1 gives p2; p0
// and p3 only bend the curve. With a = 0, heights 0, 0, 1, 1 and u = 0.5, t is 1.5, the first
// blends are 0, 0.5 and 1, the next 0.375 and 0.625, and the result is 0.5.
Point Catmull::Evaluate(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double a, double u) {
  // A segment whose two ends coincide is that one point.
  if (p1 == p2) return p1;
  const double t0 = 0.0;
  const double t1 = t0 + knotStep(p0, p1, a);
  const double t2 = t1 + knotStep(p1, p2, a);
  const double t3 = t2 + knotStep(p2, p3, a);
  const double t = t1 + u * (t2 - t1);
  const Point a1 = lerp(p0, p1, (t1 - t) / (t1 - t0), (t - t0) / (t1 - t0));
  const Point a2 = lerp(p1, p2, (t2 - t) / (t2 - t1), (t - t1) / (t2 - t1));
  const Point a3 = lerp(p2, p3, (t3 - t) / (t3 - t2), (t - t2) / (t3 - t2));
  const Point b1 = lerp(a1, a2, (t2 - t) / (t2 - t0), (t - t0) / (t2 - t0));
  const Point b2 = lerp(a2, a3, (t3 - t) / (t3 - t1), (t - t1) / (t3 - t1));
  return lerp(b1, b2, (t2 - t) / (t2 - t1), (t - t1) / (t2 - t1));
}

bool Catmull::CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                             std::int64_t alpha, std::vector<Point>& out, std::int64_t count) {
  return CatchAll::run(at("CatmullSegment"), false, [&] {
    const double a = clampAlpha(alpha);
    // At least 5 samples keeps n at 4 or more, so the division by n below is never by zero.
    count = std::clamp<std::int64_t>(count, 5, 2000);
    if (const char* fault = segmentOrderFault(x0, x1, x2, x3)) {
      out.clear();
      refuseSegment(fault);
      return false;
    }
    const Point p0(x0, y0), p1(x1, y1), p2(x2, y2), p3(x3, y3);
    const std::int64_t n = count - 1;
    out.assign(size_t(count), Point());
    for (std::int64_t i = 0; i <= n; ++i) out[size_t(i)] = Evaluate(p0, p1, p2, p3, a, double(i) / double(n));
    return true;
  });
}

std::optional<std::vector<Point>> Catmull::TryMultiSegment(const std::vector<Point>& points, std::int64_t alpha,
                                                           std::int64_t perSegment) {
  if (!chainInOrder(points)) return std::nullopt;
  const double a = clampAlpha(alpha);
  // These limits differ from those of the Dou2Array overload, 5 to 100, so the same request can
  // give a different number of samples there.
  perSegment = std::clamp<std::int64_t>(perSegment, 4, 500);
  // The first and last points only shape the curve, so six points make three segments. Fewer than
  // four make none, which is an empty result and not a failure.
  const std::int64_t segments = std::max<std::int64_t>(std::int64_t(points.size()) - 3, 0);
  std::vector<Point> samples;
  samples.reserve(size_t(segments * perSegment));
  const std::int64_t n = perSegment - 1;
  for (std::int64_t s = 1; s <= segments; ++s) {
    const Point& p0 = points[size_t(s - 1)];
    const Point& p1 = points[size_t(s)];
    const Point& p2 = points[size_t(s + 1)];
    const Point& p3 = points[size_t(s + 2)];
    for (std::int64_t i = 0; i <= n; ++i) samples.push_back(Evaluate(p0, p1, p2, p3, a, double(i) / double(n)));
  }
  // A curve can swing back in X even when its control points do not, so the samples are put in
  // order here. The sort must come before the removal below, which compares neighbours only.
  std::stable_sort(samples.begin(), samples.end(),
                   [](const Point& p, const Point& q) { return CurveNumeric::TotalLess(p.x, q.x); });
  // Each joint of two segments is sampled twice; one copy stays.
  CurveNumeric::RemoveAdjacentRepeats(samples, [](const Point& p, const Point& before) {
    return std::fabs(p.x - before.x) < 0.0001;
  });
  return samples;
}

bool Catmull::CatmullMultiSegment(const std::vector<Point>& points, std::int64_t alpha, std::vector<Point>& out,
                                  std::int64_t perSegment) {
  return CatchAll::run(at("CatmullMultiSegment"), false, [&] {
    auto samples = TryMultiSegment(points, alpha, perSegment);
    if (!samples) {
      out.clear();
      refuseChain();
      return false;
    }
    out = std::move(*samples);
    return true;
  });
}

bool Catmull::CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                             std::int64_t alpha, Dou2Array& out, std::int64_t count) {
  return CatchAll::run(at("CatmullSegment"), false, [&] {
    const double a = clampAlpha(alpha);
    count = std::clamp<std::int64_t>(count, 5, 2000);
    if (const char* fault = segmentOrderFault(x0, x1, x2, x3)) {
      out.ResizeTo(-1);
      refuseSegment(fault);
      return false;
    }
    const Point p0(x0, y0), p1(x1, y1), p2(x2, y2), p3(x3, y3);
    const std::int64_t n = count - 1;
    // ResizeTo takes the last index, not a count: n gives rows 0 to n, and the -1 used for a
    // refusal leaves no rows.
    out.ResizeTo(n);
    for (std::int64_t i = 0; i <= n; ++i) {
      const Point q = Evaluate(p0, p1, p2, p3, a, double(i) / double(n));
      out.Set(i, q.x, q.y);
    }
    return true;
  });
}

bool Catmull::CatmullMultiSegment(const std::vector<Point>& points, std::int64_t alpha, Dou2Array& out,
                                  std::int64_t perSegment) {
  return CatchAll::run(at("CatmullMultiSegment"), false, [&] {
    const double a = clampAlpha(alpha);
    perSegment = std::clamp<std::int64_t>(perSegment, 5, 100);
    if (!chainInOrder(points)) {
      out.ResizeTo(-1);
      refuseChain();
      return false;
    }
    const std::int64_t segments = std::max<std::int64_t>(std::int64_t(points.size()) - 3, 0);
    // Two segments of 5 samples give a last index of 9; no segments give -1, an empty array, and
    // the method still returns true.
    out.ResizeTo(segments * perSegment - 1);
    const std::int64_t n = perSegment - 1;
    std::int64_t row = 0;
    for (std::int64_t s = 1; s <= segments; ++s) {
      for (std::int64_t i = 0; i <= n; ++i) {
        const Point q = Evaluate(points[size_t(s - 1)], points[size_t(s)], points[size_t(s + 1)],
                                 points[size_t(s + 2)], a, double(i) / double(n));
        out.Set(row++, q.x, q.y);
      }
    }
    out.Sort();
    // Runs from the end so that removing a row does not shift those still to be compared.
    for (std::int64_t j = out.LastIndex(); j >= 1; --j)
      if (std::fabs(out.Get1(j) - out.Get1(j - 1)) < 0.0001) out.RemoveAt(j);
    return true;
  });
}
