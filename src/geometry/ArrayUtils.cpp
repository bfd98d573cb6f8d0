#include "geometry/ArrayUtils.h"

#include <algorithm>

#include "util/Numeric.h"

namespace ArrayUtils {

void PointArrayResize(std::vector<Point>& points, std::int64_t lastIndex) {
  points.clear();
  if (lastIndex >= 0) points.assign(static_cast<size_t>(lastIndex) + 1, Point{});
}

void PointArraySortX(std::vector<Point>& points) {
  // ComparePointsByX calls a NaN equal to everything, which is no strict
  // weak order; the sort itself uses the total order with NaN last.
  std::stable_sort(points.begin(), points.end(),
                   [](const Point& a, const Point& b) { return Numeric::TotalLess(a.x, b.x); });
}

std::int64_t ComparePointsByX(const Point& a, const Point& b) {
  if (b.x > a.x) return -1;
  if (a.x > b.x) return 1;
  return 0;
}

}  // namespace ArrayUtils
