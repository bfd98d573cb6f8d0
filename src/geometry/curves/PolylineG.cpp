/*
 * Joins, reverses, mirrors, filters, resamples and interpolates runs of nodes, adding to the
 * shared polyline operations. AddPolylineSmart chooses the direction of the other run and leaves
 * the joining to AddPolyline, while InterpolateX and InterpolateY are one routine with the axes
 * exchanged. That routine scans the nodes directly and needs no extreme indices, unlike the
 * inherited lookups. Operations that change apNuck do not bring all derived data up to date, so
 * CalcAncillaryData has to follow before lengths or extreme indices are read.
 */
#include "geometry/curves/PolylineG.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/curves/CurveNumeric.h"
#include "geometry/curves/CurveText.h"
#include "util/CatchAll.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"

namespace {
constexpr std::int64_t kJoinUlps = 10;
// A much wider limit than the one for joining, used when DuplicateAdjacentRemove is given no
// positive tolerance. Near a coordinate of 100 it is about 1.4e-10, against 1.4e-13 for the
// joining limit.
constexpr std::int64_t kDuplicateUlps = 10000;

Where at(const char* method) { return Where::classMethod(QStringLiteral("PolylineG"), QString::fromLatin1(method)); }

// The diagnostic line of the interpolations: an authoring stamp, the time of
// day as HHmmss_zzz, " • ", the operation and the case's text.
void interpolationLog(const char* authored, bool onY, const QString& text) {
  SysLog::write(QString::fromUtf8(authored) + RtrnDateString::rsAlphaTime(12, false) +
                QStringLiteral(" • ") +
                (onY ? QStringLiteral("PolylineG.InterpolateY") : QStringLiteral("PolylineG.InterpolateX")) + text);
}
}  // namespace

void PolylineG::AddPolyline(const PolylineG& other, bool checkEvery) {
  CatchAll::run(at("AddPolyline"), [&] {
    const std::vector<Point> nodes = other.apNuck;  // copies; safe when other is this
    if (nodes.empty()) return;
    if (apNuck.empty()) {
      // An empty receiver takes the nodes as they are, so repeats inside them stay even when
      // checkEvery is set.
      apNuck = nodes;
      return;
    }
    // With checkEvery each node is compared with the newest last node, so repeats inside the other
    // run are dropped too. If this run ends at (5,5) and the other is (5,5), (5,5), (6,5), only
    // (6,5) is added; without it, only the first (5,5) is left out.
    if (checkEvery) {
      for (const Point& p : nodes)
        if (!CurveNumeric::PointsNearlyEqual(apNuck.back(), p, kJoinUlps)) apNuck.push_back(p);
      return;
    }
    if (!CurveNumeric::PointsNearlyEqual(apNuck.back(), nodes.front(), kJoinUlps)) apNuck.push_back(nodes.front());
    apNuck.insert(apNuck.end(), nodes.begin() + 1, nodes.end());
  });
}

// Node i moves to LastIndex() - i, so lenSeg and the extreme indices still describe the old order
// afterwards.
void PolylineG::ReverseInPlace() {
  CatchAll::run(at("ReverseInPlace"), [&] { std::reverse(apNuck.begin(), apNuck.end()); });
}

void PolylineG::ReversePoints() {
  CatchAll::run(at("ReversePoints"), [&] { std::reverse(apNuck.begin(), apNuck.end()); });
}

void PolylineG::AddPolylineSmart(const PolylineG& other, bool checkEvery) {
  CatchAll::run(at("AddPolylineSmart"), [&] {
    if (other.apNuck.empty()) return;
    if (apNuck.empty()) {
      apNuck = other.apNuck;
      return;
    }
    // A single node has no direction to choose, so it is appended directly, without the
    // near-equality test that AddPolyline makes at the joint.
    if (other.apNuck.size() == 1) {
      apNuck.push_back(other.apNuck.front());
      return;
    }
    const Point p = apNuck.back();
    const Point f = other.apNuck.front();
    const Point e = other.apNuck.back();
    const double dE = std::hypot(e.x - p.x, e.y - p.y);
    const double dF = std::hypot(f.x - p.x, f.y - p.y);
    // Other is oriented on a copy: the caller's polyline keeps its order.
    PolylineG oriented(other);
    // The end nearer to this run's last node must come first. If this run ends at (10,0) and the
    // other goes from (30,0) to (11,0), dE = 1 and dF = 20, so the copy is reversed. Equal
    // distances keep the given order.
    if (dE < dF) oriented.ReverseInPlace();
    AddPolyline(oriented, checkEvery);
  });
}

PolylineGPtr PolylineG::MirrorVertX(double x, bool reverse) const {
  return CatchAll::run(at("MirrorVertX"), PolylineGPtr(), [&] {
    auto out = std::make_shared<PolylineG>();
    const size_t n = apNuck.size();
    out->apNuck.resize(n);
    for (size_t k = 0; k < n; ++k) {
      // With reverse set, the source is read from its last node back, so the mirrored run goes the
      // opposite way. With x = 10, a node at X = 7 lands at 20 - 7 = 13.
      const Point& src = apNuck[reverse ? n - 1 - k : k];
      out->apNuck[k] = Point(2.0 * x - src.x, src.y);
    }
    return out;
  });
}

// Only nodes are carried over; the new polyline's lengths and extreme indices keep their default
// values until they are calculated.
PolylineGPtr PolylineG::ReverseToAnother() const {
  return CatchAll::run(at("ReverseToAnother"), PolylineGPtr(), [&] {
    auto out = std::make_shared<PolylineG>();
    out->apNuck.assign(apNuck.rbegin(), apNuck.rend());
    return out;
  });
}

void PolylineG::FigureShapeAddLines(FigureShape& figure) const {
  CatchAll::run(at("FigureShapeAddLines"), [&] {
    if (apNuck.empty()) throw NilObjectException(QStringLiteral("The polyline has no nodes to add to the figure."));
    // The figure takes single-precision coordinates.
    float sx = float(apNuck[0].x), sy = float(apNuck[0].y);
    for (size_t k = 1; k < apNuck.size(); ++k) {
      const float ex = float(apNuck[k].x), ey = float(apNuck[k].y);
      figure.AddLine(sx, sy, ex, ey);
      sx = ex;
      sy = ey;
    }
  });
}

// Adds to the caller's group without emptying it, so repeated calls accumulate shapes, unlike
// G2D_Fill, which starts a new group.
void PolylineG::Group2D_AddLines(Group2D& group, const Color& colour, double width, double opacity) const {
  CatchAll::run(at("Group2D_AddLines"), [&] {
    if (apNuck.empty()) throw NilObjectException(QStringLiteral("The polyline has no nodes to add to the group."));
    for (size_t k = 1; k < apNuck.size(); ++k) {
      auto c = std::make_shared<CurveShape>();
      c->Order = 0;
      c->BorderColor = colour;
      c->BorderWidth = width;
      c->BorderOpacity = opacity;
      c->X = apNuck[k - 1].x;
      c->Y = apNuck[k - 1].y;
      c->X2 = apNuck[k].x;
      c->Y2 = apNuck[k].y;
      group.AddObject(c);
    }
  });
}

// Nodes of equal Y keep their relative order because the sort is stable.
void PolylineG::SortY() {
  CatchAll::run(at("SortY"), [&] {
    std::stable_sort(apNuck.begin(), apNuck.end(),
                     [](const Point& a, const Point& b) { return CurveNumeric::TotalLess(a.y, b.y); });
  });
}

void PolylineG::DuplicateAdjacentRemove(double tolerance) {
  CatchAll::run(at("DuplicateAdjacentRemove"), [&] {
    // A tolerance of zero or less selects the fixed near-equality limit. A positive one requires
    // both the X and the Y difference to be below it. As each node is compared with its original
    // neighbour, X values 0, 0.4, 0.8 at equal Y with tolerance 0.5 shrink to the first node
    // alone.
    const bool exact = tolerance <= 0.0;
    // Each node is compared with the node that stood before it originally.
    CurveNumeric::RemoveAdjacentRepeats(apNuck, [&](const Point& a, const Point& b) {
      return exact ? CurveNumeric::PointsNearlyEqual(a, b, kDuplicateUlps)
                   : std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
    });
  });
}

void PolylineG::DuplicateAdjacentRemoveIntervalDelta(double tolerance, std::int64_t) {
  CatchAll::run(at("DuplicateAdjacentRemoveIntervalDelta"), [&] { DuplicateAdjacentRemove(tolerance); });
}

// onY false: InterpolateX (search on Y, result X); true: InterpolateY.
double PolylineG::interpolate(std::int64_t s, std::int64_t e, double v, bool onY) const {
  const auto S = [&](std::int64_t i) { return onY ? apNuck[size_t(i)].x : apNuck[size_t(i)].y; };
  const auto R = [&](std::int64_t i) { return onY ? apNuck[size_t(i)].y : apNuck[size_t(i)].x; };
  const std::int64_t n = LastIndex();
  if (n == -1) {
    interpolationLog("2025 § 04/10/25 0036 ¢ • ", onY, QStringLiteral(" is evaluating a Polyline with no values in apNuck"));
    return kNoValue;
  }
  // A negative or too large end index means the last node, and a negative start means the first.
  // If the end then lies before the start, the search begins at node 0: with last index 9, the
  // pair 7 and 3 becomes 0 to 3.
  if (e < 0 || e > n) e = n;
  if (s < 0) s = 0;
  if (e < s) s = 0;
  if (s == e) {
    interpolationLog("2025 § 04/09/25 2311 ¢ • ", onY,
                     (onY ? QStringLiteral(" provided invalid iStartIdx|iEndIdx ")
                          : QStringLiteral(" provided invalid iStartIdx|iEndIdx")) +
                         QString::number(s) + QLatin1Char('|') + QString::number(e));
    return kNoValue;
  }
  if (std::isnan(v)) {
    // Every comparison below would fail; a number that is not one has no place.
    interpolationLog("2025 § 04/09/25 2311 ¢ • ", onY, QStringLiteral(" passed an xVal that is not a number"));
    return kNoValue;
  }
  // The limits come from the two end nodes of the range alone, so a value reached only by a bulge
  // between them is clamped to the nearer limit.
  const double lo = std::min(S(s), S(e));
  const double hi = std::max(S(s), S(e));
  if (v < lo) {
    v = lo;
    interpolationLog("2025 § 04/09/25 2311 ¢ • ", onY,
                     QStringLiteral(" passed an xVal out of range ") + CurveText::dbl(lo) + QStringLiteral(" it is too small"));
  }
  if (v > hi) {
    v = hi;
    interpolationLog("2025 § 04/09/25 2311 ¢ • ", onY,
                     QStringLiteral(" passed an xVal out of range ") + CurveText::dbl(hi) + QStringLiteral(" it is too big"));
  }
  if (S(s) == S(e)) return R(s);
  const bool ascending = S(e) > S(s);
  std::int64_t i = s;
  // The first segment that brackets v in the overall direction is used, so on a run that doubles
  // back the earliest match wins.
  for (; i < e; ++i) {
    if (ascending ? (S(i) <= v && v <= S(i + 1)) : (S(i) >= v && v >= S(i + 1))) break;
  }
  if (i == e) return kNoValue;  // unreachable for a number: the ends bracket v
  // A segment that is level in the searched coordinate has no single answer, so the middle of its
  // two results is given, which also avoids dividing by zero.
  if (S(i + 1) == S(i)) return (R(i) + R(i + 1)) / 2.0;
  // With searched values 10 and 20, results 1 and 3 and v = 12, this gives 1 + 2 * 2 / 10 = 1.4.
  return R(i) + ((R(i + 1) - R(i)) * (v - S(i))) / (S(i + 1) - S(i));
}

// Here xVal is a height Y and the result is an X. A request without an answer gives kNoValue.
double PolylineG::InterpolateX(std::int64_t iStartIdx, std::int64_t iEndIdx, double xVal) const {
  return CatchAll::run(at("InterpolateX"), 0.0, [&] { return interpolate(iStartIdx, iEndIdx, xVal, false); });
}

double PolylineG::InterpolateY(std::int64_t iStartIdx, std::int64_t iEndIdx, double xVal) const {
  return CatchAll::run(at("InterpolateY"), 0.0, [&] { return interpolate(iStartIdx, iEndIdx, xVal, true); });
}

void PolylineG::ResamplePolylineEqualSegments(std::int64_t n) {
  CatchAll::run(at("ResamplePolylineEqualSegments"), [&] {
    const std::int64_t N = std::int64_t(apNuck.size());
    if (N < 2 || n < 2) return;
    const std::vector<Point> copy = apNuck;
    lenSeg.clear();
    for (std::int64_t j = 0; j + 1 < N; ++j)
      lenSeg.push_back(std::hypot(copy[size_t(j + 1)].x - copy[size_t(j)].x, copy[size_t(j + 1)].y - copy[size_t(j)].y));
    double L = 0.0;
    for (double l : lenSeg) L += l;
    // n counts the resulting nodes, so there are n - 1 equal steps along the old path. For (0,0),
    // (10,0), (10,10) and n = 5 the step is 5, and the new inner nodes are (5,0), (10,0) and
    // (10,5).
    const double s = L / double(n - 1);
    std::vector<Point> out;
    out.reserve(size_t(n));
    out.push_back(copy.front());
    double d = s, D = 0.0;
    std::int64_t l = 0;
    for (std::int64_t k = 1; k <= n - 2; ++k) {
      // D is the path length before segment l. Both carry over between nodes because d only grows,
      // and the bound on l holds the search on the last segment if rounding takes d slightly past
      // the end.
      while (d > D + lenSeg[size_t(l)] && l < N - 2) {
        D += lenSeg[size_t(l)];
        ++l;
      }
      const double len = lenSeg[size_t(l)];
      // A path of no length (or a last segment of none) keeps its node.
      const double t = len > 0.0 ? (d - D) / len : 0.0;
      const Point& a = copy[size_t(l)];
      const Point& b = copy[size_t(l + 1)];
      out.emplace_back(t * (b.x - a.x) + a.x, t * (b.y - a.y) + a.y);
      d += s;
    }
    // The last node is copied, not calculated, so rounding cannot shift the end of the line.
    out.push_back(copy.back());
    apNuck = std::move(out);
  });
}

// Entry i - 1 belongs to node i, so N nodes give N - 2 angles in radians, and fewer than three
// nodes give none.
std::vector<double> PolylineG::AngularChangesAtVertices() const {
  return CatchAll::run(at("AngularChangesAtVertices"), std::vector<double>(), [&] {
    std::vector<double> out;
    for (size_t i = 1; i + 1 < apNuck.size(); ++i) {
      const double a1 = std::atan2(apNuck[i].y - apNuck[i - 1].y, apNuck[i].x - apNuck[i - 1].x);
      const double a2 = std::atan2(apNuck[i + 1].y - apNuck[i].y, apNuck[i + 1].x - apNuck[i].x);
      double a = a2 - a1;
      // Brings the turn back into the range from -pi to pi. Headings of 170 and -170 degrees
      // differ by -340, which becomes a turn of 20.
      if (a > std::numbers::pi) a -= 2.0 * std::numbers::pi;
      else if (a < -std::numbers::pi) a += 2.0 * std::numbers::pi;
      out.push_back(a);
    }
    return out;
  });
}

// Copies the nodes with their lengths and extreme indices, but not the group of segment shapes.
PolylineGPtr PolylineG::Clone() const {
  return CatchAll::run(at("Clone"), PolylineGPtr(), [&] {
    auto out = std::make_shared<PolylineG>();
    out->apNuck = apNuck;
    out->lenSeg = lenSeg;
    out->lenPolyline = lenPolyline;
    out->maxX_Index = maxX_Index;
    out->maxY_Index = maxY_Index;
    out->minX_Index = minX_Index;
    out->minY_Index = minY_Index;
    return out;
  });
}

PolylineGPtr PolylineG::CloneMirrored() const {
  return CatchAll::run(at("CloneMirrored"), PolylineGPtr(), [&] {
    auto out = std::make_shared<PolylineG>();
    out->apNuck.reserve(apNuck.size());
    for (const Point& p : apNuck) out->apNuck.emplace_back(-p.x, p.y);
    // Mirroring across X = 0 changes no length and no Y, so these values stay valid without
    // recalculation.
    out->lenSeg = lenSeg;
    out->lenPolyline = lenPolyline;
    out->maxY_Index = maxY_Index;
    out->minY_Index = minY_Index;
    // Negating X turns the least-X node into the greatest and back.
    out->maxX_Index = minX_Index;
    out->minX_Index = maxX_Index;
    return out;
  });
}

// n is the last index wanted, so n = 3 gives four null pointers and any n below 0 gives an empty
// array. The caller must fill an element before using it.
void PolylineG::PrepareArray(std::vector<PolylineGPtr>& array, std::int64_t n) {
  CatchAll::run(at("PrepareArray"), [&] {
    array.clear();
    array.resize(size_t(std::max<std::int64_t>(n + 1, 0)));
  });
}

void PolylineG::InitializeArray(std::vector<PolylineGPtr>& array, std::int64_t n) {
  CatchAll::run(at("InitializeArray"), [&] {
    array.clear();
    array.resize(size_t(std::max<std::int64_t>(n + 1, 0)));
    // Each element gets its own polyline, so a change through one does not show in the others.
    for (auto& p : array) p = std::make_shared<PolylineG>();
  });
}
