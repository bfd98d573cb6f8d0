// Behaviour the two polyline classes share, run on both.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cmath>

#include "CurveTestSupport.h"
#include "geometry/curves/PolylineG.h"
#include "geometry/curves/PolylinePix.h"
#include "util/AppGlobals.h"
#include "util/Clock.h"
#include "util/SysLog.h"

using CurveTest::Pts;

namespace {

// Checks the node store that PolylinePix and PolylineG share by running each test body on both
// types. A test builds a polyline with of(), or default-constructs one, calls one operation and
// compares the nodes, the derived data and the log. Derived data (lenSeg, lenPolyline and the four
// extreme indices) are filled by explicit calls and go stale when the nodes change, so several
// tests check that a stale state is noticed. Larger behaviours are driven by tables whose rows
// name the input, the result and the expected log line.
template <typename P>
class PolylineShared : public ::testing::Test {
 protected:
  // Assigns the nodes directly and then derives lengths and extremes, the state that the lookups
  // and walks need. Tests that want missing derived data use CurveTest::make or a
  // default-constructed object instead.
  static P of(const Pts& nodes) {
    P p = CurveTest::make<P>(nodes);
    p.CalcAncillaryData();
    return p;
  }
  static QString name() { return P().rsPolylineProperties("").split('\n').at(1).mid(14); }
};
using Both = ::testing::Types<PolylinePix, PolylineG>;
TYPED_TEST_SUITE(PolylineShared, Both);

// The extreme indices are 0 both here and when node 0 really is the extreme, so an index alone
// does not tell whether the polyline has nodes; LastIndex() of -1 does.
TYPED_TEST(PolylineShared, ANewPolylineIsEmptyWithZeroDerivedData) {
  TypeParam p;
  EXPECT_EQ(p.LastIndex(), -1);
  EXPECT_TRUE(p.lenSeg.empty());
  EXPECT_EQ(p.lenPolyline, 0.0);
  EXPECT_EQ(p.maxX_Index + p.maxY_Index + p.minX_Index + p.minY_Index, 0);
  EXPECT_FALSE(p.g2D_Nuck);
}

// The comparison is exact and looks at the last node alone. Even the next double after 1.0 counts
// as a new node, whereas AddPoints below treats such rounding noise as a repeat.
TYPED_TEST(PolylineShared, AddOnePointSkipsOnlyAnExactRepeatOfTheLastNode) {
  TypeParam p;
  p.AddOnePoint({1, 2});
  p.AddOnePoint({1, 2});
  p.AddOnePoint({1, 3});                            // equal in X only
  p.AddOnePoint({std::nextafter(1.0, 2.0), 3});     // the smallest step away
  p.AddOnePoint({1, 2});                            // equals an earlier node only
  EXPECT_EQ(p.apNuck, (Pts{{1, 2}, {1, 3}, {std::nextafter(1.0, 2.0), 3}, {1, 2}}));
}

TYPED_TEST(PolylineShared, DerivedDataOfNodes) {
  // A 3-4-5 triangle gives a length that is exact in binary, so plain equality is enough.
  auto p = this->of({{0, 0}, {3, 4}});
  EXPECT_EQ(p.lenSeg, (std::vector<double>{5.0}));
  EXPECT_EQ(p.lenPolyline, 5.0);
  EXPECT_EQ(p.CalcOneSegLength(0), 5.0);

  // Ties go to the first node that reaches the extreme: X is 5 at nodes 1 and 2 and index 1 is
  // kept, Y is 3 at nodes 2 and 3 and index 2 is kept.
  auto rect = this->of({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  EXPECT_EQ(rect.minX_Index, 0);
  EXPECT_EQ(rect.maxX_Index, 1);
  EXPECT_EQ(rect.minY_Index, 0);
  EXPECT_EQ(rect.maxY_Index, 2);
  EXPECT_EQ(rect.lenPolyline, 13.0);  // open: no closing side

  rect.apNuck.resize(2);  // fewer nodes: no old length remains
  rect.CalcAllSegLength();
  EXPECT_EQ(rect.lenSeg, (std::vector<double>{5.0}));

  // Comparisons with NaN are false, so the NaN at node 1 displaces neither extreme: the greatest Y
  // stays at node 0 and the least is still found at node 2.
  auto nanY = this->of({{0, 1}, {1, std::nan("")}, {2, -1}});
  EXPECT_EQ(nanY.maxY_Index, 0);
  EXPECT_EQ(nanY.minY_Index, 2);
}

TYPED_TEST(PolylineShared, EmptyAndStaleDerivedDataAreReportedInTheLog) {
  SysLog::Capture log;
  TypeParam empty;
  empty.CalcAllSegLength();
  EXPECT_TRUE(empty.lenSeg.empty());
  EXPECT_EQ(empty.lenPolyline, 0.0);
  EXPECT_EQ(empty.CalcOneSegLength(0), 0.0);

  auto p = this->of({{0, 0}, {3, 4}});
  // Two nodes have one segment, index 0, so 1 and -1 are both outside. With the call on the empty
  // polyline this makes the three log lines counted below.
  EXPECT_EQ(p.CalcOneSegLength(1), 0.0);
  EXPECT_EQ(p.CalcOneSegLength(-1), 0.0);
  // Adding a node leaves lenSeg alone, so three nodes now stand beside one length.
  // CalcLengthPolyline must refuse and keep the old 5.0 rather than store a sum that misses a
  // segment.
  p.AddOnePoint({6, 8});
  p.CalcLengthPolyline();  // lenSeg is one short now
  EXPECT_EQ(p.lenPolyline, 5.0);
  const QString n = this->name();
  EXPECT_EQ(log.lines().count(n + ".CalcOneSegLength: Passed incorrect parameter value."), 3);
  EXPECT_TRUE(log.contains(n + ".CalcLengthPolyline: Not appropriate because lenSeg() not up to date."));
}

TYPED_TEST(PolylineShared, EmptyAllForgetsTheNodesAndWhatWasDerivedFromThem) {
  auto p = this->of({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  p.G2D_Fill(Color(0xFF0000), 2);
  // The second holder tells a replaced group from a cleared one. EmptyAll has to install a new
  // empty group, because clearing the old one would also take the three shapes away from whoever
  // still shows it.
  auto oldGroup = p.g2D_Nuck;
  p.EmptyAll();
  EXPECT_TRUE(p.apNuck.empty());
  EXPECT_TRUE(p.lenSeg.empty());
  EXPECT_EQ(p.lenPolyline, 0.0);
  EXPECT_EQ(p.maxX_Index + p.maxY_Index + p.minX_Index + p.minY_Index, 0);
  ASSERT_TRUE(p.g2D_Nuck);
  EXPECT_TRUE(p.g2D_Nuck->isEmpty());
  EXPECT_EQ(oldGroup->Count(), 3);  // another holder keeps its shapes
}

// ---- lookups

struct Lookup {
  const char* what;
  Pts nodes;
  char op;  // 'y': ryKnowingX(v); 'x': rxKnowingYNotArch(v); 'r': rxKnowingYLimitedRange(v, i0, i1)
  double v;
  // Read for op 'r' alone; the other rows carry 0, 0 as filler. The pair is a stretch of nodes
  // with both ends included and needs 0 <= i0 < i1 <= LastIndex().
  std::int64_t i0, i1;
  double expected;
  // Must equal a whole log line, not just a part of it.
  const char* logLine;  // "" when nothing is logged
};

// Uneven slopes make a wrong segment visible. At X 15 the second segment gives 5 + 0.5 * 15 =
// 12.5, and the reverse lookup of Y 12.5 gives 10 + 0.5 * 10 = 15.
const Pts kRising{{0, 0}, {10, 5}, {20, 20}};
// Rises to 10, falls to 4 and rises to 8, so a stretch can have a narrower Y range than the
// polyline: nodes 2 to 3 span 4 to 8 while the whole spans 0 to 10.
const Pts kArch4{{0, 0}, {1, 10}, {2, 4}, {3, 8}};

// A value out of range is clamped to the nearer end and logged: X 25 on kRising gives the Y of the
// last node, 20. Unusable indices give 0, and they are judged before the Y value, as the row with
// Y 11 and indices 3, 2 shows. On a stretch the result stays inside it, so Y 9 on nodes 2 to 3
// gives X 3 although the polyline reaches 9 near node 1.
const Lookup kLookups[] = {
    {"between nodes", kRising, 'y', 15, 0, 0, 12.5, ""},
    {"first probe hits node 1", kRising, 'y', 10, 0, 0, 5, ""},
    {"last node by the search", kRising, 'y', 20, 0, 0, 20, ""},
    {"beyond the greatest X", kRising, 'y', 25, 0, 0, 20, "ryKnowingX passed an X value out of range"},
    {"below the least X", kRising, 'y', -1, 0, 0, 0, "ryKnowingX passed an X value out of range"},
    {"X at a height", kRising, 'x', 12.5, 0, 0, 15, ""},
    {"falling polyline", {{0, 20}, {10, 5}, {20, 0}}, 'x', 2.5, 0, 0, 15, ""},
    {"arch, first crossing", {{0, 0}, {1, 10}, {2, 0}}, 'x', 5, 0, 0, 0.5, ""},
    // The search collapses onto node 0: its X, never NaN.
    {"collapsed search", {{0, 3}, {1, 0}, {2, 10}, {3, 1}}, 'x', 5, 0, 0, 0,
     "Problem with rxKnowingYNotArch: Not converging correctly"},
    // Ends on nodes 3 and 4 (Y 8 and 1), which do not bracket 9: node 3 is nearer.
    {"pair that does not bracket", {{0, 0}, {1, 10}, {2, 5}, {3, 8}, {4, 1}}, 'x', 9, 0, 0, 3,
     "Problem with rxKnowingYNotArch: Not converging correctly"},
    {"rising stretch", kArch4, 'r', 5, 0, 1, 0.5, ""},
    {"falling stretch", kArch4, 'r', 7, 1, 2, 1.5, ""},
    {"inner stretch", kArch4, 'r', 6, 2, 3, 2.5, ""},
    {"stretch top", kArch4, 'r', 8, 2, 3, 3, ""},
    {"below the stretch", kArch4, 'r', 2, 2, 3, 2,
     "rxKnowingYLimitedRange passed a Y value out of range over the segment specified"},
    {"above the stretch", kArch4, 'r', 9, 2, 3, 3,
     "rxKnowingYLimitedRange passed a Y value out of range over the segment specified"},
    // Clamped within the stretch, not to the extreme node 1 outside it.
    {"at the polyline top", kArch4, 'r', 10, 2, 3, 3,
     "rxKnowingYLimitedRange passed a Y value out of range over the segment specified"},
    {"above the polyline", kArch4, 'r', 11, 2, 3, 3, "rxKnowingYLimitedRange passed a Y value out of range"},
    {"reversed indices", kArch4, 'r', 11, 3, 2, 0, "rxKnowingYLimitedRange passed inappropriate indices"},
    {"equal indices", kArch4, 'r', 5, 2, 2, 0, "rxKnowingYLimitedRange passed inappropriate indices"},
    {"negative index", kArch4, 'r', 5, -1, 2, 0, "rxKnowingYLimitedRange passed inappropriate indices"},
    {"index past the end", kArch4, 'r', 5, 2, 4, 0, "rxKnowingYLimitedRange passed inappropriate indices"},
    {"one node", {{7, 9}}, 'y', 3, 0, 0, 9, "ryKnowingX passed an X value out of range"},
    {"one node at its own X", {{7, 9}}, 'y', 7, 0, 0, 9, ""},
};

TYPED_TEST(PolylineShared, LookupTable) {
  for (const Lookup& c : kLookups) {
    SCOPED_TRACE(c.what);
    // A new capture per row keeps one row's messages out of the next. It is opened before the
    // polyline is built, so rows without a message also require that deriving the data logs
    // nothing.
    SysLog::Capture log;
    auto p = this->of(c.nodes);
    const double r = c.op == 'y'   ? p.ryKnowingX(c.v)
                     : c.op == 'x' ? p.rxKnowingYNotArch(c.v)
                                   : p.rxKnowingYLimitedRange(c.v, c.i0, c.i1);
    // Interpolated values may differ in the last bits, hence a small tolerance instead of
    // equality.
    EXPECT_NEAR(r, c.expected, 1e-12);
    // With a message, other lines may stand beside it; without one, the log has to be empty.
    if (*c.logLine)
      EXPECT_TRUE(log.lines().contains(c.logLine)) << log.lines().join(" | ").toStdString();
    else
      EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(" | ").toStdString();
  }
}

// Four lookups return 0 but three reports are expected, so at least one of them gives its 0
// without a report. The stale index has to end in a handled exception with the method's name in
// the log, not in a read past the two nodes that are left.
TYPED_TEST(PolylineShared, LookupsOnNoNodesOrStaleIndicesGiveZeroWithAReport) {
  CurveTest::Reports reports;
  SysLog::Capture log;
  TypeParam empty;
  EXPECT_EQ(empty.ryKnowingX(1), 0.0);
  EXPECT_EQ(empty.rxKnowingYNotArch(1), 0.0);
  EXPECT_EQ(empty.rxKnowingYLimitedRange(1, 0, 1), 0.0);
  auto p = this->of({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  p.apNuck.resize(2);  // maxX_Index 3 now names a node that is gone
  EXPECT_EQ(p.ryKnowingX(0.5), 0.0);
  EXPECT_EQ(reports.reports.size(), 3);
  EXPECT_TRUE(log.contains("Exception - " + this->name() + ".ryKnowingX"));
}

TYPED_TEST(PolylineShared, AYBeyondTheStretchWritesTheReportOnlyInDevelopmentMode) {
  // The file name contains the time, so the clock has to stand still for the name to be
  // predictable.
  Clock::Fixed clock(QDateTime(QDate(2025, 7, 31), QTime(14, 25, 30, 47)));
  QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
  for (const QString& f : desktop.entryList(QDir::Files)) desktop.remove(f);
  auto p = this->of(kArch4);
  SysLog::Capture log;
  // The stretch has Y 4 to 8, so Y 2 is clamped to node 2, whose X is 2. The answer is the same in
  // both modes; the file is the one difference.
  EXPECT_EQ(p.rxKnowingYLimitedRange(2, 2, 3), 2);
  EXPECT_TRUE(desktop.entryList(QDir::Files).isEmpty());

  AppGlobals::instance().developMode = 1;
  EXPECT_EQ(p.rxKnowingYLimitedRange(2, 2, 3), 2);
  // AppGlobals is one shared instance, so the mode goes back to 0 at once and does not reach later
  // tests.
  AppGlobals::instance().developMode = 0;
  const bool isG = this->name() == "PolylineG";
  const QStringList files = desktop.entryList(QDir::Files);
  // The two classes name the file differently: PolylineG puts the milliseconds (047) into the
  // stamp and PolylinePix leaves them out.
  ASSERT_EQ(files, QStringList{isG ? "250731_142530_047Polyline.txt" : "250731_142530PolylinePix.txt"});
  QFile f(desktop.filePath(files[0]));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n').at(2),
            "Bug: Y > maxY_InRange Or Y < minY_InRange: Y=2 maxY_InRange: 8 minY_InRange: 4");
  f.remove();
}

// ---- appending and joining

struct Append {
  const char* what;
  // AddPoints takes points by reference and trims it, so a row states both results: the nodes
  // afterwards, and the series reduced to what was really appended.
  Pts nodes, points, expectedNodes, expectedPoints;
};

const Point A{1, 1}, B{2, 2}, C{3, 3}, P{7, 7}, Q{8, 8}, Z{0, 0};
// Two rules act together: leading points that repeat the last node are dropped, then neighbours
// that repeat each other. For P followed by P, P, Q, P the first two go, and the last P stays
// because its neighbour is Q. The tolerance covers only noise: 2e-13 at 1000 is about two steps of
// a double and is dropped, 1e-6 at 100 is kept.
const Append kAppends[] = {
    {"no joint on an empty polyline", {}, {A, A, B}, {A, B}, {A, B}},
    {"leading repeats of the last node dropped", {P}, {P, P, Q, P}, {P, Q, P}, {Q, P}},
    {"all repeat the last node", {P}, {P, P}, {P}, {}},
    {"empty series", {P}, {}, {P}, {}},
    {"repeats inside the series", {Z}, {A, B, B, C}, {Z, A, B, C}, {A, B, C}},
    {"non-neighbours kept", {Z}, {A, B, A}, {Z, A, B, A}, {A, B, A}},
    {"a millionth of a millimetre is not a repeat", {{100, 5}}, {{100.000001, 5}}, {{100, 5}, {100.000001, 5}},
     {{100.000001, 5}}},
    {"rounding noise is a repeat", {{1000, 5}}, {{1000 + 2e-13, 5}, B}, {{1000, 5}, B}, {B}},
};

TYPED_TEST(PolylineShared, AddPointsTable) {
  for (const Append& c : kAppends) {
    SCOPED_TRACE(c.what);
    auto p = CurveTest::make<TypeParam>(c.nodes);
    // A copy, because AddPoints changes its argument and the table is used again for the other
    // class.
    Pts points = c.points;
    p.AddPoints(points);
    EXPECT_EQ(p.apNuck, c.expectedNodes);
    EXPECT_EQ(points, c.expectedPoints);
  }
  auto p = CurveTest::make<TypeParam>({P});
  p.AddPoints({P, Q, Q});  // the list form
  EXPECT_EQ(p.apNuck, (Pts{P, Q}));
}

TYPED_TEST(PolylineShared, AppendedNodesAreCopiesAndLeaveTheDerivedDataAlone) {
  auto p = this->of({{0, 0}, {3, 4}});
  Pts points{{6, 8}};
  p.AddPoints(points);
  // Changing the series afterwards must not move the node, since the polyline holds its own copy.
  points[0].x = 99;
  EXPECT_EQ(p.apNuck.back(), Point(6, 8));
  // AddPoints does not refresh the lengths. The total stays at 5 until CalcAncillaryData adds the
  // second 3-4-5 segment and makes it 10.
  EXPECT_EQ(p.lenPolyline, 5.0);
  p.CalcAncillaryData();
  EXPECT_EQ(p.lenPolyline, 10.0);
}

// The method works on the vector passed in, not on the nodes of p, which has none. It keeps the
// first of each run of neighbours; equal points with another one between them stay, so a closed
// outline keeps its end node.
TYPED_TEST(PolylineShared, DuplicateApproxAdjacentRemove) {
  TypeParam p;
  const std::pair<Pts, Pts> cases[] = {
      {{}, {}},
      {{A}, {A}},
      {{A, A, A}, {A}},
      {{Z, {5, 5}, {5, 5}}, {Z, {5, 5}}},
      {{Z, {5, 5}, Z}, {Z, {5, 5}, Z}},
      {{{1000, 0}, {1000 + 1e-9, 0}}, {{1000, 0}, {1000 + 1e-9, 0}}},
  };
  for (const auto& [in, out] : cases) {
    Pts v = in;
    p.DuplicateApprox_AdjacentRemove(v);
    EXPECT_EQ(v, out);
  }
}

// ---- node reduction

Pts indexed(std::int64_t last) {
  Pts v;
  // X is the node's own index and Y ten times that, so a node still tells where it came from after
  // a reduction. The bound is inclusive: last 20 gives 21 nodes.
  for (std::int64_t i = 0; i <= last; ++i) v.emplace_back(double(i), double(10 * i));
  return v;
}
std::vector<std::int64_t> indicesOf(const Pts& v) {
  std::vector<std::int64_t> out;
  for (const Point& p : v) out.push_back(std::int64_t(p.x));
  return out;
}

struct Reduction {
  // last is the index of the last node before the reduction (the L in the trace), and n is the
  // index of the last node asked for, so n + 1 nodes remain: n = 8 keeps 9.
  std::int64_t last, n;
  std::vector<std::int64_t> kept;  // empty: nothing changes
};

// In the rows that reduce, the first three and last three nodes survive and the rest are picked
// between them. Six fixed nodes need n of at least 5, so n = 4 is refused. The upper limit is L -
// 4: with L = 20, n = 16 still works and 17 changes nothing.
const Reduction kReductions[] = {
    {20, 8, {0, 1, 2, 4, 10, 17, 18, 19, 20}},
    {20, 16, {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20}},
    {100, 20, {0, 1, 2, 4, 9, 16, 22, 29, 36, 43, 49, 56, 63, 70, 77, 83, 90, 97, 98, 99, 100}},
    {9, 5, {0, 1, 2, 7, 8, 9}},
    {10, 6, {0, 1, 2, 4, 8, 9, 10}},
    {20, 17, {}},  // above L - 4
    {6, 3, {}},    // fewer than 8 nodes
    {20, 4, {}},   // the fixed slots would overlap and lose the first node
    {20, 1, {}},
    {20, -3, {}},
};

TYPED_TEST(PolylineShared, ReduceNodeNumTable) {
  for (const Reduction& c : kReductions) {
    SCOPED_TRACE(testing::Message() << "L=" << c.last << " n=" << c.n);
    auto p = this->of(indexed(c.last));
    const double len = p.lenPolyline;
    p.ReduceNodeNum(c.n);
    if (c.kept.empty()) {
      EXPECT_EQ(p.apNuck, indexed(c.last));
    } else {
      EXPECT_EQ(indicesOf(p.apNuck), c.kept);
      // Checks Y as well, so a reduction that moved X values without their Y values would be
      // caught.
      EXPECT_EQ(p.apNuck[3].y, 10 * p.apNuck[3].x);  // each node keeps its own coordinates
    }
    EXPECT_EQ(p.lenPolyline, len);
  }
}

// ---- walking

struct Walk {
  std::int64_t startNuck;
  // startFrac is the position within segment startNuck, from 0 at its first node to 1 at its
  // second; jump is a distance along the path.
  double startFrac, jump;
  std::int64_t endNuck;
  double endFrac;
  const char* logLine;
};

TYPED_TEST(PolylineShared, NextLengthAwayTable) {
  auto p = this->of({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  const QString n = this->name() + ".NextLengthAway: ";
  // The three segments are each 10 long. From the middle of segment 0 a jump of 12 uses 5 there
  // and 7 in segment 1, giving 1 and 0.7. Landing on a node counts as the start of the next
  // segment, and a jump past the end stops at the last node with fraction 0. Node 3 starts no
  // segment and is refused as a start. The fraction is judged before the index, as the row 9, -0.1
  // shows.
  const Walk walks[] = {
      {0, 0.5, 12, 1, 0.7, ""},
      {0, 0, 10, 1, 0, ""},
      {1, 0.5, 100, 3, 0, ""},
      {0, 1, 5, 1, 0.5, ""},  // starting at the end of segment 0
      {0, 0.25, 0.004, -7, -7, "given inappropriate jump value. It is too small"},
      {0, 0.25, 0.005, 0, 0.2505, ""},
      {0, 0.25, -1, -7, -7, "given inappropriate jump value. It is too small"},
      {0, 1.5, 1, -7, -7, "given inappropiate startFrac value"},
      {9, -0.1, 1, -7, -7, "given inappropiate startFrac value"},
      {0, std::nan(""), 1, -7, -7, "given inappropiate startFrac value"},
      {3, 0, 1, -7, -7, "given inappropiate startNuckValue"},
      {-1, 0, 1, -7, -7, "given inappropiate startNuckValue"},
      {0, 0, std::nan(""), -7, -7, "given inappropriate jump value. It is too small"},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(testing::Message() << w.startNuck << " " << w.startFrac << " " << w.jump);
    SysLog::Capture log;
    // No valid walk gives -7, so finding it afterwards proves that a refused call left both
    // outputs untouched.
    std::int64_t endNuck = -7;
    double endFrac = -7;
    p.NextLengthAway(w.startNuck, w.startFrac, w.jump, endNuck, endFrac);
    EXPECT_EQ(endNuck, w.endNuck);
    EXPECT_NEAR(endFrac, w.endFrac, 1e-12);
    if (*w.logLine) {
      // Compares the whole log, so a refused call must write exactly one line.
      EXPECT_EQ(log.lines(), QStringList{n + w.logLine});
    }
  }
}

TYPED_TEST(PolylineShared, NextLengthAwayNearNodesStaleLengthsAndZeroSegments) {
  auto p = this->of({{0, 0}, {100, 0}, {100, 0}, {200, 0}});
  std::int64_t k = -1;
  double f = -1;
  // The walk would end 0.005 short of node 1 and is snapped onto it; 0.02 short, in the next call,
  // is reported as it is.
  p.NextLengthAway(0, 0, 99.995, k, f);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(f, 0.0);
  p.NextLengthAway(0, 0, 99.98, k, f);
  EXPECT_EQ(k, 0);
  EXPECT_NEAR(f, 0.9998, 1e-12);
  // Half of segment 0 uses 50, segment 1 uses nothing, and the other 50 reach the middle of
  // segment 2.
  p.NextLengthAway(0, 0.5, 100, k, f);  // passes over the zero-length segment 1
  EXPECT_EQ(k, 2);
  EXPECT_NEAR(f, 0.5, 1e-12);
  // A jump of 0 is accepted here, while 0.004 is refused on segments 10 long, so the least jump is
  // not one fixed distance. The division by a zero length must not reach the result either.
  p.NextLengthAway(1, 0.5, 0, k, f);  // a zero jump on the zero-length segment
  EXPECT_EQ(k, 2);
  EXPECT_EQ(f, 0.0);

  SysLog::Capture log;
  // Four segments now stand beside three lengths. The walk has to refuse and leave k alone instead
  // of reading a length that is not there.
  p.AddOnePoint({300, 0});
  k = -1;
  p.NextLengthAway(0, 0, 1, k, f);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(log.lines(), QStringList{this->name() + ".NextLengthAway: Not appropriate because lenSeg() not up to date."});
  TypeParam empty;
  empty.NextLengthAway(0, 0, 1, k, f);
  EXPECT_EQ(k, -1);
}

// ---- shapes

TYPED_TEST(PolylineShared, G2DFillMakesOneStraightShapePerSegmentInANewGroup) {
  auto p = this->of({{0, 0}, {10, 0}, {10, 5}});
  p.G2D_Fill(Color(0x00FF00), 3);
  // Holding the first group lets the test show below that a second fill builds another one and
  // leaves this one with its two shapes.
  auto first = p.g2D_Nuck;
  ASSERT_EQ(first->Count(), 2);
  auto c = std::dynamic_pointer_cast<CurveShape>(first->Item(1));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->X, 10);
  EXPECT_EQ(c->Y, 0);
  EXPECT_EQ(c->X2, 10);
  EXPECT_EQ(c->Y2, 5);
  EXPECT_EQ(c->Order, 0);
  EXPECT_EQ(c->BorderWidth, 3.0);
  EXPECT_EQ(c->BorderColor, Color(0x00FF00));
  p.apNuck[0].x = 50;  // later changes do not reach the shapes
  EXPECT_EQ(std::dynamic_pointer_cast<CurveShape>(first->Item(0))->X, 0);
  // One node makes no segment, yet the fill still replaces the group, so no shapes of the earlier
  // nodes remain on the polyline.
  p.apNuck.resize(1);
  p.G2D_Fill(Color(0), 1);
  EXPECT_NE(p.g2D_Nuck, first);
  EXPECT_TRUE(p.g2D_Nuck->isEmpty());
  EXPECT_EQ(first->Count(), 2);
}

// ---- report

TYPED_TEST(PolylineShared, ReportOfAPolylineWithoutNodesNamesEachStaleIndexButChangesNothing) {
  Clock::Fixed clock(QDateTime(QDate(2025, 7, 31), QTime(14, 25, 30, 47)));
  TypeParam p;
  // Set by hand to four different values so that each report line can be traced to its own index.
  // With LastIndex() at -1, the report must print the indices without using them to read a node.
  p.maxX_Index = 57;
  p.maxY_Index = 12;
  p.minX_Index = 80;
  p.minY_Index = 3;
  const QString n = this->name();
  EXPECT_EQ(p.rsPolylineProperties("note"),
            "250731_142530_047\nProperties of " + n +
                "\nnote\n"
                "Somehow maxX_Index > nuck.LastIndex: 57 -1\n"
                "Somehow maxY_Index > nuck.LastIndex: 12 -1\n"
                "Somehow minX_Index > nuck.LastIndex: 80 -1\n"
                "Somehow minY_Index > nuck.LastIndex: 3 -1\n"
                "There are no nodes currently in this " +
                n + "\n");
  EXPECT_EQ(p.maxX_Index, 57);  // read-only
}

TYPED_TEST(PolylineShared, ReportListsExtremesNodesAndLengthsWithoutLocale) {
  Clock::Fixed clock(QDateTime(QDate(2025, 7, 31), QTime(14, 25, 30, 47)));
  // German writes a decimal comma, so a number formatted through the default locale would show up
  // as 12,5000.
  QLocale::setDefault(QLocale(QLocale::German));
  auto p = this->of({{-0.5, 2}, {12.5, 2}, {12.5, 4}, {0, 4}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
  // Past the last index, 7. The report names the bad index and then prints node 7 in its place,
  // while the field itself keeps 9.
  p.minX_Index = 9;
  const QStringList lines = p.rsPolylineProperties("n").split('\n');
  // The default locale is process-wide, so it is restored before the checks, where a failed one
  // could otherwise leave it set for later tests.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(lines[3], "Somehow minX_Index > nuck.LastIndex: 9 7");
  EXPECT_EQ(lines[4], "MaxX_Index\tx01");
  EXPECT_EQ(lines[5], "MaxX_Point X_Y\tx12.5000\tx2.0000");
  EXPECT_EQ(lines[8], "MinX_Index\tx07");
  EXPECT_EQ(lines[9], "MinX_Point X_Y\tx4.0000\tx1.0000");
  EXPECT_EQ(lines[13], "Index\tX\tY");
  EXPECT_EQ(lines[14], "0\t-x0.5000\tx2.0000");
  EXPECT_EQ(lines[23], this->name() + " Len\t" + QString::number(p.lenPolyline, 'f', 4));
  EXPECT_EQ(lines[25], "0\t13.0000");
  EXPECT_EQ(p.minX_Index, 9);
}

TYPED_TEST(PolylineShared, DiskReportIsWrittenWholeOnTheDesktop) {
  Clock::Fixed clock(QDateTime(QDate(2025, 7, 31), QTime(14, 25, 30, 47)));
  auto p = this->of({{0, 0}, {1, 1}});
  p.DiskPolylineProperties("note", "Report");
  const bool isG = this->name() == "PolylineG";
  const QString file = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                       (isG ? "/250731_142530_047Report.txt" : "/250731_142530Report.txt");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  const QString text = QString::fromUtf8(f.readAll());
  // The report contains the time, so the two texts agree only because the clock is fixed.
  EXPECT_EQ(text, p.rsPolylineProperties("note"));
  // The files differ in their end: PolylinePix finishes with a newline and PolylineG does not.
  EXPECT_EQ(text.endsWith('\n'), !isG);
  f.remove();
}

}  // namespace
