/*
 * Computes single numbers for plane geometry: wrapped angles, superellipse coordinates, heights on
 * a cubic Bezier, circular segments, tangent circles in a corner, and areas of triangles and
 * quadrilaterals. Results come back by value and no state is kept between calls. Refused input
 * generally gives 0.0, often with a log line; where a function has an ok pointer, that flag tells
 * a refusal from a true zero. Quantities without a closed formula here, such as the Bezier
 * parameter or the chord angle, are found by bisection, which depends on the searched value rising
 * or falling steadily across the bracket.
 */
#include "geometry/MathRtrnDou.h"

#include <cmath>
#include <vector>

#include "util/Numeric.h"
#include "util/SysLog.h"

// These helpers are plain arithmetic on doubles: nothing in them can throw,
// so they carry no catch-all (which would cost its location text on every
// call in the per-millimetre loops).

namespace MathRtrnDou {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;

void log(const char* line) { SysLog::write(QString::fromUtf8(line)); }

// Lets callers that don't need the flag pass null.
void setOk(bool* ok, bool value) {
  if (ok) *ok = value;
}

}  // namespace

// --- Scalars and angles ----------------------------------------------------

double Hypo(double a, double b) { return std::sqrt(a * a + b * b); }

double Distance2Points(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

double ModDouble(double a, double b) {
  if (Numeric::AlmostEqualUlps(b, 0.0, 10)) {
    log("2025 § 02/05/25 1544 ¢: ModDouble passed a zero denominator");
    return 0.0;
  }
  // Rounding the quotient down gives the result the sign of b, unlike std::fmod: -1 with b = 3
  // gives 2, not -1. The angle functions need this for negative input.
  return a - std::floor(a / b) * b;
}

// Brings an angle into 0 to kTurn9, with both ends allowed: a value at kTurn9 stays there and
// isn't folded to 0. The nearly-equal tests run before and after the modulus, so rounding noise
// around either end snaps to that end exactly.
double AngleNormalize(double a) {
  if (Numeric::AlmostEqualUlps(a, 0.0, 10)) return 0.0;
  if (Numeric::AlmostEqualUlps(a, kTurn9, 10)) return kTurn9;
  if (0.0 < a && a < kTurn9) return a;
  const double m = ModDouble(a, kTurn9);
  if (Numeric::AlmostEqualUlps(m, 0.0, 10)) return 0.0;
  if (Numeric::AlmostEqualUlps(m, kTurn9, 10)) return kTurn9;
  return m;
}

double AngleMirrorX(double a) { return kTurn9 - a; }

// Mirroring takes pi - a, which is negative for angles above pi, and the modulus brings it back
// into one turn: 3pi/2 gives -pi/2 and then 3pi/2 again.
double AngleMirrorY(double a) { return ModDouble(kPi - a, kTwoPi); }

// --- Superellipse unit coordinates ------------------------------------------

double xLengthCosRadian(double t, std::int64_t v) {
  if (v < 1) return 0.0;
  if (t < 0.0001) return 1.0;
  // Near the end of the quarter the answer is fixed at 0, which keeps pow away from a cosine that
  // rounding could push below zero; a negative base with a fractional exponent gives NaN.
  if (t > kQuarterTurn - 0.0001) return 0.0;
  // v acts as a percentage that sets the exponent: 100 gives the plain cosine of a circle, while
  // 50 squares it, so a cosine of 0.5 becomes 0.25.
  return std::pow(std::cos(t), 100.0 / static_cast<double>(v));
}

// Sine counterpart of xLengthCosRadian with the same exponent, so both must get the same t and v
// to describe one point. Here a v below 1 is logged as well.
double yLengthSinRadian(double t, std::int64_t v) {
  if (v < 1) {
    SysLog::write(QStringLiteral("MathRtrnDou: yLengthSinRadian passed an invalid parameter < 1: ") +
                  QString::number(v));
    return 0.0;
  }
  if (t < 0.0001) return 0.0;
  if (t > kQuarterTurn - 0.0001) return 1.0;
  return std::pow(std::sin(t), 100.0 / static_cast<double>(v));
}

// --- Cubic Bezier ----------------------------------------------------------

double BezierX_1Ax2Bx3Cx4Dx5t(double A, double B, double C, double D, double t) {
  // Nested form of A t^3 + B t^2 + C t + D, which needs three multiplications and no powers.
  return ((A * t + B) * t + C) * t + D;
}

double BezierY_1Ay2By3Cy4Dy5t(double A, double B, double C, double D, double t) {
  return ((A * t + B) * t + C) * t + D;
}

// A height of 0.0 can be a real answer, so callers that must notice a refusal have to read ok or
// use the optional form.
double BezierY_FromKnownX(const Point& e1, const Point& e2, const Point& c1, const Point& c2, double x, bool* ok) {
  const std::optional<double> y = TryBezierY_FromKnownX(e1, e2, c1, c2, x);
  setOk(ok, y.has_value());
  return y.value_or(0.0);
}

// Finds the parameter t at which the curve's X meets x, then evaluates Y at that t. The curve may
// run towards larger or smaller X, and the checks on the control points mirror each other for the
// two directions.
std::optional<double> TryBezierY_FromKnownX(const Point& e1, const Point& e2, const Point& c1, const Point& c2,
                                            double x) {
  if (std::fabs(e1.x - e2.x) < 1e-10) {
    log("MathRtrnDou: BezierY_FromKnownX -- ptE1.X cannot equal ptE2.X");
    return std::nullopt;
  }
  const bool increasing = e1.x < e2.x;
  const char* kBadX =
      "MathRtrnDou: BezierY_FromKnownX -- passed an invalid X parameter. Has to be between ptE1.X and ptE2.X";
  if (increasing) {
    // Written as negations so that a NaN x is refused too.
    if (!(x >= e1.x && x <= e2.x)) {
      log(kBadX);
      return std::nullopt;
    }
    if (c1.x < e1.x) {
      log("MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be greater than "
          "ptE1.X if ptE2.X is.");
      return std::nullopt;
    }
    if (c2.x > e2.x) {
      log("MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be less than ptE2.X "
          "if ptE1.X is.");
      return std::nullopt;
    }
  } else {
    if (!(x <= e1.x && x >= e2.x)) {
      log(kBadX);
      return std::nullopt;
    }
    if (c1.x > e1.x) {
      log("MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC1.X should be less than ptE1.X "
          "if ptE2.X is.");
      return std::nullopt;
    }
    if (c2.x < e2.x) {
      log("MathRtrnDou: BezierY_FromKnownX -- you cannot pass a loop function. ptC2.X should be greater than "
          "ptE2.X if ptE1.X is.");
      return std::nullopt;
    }
  }
  // The bisection tests only values strictly between 0 and 1 at first and stops within a
  // tolerance, so the end points are answered directly to return their exact heights.
  if (std::fabs(x - e1.x) < 1e-10) return e1.y;
  if (std::fabs(x - e2.x) < 1e-10) return e2.y;

  // Power-form coefficients of the cubic, separately for X and Y. Evenly spaced X values 0, 1, 2,
  // 3 for e1, c1, c2, e2 give ax = 0, bx = 0 and cx = 3, which is simply x = 3t.
  const double ax = e2.x - e1.x - 3.0 * c2.x + 3.0 * c1.x;
  const double bx = 3.0 * e1.x - 6.0 * c1.x + 3.0 * c2.x;
  const double cx = 3.0 * c1.x - 3.0 * e1.x;
  const double dx = e1.x;
  const double ay = e2.y - e1.y - 3.0 * c2.y + 3.0 * c1.y;
  const double by = 3.0 * e1.y - 6.0 * c1.y + 3.0 * c2.y;
  const double cy = 3.0 * c1.y - 3.0 * e1.y;
  const double dy = e1.y;
  // The allowed error in X scales with the span: end points 100 apart are matched to within 0.01.
  // The error in Y also depends on how steep the curve is there.
  const double tolerance = std::fabs(e2.x - e1.x) / 10000.0;
  double lo = 0.0, hi = 1.0, t = 0.5;
  for (int round = 0; round < 60; ++round) {
    t = (lo + hi) / 2.0;
    const double xt = t * t * t * ax + t * t * bx + t * cx + dx;
    if (std::fabs(xt - x) < tolerance) break;
    // The half to keep depends on direction: on a curve running towards smaller X, an xt that is
    // too large means t must grow.
    if (increasing) {
      if (xt >= x) hi = t;
      else lo = t;
    } else {
      if (xt >= x) lo = t;
      else hi = t;
    }
  }
  return t * t * t * ay + t * t * by + t * cy + dy;
}

// --- Circular segments and chords ------------------------------------------

double ChordArea_1Radius2Chord(double r, double c) {
  if (r <= 0.0 || c <= 0.0) return 0.0;
  if (c > 2.0 * r) {
    log("MathRtrnDou: ChordArea_1Radius2Chord - Chord cannot exceed diameter.");
    return 0.0;
  }
  // Half the central angle. Since asin stops at pi/2, the result is the smaller segment, up to the
  // half disc: r = 1 and c = 2 give pi/2.
  const double a = std::asin(c / (2.0 * r));
  return 0.5 * r * r * (2.0 * a - std::sin(2.0 * a));
}

// Here a is the angle between chord and tangent, half the central angle, and not the central angle
// itself. The radius follows from c = 2 r sin(a), so c = 2 with a = pi/2 gives r = 1 and an area
// of pi/2.
double ChordArea_1Chord2ChordAngle(double c, double a) {
  if (c <= 0.0 || a <= 0.0) return 0.0;
  const double s = std::sin(a);
  if (s == 0.0) return 0.0;
  const double r = c / (2.0 * s);
  return 0.5 * r * r * (2.0 * a - std::sin(2.0 * a));
}

// Inverse of ChordArea_1Chord2ChordAngle for angles up to pi/4. On a fixed chord the segment area
// grows with the angle, so halving the bracket closes in on the answer.
double ChordAngle_1Chord2ChordArea(double c, double A, bool* ok) {
  setOk(ok, false);
  // Negated so that NaN arguments are refused as well.
  if (!(c > 0.0) || !(A > 0.0)) {
    log("MathRtrnDouble: ChordAngle_1Chord2ChordArea - Invalid chord or area <= 0.");
    return 0.0;
  }
  // The bracket ends at a right central angle: the largest segment it can
  // reach on c. Beyond it the bisection would only saturate at pi/4.
  const double reachable = c * c * (kHalfPi - 1.0) / 4.0;
  // The slack equals the loop's own tolerance, so an area a rounding error above the limit is
  // still answered with an angle close to pi/4.
  if (A > reachable * (1.0 + 0.001)) {
    log("MathRtrnDouble: ChordAngle_1Chord2ChordArea - Area too large for the chord; unreachable.");
    return 0.0;
  }
  double lo = 0.0, hi = kQuarterPi, mid = 0.0;
  bool met = false;
  for (int i = 0; i < 20; ++i) {
    mid = (lo + hi) / 2.0;
    const double r = c / (2.0 * std::sin(mid));
    const double seg = 0.5 * r * r * (2.0 * mid - std::sin(2.0 * mid));
    if (A > seg) lo = mid;
    else hi = mid;
    if (std::fabs(seg - A) < 0.001 * A) {
      met = true;
      break;
    }
  }
  // Not meeting the 0.1 % tolerance (very small areas, where 20 halvings of
  // the bracket are coarser than the angle) still leaves the angle within
  // pi/4 * 2^-20 of the answer: it is returned as the answer.
  (void)met;
  setOk(ok, true);
  return mid;
}

double Radius_1Chord2ChordAngle(double c, double a, bool* ok) {
  const double s = std::sin(a);
  const double r = s == 0.0 ? 0.0 : c / (2.0 * s);
  // The finiteness test also catches a sine so small that the division overflows, and NaN
  // arguments.
  if (s == 0.0 || !std::isfinite(r)) {
    log("MathRtrnDou: Radius_1Chord2ChordAngle - Chord angle has no sine; the radius is infinite.");
    setOk(ok, false);
    return 0.0;
  }
  setOk(ok, true);
  return r;
}

double ChordLength_1Radius2CentralAng(double r, double theta) {
  if (theta < 0.0 || r < 0.0) {
    log("MathRtrnDou: ChordLength_1Radius2CentralAng - Negative parameters passed.");
    return 0.0;
  }
  // Past pi the chord would shrink again and no longer identify one angle. At pi itself it is the
  // diameter: r = 5 gives 10.
  if (theta > kPi) {
    log("MathRtrnDou: ChordLength_1Radius2CentralAng - Angle exceeds PI.");
    return 0.0;
  }
  if (theta == 0.0 || r == 0.0) return 0.0;
  return 2.0 * r * std::sin(theta / 2.0);
}

double CentralAngle_1Chord2Radius(double c, double r, bool* ok) {
  // Both tests are negated to refuse NaN, and together they keep the asin argument within -1 to 1.
  // A negative chord of allowed length passes and gives a negative angle.
  if (!(r > 0.0) || !(std::fabs(c) <= 2.0 * r)) {
    log("MathRtrnDou: CentralAngle_1Chord2Radius - Chord exceeds diameter or radius <= 0.");
    setOk(ok, false);
    return 0.0;
  }
  setOk(ok, true);
  return 2.0 * std::asin(c / (2.0 * r));
}

// Takes a right triangle with legs l1 and l2 and subtracts the circular segment standing on its
// hypotenuse, using the angle opposite l1 as chord angle. With w, d and s all 1 and t = 0, the
// triangle is 0.5, the segment about 0.285 and the result about 0.215.
double AreaRemainingSlideChord(double w, double d, double s, double t) {
  if (d <= 0.0) {
    log("MathRtrnDou: AreaRemainingSlideChord - draft must be strictly positive.");
    // The calculation goes on with the absolute value after the log line, so -2 is treated as 2; a
    // d of 0 ends in the zero-leg return below.
    d = std::fabs(d);
  }
  double l1, l2;
  if (w >= d) {
    l1 = d;
    l2 = s;
  } else {
    l1 = w;
    l2 = d - t;
    if (l2 < 0.0) l2 = 0.0;
  }
  // A leg of length 0 leaves no triangle and no arc.
  if (l1 <= 0.0 || l2 <= 0.0) return 0.0;
  const double chord = Hypo(l1, l2);
  const double angle = std::atan2(l1, l2);
  return l1 * l2 / 2.0 - ChordArea_1Chord2ChordAngle(chord, angle);
}

namespace {

// Twice the area between the corner and a circle of radius 1 touching both its sides: the two
// tangent lengths give 2/tan(phi/2), and the sector between the touching points takes away pi -
// phi. For a right angle that is 2 - pi/2, about 0.429. It shrinks towards 0 as phi nears pi,
// where rounding can make it 0 or less, so both callers test it before dividing.
double apexDenominator(double phi) { return (phi - kPi) + 2.0 / std::tan(phi / 2.0); }

}  // namespace

// Solves A = r^2 * den / 2 for the radius of the circle that touches both sides of the corner and
// leaves area A at the apex. A right angle with A of about 0.2146 gives r = 1.
double Radius_1TriangleApexAngle2ApexArea(double phi, double A, bool* ok) {
  setOk(ok, false);
  if (!(phi > 0.0 && phi < kPi)) {
    log("MathRtrnDouble: Radius_1TriangleApexAngle2ApexArea -- apexAng must be > 0 and < PI radians.");
    return 0.0;
  }
  if (A < 0.0) {
    log("MathRtrnDouble: Radius_1TriangleApexAngle2ApexArea -- apexArea cannot be negative.");
    return 0.0;
  }
  // Set before the zero-area return because radius 0 is a valid answer there; the denominator test
  // below takes it back.
  setOk(ok, true);
  if (A == 0.0) return 0.0;
  const double den = apexDenominator(phi);
  if (den <= 0.0) {
    setOk(ok, false);
    log("MathRtrnDouble: Radius_1TriangleApexAngle2ApexArea -- Denominator term <= 0. Floating point limit "
        "reached.");
    return 0.0;
  }
  return std::sqrt(2.0) * std::sqrt(A) / std::sqrt(den);
}

double ApexToCirc_1TriangleApexAngle2ApexArea(double phi, double A, bool* ok) {
  setOk(ok, false);
  if (!(phi > 0.0 && phi < kPi)) {
    log("MathRtrnDouble: ApexToCirc_1TriangleApexAngle2ApexArea - Invalid apex angle.");
    return 0.0;
  }
  if (A < 0.0) {
    log("MathRtrnDouble: ApexToCirc_1TriangleApexAngle2ApexArea - Area cannot be negative.");
    return 0.0;
  }
  setOk(ok, true);
  if (A == 0.0) return 0.0;
  const double den = apexDenominator(phi);
  if (den <= 0.0) {
    setOk(ok, false);
    log("MathRtrnDouble: ApexToCirc_1TriangleApexAngle2ApexArea - Denominator evaluated to <= 0.");
    return 0.0;
  }
  // Radius divided by sin(phi/2), the distance from the apex to the circle's centre along the
  // bisector. For a right angle and radius 1 it is about 1.414.
  return std::sqrt(2.0 * A / den) / std::sin(phi / 2.0);
}

// --- Triangles and the right-angled quadrilateral ---------------------------

double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3) {
  return std::fabs(p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y)) / 2.0;
}

double TriangleArea2SidesIncludeAngle(double a, double b, double gamma) { return 0.5 * a * b * std::sin(gamma); }

// The height cuts the base in half, so the side is half the base over cos(beta): base 2 and beta
// pi/3 give 2. A beta of pi/2 has no such triangle, and callers must keep below it.
double TriangleIsocelesSide_Base1AngleBase2(double base, double beta) { return base / (2.0 * std::cos(beta)); }

namespace {

// Area of the rectangle [0, s2] x [0, s1] kept by the half-planes
// Y <= s1 - X tan(a1) and X <= s2 - Y tan(a2): the figure the two closing
// lines actually cut, whichever of them reaches the other side first.
double clippedCornerArea(double s1, double s2, double a1, double a2) {
  // Corners are listed in order around the rectangle, and each clip keeps that order, which the
  // area sum at the end needs.
  std::vector<Point> poly = {{0.0, 0.0}, {s2, 0.0}, {s2, s1}, {0.0, s1}};
  const double t1 = std::tan(a1);
  const double t2 = std::tan(a2);
  // Keep the side where f(p) <= 0.
  auto clip = [&poly](auto f) {
    std::vector<Point> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      const Point& p = poly[i];
      const Point& q = poly[(i + 1) % n];
      const double fp = f(p), fq = f(q);
      if (fp <= 0.0) out.push_back(p);
      // Strict comparisons mean a corner lying exactly on the line is added once, by the test
      // above, and not again as a crossing. With fp = -1 and fq = 3 the crossing lies a quarter of
      // the way from p to q.
      if ((fp < 0.0 && fq > 0.0) || (fp > 0.0 && fq < 0.0)) {
        const double u = fp / (fp - fq);
        out.push_back({p.x + u * (q.x - p.x), p.y + u * (q.y - p.y)});
      }
    }
    poly = std::move(out);
  };
  clip([&](const Point& p) { return p.y - (s1 - p.x * t1); });
  clip([&](const Point& p) { return p.x - (s2 - p.y * t2); });
  // Shoelace sum over the remaining corners; it is twice the signed area, and an empty polygon
  // gives 0.
  double twice = 0.0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point& p = poly[i];
    const Point& q = poly[(i + 1) % poly.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2.0;
}

}  // namespace

// The right angle sits at the origin, with side1 along Y and side2 along X. Each angle, in
// degrees, is how far the closing line at that side's far end leans in from the perpendicular, so
// two zeros describe the full rectangle. Signs of the sides are ignored.
double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Deg, double side1, double angle2Deg, double side2) {
  const double s1 = std::fabs(side1);
  const double s2 = std::fabs(side2);
  if (s1 < 0.0001 || s2 < 0.0001) {
    log("MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Sides are essentially zero.");
    return 0.0;
  }
  const double a1 = kDegToRad * angle1Deg;
  const double a2 = kDegToRad * angle2Deg;
  const double c1 = kHalfPi - a1;
  const double c2 = kHalfPi - a2;
  if (s2 / s1 >= std::tan(c1) || s1 / s2 >= std::tan(c2)) {
    // A closing line reaches the other side's line at or before that side's
    // end: the figure is a triangle (or the part both lines keep), not the
    // bounding triangle s1*s2/2.
    log("MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Angles too acute, returning the triangle formed.");
    return clippedCornerArea(s1, s2, a1, a2);
  }
  const double t1 = std::tan(a1);
  const double t2 = std::tan(c2);
  if (std::fabs(t2 - t1) < 0.0001) {
    log("MathRtrnDou: AreaQuadRtAng_AdjAngSide1_AdjAngSide2 - Lines are parallel.");
    return 0.0;
  }
  // Meeting point of Y = s1 - X t1 and Y = (s2 - X) t2. With angles 0 and 45 and sides 1 and 2, it
  // is (1, 1).
  const double x = (t2 * s2 - s1) / (t2 - t1);
  const double y = s1 - x * t1;
  // The diagonal from the right angle to the meeting point splits the figure into two triangles,
  // s1*x/2 and s2*y/2; the same example gives 0.5 + 1 = 1.5.
  return (s1 * x + s2 * y) / 2.0;
}

}  // namespace MathRtrnDou
