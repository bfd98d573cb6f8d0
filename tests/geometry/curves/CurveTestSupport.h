#pragma once
// Small helpers of the curve tests.
#include <QStringList>
#include <vector>

#include "geometry/Point.h"
#include "util/ErrorHandling.h"

namespace CurveTest {

// Collects error reports instead of opening the report window.
struct Reports {
  QStringList texts;
  ErrorHandling::ReportOpener previous;
  Reports() {
    previous = ErrorHandling::setReportOpener([this](const QString& t) { texts.append(t); });
  }
  ~Reports() { ErrorHandling::setReportOpener(previous); }
};

using Pts = std::vector<Point>;

template <typename P>
P make(const Pts& nodes) {
  P p;
  p.apNuck = nodes;
  return p;
}

}  // namespace CurveTest

inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
