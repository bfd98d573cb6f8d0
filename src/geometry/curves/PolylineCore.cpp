/*
 * Looks up, thins, measures, reports, walks and extends a run of nodes, with almost every
 * operation wrapped in the catch-all under the class's own name. Appending and reducing change
 * only apNuck; CalcAncillaryData then derives lenSeg, lenPolyline and the four extreme indices
 * from it. The whole-run lookups take their limits from those indices, and NextLengthAway steps
 * through lenSeg, so both need the derived data brought up to date after a change of nodes. The
 * three lookups settle limits and direction themselves and then share one bisection, search.
 */
#include "geometry/curves/PolylineCore.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "geometry/curves/CurveNumeric.h"
#include "geometry/curves/CurveText.h"
#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"

namespace {

// Near-equality of points for joining and appending: 10 units in the last place.
constexpr std::int64_t kJoinUlps = 10;

// Half-width of the hit window of the index search, design units.
constexpr double kSearchHit = 0.00001;

double dist(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// "-x00": sign only when negative, then x, then at least two digits.
QString indexForm(std::int64_t v) {
  // Negating v + 1 and adding the one back as unsigned keeps the lowest 64-bit value from
  // overflowing. For v = -5 this gives 4 + 1 = 5, so the text is "-x05".
  const QString digits = QString::number(v < 0 ? -(v + 1) + 1ull : std::uint64_t(v)).rightJustified(2, QLatin1Char('0'));
  return (v < 0 ? QStringLiteral("-x") : QStringLiteral("x")) + digits;
}

// "-x0.0000": sign only when the rounded value is not zero.
QString coordinateForm(double v) {
  if (!std::isfinite(v)) return CurveText::dbl(v);
  // The text is made from the absolute value first, so the sign can be judged on what is shown:
  // -0.00003 becomes "x0.0000" and -12.5 becomes "-x12.5000".
  const QString body = QString::number(std::fabs(v), 'f', 4);
  const bool neg = v < 0 && body != QStringLiteral("0.0000");
  return (neg ? QStringLiteral("-x") : QStringLiteral("x")) + body;
}

// "#0.0000", always with a full stop.
QString lengthForm(double v) { return std::isfinite(v) ? QString::number(v, 'f', 4) : CurveText::dbl(v); }

// Style 15: yyMMdd_HHmmss_fff; style 4: yyMMdd_HHmmss.
QString stamp(int style) { return RtrnDateString::AlphaDateTime(style); }

}  // namespace

// Turns a bad index into an exception instead of a read outside the vector. An extreme index left
// over from a longer run is caught here, and on an empty polyline every index is refused, since
// LastIndex() is -1. The reference holds only until apNuck changes.
const Point& PolylineCore::node(std::int64_t i) const {
  if (i < 0 || i > LastIndex())
    throw OutOfBoundsException(
        QStringLiteral("Node %1 asked of a polyline whose last index is %2.").arg(i).arg(LastIndex()));
  return apNuck[size_t(i)];
}

// ---------------------------------------------------------------- lookups

// The index search shared by the three lookups. onY: the searched coordinate
// is Y (the result X); otherwise X (the result Y). a is the end whose node
// lies above v, b the one below it. A search that collapses or ends on a pair
// that does not bracket v gives the nearer of its two nodes, with a log line.
double PolylineCore::search(double v, bool onY, std::int64_t a, std::int64_t b, const QString& method) const {
  const auto s = [&](std::int64_t i) { return onY ? node(i).y : node(i).x; };
  const auto o = [&](std::int64_t i) { return onY ? node(i).x : node(i).y; };
  std::int64_t prevMid = -1;
  // With X values 0, 10, 20, 30, v = 12, a = 3 and b = 0, the midpoints are 1, 2, 1, 1: b moves to
  // 1, a moves to 2, and the repeated midpoint ends the loop on the pair 10 and 20. The values
  // must run one way between a and b, or the halving may discard the half that holds v.
  for (;;) {
    const std::int64_t mid = (a + b) / 2;
    if (std::fabs(s(mid) - v) < kSearchHit) return o(mid);
    if (onY) {
      // The node above v always replaces a and the other replaces b, whichever of the two has the
      // larger index. This is why callers must pass the higher end as a.
      if (s(mid) > v) a = mid; else b = mid;
    } else {
      if (v > s(mid)) b = mid; else a = mid;
    }
    // The midpoint is rounded down, so once a and b are neighbours it stays on the lower index. A
    // repeated midpoint therefore means no further progress, and without this test the loop would
    // not end.
    if (mid == prevMid) break;
    prevMid = mid;
  }
  const double sa = s(a), sb = s(b);
  // The product is zero or negative when v lies between the two values or on one of them.
  // Requiring sa and sb to differ also protects the division in the interpolation below.
  const bool brackets = a != b && sa != sb && (sa - v) * (sb - v) <= 0.0;
  if (std::llabs(a - b) != 1 || !brackets) {
    SysLog::write(QStringLiteral("Problem with ") + method + QStringLiteral(": Not converging correctly"));
    return std::fabs(sa - v) <= std::fabs(sb - v) ? o(a) : o(b);
  }
  // The weight is 0 at b and 1 at a. With sb = 10, sa = 20 and v = 12 it is 0.2, so the result
  // lies a fifth of the way from o(b) to o(a).
  return o(b) + (o(a) - o(b)) * ((v - sb) / (sa - sb));
}

// Reads its limits through minX_Index and maxX_Index, so CalcMaxMinXY_Point must have run since
// the nodes last changed. An x beyond the limits is logged and answered with the Y of the extreme
// node, without extrapolation. As X rises along the run, the last node is the upper end and is
// passed to the search as a.
double PolylineCore::ryKnowingX(double x) {
  return CatchAll::run(Where::classMethod(cls(), QStringLiteral("ryKnowingX")), 0.0, [&] {
    const double xMin = node(minX_Index).x;
    const double xMax = node(maxX_Index).x;
    if (x > xMax || x < xMin) SysLog::write(QStringLiteral("ryKnowingX passed an X value out of range"));
    if (x > xMax) return node(maxX_Index).y;
    if (x < xMin) return node(minX_Index).y;
    return search(x, false, LastIndex(), 0, QStringLiteral("ryKnowingX"));
  });
}

double PolylineCore::rxKnowingYNotArch(double y) {
  return CatchAll::run(Where::classMethod(cls(), QStringLiteral("rxKnowingYNotArch")), 0.0, [&] {
    const double yMin = node(minY_Index).y;
    const double yMax = node(maxY_Index).y;
    if (y > yMax || y < yMin) SysLog::write(QStringLiteral("rxKnowingYNotArch passed a Y value out of range"));
    // An exact extreme is answered here from its own node, so the search only receives a y
    // strictly between the two limits.
    if (y >= yMax) return node(maxY_Index).x;
    if (y <= yMin) return node(minY_Index).x;
    // Comparing the two end nodes gives the direction of the whole run. If Y goes from 50 at node
    // 0 down to 0 at the last node, node 0 is the upper end and becomes a; on a rising run the
    // last node does.
    const bool falling = node(0).y > node(LastIndex()).y;
    return falling ? search(y, true, 0, LastIndex(), QStringLiteral("rxKnowingYNotArch"))
                   : search(y, true, LastIndex(), 0, QStringLiteral("rxKnowingYNotArch"));
  });
}

// The indices are checked before anything is read, and a y beyond the
// stretch is clamped to the stretch's own end node, never to an extreme node
// outside it.
double PolylineCore::rxKnowingYLimitedRange(double y, std::int64_t i0, std::int64_t i1) {
  return CatchAll::run(Where::classMethod(cls(), QStringLiteral("rxKnowingYLimitedRange")), 0.0, [&] {
    if (!(0 <= i0 && i0 < i1 && i1 <= LastIndex())) {
      SysLog::write(QStringLiteral("rxKnowingYLimitedRange passed inappropriate indices"));
      return 0.0;
    }
    // This test covers the whole polyline and only logs. The stretch is tested separately below,
    // so one y can produce both messages.
    if (y > node(maxY_Index).y || y < node(minY_Index).y)
      SysLog::write(QStringLiteral("rxKnowingYLimitedRange passed a Y value out of range"));
    // Makes a the higher end of the stretch: with Y = 40 at i0 and 10 at i1 the swap leaves a = i0
    // and b = i1. The limits, the clamping and the search below all depend on this order.
    std::int64_t a = i1, b = i0;
    if (node(i0).y > node(i1).y) std::swap(a, b);
    const double maxY_InRange = node(a).y;
    const double minY_InRange = node(b).y;
    if (y > maxY_InRange || y < minY_InRange) {
      SysLog::write(QStringLiteral("rxKnowingYLimitedRange passed a Y value out of range over the segment specified"));
      if (AppGlobals::instance().developMode != 0) {
        const QString note = QStringLiteral("Bug: Y > maxY_InRange Or Y < minY_InRange: Y=") + CurveText::dbl(y) +
                             QStringLiteral(" maxY_InRange: ") + CurveText::dbl(maxY_InRange) +
                             QStringLiteral(" minY_InRange: ") + CurveText::dbl(minY_InRange);
        DiskPolylineProperties(note, QString::fromLatin1(traits_.lookupFileName));
      }
    }
    if (y >= maxY_InRange) return node(a).x;
    if (y <= minY_InRange) return node(b).x;
    return search(y, true, a, b, QStringLiteral("rxKnowingYLimitedRange"));
  });
}

// ---------------------------------------------------------------- reduction

void PolylineCore::ReduceNodeNum(std::int64_t n) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("ReduceNodeNum")), [&] {
    const std::int64_t L = LastIndex();
    // Below 5 the six fixed slots would overlap and lose the first nodes.
    if (L < 7 || n > L - 4 || n < 5) return;
    // One slot for each node to keep, where -1 marks a slot not yet filled. The first three and
    // last three slots are fixed, so n = 5 is already complete here and n = 6 leaves only slot 3
    // to the gap fill.
    std::vector<std::int64_t> slot(size_t(n + 1), -1);
    slot[0] = 0;
    slot[1] = 1;
    slot[2] = 2;
    slot[size_t(n - 2)] = L - 2;
    slot[size_t(n - 1)] = L - 1;
    slot[size_t(n)] = L;
    if (n >= 7) {
      // Since n is at most L - 4, the step is greater than 1 and no two rounded indices coincide.
      // With L = 20 and n = 9 the step is 15 / 3 = 5, which puts 7, 12 and 17 into slots 3 to 5.
      const double step = double(L - 5) / double(n - 6);
      double sum = 2.0;  // carried, never recomputed as 2 + j * step
      for (std::int64_t j = 1; j <= n - 6; ++j) {
        sum += step;
        const auto r = std::int64_t(CurveNumeric::Round(sum));
        // Indices from L - 2 upward already sit in the fixed slots; taking one again would keep
        // the same node twice.
        if (r < L - 2) slot[size_t(j + 2)] = r;
      }
    }
    // Gap fill: each empty slot, lowest first, takes the lowest index from 4
    // upward not yet chosen (the candidate carries over between gaps).
    std::vector<bool> chosen(size_t(L + 1), false);
    for (std::int64_t i : slot)
      if (i >= 0) chosen[size_t(i)] = true;
    // The spread loop stops at slot n - 4, so slot n - 3 is filled here. In the case L = 20, n = 9
    // that slot takes index 4, which is not yet chosen.
    std::int64_t k = 4;
    for (std::int64_t& gap : slot) {
      if (gap != -1) continue;
      while (chosen[size_t(k)] && k < L - 2) ++k;
      gap = k;
      chosen[size_t(k)] = true;
    }
    // A filled gap can hold an index lower than its neighbours, so sorting restores the order
    // along the line. The example ends as 0, 1, 2, 4, 7, 12, 17, 18, 19, 20, which is n + 1 = 10
    // nodes.
    std::sort(slot.begin(), slot.end());
    std::vector<Point> kept;
    kept.reserve(slot.size());
    for (std::int64_t i : slot) kept.push_back(node(i));
    // The kept nodes are gathered in full before apNuck is replaced, because node(i) still reads
    // the old run. Lengths and extreme indices are not renewed here.
    apNuck = std::move(kept);
  });
}

// ---------------------------------------------------------------- derived data

void PolylineCore::CalcMaxMinXY_Point() {
  // Comparisons are strict, so the first of several equal extremes wins: X values 5, 2, 2, 9 give
  // minX_Index 1 and maxX_Index 3. A coordinate that never beats the start value leaves its index
  // at 0, as does an empty polyline, where index 0 names no node.
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("CalcMaxMinXY_Point")), [&] {
    double leastX = 1999999999.0, leastY = 1999999999.0;
    double mostX = -2147483648.0, mostY = -2147483648.0;
    std::int64_t iMinX = 0, iMinY = 0, iMaxX = 0, iMaxY = 0;
    for (std::int64_t i = 0; i <= LastIndex(); ++i) {
      const Point& p = apNuck[size_t(i)];
      if (p.x < leastX) { leastX = p.x; iMinX = i; }
      if (p.y < leastY) { leastY = p.y; iMinY = i; }
      if (p.x > mostX) { mostX = p.x; iMaxX = i; }
      if (p.y > mostY) { mostY = p.y; iMaxY = i; }
    }
    maxX_Index = iMaxX;
    minX_Index = iMinX;
    maxY_Index = iMaxY;
    minY_Index = iMinY;
  });
}

// Measures straight from the nodes and stores nothing, so it is right even when lenSeg is out of
// date. The last valid i is LastIndex() - 1, because a segment needs a node after it.
double PolylineCore::CalcOneSegLength(std::int64_t i) {
  return CatchAll::run(Where::classMethod(cls(), QStringLiteral("CalcOneSegLength")), 0.0, [&] {
    if (i < 0 || i > LastIndex() - 1) {
      SysLog::write(cls() + QStringLiteral(".CalcOneSegLength: Passed incorrect parameter value."));
      return 0.0;
    }
    return dist(apNuck[size_t(i)], apNuck[size_t(i + 1)]);
  });
}

// Nodes (0,0), (3,4), (3,10) give lenSeg 5 and 6 and a total of 11. The resize also drops lengths
// left over from a longer run.
void PolylineCore::CalcAllSegLength() {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("CalcAllSegLength")), [&] {
    lenPolyline = 0.0;
    // No nodes: no segments, lenSeg empty (not "minus one" elements).
    lenSeg.resize(apNuck.empty() ? 0 : apNuck.size() - 1);
    for (size_t i = 0; i < lenSeg.size(); ++i) {
      lenSeg[i] = dist(apNuck[i], apNuck[i + 1]);
      lenPolyline += lenSeg[i];
    }
  });
}

// Adds up the stored lengths without measuring again. The check compares counts only, so after a
// node has been moved CalcAllSegLength must be run instead.
void PolylineCore::CalcLengthPolyline() {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("CalcLengthPolyline")), [&] {
    if (std::int64_t(lenSeg.size()) != LastIndex() || apNuck.empty()) {
      SysLog::write(cls() + QStringLiteral(".CalcLengthPolyline: Not appropriate because lenSeg() not up to date."));
      return;
    }
    lenPolyline = 0.0;
    for (double l : lenSeg) lenPolyline += l;
  });
}

void PolylineCore::CalcAncillaryData() {
  CalcAllSegLength();
  CalcMaxMinXY_Point();
}

// ---------------------------------------------------------------- report

QString PolylineCore::rsPolylineProperties(const QString& note) const {
  const QString name = cls();
  const std::int64_t last = LastIndex();
  QString t = stamp(15) + QLatin1Char('\n') + QStringLiteral("Properties of ") + name + QLatin1Char('\n') + note +
              QLatin1Char('\n');
  // Works on copies of the four indices, which lets the report clamp them while the method stays
  // const.
  std::int64_t idx[4] = {maxX_Index, maxY_Index, minX_Index, minY_Index};
  const char* labels[4] = {"maxX_Index", "maxY_Index", "minX_Index", "minY_Index"};
  for (int k = 0; k < 4; ++k) {
    if (last < idx[k]) {
      t += QStringLiteral("Somehow ") + QString::fromLatin1(labels[k]) + QStringLiteral(" > nuck.LastIndex: ") +
           QString::number(idx[k]) + QLatin1Char(' ') + QString::number(last) + QLatin1Char('\n');
      idx[k] = last;  // for the listing only: the polyline is not changed
    }
  }
  // With no nodes the clamped indices are -1, so this return must come before the listing, where
  // node() would throw.
  if (last < 0) return t + QStringLiteral("There are no nodes currently in this ") + name + QLatin1Char('\n');
  const char* titles[4][2] = {{"MaxX_Index", "MaxX_Point X_Y"},
                              {"MaxY_Index", "MaxY_Point X_Y"},
                              {"MinX_Index", "MinX_Point X_Y"},
                              {"MinY_Index", "MinY_Point X_Y"}};
  for (int k = 0; k < 4; ++k) {
    const Point& p = node(idx[k]);
    t += QString::fromLatin1(titles[k][0]) + QLatin1Char('\t') + indexForm(idx[k]) + QLatin1Char('\n');
    t += QString::fromLatin1(titles[k][1]) + QLatin1Char('\t') + coordinateForm(p.x) + QLatin1Char('\t') +
         coordinateForm(p.y) + QLatin1Char('\n');
  }
  t += QStringLiteral("\nIndex\tX\tY\n");
  for (std::int64_t i = 0; i <= last; ++i)
    t += QString::number(i) + QLatin1Char('\t') + coordinateForm(apNuck[size_t(i)].x) + QLatin1Char('\t') +
         coordinateForm(apNuck[size_t(i)].y) + QLatin1Char('\n');
  t += QLatin1Char('\n') + name + QStringLiteral(" Len\t") + lengthForm(lenPolyline) + QLatin1Char('\n');
  t += QStringLiteral("Index\tSegment Len\n");
  for (size_t k = 0; k < lenSeg.size(); ++k)
    t += QString::number(k) + QLatin1Char('\t') + lengthForm(lenSeg[k]) + QLatin1Char('\n');
  return traits_.trimFullReport ? t.trimmed() : t;
}

void PolylineCore::DiskPolylineProperties(const QString& note, const QString& fileName) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("DiskPolylineProperties")), [&] {
    // The text is complete before the writer is called, so a failure while building it goes to the
    // catch-all without a file being started. An empty polyline takes style 4 for the file name,
    // whatever the class's own style is.
    const QString text = rsPolylineProperties(note);
    // Written whole or not at all; a failure is shown by the writer itself.
    FileTools::StringToFile(text, fileName, QStringLiteral("Desktop"), apNuck.empty() ? 4 : traits_.fullReportDateStyle,
                            QStringLiteral(".txt"));
  });
}

// ---------------------------------------------------------------- walking

void PolylineCore::NextLengthAway(std::int64_t startNuck, double startFrac, double jump, std::int64_t& endNuck,
                                  double& endFrac) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("NextLengthAway")), [&] {
    const std::int64_t last = LastIndex();
    const QString head = cls() + QStringLiteral(".NextLengthAway: ");
    if (apNuck.empty() || std::int64_t(lenSeg.size()) != last) {
      SysLog::write(head + QStringLiteral("Not appropriate because lenSeg() not up to date."));
      return;
    }
    if (!(startFrac >= 0.0 && startFrac <= 1.0)) {  // NaN refused too
      SysLog::write(head + QStringLiteral("given inappropiate startFrac value"));
      return;
    }
    // Also refuses a polyline of one node, whose empty lenSeg passes the count check above;
    // without this the read of lenSeg below would be out of range.
    if (startNuck > last - 1 || startNuck < 0) {
      SysLog::write(head + QStringLiteral("given inappropiate startNuckValue"));
      return;
    }
    std::int64_t k = startNuck;
    double m = lenSeg[size_t(k)];
    // The jump must be at least 0.05 percent of the starting segment, for example 0.005 on a
    // length of 10. The negated comparison refuses NaN as well, and a negative jump fails because
    // lengths are not negative.
    if (!(jump >= m * 0.001 / 2.0) || !std::isfinite(jump)) {
      SysLog::write(head + QStringLiteral("given inappropriate jump value. It is too small"));
      return;
    }
    // d is the distance from the start of segment k and rest is what goes beyond its end. With
    // lengths 10, 4, 8, a start at (0, 0.5) and a jump of 12, d runs 17, 7, 3 and rest runs 7, 3,
    // -5, so the walk ends at node 2 with fraction 0.375.
    double d = startFrac * m + jump;
    double rest = d - m;
    for (;;) {
      if (rest <= 0.0) {
        const double len = lenSeg[size_t(k)];
        // A zero jump on a zero-length segment arrives at its far node.
        if (len <= 0.0 || (len - d) / len < 0.0001) {
          // A position within 0.01 percent of the segment's end counts as the next node with
          // fraction 0. On a length of 10, d = 9.9995 is reported as node k + 1.
          endNuck = k + 1;
          endFrac = 0.0;
        } else {
          endNuck = k;
          endFrac = d / len;
        }
        return;
      }
      // The walk stops at the last node and the unused remainder of the jump is dropped.
      if (k == last - 1) {
        endNuck = last;
        endFrac = 0.0;
        return;
      }
      ++k;
      d = rest;
      m = lenSeg[size_t(k)];
      rest = d - m;
    }
  });
}

// ---------------------------------------------------------------- appending

void PolylineCore::AddPoints(std::vector<Point>& points) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("AddPoints")), [&] {
    // Only the leading run is compared with the last node; repeats further on are left to the pass
    // below. After a last node (5,5), the points (5,5), (6,5), (6,5), (7,5) shrink to (6,5),
    // (7,5).
    if (!apNuck.empty()) {
      const Point last = apNuck.back();
      size_t lead = 0;
      while (lead < points.size() && CurveNumeric::PointsNearlyEqual(points[lead], last, kJoinUlps)) ++lead;
      points.erase(points.begin(), points.begin() + std::ptrdiff_t(lead));
    }
    DuplicateApprox_AdjacentRemove(points);
    apNuck.insert(apNuck.end(), points.begin(), points.end());
  });
}

void PolylineCore::AddPoints(std::initializer_list<Point> points) {
  // The elements of an initializer list are const, while the other overload edits its argument, so
  // it is given a vector of copies.
  std::vector<Point> gathered(points);
  AddPoints(gathered);
}

void PolylineCore::DuplicateApprox_AdjacentRemove(std::vector<Point>& points) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("DuplicateApprox_AdjacentRemove")), [&] {
    CurveNumeric::RemoveAdjacentRepeats(points, [](const Point& a, const Point& b) {
      return CurveNumeric::PointsNearlyEqual(a, b, kJoinUlps);
    });
  });
}

// Compares exactly, unlike AddPoints, so a point that differs from the last node by rounding alone
// is still appended.
void PolylineCore::AddOnePoint(const Point& p) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("AddOnePoint")), [&] {
    if (!apNuck.empty() && apNuck.back().x == p.x && apNuck.back().y == p.y) return;
    apNuck.push_back(p);
  });
}

void PolylineCore::EmptyAll() {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("EmptyAll")), [&] {
    // A new group is made instead of clearing the old one, so anyone still holding the old group
    // keeps its shapes.
    g2D_Nuck = std::make_shared<Group2D>();
    apNuck.clear();
    // Derived data of nodes that are gone would only mislead a reader.
    lenSeg.clear();
    lenPolyline = 0.0;
    maxX_Index = maxY_Index = minX_Index = minY_Index = 0;
  });
}

// ---------------------------------------------------------------- shapes

void PolylineCore::G2D_Empty() {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("G2D_Empty")),
                [&] { g2D_Nuck = std::make_shared<Group2D>(); });
}

void PolylineCore::G2D_Fill(const Color& colour, std::int64_t width) {
  CatchAll::run(Where::classMethod(cls(), QStringLiteral("G2D_Fill")), [&] {
    // Starting from a new group guarantees there is one to add to and keeps a second call from
    // doubling the shapes. Four nodes give three shapes; none or one gives an empty group.
    G2D_Empty();
    for (size_t i = 1; i < apNuck.size(); ++i) {
      auto c = std::make_shared<CurveShape>();
      c->X = apNuck[i - 1].x;
      c->Y = apNuck[i - 1].y;
      c->X2 = apNuck[i].x;
      c->Y2 = apNuck[i].y;
      c->Order = 0;
      c->BorderColor = colour;
      c->BorderWidth = double(width);
      g2D_Nuck->AddObject(c);
    }
  });
}
