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

bool CalcPointArrayEveryIntegerX(const std::vector<Point>& points, std::vector<std::int64_t>& table,
                                 std::int64_t scale, bool /*flag*/) {
  if (points.size() < 2) {
    DialogService::instance().message(QStringLiteral("CalcPointArrayEveryIntegerX needs at least two values."),
                                      QString());
    return false;
  }
  return CatchAll::run(
      Where::moduleMethod(QStringLiteral("MathMethods"), QStringLiteral("CalcPointArrayEveryIntegerX")), false, [&] {
        for (const Point& p : points) {
          if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            throw InvalidArgumentException(QStringLiteral("A curve point is not a finite number."));
          }
        }
        std::vector<Point> pts = points;  // the caller's points stay as given
        const size_t last = pts.size() - 1;
        pts.front().x = std::max(Numeric::Round(pts.front().x), 0.0);
        for (size_t i = 0; i < last; ++i) pts[i + 1].x = std::max(pts[i].x, pts[i + 1].x);
        pts[last].x = Numeric::Round(pts[last].x);
        if (pts[last - 1].x >= pts[last].x) pts[last].x += 1.0;

        const std::int64_t first = Numeric::ToInt64Checked(pts.front().x);
        const std::int64_t end = Numeric::ToInt64Checked(pts[last].x);
        if (end > kMaxLastX) {
          throw InvalidArgumentException(QStringLiteral("The curve is too long to sample per millimetre."));
        }
        const double s = static_cast<double>(scale);
        // The ends are scaled before rounding, as every other entry is.
        auto scaled = [s](double y) { return Numeric::RoundToInt64Checked(y * s); };

        std::vector<std::int64_t> out(static_cast<size_t>(end) + 1);
        const std::int64_t firstHeight = scaled(pts.front().y);
        for (std::int64_t j = 0; j <= first && j < end; ++j) out[static_cast<size_t>(j)] = firstHeight;
        out[static_cast<size_t>(end)] = scaled(pts[last].y);

        size_t k = 0;
        double slope = 0.0;
        for (std::int64_t j = first + 1; j <= end - 1; ++j) {
          const double x = static_cast<double>(j);
          if (x >= pts[k].x) {
            while (x >= pts[k].x) ++k;  // the last X exceeds every j, so k stays in range
            slope = (pts[k].y - pts[k - 1].y) / (pts[k].x - pts[k - 1].x);
          }
          out[static_cast<size_t>(j)] = scaled(pts[k - 1].y + slope * (x - pts[k - 1].x));
        }
        table = std::move(out);
        return true;
      });
}

}  // namespace MathMethods
