#include "hull/HUWV.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnPt.h"
#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/RuntimeException.h"
#include "util/VectorState.h"

namespace HUWV {

Values cur;

namespace {
constexpr double kHalfPi = 1.570796326794897;
constexpr double kDegree = 0.017453293;

// Where the bottom line meets the side line; (0, 0) for lines that do not meet.
Point intersectLines(Point p1, Point p2, Point p3, Point p4) {
  return MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine(p1, p2, p3, p4).value_or(Point{0.0, 0.0});
}
}  // namespace

Values Compute(double halfUnderWA, double drft, double halfWLW, double bottomAngleDeg, double sideAngleDeg) {
  Values v;
  v.halfUnderWA = halfUnderWA;
  v.underWA = halfUnderWA * 2.0;
  v.drft = drft;
  const double d = std::fabs(drft);
  v.halfWLW = std::max(halfWLW, 3.0);
  v.wthPastMinKeel = v.halfWLW - 2.0;
  const double w = v.wthPastMinKeel;
  const bool tooSmall = w < 10.0 || d < 10.0;
  v.angBottomRad = tooSmall ? 0.0 : std::min(bottomAngleDeg * kDegree, 0.5 * std::atan(d / w));
  v.angSideRad = tooSmall ? 0.0 : std::min(sideAngleDeg * kDegree, 0.5 * std::atan(w / d));
  v.halfMinArea = 2.0 * d;
  v.halfUWA_PastMinKeel = v.halfUnderWA - v.halfMinArea;
  v.diagonalAreaPlus = w * d / 2.0 + v.halfMinArea;
  v.diagonalLength = std::sqrt(w * w + d * d);
  v.oppositeAngle = v.angBottomRad + kHalfPi + v.angSideRad;
  v.oppAngDiv2 = v.oppositeAngle / 2.0;
  const double t = std::atan(d / w);
  v.underMedDiagAng = t;
  v.underLatDiagAng = kHalfPi - t;
  v.medialAvailAng = t - v.angBottomRad;
  v.lateralAvailAng = v.underLatDiagAng - v.angSideRad;
  v.overMedDiagAng = v.underLatDiagAng;
  v.overLatDiagAng = t;
  v.pDraftEdgeMinArea = {2.0, drft};
  v.pWaterlineEdgeMinArea = {2.0, 0.0};
  v.pLateralEdgeWaterline = {v.halfWLW, 0.0};
  v.pOppositeIntersect = intersectLines({2.0, drft}, {2.0 + std::cos(v.angBottomRad), drft + std::sin(v.angBottomRad)},
                                        {v.halfWLW, 0.0},
                                        {v.halfWLW - std::sin(v.angSideRad), -std::cos(v.angSideRad)});
  v.pMiddleDiagonal = {(v.halfMinKeel + v.halfWLW) / 2.0, drft / 2.0};
  // The largest section is the quadrilateral strip top, keel corner, apex,
  // waterline edge, taken at the limits in force (the same capped angles the
  // builders work with), so a section of this area can always be built.
  const Point a = v.pWaterlineEdgeMinArea, b = v.pDraftEdgeMinArea, c = v.pOppositeIntersect, e = v.pLateralEdgeWaterline;
  const double shoelace = (a.x * b.y - b.x * a.y) + (b.x * c.y - c.x * b.y) + (c.x * e.y - e.x * c.y) + (e.x * a.y - a.x * e.y);
  v.halfMaxAreaPossible = std::fabs(shoelace) / 2.0 + v.halfMinArea;
  v.halfAreaLessThanMax = v.halfMaxAreaPossible - v.halfUnderWA;
  return v;
}

bool CalcValues(const DesignDict& kd, std::int64_t station) {
  cur.positionMM = station;
  const std::int64_t enter = HullKeys::whole(kd, "Enter");
  if (station < enter + 1) return false;
  const std::int64_t leave = HullKeys::whole(kd, "Leave");
  if (leave - 1 < station) return false;
  for (const auto* a : {&Hy::uwA, &Hy::waL, &Hy::htHP})
    if (station >= std::int64_t(a->size()))
      throw OutOfBoundsException(QStringLiteral("The hull arrays do not reach station %1; refill them first.").arg(station));
  const auto k = size_t(station);
  const double bottom = HullKeys::real(kd, "BottomAngleDegree"), side = HullKeys::real(kd, "SideAngleDegree");
  // The section's solve that follows runs on cleared wide registers (see
  // VectorState): the lookups above may leave them marked in use.
  VectorState::ClearUpperHalves();
  cur = Compute(double(Hy::uwA[k]) * 0.5 / 100.0, double(Hy::htHP[k]) / 100.0, double(Hy::waL[k]) / 100.0, bottom,
                side);
  cur.underWA = double(Hy::uwA[k]) / 100.0;
  cur.positionMM = station;
  return true;
}

}  // namespace HUWV
