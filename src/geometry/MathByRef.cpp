#include "geometry/MathByRef.h"

#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnPt.h"
#include "util/Dbug.h"
#include "util/Numeric.h"
#include "util/SysLog.h"

namespace MathByRef {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

void log(const char* line) { SysLog::write(QString::fromUtf8(line)); }

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void Bezier(double& A, double& B, double& C, double& D, double e1, double e2, double c1, double c2) {
  A = e2 - e1 - 3.0 * c2 + 3.0 * c1;
  B = 3.0 * e1 - 6.0 * c1 + 3.0 * c2;
  C = 3.0 * c1 - 3.0 * e1;
  D = e1;
}

void BezierPt(Point& A, Point& B, Point& C, Point& D, const Point& e1, const Point& e2, const Point& c1,
              const Point& c2) {
  // Inputs are read into locals first, so an output may share storage with
  // an input without corrupting the result.
  double ax, bx, cx, dx, ay, by, cy, dy;
  Bezier(ax, bx, cx, dx, e1.x, e2.x, c1.x, c2.x);
  Bezier(ay, by, cy, dy, e1.y, e2.y, c1.y, c2.y);
  A = {ax, ay};
  B = {bx, by};
  C = {cx, cy};
  D = {dx, dy};
}

bool GetFromChordAndChordArea(double c, double A, double& chordAngle, double& radius, double& centreToChord,
                              double& restOfCircle) {
  if (!(c > 0.0) || !(A > 0.0)) {
    // Without this guard an area of 0 drives all 20 rounds to the lower end
    // and answers a radius of some 333,772 chords.
    log("MathByRef: GetFromChordAndChordArea - Invalid chord or area <= 0.");
    return false;
  }
  if (A > kPi * c * c / 8.0) {
    // Told in the log, not in a modal box: the hull solver calls this once
    // per station.
    log("MathByRef: GetFromChordAndChordArea - Impossible to get an area that big with a chord this small");
    return false;
  }
  double lo = 0.0, hi = kHalfPi, mid = 0.0, r = 0.0, r2 = 0.0;
  for (int i = 0; i < 20; ++i) {
    mid = (lo + hi) / 2.0;
    r = c / (2.0 * std::sin(mid));
    r2 = r * r;
    const double seg = r2 / 2.0 * (2.0 * mid - std::sin(2.0 * mid));
    if (A > seg) lo = mid;
    else hi = mid;
    if (std::fabs(seg - A) < 0.001 * A) break;
  }
  chordAngle = mid;
  radius = r;
  restOfCircle = kPi * r2 - A;
  // Rounding can leave r^2 a hair below c^2/4 near the half disc.
  centreToChord = std::sqrt(std::max(0.0, r2 - c * c / 4.0));
  return true;
}

std::vector<Point> PointOnArc(std::int64_t n, double start, double end, const Point& centre, double radius,
                              double minSpan) {
  const std::int64_t count = std::min<std::int64_t>(std::max<std::int64_t>(n, 2), 100);
  auto at = [&](double angle) { return Point{centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius}; };
  if (minSpan > std::fabs(end - start)) return {at(start)};
  std::vector<Point> points(static_cast<size_t>(count));
  points.front() = at(start);
  points.back() = at(end);
  const double step = (end - start) / static_cast<double>(count - 1);
  double t = start;
  for (std::int64_t i = 1; i <= count - 2; ++i) {
    t += step;  // accumulated, as the stored outlines were made
    points[static_cast<size_t>(i)] = at(t);
  }
  return points;
}

void IntersectTwoSameCircleLowY(const Point& c1, const Point& c2, double r, Point& p, std::int64_t& count) {
  if (!finite(c1) || !finite(c2) || !std::isfinite(r)) {
    count = 0;  // no meeting point can be had; p keeps what it held
    return;
  }
  const double g = std::sqrt((c1.x - c2.x) * (c1.x - c2.x) + (c1.y - c2.y) * (c1.y - c2.y));
  if (g > 2.0 * r) {
    count = 0;
    return;
  }
  if (Numeric::AlmostEqualUlps(g, 0.0, 5)) {
    count = 0;
    return;
  }
  const Point m{(c1.x + c2.x) / 2.0, (c1.y + c2.y) / 2.0};
  if (Numeric::AlmostEqualUlps(g, 2.0 * r, 5)) {
    p = m;
    count = 1;
    return;
  }
  const double h = std::sqrt(r * r - (g / 2.0) * (g / 2.0));
  const Point a{m.x + (c2.y - c1.y) * h / g, m.y - (c2.x - c1.x) * h / g};
  const Point b{m.x - (c2.y - c1.y) * h / g, m.y + (c2.x - c1.x) * h / g};
  p = a.y > b.y ? b : a;
  count = 2;
}

void ReverseInPlacePtArray(std::vector<Point>& points) { std::reverse(points.begin(), points.end()); }

namespace {

// The developer's note of the last join, kept for inspection in a debugger.
QString& lastJoinDebugString() {
  static QString text;
  return text;
}

// Puts one control point on the extension of the line O->E beyond E at
// distance L. Axis-parallel lines are placed exactly.
void placeControl(const Point& e, const Point& o, double L, Point& c) {
  const bool vertical = Numeric::AlmostEqualUlps(e.x, o.x, 10);
  const bool horizontal = Numeric::AlmostEqualUlps(e.y, o.y, 10);
  bool set = false;
  if (horizontal && o.x > e.x) c = {e.x - L, e.y}, set = true;
  if (horizontal && e.x > o.x) c = {e.x + L, e.y}, set = true;
  if (vertical && e.y > o.y) c = {e.x, e.y + L}, set = true;
  if (vertical && o.y > e.y) c = {e.x, e.y - L}, set = true;
  if (!set) c = MathRtrnPt::DistanceFromLineEnd(e, o, L);
}

}  // namespace

bool BezierLineJoin(const Point& E1, const Point& O1, const Point& E2, const Point& O2, Point& C1, Point& C2,
                    double fraction, bool shrink, bool checkIdentical) {
  if (!finite(E1) || !finite(O1) || !finite(E2) || !finite(O2) || std::isnan(fraction)) {
    log("MathByRef.BezierLineJoin: Passed a point or fraction that is not a finite number");
    return false;
  }
  fraction = std::clamp(fraction, 0.1, 0.9);
  const double D = std::sqrt((E2.x - E1.x) * (E2.x - E1.x) + (E2.y - E1.y) * (E2.y - E1.y));
  if (!std::isfinite(D)) {
    log("MathByRef.BezierLineJoin: Passed a point or fraction that is not a finite number");
    return false;
  }
  if (Numeric::AlmostEqualUlps(D, 0.0, 10)) {
    log("MathByRef.BezierLineJoin: Passed lines with same End Point");
    return false;
  }
  double L = fraction * D;
  auto eq = [](double a, double b) { return Numeric::AlmostEqualUlps(a, b, 10); };
  if (checkIdentical) {
    const bool v1 = eq(E1.x, O1.x);
    const bool v2 = eq(E2.x, O2.x);
    bool identical;
    if (v1 && v2) {
      identical = eq(E1.x, E2.x);
    } else {
      const double m1 = (E1.y - O1.y) / (E1.x - O1.x);
      const double m2 = (E2.y - O2.y) / (E2.x - O2.x);
      identical = eq(m1 - m2, 0.0) && eq(E2.y - E1.y, (E2.x - E1.x) * m1);
    }
    if (identical) {
      log("MathByRef.BezierLineJoin: Passed identical lines");
      return false;
    }
  }
  Point c1 = C1, c2 = C2;
  if (!shrink) {
    placeControl(E1, O1, L, c1);
    placeControl(E2, O2, L, c2);
  } else {
    const double tol = 0.1 * L;
    // With finite coordinates the test holds by the 30th pass (2L < tol);
    // the cap only bounds the loop against rounding surprises.
    for (int pass = 0; pass < 200; ++pass) {
      placeControl(E1, O1, L, c1);
      placeControl(E2, O2, L, c2);
      L *= 0.9;
      const bool okX = E2.x >= E1.x ? c2.x + tol >= c1.x : c1.x + tol >= c2.x;
      const bool okY = E2.y >= E1.y ? c2.y + tol >= c1.y : c1.y + tol >= c2.y;
      if (okX && okY) break;
    }
  }
  C1 = c1;
  C2 = c2;
  lastJoinDebugString() = Dbug::CreateDebugString(QPointF(E1.x, E1.y), QPointF(E2.x, E2.y), QPointF(C1.x, C1.y),
                                                  QPointF(C2.x, C2.y));
  return true;
}

const QString& LastJoinDebugString() { return lastJoinDebugString(); }

bool EndCrossbarAtTriangleApex(Point& A, Point& B, const Point& apex, const Point& Q, const Point& R, double h) {
  if (!finite(apex) || !finite(Q) || !finite(R) || !std::isfinite(h)) {
    log("MathByRef: EndCrossbarAtTriangleApex - Passed a point or length that is not a finite number");
    return false;
  }
  auto dist = [](const Point& p, const Point& q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const double base = dist(Q, R);
  const double legQ = dist(apex, Q);
  const double legR = dist(apex, R);
  auto eq = [](double a, double b) { return Numeric::AlmostEqualUlps(a, b, 10); };

  // A straight angle: the apex lies on Q-R between them, the bisector is
  // lost and the crossbar runs along Q-R.
  if (base > 0.0 && legQ > 0.0 && legR > 0.0 && legQ + legR - base <= 1e-12 * base) {
    double ux = (R.x - Q.x) / base, uy = (R.y - Q.y) / base;
    if (ux < 0.0 || (ux == 0.0 && uy < 0.0)) ux = -ux, uy = -uy;  // A first: smaller X, or lower
    A = {apex.x - h * ux, apex.y - h * uy};
    B = {apex.x + h * ux, apex.y + h * uy};
    return true;
  }
  Point foot;
  if (base == 0.0) {
    foot = Q;  // a degenerate triangle: the bisector runs from the apex to Q
  } else {
    const double t = legQ + legR == 0.0 ? 0.0 : base * legQ / (legQ + legR);
    foot = {Q.x + (R.x - Q.x) * t / base, Q.y + (R.y - Q.y) * t / base};
  }
  if (eq(foot.x, apex.x)) {
    A = {apex.x - h, apex.y};
    B = {apex.x + h, apex.y};
  } else if (eq(foot.y, apex.y)) {
    A = {apex.x, apex.y - h};
    B = {apex.x, apex.y + h};
  } else {
    // At right angles to the bisector apex->foot; the same ends as placing
    // them along the slope -1/s, without dividing by a slope that may be
    // tiny. The unit direction points to larger X, so A gets the smaller X.
    const double bx = foot.x - apex.x, by = foot.y - apex.y;
    const double len = std::hypot(bx, by);
    double ux = -by / len, uy = bx / len;
    if (ux < 0.0 || (ux == 0.0 && uy < 0.0)) ux = -ux, uy = -uy;
    A = {apex.x - h * ux, apex.y - h * uy};
    B = {apex.x + h * ux, apex.y + h * uy};
  }
  return true;
}

}  // namespace MathByRef
