/*
 * Joins and thins polylines through their node list: one method appends nodes in place, the other
 * builds a shorter list and leaves the polyline unchanged.
 */
#include "geometry/curves/PolylinePix.h"

#include "geometry/curves/CurveNumeric.h"
#include "util/CatchAll.h"

void PolylinePix::AddPolyline(const PolylinePix& other) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("AddPolyline")), [&] {
    // Copied first, so that joining a polyline onto itself appends each node once.
    const std::vector<Point> nodes = other.apNuck;
    apNuck.insert(apNuck.end(), nodes.begin(), nodes.end());
  });
}

std::vector<Point> PolylinePix::reduceNodeNumNoUse(std::int64_t n) const {
  return CatchAll::run(Where::classMethod(cls(), QStringLiteral("reduceNodeNumNoUse")), std::vector<Point>(), [&] {
    const std::int64_t L = LastIndex();
    if (L < 7 || n > L - 3) return apNuck;
    std::vector<Point> out{apNuck[0], apNuck[1], apNuck[2]};
    if (n >= 7) {
      // The last step lands on L - 2, which the test below drops because that node is appended
      // afterwards. With L = 11 and n = 8 the step is 3, giving 6 and 9; the kept nodes are 0, 1,
      // 2, 6, 9, 10, 11.
      const double step = double(L - 5) / double(n - 6);
      double sum = 3.0;
      for (std::int64_t j = 1; j <= n - 6; ++j) {
        sum += step;
        const auto r = std::int64_t(CurveNumeric::Round(sum));
        if (r < L - 2) out.push_back(node(r));
      }
    }
    out.push_back(node(L - 2));
    out.push_back(node(L - 1));
    out.push_back(node(L));
    return out;
  });
}
