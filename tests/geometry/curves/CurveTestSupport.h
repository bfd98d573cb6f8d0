#pragma once
// Small helpers of the curve tests.
#include <QStringList>
#include <vector>

#include "geometry/Point.h"
#include "support/ReportRecorder.h"

namespace CurveTest {

// Collects error reports instead of opening the report window.
using Reports = ReportRecorder;

using Pts = std::vector<Point>;

template <typename P>
P make(const Pts& nodes) {
  P p;
  p.apNuck = nodes;
  return p;
}

}  // namespace CurveTest

inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
