/*
 * Turns a polyline into a table of scaled, rounded heights, one for each whole X from 0 to the
 * last point. The quiet function does the work on a copy of the points and answers nullopt for
 * input it refuses. The reporting function wraps it, turns a refusal into an exception inside the
 * catch-all, and replaces the caller's table only on success.
 */
#include "geometry/MathMethods.h"

#include <algorithm>
#include <cmath>

#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"

namespace MathMethods {

namespace {

// No hull is a kilometre long; a larger X is damaged input, not a curve.
constexpr std::int64_t kMaxLastX = 1'000'000;

}  // namespace

std::optional<std::vector<std::int64_t>> TryPointArrayEveryIntegerX(const std::vector<Point>& points,
                                                                    std::int64_t scale) {
  if (points.size() < 2) return std::nullopt;
  for (const Point& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  std::vector<Point> pts = points;  // the caller's points stay as given
  const size_t last = pts.size() - 1;
  pts.front().x = std::max(Numeric::Round(pts.front().x), 0.0);
  // Carrying the largest X forward makes the sequence non-decreasing, which the segment walk below
  // relies on. X values 0.4, 3, 2, 5.5 become 0, 3, 3, 6 once both ends are rounded.
  for (size_t i = 0; i < last; ++i) pts[i + 1].x = std::max(pts[i].x, pts[i + 1].x);
  pts[last].x = Numeric::Round(pts[last].x);
  // The last X must be greater than the one before it, or the final segment would have no width.
  // Two points at 3.4 show the case: the last rounds to 3 and is raised to 4.
  if (pts[last - 1].x >= pts[last].x) pts[last].x += 1.0;
  // Tested before the conversions and the allocation, since the last X sets the table size.
  if (pts[last].x > double(kMaxLastX)) return std::nullopt;

  const auto first = std::int64_t(pts.front().x);
  const auto end = std::int64_t(pts[last].x);
  const double s = static_cast<double>(scale);
  // The ends are scaled before rounding, as every other entry is.
  bool fits = true;
  // An entry too large for 64 bits, or NaN from overflowing arithmetic, clears the flag and yields
  // a placeholder 0; the whole table is then dropped at the end.
  auto scaled = [s, &fits](double y) {
    const double v = Numeric::Round(y * s);
    if (!(std::fabs(v) < 9.0e18)) {  // no undefined conversion to a 64-bit integer
      fits = false;
      return std::int64_t(0);
    }
    return std::int64_t(v);
  };

  std::vector<std::int64_t> out(static_cast<size_t>(end) + 1);
  const std::int64_t firstHeight = scaled(pts.front().y);
  for (std::int64_t j = 0; j <= first && j < end; ++j) out[static_cast<size_t>(j)] = firstHeight;
  out[static_cast<size_t>(end)] = scaled(pts[last].y);

  size_t k = 0;
  double slope = 0.0;
  for (std::int64_t j = first + 1; j <= end - 1; ++j) {
    const double x = static_cast<double>(j);
    // After the walk, x lies at or past point k-1 and before point k, so the slope's divisor is
    // positive even where points share an X. Points (0,0) and (4,2) with scale 10 give 0, 5, 10,
    // 15, 20.
    if (x >= pts[k].x) {
      while (x >= pts[k].x) ++k;  // the last X exceeds every j, so k stays in range
      slope = (pts[k].y - pts[k - 1].y) / (pts[k].x - pts[k - 1].x);
    }
    out[static_cast<size_t>(j)] = scaled(pts[k - 1].y + slope * (x - pts[k - 1].x));
  }
  if (!fits) return std::nullopt;
  return out;
}

bool CalcPointArrayEveryIntegerX(const std::vector<Point>& points, std::vector<std::int64_t>& table,
                                 std::int64_t scale, bool /*flag*/) {
  if (points.size() < 2) {
    DialogService::instance().message(QStringLiteral("CalcPointArrayEveryIntegerX needs at least two values."),
                                      QString());
    return false;
  }
  return CatchAll::run(
      Where::moduleMethod(QStringLiteral("MathMethods"), QStringLiteral("CalcPointArrayEveryIntegerX")), false, [&] {
        auto values = TryPointArrayEveryIntegerX(points, scale);
        if (!values)
          throw InvalidArgumentException(
              QStringLiteral("A curve point is not a finite number, or the curve is too long to sample per millimetre."));
        table = std::move(*values);
        return true;
      });
}

}  // namespace MathMethods
