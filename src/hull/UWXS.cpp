/*
 * Finds for a station the underwater half-section shape that holds the area asked of it, and keeps
 * the results in a table indexed by millimetre. Initialize_acUWA sizes the table; Fill_acUWA then
 * solves stations on demand, taking limits from HUWV::CalcValues and letting SolveSection choose a
 * builder by comparing areas. The first fill of a build also smooths the exit angles near both
 * waterline ends, and later fills keep those angles. CheckHeldDisplacement sums what the solved
 * shapes enclose and compares it with the displacement asked. HUWV::cur is shared, so it must be
 * read before another station is calculated.
 */
#include "hull/UWXS.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"
#include "geometry/MathRtrnPt.h"
#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/ErrorHandling.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace UWXS {

// Record i belongs to station i and counts as solved once its positionMM equals i. A record can
// already carry a smoothed exitAng before that.
std::vector<UWArea> acUWA;
// Says that the table has been sized for a design, not that its stations are solved.
bool isInitialized = false;
bool isUptoDate_acUWA = false;
bool isUptoDate_acUWA_cm = false;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.570796326794897;
// With y taken as minus the sine, this angle is the topmost point of a circle, which is where an
// arc tangent to the waterline ends. Its start is therefore this value less the sweep.
constexpr double kThreeHalfPi = 4.71238898;  // three halves of π to eight decimals, as the arcs are stored
// Radians from the vertical, a little under 60 degrees.
constexpr double kExitCap = 1.047;

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("UWXS"), QString::fromLatin1(method)); }

// Built once: these run for every station.
const Where& where_AreaBottom9KeelSlide() {
  static const Where w = at("AreaBottom9KeelSlide");
  return w;
}
const Where& where_AreaBottom9WaterSlide() {
  static const Where w = at("AreaBottom9WaterSlide");
  return w;
}
const Where& where_Fill_acUWA() {
  static const Where w = at("Fill_acUWA");
  return w;
}
const Where& where_SolveSection() {
  static const Where w = at("SolveSection");
  return w;
}

double dist(Point a, Point b) { return MathRtrnDou::Distance2Points(a.x, a.y, b.x, b.y); }
Point mid(Point a, Point b) { return MathRtrnPt::MidpointTwoPoints(a, b); }

// ---- circle and chord helpers (half-section frame), on the geometry kernel ----

double chordAreaRadiusChord(double r, double chord) { return MathRtrnDou::ChordArea_1Radius2Chord(r, chord); }
double chordAreaChordAngle(double chord, double a) { return MathRtrnDou::ChordArea_1Chord2ChordAngle(chord, a); }

// Half central angle of the segment on the chord with the given area, and
// its radius: searched below a quarter turn of half angle (wideHalfAngle, a
// segment up to the half disc) or below an eighth (the diagonal's own arcs).
// A refused search gives a zero half angle.
struct SegmentFit {
  double halfAngle = 0.0;
  double radius = 0.0;
};
// Both values come back as 0 on refusal, so callers test halfAngle > 0 and otherwise fall back to
// the straight diagonal of Bottom06.
SegmentFit segmentFromChordArea(double chord, double area, bool wideHalfAngle) {
  SegmentFit f;
  if (wideHalfAngle) {
    double centreToChord = 0.0, rest = 0.0;
    if (!MathByRef::GetFromChordAndChordArea(chord, area, f.halfAngle, f.radius, centreToChord, rest)) return {};
    return f;
  }
  bool ok = false;
  f.halfAngle = MathRtrnDou::ChordAngle_1Chord2ChordArea(chord, area, &ok);
  if (!ok) return {};
  f.radius = MathRtrnDou::Radius_1Chord2ChordAngle(chord, f.halfAngle, &ok);
  if (!ok) return {};
  return f;
}

// Callers put the point the perpendicular stands on first in each pair and a second point giving
// the line's direction after it, then use the result as an arc centre.
std::optional<Point> perpendicularsMeet(Point p1, Point p2, Point p3, Point p4) {
  return MathRtrnPt::TryIntersectionPerpendicularsOffTwoLines(p1, p2, p3, p4);
}

// The exception leaves the builder partway; Fill_acUWA runs SolveSection in a CatchAll of its own,
// so the rest of the station's record is still completed.
Point requireMeet(std::optional<Point> p) {
  if (!p) throw InvalidArgumentException(QStringLiteral("The arc of this section has no centre."));
  return *p;
}

// Circle tangent to both sides of an apex of interior angle theta leaving the
// given area between the apex and itself: its radius and the apex-to-centre
// distance.
std::optional<std::pair<double, double>> apexCircle(double theta, double area) {
  // No area to cut away means a sharp corner: radius 0 with the centre on the apex.
  if (area == 0.0) return std::pair{0.0, 0.0};
  bool ok = false;
  const double r = MathRtrnDou::Radius_1TriangleApexAngle2ApexArea(theta, area, &ok);
  if (!ok) return std::nullopt;
  return std::pair{r, MathRtrnDou::ApexToCirc_1TriangleApexAngle2ApexArea(theta, area)};
}

// The lower of the two points at distance r from both c1 and c2.
std::optional<Point> lowerMeetingPoint(Point c1, Point c2, double r) {
  Point p = kAbsentPoint;
  std::int64_t count = 0;
  MathByRef::IntersectTwoSameCircleLowY(c1, c2, r, p, count);
  if (count == 0) return std::nullopt;
  return p;
}

double triangleArea(Point a, Point b, Point c) { return MathRtrnDou::TriangleAreaFromVertices2D(a, b, c); }

// drft serves as the y of the keel corner and is negative below the waterline; the builders divide
// by and compare this positive depth instead.
double depth(const HUWV::Values& v) { return std::fabs(v.drft); }

// ---- builders -------------------------------------------------------------------

void Bottom00(UWArea& r) {
  r.bottomType = 0;
  r.pJK = r.pJW = {2.0, 0.0};
  r.pCircleCtr = kAbsentPoint;
  r.exitAng = kExitCap;
}

void Bottom12(const HUWV::Values& v, UWArea& r) {
  r.bottomType = 12;
  r.hasLegKeel = r.hasLegWater = true;
  r.pJK = r.pJW = v.pOppositeIntersect;
  r.pCircleCtr = kAbsentPoint;
  r.exitAng = std::min(v.angSideRad, kExitCap);
}

// The hollow quarter circle that holds exactly the area past the strip, with
// a leg up the strip edge and one along the waterline.
void quarterWithLegs(const HUWV::Values& v, UWArea& r) {
  // A quarter circle between two legs leaves r² - πr²/4 outside it, so r = 2·sqrt(area) / sqrt(4 -
  // π), and the constant is 4 - π. An area of 100 gives r = 20 / 0.9265 = 21.59. The max keeps a
  // slightly negative area out of the square root.
  const double rad = 2.0 * std::sqrt(std::max(0.0, v.halfUWA_PastMinKeel)) / std::sqrt(0.8584073464102069);
  r.bottomType = 1;
  r.hasLegKeel = r.hasLegWater = true;
  r.pJK = {2.0, -rad};
  r.pCircleCtr = {rad + 2.0, -rad};
  r.radius = rad;
  r.arshArcAngle = kHalfPi;
  r.arshStartAngle = kPi;
  // The leg ends at halfMinKeel + rad while the centre stands at rad + 2, so arc and leg join only
  // if halfMinKeel is 2.
  r.pJW = {v.halfMinKeel + rad, 0.0};
  r.exitAng = kExitCap;
}

// Tries the largest hollow quarter circle that fits, its radius the smaller of depth and width.
// The record is written only when the area matches within 1 percent, but the area is returned
// either way because SolveSection uses it as a threshold. Depth 100 and width 150 give 10000 -
// 7854 = 2146 plus the strip.
double Bottom02(const HUWV::Values& v, UWArea& r, bool& ok) {
  const double d = depth(v), w = v.wthPastMinKeel;
  const bool wide = d < w;
  const double rad = wide ? d : w;
  const double a2 = rad * rad - kPi * rad * rad / 4.0 + v.halfMinArea;
  if (std::fabs(a2 - v.halfUnderWA) < 0.01 * v.halfUnderWA) {
    r.bottomType = 2;
    // In a wide section the arc starts at the keel corner and a leg finishes the waterline; in a
    // deep one a leg climbs the strip edge first and the arc ends at the waterline edge.
    if (wide) {
      r.hasLegWater = true;
      r.pJK = kAbsentPoint;
      r.pJW = {2.0 + d, 0.0};
      r.pCircleCtr = {2.0 + d, v.drft};
      r.radius = d;
    } else {
      r.hasLegKeel = true;
      r.pJK = {2.0, -w};
      r.pJW = kAbsentPoint;
      r.pCircleCtr = {v.halfWLW, -w};
      r.radius = w;
    }
    r.arshStartAngle = kPi;
    r.arshArcAngle = kHalfPi;
    r.exitAng = kExitCap;
    ok = true;
  }
  return a2;
}

// Tries the hollow arc that spans the whole diagonal without legs, tangent to the waterline when
// wide or to the strip edge when deep. Like Bottom02 it writes only on a match and returns its
// area for the thresholds.
double Bottom04(const HUWV::Values& v, UWArea& r, bool& ok) {
  const double d = depth(v), w = v.wthPastMinKeel, l = v.diagonalLength;
  const bool wide = d < w;
  const double theta = wide ? 2.0 * v.overLatDiagAng : 2.0 * v.overMedDiagAng;
  const double base = wide ? kHalfPi - v.overLatDiagAng : kHalfPi - v.overMedDiagAng;
  // The tangent makes half the central angle with the chord, so this equals l / (2·sin(theta /
  // 2)). Depth 60 and width 80 give a diagonal of 100 and a sine of 0.6, hence a radius of 83.33
  // and a sweep of 73.74 degrees.
  const double rad = l / (2.0 * std::cos(base));
  const double a4 = v.diagonalAreaPlus - chordAreaRadiusChord(rad, l);
  if (std::fabs(a4 - v.halfUnderWA) < 0.01 * v.halfUnderWA) {
    r.bottomType = 4;
    r.pJK = r.pJW = kAbsentPoint;
    r.radius = rad;
    r.arshArcAngle = theta;
    if (wide) {
      r.pCircleCtr = {v.halfWLW, -rad};
      r.arshStartAngle = kThreeHalfPi - theta;
      r.exitAng = kExitCap;
    } else {
      r.pCircleCtr = {2.0 + rad, v.drft};
      r.arshStartAngle = kPi;
      r.exitAng = std::min(theta, kExitCap);
    }
    ok = true;
  }
  return a4;
}

// Area past the strip of the hollow arc tangent to the waterline at 2 + m
// (wide) or to the strip edge at depth k (deep), running to the far corner.
double hollowSlideArea(double run, double rise) {
  // The triangle under the chord less the segment between chord and arc; atan(rise / run) is the
  // angle between chord and tangent, half the arc's sweep.
  const double chord = std::hypot(run, rise);
  const double a = std::atan(rise / run);
  return run * rise / 2.0 - chordAreaChordAngle(chord, a);
}

// Covers areas between those of Bottom02 and Bottom04 by bisecting on where the arc touches its
// tangent line. The equation has no direct solution here, so up to 21 midpoints are tried until
// the area is within 1 percent; if they run out, the last midpoint is used and a line is logged.
void Bottom03(const HUWV::Values& v, UWArea& r) {
  const double W = v.wthPastMinKeel, D = depth(v), T = v.halfUWA_PastMinKeel;
  if (W >= D) {
    // At m = D the arc is the quarter circle of Bottom02 and at m = W the full-length arc of
    // Bottom04. The area grows with m, so too large an area pulls the outer bound in. With W = 150
    // and D = 100 the first trial is 125.
    double outer = W, inner = D, m = D;
    for (int i = 0; i <= 20; ++i) {
      m = (outer + inner) / 2.0;
      const double a = std::fabs(hollowSlideArea(m, D));
      if (std::fabs(a - T) < 0.01 * T) break;
      if (a > T)
        outer = m;
      else
        inner = m;
      if (i == 20) SysLog::write(QStringLiteral("UWXS.Bottom03 limited out with iterations for Width > Draft"));
    }
    const double chord = std::hypot(D, m), a = std::atan(D / m), rad = chord / (2.0 * std::sin(a)), phi = 2.0 * a;
    r.bottomType = 3;
    r.pJW = {2.0 + m, 0.0};
    r.pJK = kAbsentPoint;
    r.hasLegWater = true;
    r.pCircleCtr = {2.0 + m, -rad};
    r.radius = rad;
    r.arshArcAngle = phi;
    r.arshStartAngle = kThreeHalfPi - phi;
    r.exitAng = kExitCap;
  } else {
    // Here h is the length of the leg up the strip edge, and a longer leg means a smaller area, so
    // the bound that moves on an excess is the lower one. That is the reverse of the wide branch.
    double lower = 0.0, upper = D - W, h = 0.0;
    for (int i = 0; i <= 20; ++i) {
      h = (lower + upper) / 2.0;
      const double k = std::max(0.0, D - h);
      const double a = hollowSlideArea(k, W);
      if (std::fabs(a - T) < 0.01 * T) break;
      if (a > T)
        lower = h;
      else
        upper = h;
      if (i == 20) SysLog::write(QStringLiteral("UWXS.Bottom03 limited out with iterations for Draft > Width"));
    }
    const double k = D - h;
    const double chord = std::hypot(W, k), a = std::atan(W / k), rad = chord / (2.0 * std::sin(a)), phi = 2.0 * a;
    r.bottomType = 3;
    r.pJW = kAbsentPoint;
    r.pJK = {2.0, -k};
    r.hasLegKeel = true;
    r.pCircleCtr = {2.0 + rad, -k};
    r.radius = rad;
    r.arshArcAngle = phi;
    r.arshStartAngle = kPi;
    r.exitAng = std::min(phi, kExitCap);
  }
}

void Bottom06(const HUWV::Values& v, UWArea& r) {
  r.bottomType = 6;
  r.pJK = r.pJW = r.pCircleCtr = kAbsentPoint;
  r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)), kExitCap);
}

void Bottom05(const HUWV::Values& v, UWArea& r) {
  // The hollow must remove exactly the difference between the area under the diagonal and the area
  // asked, which fixes the segment on the diagonal as chord.
  const double theta = segmentFromChordArea(v.diagonalLength, v.diagonalAreaPlus - v.halfUnderWA, false).halfAngle;
  if (!(theta > 0.0)) return Bottom06(v, r);  // nothing to hollow out
  const double rad = v.diagonalLength / (2.0 * std::sin(theta));
  // Angle between the waterline and the arc's tangent at the waterline edge. Stepping from the
  // edge along the normal to that tangent by the radius gives the centre, and puts the edge at
  // angle three halves of π less beta, where the stored arc ends.
  const double beta = std::fabs(v.overLatDiagAng - theta);
  const Point w = v.pLateralEdgeWaterline;
  r.bottomType = 5;
  r.pJK = r.pJW = kAbsentPoint;
  r.pCircleCtr = {w.x + std::sin(beta) * rad, w.y - std::cos(beta) * rad};
  r.radius = rad;
  r.arshArcAngle = 2.0 * theta;
  r.arshStartAngle = kThreeHalfPi - beta - 2.0 * theta;
  r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)) + theta, kExitCap);
}

void Bottom02_04Square(const HUWV::Values& v, UWArea& r) {
  r.bottomType = 4;
  r.pCircleCtr = {v.halfWLW, v.drft};
  r.arshArcAngle = kHalfPi;
  r.arshStartAngle = kPi;
  r.radius = depth(v);
  r.pJK = r.pJW = kAbsentPoint;
  r.exitAng = kExitCap;
}

void Bottom05Square(const HUWV::Values& v, UWArea& r) {
  const Point k = v.pDraftEdgeMinArea, w = v.pLateralEdgeWaterline;
  const double area = v.diagonalAreaPlus - v.halfUnderWA;
  // A half disc on the diagonal is the largest segment the wide search covers. For a diagonal of
  // 100 that is 3927 mm².
  if (area > kPi * v.diagonalLength * v.diagonalLength / 8.0) {
    SysLog::write(QStringLiteral("UWXS.Bottom05Square: Impossible to get an area that big with a chord this small"));
    return;
  }
  const SegmentFit f = segmentFromChordArea(v.diagonalLength, area, true);
  if (!(f.halfAngle > 0.0)) return Bottom06(v, r);
  // Two circles of this radius pass through both ends of the diagonal. The lower centre is the one
  // whose arc curves in towards the strip, as a hollow section needs.
  const std::optional<Point> o = lowerMeetingPoint(k, w, f.radius);
  if (!o) throw InvalidArgumentException(QStringLiteral("The hollow arc of this section has no centre."));
  r.bottomType = 5;
  r.pJK = r.pJW = kAbsentPoint;
  r.pCircleCtr = *o;
  r.radius = f.radius;
  // The keel corner lies left of the centre, where the angle is π plus the asin of its height over
  // the centre. The clamp absorbs rounding in the quotient.
  r.arshStartAngle = std::asin(std::clamp((k.y - o->y) / f.radius, -1.0, 1.0)) + kPi;
  r.arshArcAngle = 2.0 * f.halfAngle;
  // Width and depth agree within 1 percent on this path, so the diagonal is taken as standing 45
  // degrees from the vertical and the hollow adds its half angle.
  r.exitAng = std::min(f.halfAngle + 0.785398163, kExitCap);
}

// Mirror case of Bottom05: the segment is added outside the diagonal, so the centre lies on the
// inner side and the exit angle shrinks by the half angle instead of growing.
void Bottom07(const HUWV::Values& v, UWArea& r) {
  const double theta = segmentFromChordArea(v.diagonalLength, v.halfUnderWA - v.diagonalAreaPlus, false).halfAngle;
  if (!(theta > 0.0)) return Bottom06(v, r);
  const double rad = v.diagonalLength / (2.0 * std::sin(theta));
  const double gamma = std::fabs(v.underLatDiagAng - theta);
  const Point w = v.pLateralEdgeWaterline;
  r.bottomType = 7;
  r.pJK = r.pJW = kAbsentPoint;
  r.pCircleCtr = {w.x - std::cos(gamma) * rad, w.y + std::sin(gamma) * rad};
  r.radius = rad;
  r.arshArcAngle = 2.0 * theta;
  r.arshStartAngle = gamma;
  r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)) - theta, kExitCap);
}

void Bottom07SameAvailableAngle(const HUWV::Values& v, UWArea& r) {
  const SegmentFit f = segmentFromChordArea(v.diagonalLength, v.halfUnderWA - v.diagonalAreaPlus, true);
  if (!(f.halfAngle > 0.0)) return Bottom06(v, r);
  const double gamma = std::fabs(f.halfAngle - v.underLatDiagAng);
  r.arshStartAngle = gamma;
  r.arshArcAngle = 2.0 * f.halfAngle;
  const Point w = v.pLateralEdgeWaterline;
  // A second point on the arc's tangent at the waterline edge. The centre is where the normal
  // there meets the perpendicular at the middle of the diagonal.
  const Point t{w.x + std::sin(gamma), w.y + std::cos(gamma)};
  const Point o = requireMeet(perpendicularsMeet(v.pMiddleDiagonal, w, w, t));
  r.bottomType = 7;
  r.pJK = r.pJW = kAbsentPoint;
  r.pCircleCtr = o;
  r.radius = f.radius;
  r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)) - f.halfAngle, kExitCap);
}

// Centre of the circle through the keel corner and the waterline edge that
// touches the side line at the edge (when its available angle is the smaller
// or equal) or the bottom line at the corner.
std::optional<Point> tangentArcCentre(const HUWV::Values& v) {
  // An arc makes the same angle with its chord at both ends, so the smaller available angle must
  // decide. With 10 degrees at the waterline edge and 15 at the keel corner, touching the side
  // line leaves 5 degrees spare at the bottom line; touching the bottom line would cross the side
  // line.
  const bool sideTangent = v.lateralAvailAng <= v.medialAvailAng;
  const Point tp = sideTangent ? v.pLateralEdgeWaterline : v.pDraftEdgeMinArea;
  const Point second = sideTangent ? Point{v.halfWLW - std::sin(v.angSideRad), -std::cos(v.angSideRad)}
                                   : Point{2.0 + std::cos(v.angBottomRad), v.drft + std::sin(v.angBottomRad)};
  return perpendicularsMeet(tp, second, v.pMiddleDiagonal, v.pLateralEdgeWaterline);
}

void Bottom08_10SameAvailableAngle(const HUWV::Values& v, UWArea& r, double rad, Point centre) {
  const double central = 2.0 * std::asin(std::min(1.0, v.diagonalLength / (2.0 * rad)));
  r.bottomType = 8;
  r.pJK = r.pJW = kAbsentPoint;
  // The angle of the waterline edge on the circle: the side angle itself
  // when the circle touches the side line there.
  const Point w = v.pLateralEdgeWaterline;
  r.arshStartAngle = std::atan2(-(w.y - centre.y), w.x - centre.x);
  r.arshArcAngle = central;
  r.pCircleCtr = centre;
  r.radius = rad;
  r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)) - central / 2.0, kExitCap);
}

// Tries the full arc without legs that just touches one limit line, matching within 0.1 percent. A
// larger area needs a leg along a limit line, so the returned area separates Bottom07 from
// Bottom09.
double Bottom08(const HUWV::Values& v, UWArea& r, bool& ok) {
  const bool sideTangent = v.lateralAvailAng <= v.medialAvailAng;
  const Point o = requireMeet(tangentArcCentre(v));
  const double rad = dist(o, v.pLateralEdgeWaterline);
  const double theta = sideTangent ? v.underLatDiagAng - v.angSideRad : v.underMedDiagAng - v.angBottomRad;
  const double area = chordAreaRadiusChord(rad, v.diagonalLength) + v.diagonalAreaPlus;
  if (std::fabs(area - v.halfUnderWA) < 0.001 * v.halfUnderWA) {
    r.bottomType = 8;
    r.pCircleCtr = o;
    r.radius = rad;
    r.arshArcAngle = 2.0 * theta;
    // The stored arc begins at its waterline end. When the arc touches the bottom line, the known
    // angle is that of the keel end, π/2 less angBottomRad, and the sweep is taken off to reach
    // the start.
    r.arshStartAngle = sideTangent ? v.angSideRad : (kHalfPi - v.angBottomRad) - 2.0 * theta;
    r.exitAng = std::min(std::atan(v.wthPastMinKeel / depth(v)) - theta, kExitCap);
    r.pJK = r.pJW = kAbsentPoint;
    ok = true;
  }
  return area;
}

// Tries the full arc that touches both limit lines. Tangents from the apex Q to a circle are
// equally long, so the nearer of K and L is one touching point and the farther one gets a leg of
// the difference: with 90 to K and 60 to L, a 30 mm keel leg.
double Bottom10(const HUWV::Values& v, UWArea& r, bool& ok) {
  // In the triangle K, L, Q the larger available angle faces the longer side, so this choice also
  // keeps the leg length from being negative.
  const bool keelLeg = v.lateralAvailAng > v.medialAvailAng;
  const Point K = v.pDraftEdgeMinArea, L = v.pLateralEdgeWaterline, Q = v.pOppositeIntersect;
  const double b = v.angBottomRad, s = v.angSideRad;
  const double dL = dist(L, Q), dK = dist(K, Q);
  Point j, o;
  double rad;
  if (keelLeg) {
    const double leg = dK - dL;
    j = {2.0 + leg * std::cos(b), v.drft + leg * std::sin(b)};
    o = requireMeet(perpendicularsMeet(L, Q, j, Q));
    rad = dist(o, L);
  } else {
    const double leg = dL - dK;
    j = {v.halfWLW - leg * std::sin(s), -leg * std::cos(s)};
    o = requireMeet(perpendicularsMeet(K, Q, j, Q));
    rad = dist(o, K);
  }
  const double phi = kHalfPi - b - s;
  const double chord = 2.0 * rad * std::sin(phi / 2.0);
  // The outline is the diagonal's area, the triangle added by the leg's end j, and the segment
  // between the arc and its chord.
  const double area = triangleArea(j, L, K) + v.diagonalAreaPlus + chordAreaRadiusChord(rad, chord);
  const double tolerance = keelLeg ? 0.001 : 0.01;
  if (std::fabs(area - v.halfUnderWA) < tolerance * v.halfUnderWA) {
    r.bottomType = 10;
    if (keelLeg) {
      r.hasLegKeel = true;
      r.pJK = j;
      r.pJW = kAbsentPoint;
      r.arshStartAngle = s;
    } else {
      r.hasLegWater = true;
      r.pJW = j;
      r.pJK = kAbsentPoint;
      r.arshStartAngle = kHalfPi - b - phi;
    }
    r.pCircleCtr = o;
    r.radius = rad;
    r.arshArcAngle = phi;
    r.exitAng = s;
    ok = true;
  }
  return area;
}

// Covers areas between those of Bottom08 and Bottom10 by sliding the joint of leg and arc along
// one limit line. The arc stays tangent to that line at the joint and passes through the opposite
// end of the diagonal.
void Bottom09(const HUWV::Values& v, UWArea& r) {
  const bool keelLeg = v.lateralAvailAng > v.medialAvailAng;
  const Point K = v.pDraftEdgeMinArea, L = v.pLateralEdgeWaterline, Q = v.pOppositeIntersect;
  const double b = v.angBottomRad, s = v.angSideRad, U = v.halfUnderWA;
  const double dL = dist(L, Q), dK = dist(K, Q);
  Point nearEnd = keelLeg ? K : L;
  Point farEnd = keelLeg ? Point{K.x + std::fabs(dK - dL) * std::cos(b), K.y + std::fabs(dK - dL) * std::sin(b)}
                         : Point{L.x - (dL - dK) * std::sin(s), L.y - (dL - dK) * std::cos(s)};
  // nearEnd is the diagonal's own end, with no leg and the smaller area; farEnd is the joint of
  // Bottom10 with the larger one. Bisection stops within 0.01 percent of the area asked, or after
  // 21 midpoints with a logged line and the last joint kept.
  Point j = nearEnd;
  for (int i = 0; i <= 20; ++i) {
    j = mid(nearEnd, farEnd);
    const double a = keelLeg ? AreaBottom9KeelSlide(v, j) : AreaBottom9WaterSlide(v, j);
    if (std::fabs(a - U) < 0.0001 * U) break;
    if (a > U)
      farEnd = j;
    else
      nearEnd = j;
    if (i == 20)
      SysLog::write(keelLeg ? QStringLiteral("UWXS.Bottom09 limited out with iterations for Width > Draft")
                            : QStringLiteral("UWXS.Bottom09 limited out with iterations for Width < Draft"));
  }
  r.bottomType = 9;
  if (keelLeg) {
    const double chord = dist(L, j), dx = std::fabs(L.x - j.x), dy = std::fabs(j.y);
    const double a = std::atan(dy / dx) - b, rad = chord / (2.0 * std::sin(a)), phi = 2.0 * a;
    r.hasLegKeel = true;
    r.pJK = j;
    r.pJW = kAbsentPoint;
    r.pCircleCtr = {j.x - rad * std::sin(b), j.y + rad * std::cos(b)};
    r.radius = rad;
    r.arshArcAngle = phi;
    // At angle φ the circle's tangent stands φ from the vertical, so the angle at the waterline
    // end is also the exit angle before the cap.
    r.arshStartAngle = kHalfPi - b - phi;
    r.exitAng = std::min(kHalfPi - b - phi, kExitCap);  // capped like every other type
  } else {
    const double chord = dist(K, j), dx = std::fabs(j.x - K.x), dy = std::fabs(j.y - v.drft);
    // Both angles are measured from the vertical here, so their difference is the one between
    // chord and side line, half the arc's sweep.
    const double a = std::atan(dx / dy) - s, rad = chord / (2.0 * std::sin(a)), phi = 2.0 * a;
    r.hasLegWater = true;
    r.pJW = j;
    r.pJK = kAbsentPoint;
    r.pCircleCtr = {j.x - rad * std::cos(s), j.y + rad * std::sin(s)};
    r.radius = rad;
    r.arshArcAngle = phi;
    r.arshStartAngle = s;
    r.exitAng = s;
  }
}

// Starts from the sharp corner of Bottom12 and rounds it until the surplus area is cut off,
// leaving a leg on both limit lines.
void Bottom11(const HUWV::Values& v, UWArea& r) {
  const double e = v.halfMaxAreaPossible - v.halfUnderWA;
  const auto c = apexCircle(v.oppositeAngle, e);
  if (!c) throw InvalidArgumentException(QStringLiteral("The rounded corner of this section cannot be formed."));
  const auto [rad, h] = *c;
  // Length from the apex to either touching point. For a right-angled corner and a surplus of
  // 21.46 mm² the radius is 10, the centre 14.14 from the apex and both joints 10 from it.
  const double t = std::sqrt(std::max(0.0, h * h - rad * rad));
  const Point V = v.pOppositeIntersect;
  const double b = v.angBottomRad, s = v.angSideRad;
  r.pJW = {V.x + t * std::sin(s), V.y + t * std::cos(s)};
  r.pJK = {V.x - t * std::cos(b), V.y - t * std::sin(b)};
  r.pCircleCtr = requireMeet(perpendicularsMeet(r.pJK, V, r.pJW, V));
  r.bottomType = 11;
  r.hasLegKeel = r.hasLegWater = true;
  r.radius = rad;
  r.arshArcAngle = (kHalfPi - s) - b;
  r.arshStartAngle = s;
  r.exitAng = std::min(s, kExitCap);
}

// Used when even the sharp corner at the limit lines holds too little: the bottom runs level at
// full draft out past the waterline edge and a straight side comes back to it.
void Bottom13(const HUWV::Values& v, UWArea& r) {
  const double d = depth(v);
  if (v.halfUnderWA < v.halfMaxAreaPossible) SysLog::write(QStringLiteral("UWXS.Bottom13 called inappropriately"));
  // The rectangle below the half waterline holds halfWLW · d and the triangle beyond it supplies
  // the rest. A half width of 200, a depth of 100 and an area of 21000 leave 1000, so the corner
  // moves out 2 · 1000 / 100 = 20, to 220. SolveSection has already turned away a depth of 0.
  const Point p{v.halfWLW + ((v.halfUnderWA - v.halfWLW * d) * 2.0) / d, v.drft};
  r.bottomType = 13;
  r.pJK = p;
  r.pJW = r.pCircleCtr = kAbsentPoint;
  r.exitAng = 0.0;
}

}  // namespace

double AreaBottom9KeelSlide(const HUWV::Values& v, Point p) {
  return CatchAll::run(where_AreaBottom9KeelSlide(), 0.0, [&] {
    const Point K = v.pDraftEdgeMinArea, W = v.pLateralEdgeWaterline;
    // Triangle between the leg, the diagonal and the chord from p to the waterline edge, from two
    // sides and the angle they enclose at the keel corner.
    const double tri = 0.5 * dist(p, K) * v.diagonalLength * std::sin(v.medialAvailAng);
    const double q = dist(p, W);
    const double theta = std::asin(std::min(1.0, std::fabs(p.y - W.y) / q)) - v.angBottomRad;
    // The segment counts only while the chord is steeper than the bottom line; otherwise no arc
    // tangent to that line bulges beyond the chord.
    const double seg = theta > 0.0 ? chordAreaChordAngle(q, theta) : 0.0;
    return v.diagonalAreaPlus + tri + seg;
  });
}

double AreaBottom9WaterSlide(const HUWV::Values& v, Point p) {
  return CatchAll::run(where_AreaBottom9WaterSlide(), 0.0, [&] {
    const Point K = v.pDraftEdgeMinArea, W = v.pLateralEdgeWaterline;
    const double tri = 0.5 * dist(p, W) * v.diagonalLength * std::sin(v.lateralAvailAng);
    const double q = dist(p, K);
    // Taken from the vertical, because the side line's angle is, whereas the keel slide measures
    // from the horizontal.
    const double theta = std::asin(std::min(1.0, std::fabs(p.x - K.x) / q)) - v.angSideRad;
    const double seg = theta > 0.0 ? chordAreaChordAngle(q, theta) : 0.0;
    return v.diagonalAreaPlus + tri + seg;
  });
}

// Picks the shape for the area asked and returns the name of the builder used, or an empty string
// when no test applied. Near matches and degenerate cases go first; then candidates of fixed shape
// are tried, and their areas serve as the limits between the adjustable shapes.
const char* SolveSection(const HUWV::Values& v, UWArea& r) {
  const double A = v.halfUnderWA, S = v.halfMinArea, P = v.halfUWA_PastMinKeel, D = v.diagonalAreaPlus,
               M = v.halfMaxAreaPossible;
  const double d = depth(v), w = v.wthPastMinKeel;
  // A keel on the waterline leaves only the strip (and no depth to divide by).
  if (d == 0.0) return Bottom00(r), "Bottom00";
  if (std::fabs(A - D) < 0.01 * D) return Bottom06(v, r), "Bottom06";
  // Less than 1 percent beyond the strip counts as the strip alone: a strip of 500 with 4 mm² past
  // it meets 5 >= 4.
  if (std::fabs(0.01 * S) >= P) return Bottom00(r), "Bottom00";
  if (std::fabs(M - A) < 0.0001 * M) return Bottom12(v, r), "Bottom12";
  if (A > M) return Bottom13(v, r), "Bottom13";
  // Width and depth within 1 percent of their mean count as equal, for instance 100 and 100.5.
  // Then the arcs of Bottom02 and Bottom04 coincide, leaving no range for Bottom03 to search
  // between.
  if (std::fabs(w - d) < 0.01 * (d + w) / 2.0 && A < D) {
    const double Q = d * d + S - kPi * d * d / 4.0;
    if (std::fabs(A - Q) < 0.01 * d * d) return Bottom02_04Square(v, r), "Bottom02_04Square";
    if (A < Q) return quarterWithLegs(v, r), "Bottom01Square";
    if (A > Q) return Bottom05Square(v, r), "Bottom05Square";
  }
  if (std::fabs(v.medialAvailAng - v.lateralAvailAng) < 0.01 * v.lateralAvailAng && A > D) {
    // The circle through both ends of the diagonal, tangent to the limit line
    // with the smaller available angle. With exactly equal angles it is the
    // circle tangent to both lines at the ends; with angles equal only to the
    // 1 % of this test it still passes through the keel corner and the
    // waterline edge, so the stored arc closes the outline.
    const std::optional<Point> o = tangentArcCentre(v);
    // Without a centre the general route below takes over.
    if (o) {
      const double rad = dist(*o, v.pLateralEdgeWaterline);
      const double T = chordAreaRadiusChord(rad, v.diagonalLength) + D;
      if (std::fabs(T - A) < 0.001 * T) return Bottom08_10SameAvailableAngle(v, r, rad, *o), "Bottom08_10SameAvailableAngle";
      if (A < T) return Bottom07SameAvailableAngle(v, r), "Bottom07SameAvailableAngle";
      if (A > T) return Bottom11(v, r), "Bottom11";
    }
  }
  // These four calls leave the record alone unless they match, so a later builder starts from
  // unwritten fields. Their order matters as well, since the first match wins.
  bool ok = false;
  const double a2 = Bottom02(v, r, ok);
  if (ok) return "Bottom02";
  const double a4 = Bottom04(v, r, ok);
  if (ok) return "Bottom04";
  const double a8 = Bottom08(v, r, ok);
  if (ok) return "Bottom08";
  const double a10 = Bottom10(v, r, ok);
  if (ok) return "Bottom10";
  // The chain relies on the thresholds rising from a2 through a4, D, a8 and a10 to M, so that each
  // test needs just its upper bound. With D = 9000 and a8 = 9800, an area of 9400 passes the first
  // three and is built by Bottom07.
  if (A < a2) return quarterWithLegs(v, r), "Bottom01";
  if (A < a4) return Bottom03(v, r), "Bottom03";
  if (A < D) return Bottom05(v, r), "Bottom05";
  if (A < a8) return Bottom07(v, r), "Bottom07";
  if (A < a10) return Bottom09(v, r), "Bottom09";
  if (A < M) return Bottom11(v, r), "Bottom11";
  return "";
}

// ---- the table -------------------------------------------------------------------

namespace {
// The held-displacement figures of the present build of the table, and
// whether its shortfall line was written.
std::optional<HeldDisplacement> heldOfThisBuild;
bool heldLineWritten = false;
void forgetHeld() {
  heldOfThisBuild.reset();
  heldLineWritten = false;
}

// The exit angles near both ends of the waterline are smoothed once per
// build of the table, before any other section is solved, and a position
// the smoothing gave an angle keeps it when it is solved afterwards. So the
// angle a topside ends on is the design's own, whichever view solved which
// sections first: the cross-section view solves every tenth millimetre, the
// slice view every fifth, and a position first solved after the smoothing
// once took its unsmoothed angle, so that alternate slice stations drew a
// saw-tooth near the bow and the stern.
bool smoothedThisBuild = false;
std::vector<char> smoothedAt;  // per position: its exit angle is the smoothed one
void forgetSmoothing() {
  smoothedThisBuild = false;
  smoothedAt.clear();
}
// Declared ahead because Fill_acUWA calls it and it calls Fill_acUWA in turn.
void smoothOnce(const DesignDict& kd);
}  // namespace

// Drops the flags, the held figures and the smoothing marks but leaves the old records in acUWA;
// they are replaced at the next Initialize_acUWA.
void MarkOutOfDate() {
  isInitialized = isUptoDate_acUWA = isUptoDate_acUWA_cm = false;
  forgetHeld();
  forgetSmoothing();
}

// More than a query: a changed length also marks everything out of date. Length is the sole design
// value compared, so after any other change the caller has to use MarkOutOfDate or force the
// initialization.
bool NeedsInitialization(const DesignDict& kd) {
  return CatchAll::run(at("NeedsInitialization"), false, [&] {
    if (!isInitialized) return true;
    if (std::int64_t(acUWA.size()) - 1 != HullKeys::whole(kd, "Length")) {
      MarkOutOfDate();
      return true;
    }
    return false;
  });
}

void Initialize_acUWA(const DesignDict& kd, bool force) {
  CatchAll::run(at("Initialize_acUWA"), [&] {
    if (force) isInitialized = false;
    if (!NeedsInitialization(kd)) return;
    const std::int64_t length = HullKeys::whole(kd, "Length");
    if (length < 0) throw InvalidArgumentException(QStringLiteral("The section table needs a length of 0 or more."));
    // One record for each millimetre including both ends, so a length of 5000 gives 5001. Fresh
    // records have positionMM -1, which is what marks them as unsolved.
    acUWA.assign(size_t(length) + 1, UWArea{});
    forgetHeld();
    forgetSmoothing();
    isInitialized = true;
    isUptoDate_acUWA = isUptoDate_acUWA_cm = false;
  });
}

// Solves one station unless it is already solved, and does nothing before the table is
// initialized. The steps must keep their order: smoothing first, then saving a smoothed angle,
// then solving, then putting that angle back.
void Fill_acUWA(const DesignDict& kd, std::int64_t station) {
  CatchAll::run(where_Fill_acUWA(), [&] {
    if (!isInitialized) return;
    if (station < 0 || station >= std::int64_t(acUWA.size()))
      throw OutOfBoundsException(QStringLiteral("Station %1 lies outside the section table (0 to %2).")
                                     .arg(station)
                                     .arg(std::int64_t(acUWA.size()) - 1));
    if (acUWA[size_t(station)].positionMM == station) return;
    // Must come before HUWV::CalcValues below, since the smoothing fills other stations and so
    // replaces HUWV::cur.
    smoothOnce(kd);  // may solve this very station
    UWArea& rec = acUWA[size_t(station)];
    if (rec.positionMM == station) return;
    const bool smoothed = size_t(station) < smoothedAt.size() && smoothedAt[size_t(station)];
    // The smoothing may have written this angle while the station was still unsolved; the builders
    // overwrite exitAng, so it is saved here and restored at the end.
    const double smoothedExit = rec.exitAng;
    // Set before solving, so a station whose builder throws is not tried again on every call.
    rec.positionMM = station;
    rec.exitWaterSeam = Hy::ExitAngleWaterSeam(kd, station);
    if (!HUWV::CalcValues(kd, station)) {
      rec.PropertiesToEmptyValues();
      rec.positionMM = station;
      // With no underwater section to leave the waterline, the exit angle comes from the hull
      // above it.
      rec.exitAng = Hy::ExitAngleAboveWater(kd, station);
    } else {
      const HUWV::Values& v = HUWV::cur;
      rec.pOppIntersection = v.pOppositeIntersect;
      rec.localAngBottomRad = v.angBottomRad;
      rec.localAngSideRad = v.angSideRad;
      // Each builder's failure is its own: the station still counts as solved.
      CatchAll::run(where_SolveSection(), [&] { SolveSection(v, rec); });
    }
    if (smoothed) rec.exitAng = smoothedExit;
  });
}

void FillAll_acUWA_cm(const DesignDict& kd) {
  CatchAll::run(at("FillAll_acUWA_cm"), [&] {
    if (isUptoDate_acUWA || isUptoDate_acUWA_cm) return;
    if (!isInitialized) Initialize_acUWA(kd, false);
    if (!isInitialized) return;
    // Visits 0, 10, 20 and so on; a length of 5005 ends at station 5000. Stations solved earlier
    // return at once.
    for (std::int64_t p = 0; p <= std::int64_t(acUWA.size()) - 1; p += 10) Fill_acUWA(kd, p);
    isUptoDate_acUWA_cm = true;
  });
}

// Measures the area from the stored shape itself rather than from the area asked, so a builder
// that fell short shows up. v must be the values of the same station as r. An unsolved or
// shapeless record holds 0.
double HeldHalfArea(const UWArea& r, const HUWV::Values& v) {
  const std::int64_t t = r.bottomType;
  if (r.positionMM < 0 || t < 0) return 0.0;
  if (t == 0) return v.halfMinArea;
  const Point top{v.halfMinKeel, 0.0}, K = v.pDraftEdgeMinArea, W = v.pLateralEdgeWaterline;
  std::vector<Point> poly{top, K};
  double segment = 0.0;
  if (t == 12) {
    poly.push_back(v.pOppositeIntersect);
  } else if (t == 13) {
    poly.push_back(r.pJK);
  } else if (t != 6) {
    auto onArc = [&](double phi) {
      return Point{r.pCircleCtr.x + r.radius * std::cos(phi), r.pCircleCtr.y - r.radius * std::sin(phi)};
    };
    const Point first = onArc(r.arshStartAngle), last = onArc(r.arshStartAngle + r.arshArcAngle);
    const bool hollow = t <= 5;  // hollow arcs run from the keel end, full ones from the waterline end
    // Without a leg the arc's end falls on the corner already in the polygon, and a repeated point
    // adds nothing to the sum below.
    if (r.hasLegKeel) poly.push_back(r.pJK);
    poly.push_back(hollow ? first : last);
    poly.push_back(hollow ? last : first);
    if (r.hasLegWater) poly.push_back(r.pJW);
    const double phi = std::fabs(r.arshArcAngle);
    // Area between arc and chord, which the polygon cuts straight across. A hollow quarter circle
    // of radius 100 has a segment of 5000 · (1.5708 - 1) = 2854, and the polygon's 5000 less that
    // is 2146, as in Bottom02.
    segment = r.radius * r.radius / 2.0 * (phi - std::sin(phi));
    if (hollow) segment = -segment;
  }
  poly.push_back(W);
  double twice = 0.0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point& a = poly[i];
    const Point& b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  const double held = std::fabs(twice) / 2.0 + segment + v.halfMinArea;
  // A non-finite result would spoil the sum over the whole hull, so it counts as 0.
  return std::isfinite(held) ? held : 0.0;
}

namespace {
// While the held displacement is checked a failure of one station's solving
// goes to the system log, not to a report window: a window asks after every
// change.
class ReportsToLog {
 public:
  // Swaps the report opener for the lifetime of the object; the destructor puts the old one back
  // on early returns and exceptions alike. A copy would restore it twice, hence the deleted copy
  // operations.
  ReportsToLog()
      : previous_(ErrorHandling::setReportOpener([](const QString& text) { SysLog::write(text); })) {}
  ~ReportsToLog() { ErrorHandling::setReportOpener(std::move(previous_)); }
  ReportsToLog(const ReportsToLog&) = delete;
  ReportsToLog& operator=(const ReportsToLog&) = delete;

 private:
  ErrorHandling::ReportOpener previous_;
};

// Arrays of another size belong to a different length or to a hull not computed yet, and must not
// be indexed by station.
bool hullFilledTo(std::int64_t length) {
  for (const auto* a : {&Hy::uwA, &Hy::waL, &Hy::htHP})
    if (std::int64_t(a->size()) != length + 1) return false;
  return true;
}
}  // namespace

HeldDisplacement CheckHeldDisplacement(const DesignDict& kd) {
  // Declared outside the try block, so the catch handler also runs with reports going to the log.
  const ReportsToLog quiet;
  try {
    const std::int64_t length = HullKeys::whole(kd, "Length");
    // The values are not used; an exception from any of these reads reaches the handler below
    // before the table is touched.
    HullKeys::whole(kd, "Enter");
    HullKeys::whole(kd, "Leave");
    HullKeys::real(kd, "BottomAngleDegree");
    HullKeys::real(kd, "SideAngleDegree");
    if (length < 0 || !hullFilledTo(length)) return {};
    Initialize_acUWA(kd, false);
    if (!isInitialized) return {};
    // The figures stay valid until the table is marked out of date or rebuilt, so repeated checks
    // cost no solving.
    if (heldOfThisBuild) return *heldOfThisBuild;
    FillAll_acUWA_cm(kd);
    // Every tenth station stands for the ten millimetres about it (the ends
    // of the curve of areas are 0, so this is the trapezoid rule).
    double asked = 0.0, held = 0.0;  // mm³
    for (std::int64_t p = 0; p <= length; p += 10) {
      // The stored area is in hundredths of mm² for both sides. An entry of 5000000 is 50000 mm²,
      // 25000 a side, and adds 500000 mm³ over its 10 mm.
      const double askedHalf = double(Hy::uwA[size_t(p)]) / 100.0 / 2.0;
      if (askedHalf <= 0.0) continue;
      asked += 2.0 * askedHalf * 10.0;
      const UWArea& r = acUWA[size_t(p)];
      // The values are calculated again because HUWV::cur holds whichever station was calculated
      // last. A station without them still adds to the asked sum, and so counts towards a
      // shortfall.
      if (r.positionMM == p && HUWV::CalcValues(kd, p)) held += 2.0 * HeldHalfArea(r, HUWV::cur) * 10.0;
    }
    // Converts mm³ to cm³. Holding 98.9 percent of the displacement is a shortfall, holding 99.1
    // percent is not.
    HeldDisplacement h{asked / 1000.0, held / 1000.0, held < 0.99 * asked};
    heldOfThisBuild = h;
    if (h.shortfall && !heldLineWritten) {
      heldLineWritten = true;
      SysLog::write(QStringLiteral("UWXS.CheckHeldDisplacement: the solved sections hold %1 cm³ of the %2 cm³ "
                                   "displacement asked (%3 %).")
                        .arg(std::llround(h.held_cm3))
                        .arg(std::llround(h.asked_cm3))
                        .arg(asked > 0.0 ? 100.0 * held / asked : 0.0, 0, 'f', 1));
    }
    return h;
  } catch (const std::exception& e) {
    SysLog::write(QStringLiteral("UWXS.CheckHeldDisplacement: no figures (") + QString::fromUtf8(e.what()) +
                  QStringLiteral(")."));
    return {};
  }
}

// Marking first is essential: with an unchanged length the check would otherwise return the
// remembered figures.
HeldDisplacement MarkOutOfDateAndCheckHeld(const DesignDict& kd) {
  MarkOutOfDate();
  return CheckHeldDisplacement(kd);
}

void ExitAngleSmooth(const DesignDict& kd) {
  CatchAll::run(at("ExitAngleSmooth"), [&] {
    const auto last = std::int64_t(acUWA.size()) - 1;
    // Station 10 stands for the whole table here: an exit angle still at -1 means that nothing has
    // been solved yet.
    if (last < 10 || acUWA[10].exitAng == -1.0) {
      SysLog::write(QStringLiteral("ExitAngleSmooth: Cannot smooth before exit angles established."));
      return;
    }
    // Each build of the table is smoothed once, by its first solve; a second
    // smoothing would read its own output where the two ranges overlap.
    smoothOnce(kd);
  });
}

namespace {

void smoothOnce(const DesignDict& kd) {
  if (smoothedThisBuild || !isInitialized) return;
  // Set before the first Fill_acUWA below, which calls back into this function; the flag ends that
  // recursion.
  smoothedThisBuild = true;
  smoothedAt.assign(acUWA.size(), 0);
  CatchAll::run(at("ExitAngleSmooth"), [&] {
    const auto last = std::int64_t(acUWA.size()) - 1;
    if (last < 10) return;  // no room for either end's range
    Fill_acUWA(kd, 10);
    std::int64_t s = 150;
    const std::int64_t E = HullKeys::whole(kd, "Enter"), L = HullKeys::whole(kd, "Leave");
    auto inside = [&](std::int64_t p) { return p >= 0 && p <= last; };
    auto e = [&](std::int64_t p) -> double { return acUWA[size_t(p)].exitAng; };
    // Writes the angle and marks the position, so that Fill_acUWA keeps it when the station is
    // solved later.
    auto set = [&](std::int64_t p, double angle) {
      acUWA[size_t(p)].exitAng = angle;
      smoothedAt[size_t(p)] = 1;
    };
    auto solve = [&](std::initializer_list<std::int64_t> ps) {
      for (std::int64_t p : ps)
        if (inside(p)) Fill_acUWA(kd, p);
    };
    // A pass whose positions would leave the table is skipped: a waterline
    // that ends near a hull end has no room to smooth there.
    solve({1, 2, 3, L - 1, L - 2, L - 3, E - 1, E - 2, E + 300, E + 301});
    // Extends the line through stations 2 and 3 back to 1: angles of 0.50 and 0.48 there give
    // 0.52.
    if (inside(3)) set(1, e(2) - (e(3) - e(2)));
    auto curve = [](Point p0, Point p3, Point p1, Point p2, double x) {
      return MathRtrnDou::TryBezierY_FromKnownX(p0, p3, p1, p2, x);
    };
    if (inside(E - 2) && inside(E + 301)) {
      // The end and control points are computed before the loop starts writing, so the curve rests
      // on the angles from before this pass. Its controls sit s mm inside the ends, and a
      // difference of 0.001 between neighbours shifts a control by 0.15.
      const Point p0{double(E - 1), e(E - 1)}, p3{double(E + 300), e(E + 300)};
      const Point p1{double(E - 1 + s), e(E - 1) + double(s) * (e(E - 2) - e(E - 1))};
      const Point p2{double(E + 300 - s), e(E + 300) + double(s) * (e(E + 301) - e(E + 300))};
      for (std::int64_t x = E - 1; x <= E + 300; ++x)
        if (const auto y = curve(p0, p3, p1, p2, double(x))) set(x, std::max(*y, 0.001));  // same floor as the stern
    }
    if (inside(L - 301) && inside(L + 2)) {
      solve({L + 1, L + 2});
      double q1 = e(L + 1) - double(s) * (e(L + 1) - e(L + 2));
      // A negative control angle would drag the curve down, so the reach is cut from 150 to 105
      // mm. The shorter reach then applies to both controls of the stern curve.
      if (q1 < 0.0) {
        s = std::int64_t(150 * 0.7);
        q1 = e(L + 1) - double(s) * (e(L + 1) - e(L + 2));
      }
      // On a short waterline the bow pass may already have set these angles; filling the stations
      // keeps them, so the stern curve then joins the smoothed values.
      solve({L - 300, L - 301});
      const double q2 = e(L - 300) - double(s) * (e(L - 301) - e(L - 300));
      const Point p0{double(L + 1), e(L + 1)}, p3{double(L - 300), e(L - 300)};
      const Point p1{double(L + 1 - s), q1}, p2{double(L - 300 + s), q2};
      for (std::int64_t x = L - 300; x <= L + 1; ++x)
        if (const auto y = curve(p0, p3, p1, p2, double(x))) set(x, std::max(*y, 0.001));
    }
  });
}

}  // namespace

}  // namespace UWXS
