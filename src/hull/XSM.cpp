/*
 * Builds the outline of one hull cross-section at a station as three polylines: deck, topside and
 * underwater. CalcDeckPoly and CalcSidePolyRight pick a shape from the design's type keys; deck
 * functions compute points directly, while topside functions fill Bezier records that fillSidePoly
 * then samples. CalcUW_Poly draws from the solved sections in UWXS::acUWA, which also supply the
 * topside's exit angle. Half-widths and heights come from the Hy arrays, so arrays and table must
 * be filled beforehand. Results stay in module-wide variables that later calls overwrite. Heights
 * count from the waterline at 0.
 */
#include "hull/XSM.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnDou.h"
#include "geometry/MathRtrnPts.h"
#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace XSM {

// Written on entry, before any work, so it names the station last asked for even when the build
// fails. CalcDeckArcPoly and its callers for the arc deck do not set it.
std::int64_t iPositionMostRecent = 0;
// A record holds two end points and then two control points, the first control belonging to the
// first end. The hollow and sponson pairs meet at a shared point; the straight pair leaves a gap
// between its records, which is the straight middle part.
BezData sideHollowUp, sideHollowDown;
BezData sideStraightSuperior, sideStraightInferior;
BezData sideBezier;
BezData sideSponsonUp, sideSponsonDown;
// The topside and underwater builders put a new object in place, so a holder of the old pointer
// keeps the old outline. The deck builders overwrite the points inside the existing object.
PolylineGPtr polySide, polyDeck, polyUW;

namespace {

// The angle of the deck top and of a vertical exit, as the section builders
// have always used it (two units in the last place above pi/2).
constexpr double kQuarterTurn = 1.570796326794897;
constexpr double kStripHalfWidth = 2.0;  // keel strip, mm each side of the centre plane

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("XSM"), QString::fromLatin1(method)); }

double hull(const std::vector<std::int64_t>& array, std::int64_t station, const char* name) {
  // Negative stations are refused before the cast below, which would turn them into huge indexes.
  // The stored whole numbers are divided by TO_FROM_INTEGER to give millimetres.
  if (station < 0 || station >= std::int64_t(array.size()))
    throw OutOfBoundsException(QStringLiteral("Station %1 lies outside the hull array %2 (%3 elements).")
                                   .arg(station)
                                   .arg(QString::fromLatin1(name))
                                   .arg(array.size()));
  return double(array[size_t(station)]) / double(Hy::TO_FROM_INTEGER);
}

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool allFinite(const std::vector<Point>& pts) { return std::all_of(pts.begin(), pts.end(), finite); }

Point lerp(const Point& a, const Point& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Control points that make a cubic the straight segment a -> b.
void straightControls(const Point& a, const Point& b, Point& ca, Point& cb) {
  ca = lerp(a, b, 1.0 / 3.0);
  cb = lerp(a, b, 2.0 / 3.0);
}

// The right half followed by its mirror image back to the seam, crown once.
std::vector<Point> mirrored(std::vector<Point> right) {
  // Starting at size - 2 leaves out the crown, so 21 points become 41. The index is signed, so an
  // empty or one-point half skips the loop instead of wrapping round.
  for (std::int64_t n = std::int64_t(right.size()) - 2; n >= 0; --n)
    right.push_back({-right[size_t(n)].x, right[size_t(n)].y});
  return right;
}

// The seam's half-width, the seam's height and the deck's height on the centre line at one
// station.
struct DeckStation {
  double w, hs, hd;
};
DeckStation deckAt(std::int64_t p) { return {hull(Hy::smB, p, "smB"), hull(Hy::smS, p, "smS"), hull(Hy::htDP, p, "htDP")}; }

std::vector<Point> ellipseRight(std::int64_t p) {
  const DeckStation s = deckAt(p);
  // Negative when the deck lies below the seam; the same quarter ellipse then dips toward the
  // centre.
  const double r = s.hd - s.hs;
  std::vector<Point> out;
  out.reserve(21);
  for (int k = 0; k <= 20; ++k) {
    const double theta = k * 0.07853981633974486;  // twenty steps to the quarter turn
    out.push_back({s.w * std::cos(theta), s.hs + r * std::sin(theta)});
  }
  out.back().x = 0.0;  // the crown lies on the centre line, not a rounding error off it
  return out;
}

std::vector<Point> bezierRight(const DesignDict& kd, std::int64_t p) {
  const DeckStation s = deckAt(p);
  // The setting counts in tenths. At 5, with half-width 300, seam 200 and deck 260, the control
  // points are (300, 230) and (150, 260): the curve leaves the seam upright and meets the crown
  // level.
  const double f = HullKeys::real(kd, QStringLiteral("DeckBezierShallow")) / 10.0;
  const double r = s.hd - s.hs;
  double ax, bx, cx, dx, ay, by, cy, dy;
  MathByRef::Bezier(ax, bx, cx, dx, s.w, 0.0, s.w, f * s.w);
  MathByRef::Bezier(ay, by, cy, dy, s.hs, s.hd, s.hs + f * r, s.hd);
  std::vector<Point> out;
  out.reserve(21);
  for (int k = 0; k <= 20; ++k) {
    const double t = k / 20.0;
    out.push_back({MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(ax, bx, cx, dx, t),
                   MathRtrnDou::BezierY_1Ay2By3Cy4Dy5t(ay, by, cy, dy, t)});
  }
  if (!allFinite(out)) throw InvalidArgumentException(QStringLiteral("\"DeckBezierShallow\" is not a finite number."));
  return out;
}

std::vector<Point> archRight(const DesignDict& kd, std::int64_t pos) {
  const double lengthD = HullKeys::real(kd, QStringLiteral("Length"));
  const std::int64_t length = HullKeys::whole(kd, QStringLiteral("Length"));
  // The station is brought into the hull's length and cut to a whole millimetre. Either end of the
  // hull then yields an empty outline, not a straight line.
  const std::int64_t p = std::int64_t(std::min(std::max(double(pos), 0.0), lengthD));
  if (p <= 0 || p >= length) return {};
  const std::int64_t flat = HullKeys::whole(kd, QStringLiteral("ArchFlatness"));
  const DeckStation s = deckAt(p);
  const double B = s.w, S = s.hs, D = s.hd, H = D - S;
  const Point seam{B, S}, top{0.0, D};
  // The three-centred arch needs a deck above the seam and a real half-width;
  // elsewhere its centres run off to infinity.
  if (!(H > 0.0) || !(B > 0.0) || flat < 0) {
    SysLog::write(QStringLiteral("XSM.CreateDeckArch: no arch at station %1 (rise %2 mm, half-width %3 mm, "
                                 "flatness %4); straight deck line used")
                      .arg(p)
                      .arg(H)
                      .arg(B)
                      .arg(flat));
    return {seam, top};
  }
  const bool wide = B > H;
  // The corner radius is capped at a third of the half-width and three quarters of the rise, so
  // both legs a and h below stay positive. With B = 300, H = 150 and a fair circle of 25, r is 25.
  const double r = std::min(std::min(double(GetDeckArchFairCircle(kd)), B / 3.0), (3.0 * H) / 4.0);
  // cs is the corner circle that leaves the seam upright, ct the one that meets the centre line
  // level; the large arc has to touch both.
  const Point cs{B - r, S}, ct{0.0, D - r};
  const double d = std::hypot(cs.x - ct.x, cs.y - ct.y);
  const double a = B - r, h = H - r;
  Point c0;
  double k;
  if (wide) {
    // Places the centre on the centre line at distance k from both small centres. With a = 275 and
    // h = 125, d squared is 91250, so k = 365 and the centre lies 240 below the seam.
    k = (d / 2.0) * d / h;
    c0 = {0.0, (D - r) - k};
  } else {
    // The mirror case for a tall deck: the large centre lies at seam height, and the same
    // equal-distance condition is solved along x.
    k = (d / 2.0) * d / a;
    c0 = {(B - r) - k, S};
  }
  // Adding r makes the large circle enclose both small ones and touch them from inside, so the
  // arcs join without a kink; 365 + 25 gives 390.
  const double r0 = k + r;
  // Flatness moves the centre away from the crown at right angles to the line cs-ct, so it stays
  // equally far from both. Flatness 2 with r0 = 390 moves it by 78, and r1 is measured anew.
  const double f = double(flat) * (r0 / 10.0);
  const Point c1{c0.x - f * h / d, c0.y - f * a / d};
  const double r1 = std::hypot(c1.x - ct.x, c1.y - ct.y) + r;
  double alphaA, alphaB;
  // alphaA is where the seam's corner arc hands over to the large arc, alphaB where that hands
  // over to the top arc. When rise and half-width match, one quarter circle does it all and both
  // corner arcs have no sweep.
  if (flat == 0 && std::fabs(H - B) < 0.01) {
    alphaA = 0.0;
    alphaB = kQuarterTurn;
  } else if (flat == 0 && wide) {
    // The centre lies on the centre line, so the large arc reaches the crown by itself. In the
    // example above alphaA is atan(240 / 275), about 0.72 radians.
    alphaA = std::atan((S - c0.y) / (B - r));
    alphaB = kQuarterTurn;
  } else if (flat == 0) {
    alphaA = 0.0;
    alphaB = std::atan((H - r) / (0.0 - c0.x));
  } else {
    // A flattened arch has its centre on neither axis, so both hand-over angles follow from the
    // lines joining the centres.
    alphaA = std::atan((cs.y - c1.y) / (cs.x - c1.x));
    alphaB = std::atan((ct.y - c1.y) / (ct.x - c1.x));
  }
  std::vector<Point> out = MathByRef::PointOnArc(5, 0.0, alphaA, cs, r, 0.01);
  const std::vector<Point> crown = flat == 0 ? MathByRef::PointOnArc(20, alphaA, alphaB, c0, r0, 0.01)
                                             : MathByRef::PointOnArc(20, alphaA, alphaB, c1, r1, 0.01);
  const std::vector<Point> topArc = MathByRef::PointOnArc(5, alphaB, kQuarterTurn, ct, r, 0.01);
  // The first point of each following arc repeats the last of the one before and is left out; an
  // empty arc has none to skip.
  out.insert(out.end(), crown.begin() + (crown.empty() ? 0 : 1), crown.end());
  out.insert(out.end(), topArc.begin() + (topArc.empty() ? 0 : 1), topArc.end());
  if (out.empty() || !allFinite(out)) {
    SysLog::write(QStringLiteral("XSM.CreateDeckArch: the arch at station %1 has no finite outline; straight deck line used")
                      .arg(p));
    return {seam, top};
  }
  return out;
}

bool inside(const DesignDict& kd, std::int64_t p) {
  // Both ends count as inside, so a station equal to Enter or Leave still ends its topside at the
  // waterline.
  if (p < HullKeys::whole(kd, QStringLiteral("Enter"))) return false;
  return p <= HullKeys::whole(kd, QStringLiteral("Leave"));
}

Point lowerEnd(const DesignDict& kd, std::int64_t p) {
  // Both arrays are read before the choice, so a station outside either one throws whichever end
  // is used.
  const double ww = hull(Hy::waL, p, "waL"), hk = hull(Hy::htHP, p, "htHP");
  return inside(kd, p) ? Point{ww, 0.0} : Point{kStripHalfWidth, hk};
}

// A join the geometry refuses (coincident ends, lines in one) leaves a
// straight segment rather than control points at the origin.
void join(const char* what, const Point& e1, const Point& o1, const Point& e2, const Point& o2, Point& c1, Point& c2) {
  if (!MathByRef::BezierLineJoin(e1, o1, e2, o2, c1, c2, 0.3, true, true) || !finite(c1) || !finite(c2)) {
    // Logged, because the outline stays valid but shows a straight piece where a curve was asked
    // for.
    SysLog::write(QStringLiteral("XSM.%1: no curved join; straight segment used").arg(QString::fromLatin1(what)));
    straightControls(e1, e2, c1, c2);
  }
}

void ensurePolylines() {
  // Fills in missing objects only; existing outlines keep their points.
  if (!polySide) polySide = std::make_shared<PolylineG>();
  if (!polyDeck) polyDeck = std::make_shared<PolylineG>();
  if (!polyUW) polyUW = std::make_shared<PolylineG>();
}

// Samples the records into a new polySide and closes a topside that ends at
// the keel strip to the centre line.
void fillSidePoly(const BezData& upper, const BezData* lower) {
  // Built apart and swapped in at the end, so polySide does not show a half-filled outline if
  // sampling throws.
  auto poly = std::make_shared<PolylineG>();
  poly->apNuck = MathRtrnPts::BezierCreatePointArray(upper, 10);
  if (lower) {
    PolylineG tail;
    tail.apNuck = MathRtrnPts::BezierCreatePointArray(*lower, 10);
    poly->AddPolyline(tail, false);
  }
  if (!poly->apNuck.empty()) {
    // Copied, not referenced, because push_back may move the vector's storage.
    const Point last = poly->apNuck.back();
    // The 0.001 absorbs rounding in the sampled foot, so 2.0005 still counts as the strip's edge.
    // A foot further out stays open for the underwater outline to carry on.
    if (last.x - 0.001 < kStripHalfWidth) poly->apNuck.push_back({0.0, last.y});
  }
  polySide = std::move(poly);
}

}  // namespace

void InitializeBezPolyData(std::int64_t which) {
  CatchAll::run(at("InitializeBezPolyData"), [&] {
    // 1 stands for the deck, 2 for the topside, 3 for the underwater part and 0 for all three.
    // Other numbers are clamped, so -1 resets everything and 7 just the underwater outline.
    const std::int64_t n = std::clamp<std::int64_t>(which, 0, 3);
    if (n == 0 || n == 2) polySide.reset();
    if (n == 0 || n == 1) polyDeck.reset();
    if (n == 0 || n == 3) polyUW.reset();
    ensurePolylines();
  });
}

// ---- decks ---------------------------------------------------------------------

std::vector<Point> CreateDeckEllipseRtOnly(std::int64_t station) {
  iPositionMostRecent = station;
  // The points run from the right seam up to the crown, the order mirrored relies on.
  return CatchAll::run(at("CreateDeckEllipseRtOnly"), std::vector<Point>{}, [&] { return ellipseRight(station); });
}
std::vector<Point> CreateDeckEllipse(std::int64_t station) {
  iPositionMostRecent = station;
  return CatchAll::run(at("CreateDeckEllipse"), std::vector<Point>{}, [&] { return mirrored(ellipseRight(station)); });
}
std::vector<Point> CreateDeckBezierRtOnly(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  return CatchAll::run(at("CreateDeckBezierRtOnly"), std::vector<Point>{}, [&] { return bezierRight(kd, station); });
}
std::vector<Point> CreateDeckBezier(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  return CatchAll::run(at("CreateDeckBezier"), std::vector<Point>{},
                       [&] { return mirrored(bezierRight(kd, station)); });
}
std::vector<Point> CreateDeckArchRtOnly(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  return CatchAll::run(at("CreateDeckArchRtOnly"), std::vector<Point>{}, [&] { return archRight(kd, station); });
}
std::vector<Point> CreateDeckArch(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  return CatchAll::run(at("CreateDeckArch"), std::vector<Point>{}, [&] {
    std::vector<Point> right = archRight(kd, station);
    // An empty half, as at the ends of the hull, stays empty.
    return right.empty() ? right : mirrored(std::move(right));
  });
}

std::int64_t GetDeckArchFairCircle(const DesignDict& kd) {
  // The radius asked for in millimetres, 20 for a setting of 4; archRight may still reduce it to
  // fit the section.
  return CatchAll::run(at("GetDeckArchFairCircle"), std::int64_t(0),
                       [&] { return 5 * HullKeys::whole(kd, QStringLiteral("ArchSharpness")); });
}

void CalcDeckEllipsePoly(std::int64_t station) {
  ensurePolylines();
  // The points are replaced as a whole, so an empty result clears the deck of the station before.
  polyDeck->apNuck = CreateDeckEllipse(station);
}
void CalcDeckArchPoly(const DesignDict& kd, std::int64_t station) {
  ensurePolylines();
  polyDeck->apNuck = CreateDeckArch(kd, station);
}
void CalcDeckBezierPoly(const DesignDict& kd, std::int64_t station) {
  ensurePolylines();
  polyDeck->apNuck = CreateDeckBezier(kd, station);
}

// ---- arc deck ------------------------------------------------------------------

namespace {
// Rounds to a thousandth of a millimetre, which also turns cosine leftovers near zero into zero.
double r3(double v) { return std::round(v * 1000.0) / 1000.0; }
constexpr double kPi = std::numbers::pi;
}  // namespace

// The points run from the left end over the top to the right, against the direction of the
// ellipse, arch and Bezier decks. With n = 21, point 10 is the top at (0, a + b).
std::vector<Point> DeckArcSemicirclePts(std::int64_t n, double a, double b) {
  return CatchAll::run(at("DeckArcSemicirclePts"), std::vector<Point>{}, [&] {
    std::vector<Point> out;
    if (n < 1) return out;
    // The step below divides by n - 1, so a single point is answered here.
    if (n == 1) return std::vector<Point>{{-a, b}};
    for (std::int64_t i = 0; i < n; ++i) {
      const double theta = kPi - (kPi / double(n - 1)) * double(i);
      out.push_back({r3(a * std::cos(theta)), r3(a * std::sin(theta) + b)});
    }
    return out;
  });
}

std::vector<Point> DeckArcTall(double W, double s, double r, double h) {
  return CatchAll::run(at("DeckArcTall"), std::vector<Point>{}, [&] {
    // Corner circles of radius r stand with their centres cx either side of the centre line at
    // seam height; L is the distance from such a centre to the apex.
    const double cx = W / 2.0 - r;
    const double L = std::sqrt(cx * cx + h * h);
    double theta = kPi / 2.0;
    // theta is the direction from the right-hand centre to the apex. The arctangent covers a half
    // turn only, so the sign of cx picks the quadrant, and cx = 0 keeps the upright default.
    if (cx < 0)
      theta = std::atan(h / (-cx));
    else if (cx > 0)
      theta = kPi + std::atan(h / (-cx));
    // The cap at 1 keeps the arccosine defined when the apex lies on or within the corner circle.
    const double phi = std::acos(std::min(1.0, r / L));
    // For W = 40, r = 10 and h = 1000, theta is about 1.581 and phi 1.561, so each corner turns by
    // just 0.02 radians before its straight side begins.
    const double t = theta - phi;  // where the line from the apex touches the right corner circle
    std::vector<Point> out;
    for (int i = 0; i <= 3; ++i) {
      const double alpha = kPi - i * t / 3.0;
      out.push_back({r3(r * std::cos(alpha) - cx), r3(r * std::sin(alpha) + s)});
    }
    out.push_back({0.0, r3(s + h)});
    for (int j = 0; j <= 3; ++j) {
      const double alpha = t - j * t / 3.0;
      out.push_back({r3(r * std::cos(alpha) + cx), r3(r * std::sin(alpha) + s)});
    }
    return out;
  });
}

void DeckArcCalculateBridgeParameters(double W, double h, double r, double k, double& sideAngle, double& hb,
                                      double& rb) {
  CatchAll::run(at("DeckArcCalculateBridgeParameters"), [&] {
    // Dimensions outside the range this construction covers are answered with -1 in all three
    // outputs.
    if (r >= W / 4.0 + 0.0001 || r + 0.0001 >= h / 2.0 || h <= W / 2.0 + 0.0001 || h >= 100.0 * W) {
      sideAngle = hb = rb = -1.0;
      return;
    }
    const double cx = W / 2.0 - r;
    const double L = std::sqrt(cx * cx + h * h);
    // The lean from the upright of the line that runs from the apex and touches the corner circle;
    // its cotangent is the slope compared with k.
    const double gamma = std::atan(cx / h) + std::asin(r / L);
    if (std::fabs(1.0 / std::tan(gamma)) >= k) {
      sideAngle = gamma;
      hb = 0.0;
      rb = 0.0;
      return;
    }
    // Otherwise the sides are set to slope k and a small circle rounds off the top; eps is the
    // lean of such a side, about 0.02 for k = 50.
    const double eps = std::atan(1.0 / k);
    const double q = std::sqrt(k * k + 1.0);
    if (q <= 1.000001) {
      sideAngle = hb = rb = -1.0;
      return;
    }
    // Solves for the one circle that touches both sides of slope k and reaches exactly the height
    // h. The division is why q close to 1 was turned away above.
    rb = (r * std::sin(eps) + k * (r * std::cos(eps) + cx) - h) / (q - 1.0);
    hb = h - rb;
    sideAngle = eps;
  });
}

std::vector<Point> DeckArcModerateTall(std::int64_t m, std::int64_t n, double W, double s, double r, double eps,
                                       double hb, double rb) {
  return CatchAll::run(at("DeckArcModerateTall"), std::vector<Point>{}, [&] {
    // An odd count gives the crown a middle point, which is then set exactly on the centre line.
    if (n % 2 == 0) ++n;
    std::vector<Point> out;
    if (m < 2 || n < 3) return out;
    // m is at least 2 here, so the division holds. The straight sides have no points of their own:
    // they are the gaps between the last corner point and the first crown point.
    const double delta = eps / double(m - 1);
    for (std::int64_t k = 0; k < m; ++k) {
      const double alpha = kPi - double(k) * delta;
      // The outermost point is written from W and s directly, so the deck meets the seam without
      // rounding.
      out.push_back(k == 0 ? Point{-W / 2.0, s} : Point{r * std::cos(alpha) + (r - W / 2.0), r * std::sin(alpha) + s});
    }
    for (std::int64_t j = 0; j < n; ++j) {
      const double v = (kPi - eps) - double(j) * ((kPi - eps) - eps) / double(n - 1);
      out.push_back(j == (n - 1) / 2 ? Point{0.0, s + hb + rb} : Point{rb * std::cos(v), s + hb + rb * std::sin(v)});
    }
    for (std::int64_t i = 0; i < m; ++i) {
      const double alpha = eps - double(i) * delta;
      out.push_back(i == m - 1 ? Point{W / 2.0, s} : Point{r * std::cos(alpha) + (W / 2.0 - r), r * std::sin(alpha) + s});
    }
    return out;
  });
}

std::vector<Point> DeckArcMoreFlat(std::int64_t m, std::int64_t n, double W, double s, double r, double h) {
  return CatchAll::run(at("DeckArcMoreFlat"), std::vector<Point>{}, [&] {
    if (n % 2 == 0) ++n;
    std::vector<Point> out;
    if (m < 2 || n < 3) return out;
    // The crown radius divides by h - r, so equal values are nudged apart by a millionth.
    if (h == r) h += 0.000001;
    const double cx = W / 2.0 - r;
    // The crown circle is centred on the centre line, passes through the top and touches both
    // corner circles from inside. For W = 600, r = 20 and h = 150, cx is 280 and rt is 100500 /
    // 260, about 386.5.
    const double rt = (cx * cx + h * h - r * r) / (2.0 * (h - r));
    const double yc = h + s - rt;
    // The direction of the line through the crown's and a corner's centre, which is the angle
    // where the two arcs meet.
    const double tau = std::atan((rt - h) / cx);
    const double delta = tau / double(m - 1);
    for (std::int64_t k = 0; k < m; ++k) {
      const double alpha = kPi - double(k) * delta;
      out.push_back(k == 0 ? Point{-W / 2.0, s} : Point{r * std::cos(alpha) - cx, r * std::sin(alpha) + s});
    }
    // Starts at 1, since the corner arc already gave the joint; the last loop does the same. For m
    // = 4 and n = 21 this makes 27 points with the top at index 13.
    for (std::int64_t j = 1; j < n; ++j) {
      const double v = (kPi - tau) - double(j) * (kPi - 2.0 * tau) / double(n - 1);
      out.push_back(j == (n - 1) / 2 ? Point{0.0, s + h} : Point{rt * std::cos(v), yc + rt * std::sin(v)});
    }
    for (std::int64_t i = 1; i < m; ++i) {
      const double alpha = tau - double(i) * delta;
      out.push_back(i == m - 1 ? Point{W / 2.0, s} : Point{r * std::cos(alpha) + cx, r * std::sin(alpha) + s});
    }
    return out;
  });
}

std::vector<Point> CalcDeckArcPoly(std::int64_t station, std::int64_t count) {
  return CatchAll::run(at("CalcDeckArcPoly"), std::vector<Point>{}, [&] {
    const double d = hull(Hy::htDP, station, "htDP");
    const double s = hull(Hy::smS, station, "smS");
    const double w = hull(Hy::smB, station, "smB");
    const double h = d - s, W = 2.0 * w;
    // The corner radius is at most 20 mm, a quarter of the width and half the rise, whichever is
    // least, so small sections keep room for the crown.
    const double r = std::min(std::min(20.0, W / 4.0), h / 2.0);
    std::vector<Point> out;
    if (h <= 0.0 || W <= 0.0) {
      // No rise to arch over: the deck is the straight line across (dipping
      // to the deck height at the centre when the deck lies below the seam).
      SysLog::write(QStringLiteral("XSM.CalcDeckArcPoly: no arc at station %1 (rise %2 mm); straight deck line used")
                        .arg(station)
                        .arg(h));
      return std::vector<Point>{{-w, s}, {0.0, d}, {w, s}};
    }
    // The rise against the half-width picks the shape. With w = 100, a rise of 100 is a
    // semicircle, 5000 and above has straight sides to a point, rises between them get steep sides
    // with a rounded top, and lower ones a flat crown.
    if (w - 0.001 <= h && h <= w + 0.001)
      out = count == 21 ? DeckArcSemicirclePts(21, h, s) : std::vector<Point>{};
    else if (h >= 50.0 * w - 0.0001)
      out = DeckArcTall(W, s, r, h);
    else if (h > w) {
      double eps = 0.0, hb = 0.0, rb = 0.0;
      DeckArcCalculateBridgeParameters(W, h, r, 50.0, eps, hb, rb);
      out = DeckArcModerateTall(4, 21, W, s, r, eps, hb, rb);
    } else {
      out = DeckArcMoreFlat(4, 21, W, s, r, h);
    }
    if (out.empty() || !allFinite(out)) {
      SysLog::write(QStringLiteral("XSM.CalcDeckArcPoly: no finite arc at station %1; straight deck line used").arg(station));
      // The same three points as for a deck without rise, so callers get a usable line from seam
      // to seam.
      return std::vector<Point>{{-w, s}, {0.0, d}, {w, s}};
    }
    return out;
  });
}

std::vector<Point> CreateDeckArcRtOnly(std::int64_t station) {
  return CatchAll::run(at("CreateDeckArcRtOnly"), std::vector<Point>{}, [&] {
    std::vector<Point> pts = CalcDeckArcPoly(station, 21);
    const std::int64_t last = std::int64_t(pts.size()) - 1;
    if (last <= 0) return pts;
    // The outlines are symmetric with the crown in the middle, so half the last index finds it: 29
    // points keep 14 to 28. The half runs from the crown out to the seam, the reverse of the other
    // right-only decks.
    pts.erase(pts.begin(), pts.begin() + last / 2);
    return pts;
  });
}

void CalcDeckArcPolyInto(std::int64_t station) {
  ensurePolylines();
  polyDeck->apNuck = CalcDeckArcPoly(station, 21);
}

void CalcDeckPoly(const DesignDict& kd, std::int64_t station) {
  const std::int64_t type = CatchAll::run(at("CalcDeckPoly"), std::int64_t(0),
                                          [&] { return HullKeys::whole(kd, QStringLiteral("DeckType")); });
  // Numbers other than 1, 2 and 3 draw the ellipse, the 0 handed to CatchAll included.
  if (type == 3)
    CalcDeckArcPolyInto(station);
  else if (type == 1)
    CalcDeckArchPoly(kd, station);
  else if (type == 2)
    CalcDeckBezierPoly(kd, station);
  else
    CalcDeckEllipsePoly(station);
}

// ---- topside -------------------------------------------------------------------

void GetSideValues(const DesignDict& kd, std::int64_t station, Point& upper, Point& lower, double& exitAngle) {
  CatchAll::run(at("GetSideValues"), [&] {
    const double w = hull(Hy::smB, station, "smB"), hs = hull(Hy::smS, station, "smS");
    lower = lowerEnd(kd, station);
    upper = {w, hs};
    // A station outside the table leaves the caller's value standing; the callers here start from
    // 0, an upright exit.
    if (station >= 0 && station < std::int64_t(UWXS::acUWA.size())) exitAngle = UWXS::acUWA[size_t(station)].exitAng;
  });
}

void SideStraightSuperiorInferiorPt(const DesignDict& kd, std::int64_t station, Point& superior, Point& inferior) {
  CatchAll::run(at("SideStraightSuperiorInferiorPt"), [&] {
    const Point a{hull(Hy::smB, station, "smB"), hull(Hy::smS, station, "smS")};
    const Point b = lowerEnd(kd, station);
    const double rise = a.y - b.y;
    // The inset below divides by the rise, so a level topside is answered first.
    if (rise == 0.0) {
      // No height to inset over: the middle part is the chord's middle third.
      SysLog::write(QStringLiteral("XSM.SideStraightSuperiorInferiorPt: seam level with the lower end at station %1; "
                                   "straight topside used")
                        .arg(station));
      superior = lerp(a, b, 1.0 / 3.0);
      inferior = lerp(a, b, 2.0 / 3.0);
      return;
    }
    // The joining curves take 20 mm of height, or a fifth of a low side. From (400, 200) to (300,
    // 0), d is 20 and k is 10, giving (395, 180) and (315, 20), whose slope equals the chord's.
    const double d = std::min(20.0, rise / 5.0);
    const double k = (a.x - b.x) * d / rise;
    // Half of k outboard of the chord: the middle part runs parallel to it.
    superior = {a.x - k + 0.5 * k, a.y - d};
    inferior = {b.x + k + 0.5 * k, b.y + d};
  });
}

void CalcSideHollowBez(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideHollowBez"), [&] {
    Point a, b;
    double e = 0.0;
    GetSideValues(kd, station, a, b, e);
    const double dx = a.x - b.x, dy = a.y - b.y;
    // exitAng leans from the upright, so its complement is the direction measured from the
    // horizontal.
    const double dir = kQuarterTurn - e;
    const double h = HullKeys::real(kd, QStringLiteral("Hollowness")) / 100.0;
    // The joint lies at half height, and Hollowness sets how far out it is as a percentage of the
    // run. With 30, a seam at (400, 200) and a foot at (300, 0), it is (330, 100).
    const Point m{b.x + h * dx, b.y + 0.5 * dy};
    const double d = a.y - m.y;
    Point c2, c3;
    if (!MathByRef::EndCrossbarAtTriangleApex(c3, c2, m, b, a, 0.4 * d)) {
      // Without a crossbar the controls go a quarter of the way along each chord, so both records
      // still get usable points.
      c3 = lerp(m, b, 0.25);
      c2 = lerp(m, a, 0.25);
    }
    // Straight below the seam, so the side leaves it upright.
    const Point c1{a.x, a.y - 0.25 * d};
    Point c4{b.x + std::cos(dir) * 0.25 * d, b.y + std::sin(dir) * 0.25 * d};
    // These caps hold the foot's control point short of the joint, at 80 percent of the run and 70
    // percent of the height, so a strong exit angle does not push it past.
    c4.x = std::min(c4.x, b.x + 0.8 * (m.x - b.x));
    c4.y = std::min(c4.y, b.y + 0.7 * (m.y - b.y));
    // Drops the outline drawn from earlier records. It runs after the reads and the geometry, so a
    // failure in them leaves the former outline and records alone.
    InitializeBezPolyData(2);
    sideHollowUp = {a, m, c1, c2};
    sideHollowDown = {m, b, c3, c4};
  });
}

void CalcSideStraight(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideStraight"), [&] {
    const double length = HullKeys::real(kd, QStringLiteral("Length"));
    // Stations within 10 mm of either end use the section 10 mm in, so station 0 is drawn from
    // station 10.
    const std::int64_t p = std::int64_t(std::min(length - 10.0, std::max(10.0, double(station))));
    Point top, foot;
    SideStraightSuperiorInferiorPt(kd, p, top, foot);
    const Point s{hull(Hy::smB, p, "smB"), hull(Hy::smS, p, "smS")};
    // A point straight above the seam gives the join an upright line there, so the curve arrives
    // at the seam vertically.
    const Point s10{s.x, s.y + 10.0};
    const Point l = lowerEnd(kd, p);
    // A seam level with the lower end leaves no height for the joining
    // curves: the whole topside is the straight chord (the inner points lie
    // on it already, and the fallback was logged there).
    const bool level = s.y == l.y;
    Point c1, c2;
    if (level)
      straightControls(top, s, c1, c2);
    else
      join("CalcSideStraight", top, foot, s, s10, c1, c2);
    InitializeBezPolyData(2);
    // The join ran from top to seam, while the record runs from seam to top, so the two control
    // points change places.
    sideStraightSuperior = {s, top, c2, c1};
    if (p >= std::int64_t(UWXS::acUWA.size()))
      throw OutOfBoundsException(QStringLiteral("Station %1 has no section in the section table.").arg(p));
    const double e = UWXS::acUWA[size_t(p)].exitAng;
    // A point 10 mm below the foot on the exit line, directly beneath it when e is 0; it gives the
    // lower join its direction at the foot.
    const Point r{l.x - 10.0 * std::sin(e), l.y - 10.0 * std::cos(e)};
    Point d1, d2;
    if (level)
      straightControls(foot, l, d1, d2);
    else
      join("CalcSideStraight", foot, top, l, r, d1, d2);
    sideStraightInferior = {foot, l, d1, d2};
  });
}

void CalcSideBezier(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideBezier"), [&] {
    const std::int64_t k = HullKeys::whole(kd, QStringLiteral("SideBezierShallow"));
    Point a, b;
    double e = 0.0;
    GetSideValues(kd, station, a, b, e);
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double w = kQuarterTurn - e;
    // The control distance is a length: with the seam inboard of the foot
    // (tumblehome) dx is negative, and a negative distance would put the
    // seam's control point above the seam and loop the curve over it.
    const double across = std::sin(w) > 1e-9 ? std::fabs(dx) / std::sin(w) : std::fabs(dy);
    // With k = 4 the controls lie at half the reach: for dx = 100, dy = 200 and an upright exit,
    // the smaller reach is 100 and len is 50. The added 1 keeps a tenth even at k = 0.
    const double len = std::max(0.0, std::min(std::fabs(dy), across) * double(k + 1) / 10.0);
    // The sign follows dy, so the control point moves from the seam toward the foot's height even
    // when the foot lies higher.
    const Point c1{a.x, a.y - (dy >= 0.0 ? len : -len)};
    const Point c2{b.x + len * std::cos(w), b.y + len * std::sin(w)};
    InitializeBezPolyData(2);
    sideBezier = {a, b, c1, c2};
  });
}

void CalcSideSponsonBez(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideSponsonBez"), [&] {
    Point a, b;
    double e = 0.0;
    GetSideValues(kd, station, a, b, e);
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double w = kQuarterTurn - e;
    // The joint is fixed at half the run and 0.6 of the height. With 200 mm of height, 80 remain
    // above it and h is 20.
    const Point m{b.x + 0.5 * dx, b.y + 0.6 * dy};
    const double h = 0.25 * (a.y - m.y);
    Point pa, pb;
    if (!MathByRef::EndCrossbarAtTriangleApex(pa, pb, m, b, a, h)) {
      pa = lerp(m, b, 0.25);
      pb = lerp(m, a, 0.25);
    }
    // Straight below the seam at the joint's height, so the side drops upright and then swings in
    // sharply toward the joint.
    const Point cu{a.x, m.y};
    Point cd{b.x + h * std::cos(w), b.y + h * std::sin(w)};
    cd.x = std::min(cd.x, b.x + 0.8 * (m.x - b.x));
    cd.y = std::min(cd.y, b.y + 0.7 * (m.y - b.y));
    InitializeBezPolyData(2);
    sideSponsonUp = {a, m, cu, pb};
    sideSponsonDown = {m, b, pa, cd};
  });
}

void CalcSideHollowBezPolyRight(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideHollowBezPolyRight"), [&] {
    // The records have to be computed first, because fillSidePoly only samples what they hold.
    CalcSideHollowBez(kd, station);
    fillSidePoly(sideHollowUp, &sideHollowDown);
  });
}
void CalcSideStraightPolyRight(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideStraightPolyRight"), [&] {
    CalcSideStraight(kd, station);
    fillSidePoly(sideStraightSuperior, &sideStraightInferior);
  });
}
void CalcSideBezierPolyRight(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideBezierPolyRight"), [&] {
    CalcSideBezier(kd, station);
    // One cubic covers the whole side, so there is no lower record to append.
    fillSidePoly(sideBezier, nullptr);
  });
}
void CalcSideSponsonBezPolyRight(const DesignDict& kd, std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcSideSponsonBezPolyRight"), [&] {
    CalcSideSponsonBez(kd, station);
    fillSidePoly(sideSponsonUp, &sideSponsonDown);
  });
}

void CalcSidePolyRight(const DesignDict& kd, std::int64_t station) {
  const std::int64_t type = CatchAll::run(at("CalcSidePolyRight"), std::int64_t(0),
                                          [&] { return HullKeys::whole(kd, QStringLiteral("SideType")); });
  // Numbers other than 1, 2 and 3 draw the hollow side.
  switch (type) {
    case 1: CalcSideStraightPolyRight(kd, station); break;
    case 2: CalcSideBezierPolyRight(kd, station); break;
    case 3: CalcSideSponsonBezPolyRight(kd, station); break;
    default: CalcSideHollowBezPolyRight(kd, station); break;
  }
}

// ---- underwater ----------------------------------------------------------------

void CalcUW_Poly(std::int64_t station) {
  iPositionMostRecent = station;
  CatchAll::run(at("CalcUW_Poly"), [&] {
    if (station < 0 || station >= std::int64_t(UWXS::acUWA.size()))
      throw OutOfBoundsException(QStringLiteral("Station %1 has no section in the section table.").arg(station));
    const UWArea& u = UWXS::acUWA[size_t(station)];
    const double k = hull(Hy::htHP, station, "htHP");
    const double w = hull(Hy::waL, station, "waL");
    // Shared corner points: the keel on the centre plane, the edge of the keel strip, and the
    // waterline's edge at height 0.
    const Point k0{0.0, k}, kc{kStripHalfWidth, k}, wl{w, 0.0};
    auto poly = std::make_shared<PolylineG>();
    std::vector<Point>& n = poly->apNuck;  // built keel first, reversed at the end
    const std::int64_t t = u.bottomType;
    // Tested before the type, so an unsolved entry's other fields are not used. A type above 13
    // matches no branch either and also leaves the outline empty.
    if (u.positionMM == -1 || t < 0) {
      // Not solved (or outside the waterline's ends): an empty outline, so a
      // reader never takes the previous station's for this one.
    } else if (t == 13) {
      // Beyond the largest area: the flat bottom out to pJK, then the side
      // limit line up to the waterline edge.
      n = {k0, kc};
      if (!isAbsent(u.pJK)) n.push_back(u.pJK);
      n.push_back(wl);
    } else if (t == 12) {
      // One corner between strip and waterline edge, with no arc.
      n = {k0, kc, u.pOppIntersection, wl};
    } else if (t == 6) {
      n = {k0, kc, wl};
    } else if (t == 0) {
      // The keel strip alone: up its side to the waterline, then along the
      // waterline (no area) to the edge.
      n = {k0, kc, {kStripHalfWidth, 0.0}, {std::max(w, kStripHalfWidth), 0.0}};
    } else if (t < 12) {
      // The solver's arc: angle phi lies at centre + r (cos phi, -sin phi) and
      // the arc sweeps arshArcAngle from arshStartAngle.
      std::vector<Point> arc;
      arc.reserve(16);
      // Sixteen points divided by 15, so both ends of the sweep are included.
      for (int i = 0; i < 16; ++i) {
        const double phi = u.arshStartAngle + u.arshArcAngle * (i / 15.0);
        arc.push_back({u.pCircleCtr.x + u.radius * std::cos(phi), u.pCircleCtr.y - u.radius * std::sin(phi)});
      }
      if (t > 6) std::reverse(arc.begin(), arc.end());  // full types store the arc water end first
      n = {k0, kc};
      // Legs are optional: without pJK the arc starts straight from the strip's edge, and without
      // pJW it runs directly to the waterline's edge.
      if (!isAbsent(u.pJK)) n.push_back(u.pJK);
      n.insert(n.end(), arc.begin(), arc.end());
      if (!isAbsent(u.pJW)) n.push_back(u.pJW);
      n.push_back(wl);
    }
    if (!allFinite(n)) {
      SysLog::write(QStringLiteral("XSM.CalcUW_Poly: the section at station %1 is not finite; empty outline stored")
                        .arg(station));
      n.clear();
    }
    // After the reversal the outline runs from the waterline's edge down to the keel, carrying on
    // in the direction of the topside.
    std::reverse(n.begin(), n.end());
    // Handed over only when complete, so an exception above leaves the earlier object in place.
    polyUW = std::move(poly);
  });
}

}  // namespace XSM
