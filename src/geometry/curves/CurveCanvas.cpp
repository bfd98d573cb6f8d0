#include "geometry/curves/CurveCanvas.h"

namespace CurveCanvasSampling {

void ForEachSegment(const Quarter& q, std::int64_t steps, const std::function<double(double angle)>& xTerm,
                    const std::function<double(double angle)>& yTerm,
                    const std::function<void(Point now, Point prior)>& handOver) {
  // The stored top angle, not pi/2: the last sample lies above the unit
  // terms' upper cut-off, so the chain ends exactly at the top.
  const double step = 1.570796326794897 / double(steps);
  const double sign = q.bow ? -1.0 : 1.0;
  Point prior(double(q.bow ? q.xHub - q.length : q.xHub + q.length), double(q.yHub));
  for (std::int64_t i = 0; i <= steps; ++i) {
    const double angle = double(i) * step;
    const Point now(double(q.xHub) + sign * double(q.length) * xTerm(angle),
                    double(q.yHub) + double(q.height) * yTerm(angle));
    handOver(now, prior);
    prior = now;
  }
}

}  // namespace CurveCanvasSampling
