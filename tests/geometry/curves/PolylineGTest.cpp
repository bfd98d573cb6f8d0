// The operations PolylineG has beyond the shared node store.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CurveTestSupport.h"
#include "geometry/curves/PolylineG.h"
#include "geometry/curves/PolylinePix.h"
#include "util/SysLog.h"

using CurveTest::Pts;

namespace {

// Checks joining, copying, ordering, thinning, interpolation, resampling and drawing of PolylineG,
// with PolylinePix beside it where the two differ. G() sets the nodes and nothing else, so lenSeg,
// lenPolyline and the extreme indices stay at their defaults until a test calls CalcAncillaryData
// or the tested method fills them. That makes it visible which operations carry derived data
// along, which drop them and which leave them stale.
PolylineG G(const Pts& nodes) { return CurveTest::make<PolylineG>(nodes); }

TEST(PolylineJoin, PixAppendsEveryNodeGJoinsTheJointOnce) {
  auto pix = CurveTest::make<PolylinePix>({{-5, 0}, {0, 0}});
  auto otherPix = CurveTest::make<PolylinePix>({{0, 0}, {10, 0}});
  pix.AddPolyline(otherPix);
  EXPECT_EQ(pix.apNuck, (Pts{{-5, 0}, {0, 0}, {0, 0}, {10, 0}}));
  otherPix.apNuck[1].x = 99;
  EXPECT_EQ(pix.apNuck[3], Point(10, 0));
  // The source and the target are the same vector here, so the append must neither chase its own
  // growing end nor read from storage that has moved. Four nodes become eight.
  pix.AddPolyline(pix);  // onto itself: each node once more
  EXPECT_EQ(pix.apNuck.size(), 8u);

  // The flag makes no difference here: the repeated joint (0, 0) is dropped either way.
  for (bool every : {false, true}) {
    auto g = G({{-5, 0}, {0, 0}});
    g.AddPolyline(G({{0, 0}, {10, 0}}), every);
    EXPECT_EQ(g.apNuck, (Pts{{-5, 0}, {0, 0}, {10, 0}}));
  }
}

// With false, only the joint is compared and the double (3, 0) inside the other polyline stays.
// With true, each neighbouring repeat goes, including a second copy of the joint at the head of
// the other polyline.
TEST(PolylineJoin, CheckEveryDecidesWhetherRepeatsInsideTheOtherStay) {
  const Pts other{{0, 0}, {3, 0}, {3, 0}, {7, 0}};
  auto once = G({{-1, 0}, {0, 0}});
  once.AddPolyline(G(other), false);
  EXPECT_EQ(once.apNuck, (Pts{{-1, 0}, {0, 0}, {3, 0}, {3, 0}, {7, 0}}));
  auto every = G({{-1, 0}, {0, 0}});
  every.AddPolyline(G(other), true);
  EXPECT_EQ(every.apNuck, (Pts{{-1, 0}, {0, 0}, {3, 0}, {7, 0}}));
  auto lead = G({{0, 0}});
  lead.AddPolyline(G({{0, 0}, {0, 0}, {5, 0}}), true);
  EXPECT_EQ(lead.apNuck, (Pts{{0, 0}, {5, 0}}));
  auto single = G({{0, 0}});
  single.AddPolyline(G({{0, 0}}), false);
  // The joint test does not take 1e-9 for a repeat, so this node is appended, while the exact (0,
  // 0) before it was not.
  single.AddPolyline(G({{1e-9, 0}}), false);
  EXPECT_EQ(single.apNuck, (Pts{{0, 0}, {1e-9, 0}}));
}

TEST(PolylineJoin, JoiningIntoAnEmptyPolylineCopiesSoNothingLeaksBetweenThem) {
  PolylineG empty;
  auto other = G({{1, 1}, {2, 2}});
  other.CalcAncillaryData();
  empty.AddPolyline(other, false);
  EXPECT_EQ(empty.apNuck, other.apNuck);
  EXPECT_EQ(empty.lenPolyline, 0.0);  // only the nodes come over
  // Both sides are changed after the join, one by adding and one by emptying; the result holds
  // only if the nodes were copied, not shared.
  empty.AddOnePoint({3, 3});
  other.EmptyAll();
  EXPECT_EQ(empty.apNuck, (Pts{{1, 1}, {2, 2}, {3, 3}}));
  PolylineG none;
  none.AddPolyline(PolylineG(), true);
  EXPECT_TRUE(none.apNuck.empty());
}

TEST(PolylineSmart, OrientsACopyOfTheOtherTowardsTheEnd) {
  // The end of the other polyline that lies nearer to the last node here comes first. From (10, 0)
  // the node (30, 0) is 20 away and (11, 0) is 1 away, so the order is reversed; at equal
  // distances, 5 and 5, it is kept. A single node is appended even when it repeats the joint,
  // unlike in AddPolyline.
  struct Case {
    const char* what;
    Pts mine, other, joined;
  } cases[] = {
      {"far end nearer: reversed", {{0, 0}, {10, 0}}, {{30, 0}, {11, 0}}, {{0, 0}, {10, 0}, {11, 0}, {30, 0}}},
      {"tie: own order", {{0, 0}}, {{0, 5}, {0, -5}}, {{0, 0}, {0, 5}, {0, -5}}},
      {"shared joint once", {{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{0, 0}, {10, 0}, {20, 0}}},
      {"one node appended all the same", {{0, 0}, {10, 0}}, {{10, 0}}, {{0, 0}, {10, 0}, {10, 0}}},
      {"empty other", {{0, 0}}, {}, {{0, 0}}},
      {"empty this", {}, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mine = G(c.mine);
    const auto other = G(c.other);
    mine.AddPolylineSmart(other, false);
    EXPECT_EQ(mine.apNuck, c.joined);
    EXPECT_EQ(other.apNuck, c.other);  // the caller's polyline keeps its order
  }
}

TEST(PolylineCopies, MirrorCloneAndReverseMakeIndependentPolylines) {
  auto src = G({{0, 0}, {4, 1}, {12, -2}});
  src.CalcAncillaryData();
  // Each X becomes 2 * 10 - X, so 4 turns into 16 and 12 into 8, while Y stays. The second
  // argument chooses whether the node order is reversed too.
  EXPECT_EQ(src.MirrorVertX(10, false)->apNuck, (Pts{{20, 0}, {16, 1}, {8, -2}}));
  auto m = src.MirrorVertX(10, true);
  EXPECT_EQ(m->apNuck, (Pts{{8, -2}, {16, 1}, {20, 0}}));
  // A mirrored copy starts without derived data, and so does a reversed one; the caller has to run
  // CalcAncillaryData before using lengths or extremes. Clone below differs in this.
  EXPECT_TRUE(m->lenSeg.empty());
  EXPECT_EQ(m->lenPolyline, 0.0);
  EXPECT_EQ(m->maxX_Index + m->minY_Index + m->maxY_Index + m->minX_Index, 0);
  EXPECT_EQ(G({{0, 5}, {3, 2}, {3, 0}}).MirrorVertX(0, true)->apNuck, (Pts{{-3, 0}, {-3, 2}, {0, 5}}));
  EXPECT_TRUE(PolylineG().MirrorVertX(3, true)->apNuck.empty());

  auto r = src.ReverseToAnother();
  EXPECT_EQ(r->apNuck, (Pts{{12, -2}, {4, 1}, {0, 0}}));
  EXPECT_EQ(r->lenPolyline, 0.0);
  r->apNuck[1].x = 99;
  EXPECT_EQ(src.apNuck[1], Point(4, 1));

  src.apNuck[0].x = -1;  // changed after the derived data: a clone carries them as they stand
  auto c = src.Clone();
  EXPECT_EQ(c->apNuck, src.apNuck);
  // The lengths were taken before node 0 moved, so they no longer fit the nodes. A clone copies
  // them unchanged instead of computing them anew.
  EXPECT_EQ(c->lenSeg, src.lenSeg);
  EXPECT_EQ(c->lenPolyline, src.lenPolyline);
  EXPECT_EQ(c->minY_Index, 2);
  EXPECT_EQ(c->maxX_Index, 2);
  c->apNuck[2].x = 0;
  EXPECT_EQ(src.apNuck[2], Point(12, -2));
}

// Negating X keeps each length and each Y, so these can be copied. The node with the greatest X
// becomes the one with the least: node 0 goes from 3 to -3 and node 2 from -2 to 2, hence the two
// X indices change places.
TEST(PolylineCopies, CloneMirroredNegatesXAndSwapsTheXExtremes) {
  auto src = G({{3, 1}, {0, 2}, {-2, 0}});
  src.CalcAncillaryData();
  auto m = src.CloneMirrored();
  EXPECT_EQ(m->apNuck, (Pts{{-3, 1}, {0, 2}, {2, 0}}));
  EXPECT_EQ(m->lenSeg, src.lenSeg);
  EXPECT_EQ(m->lenPolyline, src.lenPolyline);
  // A freshly computed copy serves as the reference, so the swapped indices are checked against
  // the real search for extremes.
  PolylineG recomputed = *m;
  recomputed.CalcMaxMinXY_Point();
  EXPECT_EQ(m->minX_Index, recomputed.minX_Index);
  EXPECT_EQ(m->maxX_Index, recomputed.maxX_Index);
  EXPECT_EQ(m->minY_Index, src.minY_Index);
}

TEST(PolylineOrder, ReversalsAndSortByHeight) {
  // Covers no node, one node, an even count and an odd count whose middle node must stay in place.
  for (const Pts& in : {Pts{}, Pts{{1, 1}}, Pts{{1, 1}, {2, 2}}, Pts{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}) {
    Pts expected(in.rbegin(), in.rend());
    auto a = G(in), b = G(in);
    a.ReverseInPlace();
    b.ReversePoints();
    EXPECT_EQ(a.apNuck, expected);
    EXPECT_EQ(b.apNuck, expected);
  }
  // Two nodes share Y 1; the expected order keeps (1, 1) before (5, 1) as in the input, so the
  // sort has to be stable.
  auto s = G({{0, 3}, {1, 1}, {2, 2}, {5, 1}});
  s.SortY();
  EXPECT_EQ(s.apNuck, (Pts{{1, 1}, {5, 1}, {2, 2}, {0, 3}}));
}

TEST(PolylineDuplicates, RemovalTable) {
  // A node is dropped when both its X and its Y differ from the node just before it by less than
  // the tolerance. That neighbour counts even if it was dropped itself: 0, 0.6, 1.2 with tolerance
  // 1 leaves only 0, although 1.2 is more than 1 from it. Equality is not enough: 0.75 lies
  // exactly 0.5 from 0.25 and stays. With tolerance 0, differences of rounding size, such as 1e-12
  // at 100, still count as repeats.
  struct Case {
    const char* what;
    Pts in;
    double tolerance;
    Pts out;
  } cases[] = {
      {"empty", {}, 0, {}},
      {"one node", {{1, 1}}, 0, {{1, 1}}},
      {"exact run", {{100, 50}, {100, 50}, {100, 50}}, 0, {{100, 50}}},
      {"rounding noise", {{100, 50}, {100 + 1e-12, 50}}, 0, {{100, 50}}},
      {"a millionth apart", {{100, 50}, {100.000001, 50}}, 0, {{100, 50}, {100.000001, 50}}},
      {"negative tolerance acts as 0", {{100, 50}, {100 + 1e-12, 50}, {101, 50}}, -3, {{100, 50}, {101, 50}}},
      {"exactly the tolerance stays", {{0, 0}, {0.25, 0}, {0.75, 0}}, 0.5, {{0, 0}, {0.75, 0}}},
      {"each axis on its own", {{0, 0}, {0.5, 5}, {0.9, 5.5}}, 1, {{0, 0}, {0.5, 5}}},
      {"a chain collapses to its first", {{0, 0}, {0.6, 0}, {1.2, 0}}, 1, {{0, 0}}},
      {"a box, not a circle", {{0, 0}, {0.9, 0.9}}, 1, {{0, 0}}},
      {"closed outline keeps both ends", {{0, 0}, {1, 0}, {0, 0}}, 0, {{0, 0}, {1, 0}, {0, 0}}},
      {"NaN tolerance removes nothing", {{0, 0}, {0, 0}}, std::nan(""), {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = G(c.in);
    p.DuplicateAdjacentRemove(c.tolerance);
    EXPECT_EQ(p.apNuck, c.out);
  }
  auto d = G({{0, 0}, {0.0005, 0}, {1, 1}});
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  d.DuplicateAdjacentRemoveIntervalDelta(0.001, -1);
#pragma GCC diagnostic pop
  EXPECT_EQ(d.apNuck, (Pts{{0, 0}, {1, 1}}));
}

TEST(PolylineInterpolation, Table) {
  // The last segment is twice as steep, so the right segment matters: X 15 gives Y 7.5 in segment
  // 1, and Y 15 gives X 25 in segment 2.
  const Pts rising{{0, 0}, {10, 5}, {20, 10}, {30, 20}};
  // Out of range means outside the values at the two ends of the span, not outside its extremes.
  // With Y 0, 20, 10 the range is 0 to 10, so Y 15 is clamped to 10 and first met at X 5. A
  // segment that is flat in the searched coordinate gives its midpoint, and a span with equal ends
  // gives its first node. The value -999999.0 comes back when there is nothing to interpolate, so
  // callers have to test for it.
  struct Case {
    const char* what;
    Pts nodes;
    char op;  // 'X': InterpolateX, 'Y': InterpolateY
    // s below 0 becomes 0, and e below 0 or past the end becomes the last index. Reversed indices
    // start the span at 0, so 3, 1 searches nodes 0 to 1; equal indices are refused.
    std::int64_t s, e;
    double v, expected;
    const char* log;  // fragment of the one log line, "" for none
  } cases[] = {
      {"Y in segment 1", rising, 'Y', 0, 3, 15, 7.5, ""},
      {"X in segment 2", rising, 'X', 0, 3, 15, 25, ""},
      {"inner node: the earlier segment", rising, 'Y', 0, 3, 10, 5, ""},
      {"end index -1 is the last", rising, 'Y', 0, -1, 15, 7.5, ""},
      {"end index 99 is the last", rising, 'Y', 0, 99, 15, 7.5, ""},
      {"start index -4 is 0", rising, 'Y', -4, 3, 15, 7.5, ""},
      {"reversed indices start at 0", rising, 'Y', 3, 1, 5, 2.5, ""},
      {"span of one node (Y)", rising, 'Y', 2, 2, 15, -999999.0, "PolylineG.InterpolateY provided invalid iStartIdx|iEndIdx 2|2"},
      {"span of one node (X)", rising, 'X', 2, 2, 15, -999999.0, "PolylineG.InterpolateX provided invalid iStartIdx|iEndIdx2|2"},
      {"too big", rising, 'Y', 0, 3, 40, 20, " passed an xVal out of range 30 it is too big"},
      {"too small", rising, 'Y', 0, 3, -5, 0, " passed an xVal out of range 0 it is too small"},
      {"range of the span's ends", rising, 'Y', 2, 3, 15, 10, " passed an xVal out of range 20 it is too small"},
      {"descending span (Y)", {{30, 0}, {20, 5}, {10, 10}, {0, 20}}, 'Y', 0, 3, 15, 7.5, ""},
      {"descending span (X)", {{0, 20}, {10, 10}, {20, 5}, {30, 0}}, 'X', 0, 3, 7.5, 15, ""},
      {"interior beyond the ends", {{0, 0}, {10, 20}, {20, 10}}, 'X', 0, 2, 15, 5, "out of range 10 it is too big"},
      {"first crossing", {{0, 0}, {10, 10}, {20, 0}, {30, 10}}, 'X', 0, 3, 5, 5, ""},
      {"segment flat in Y", {{0, 5}, {10, 5}, {20, 10}}, 'X', 0, 2, 5, 5, ""},
      {"segment flat in X", {{0, 0}, {0, 10}, {10, 20}}, 'Y', 0, 2, 0, 5, ""},
      {"flat span", {{0, 3}, {4, 8}, {9, 3}}, 'X', 0, 2, 3, 0, ""},
      {"flat span, too big", {{0, 3}, {4, 8}, {9, 3}}, 'X', 0, 2, 6, 0, "out of range 3 it is too big"},
      {"flat span in X", {{5, 0}, {8, 4}, {5, 9}}, 'Y', 0, 2, 5, 0, ""},
      {"no nodes", {}, 'Y', 0, 3, 1, -999999.0, "PolylineG.InterpolateY is evaluating a Polyline with no values in apNuck"},
      {"one node", {{1, 1}}, 'X', 0, 0, 1, -999999.0, "invalid iStartIdx|iEndIdx0|0"},
      {"not a number", rising, 'Y', 0, 3, std::nan(""), -999999.0, "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SysLog::Capture log;
    const auto p = G(c.nodes);
    const double r = c.op == 'X' ? p.InterpolateX(c.s, c.e, c.v) : p.InterpolateY(c.s, c.e, c.v);
    EXPECT_DOUBLE_EQ(r, c.expected);
    if (*c.log) {
      ASSERT_EQ(log.lines().size(), 1);
      EXPECT_TRUE(log.lines()[0].contains(QString::fromUtf8(c.log))) << log.lines()[0].toStdString();
      EXPECT_TRUE(log.lines()[0].startsWith(QString::fromUtf8("2025 § 04/")));
    } else {
      EXPECT_TRUE(log.lines().isEmpty());
    }
  }
}

TEST(PolylineResample, EqualSpacingAlongThePath) {
  // n counts the nodes of the result with both ends included, so the spacing is the total length
  // divided by n - 1: 20 / 4 = 5 for the first row. Distance is measured along the path, which is
  // why corners survive only if a step lands on them; with n = 2 the corner is lost.
  struct Case {
    Pts in;
    std::int64_t n;
    Pts out;
  } cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}}, 5, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
      {{{0, 0}, {10, 0}, {10, 10}}, 3, {{0, 0}, {10, 0}, {10, 10}}},
      {{{0, 0}, {10, 0}, {10, 10}}, 2, {{0, 0}, {10, 10}}},
      {{{0, 0}, {3, 4}}, 4, {{0, 0}, {1, 4.0 / 3}, {2, 8.0 / 3}, {3, 4}}},
      {{{0, 0}, {0, 0}, {6, 0}}, 3, {{0, 0}, {3, 0}, {6, 0}}},
      {{{2, 2}, {2, 2}, {2, 2}}, 4, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},  // no length: no NaN
  };
  for (const Case& c : cases) {
    auto p = G(c.in);
    p.ResamplePolylineEqualSegments(c.n);
    // Equal sizes are a precondition of the loop, which indexes both vectors.
    ASSERT_EQ(p.apNuck.size(), c.out.size());
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_NEAR(p.apNuck[i].x, c.out[i].x, 1e-12);
      EXPECT_NEAR(p.apNuck[i].y, c.out[i].y, 1e-12);
    }
  }
  auto p = G({{0, 0}, {10, 0}, {10, 10}});
  p.ResamplePolylineEqualSegments(5);
  // The method fills lenSeg itself, since G() leaves it empty, but for the nodes before
  // resampling. Five nodes now stand beside two lengths, so CalcAncillaryData is needed before
  // lengths are used again.
  EXPECT_EQ(p.lenSeg, (std::vector<double>{10, 10}));  // the old segments
  for (std::int64_t n : {1, 0, -4}) {
    auto q = G({{0, 0}, {1, 0}});
    q.ResamplePolylineEqualSegments(n);
    EXPECT_EQ(q.apNuck.size(), 2u);
    // Fewer than two nodes cannot hold both ends. The call returns before it computes the lengths,
    // so even lenSeg is untouched.
    EXPECT_TRUE(q.lenSeg.empty());
  }
}

TEST(PolylineAngles, TurnAtEachInteriorNode) {
  const double pi = std::numbers::pi;
  // Each value is the heading after the node minus the heading before it, positive for a left
  // turn, so N nodes give N - 2 values. A difference beyond half a turn is brought back by a full
  // one: about -168.7 minus 174.3 degrees is -343, which becomes 17. Exact reversals are not
  // unified and give pi or -pi by direction. A segment without length has heading 0, as atan2(0,
  // 0) does, hence pi / 4 in the sixth row.
  struct Case {
    Pts in;
    std::vector<double> out;
  } cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {pi / 2, pi / 2}},
      {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, 0}},
      {{{0, 0}, {10, 0}, {0, 0}}, {pi}},
      {{{0, 0}, {-10, 0}, {0, 0}}, {-pi}},
      {{{0, 0}, {-10, 1}, {-20, -1}}, {std::atan2(-2, -10) - std::atan2(1, -10) + 2 * pi}},
      {{{0, 0}, {0, 0}, {10, 10}}, {pi / 4}},
      {{{0, 0}, {1, 0}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const auto a = G(c.in).AngularChangesAtVertices();
    ASSERT_EQ(a.size(), c.out.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], c.out[i], 1e-15);
  }
  EXPECT_NEAR(G({{0, 0}, {-10, 1}, {-20, -1}}).AngularChangesAtVertices()[0] * 180 / pi, 17.0, 0.05);  // about 17 degrees to the left
}

TEST(PolylineShapes, FigureLinesInSinglePrecisionGroupLinesInDouble) {
  FigureShape fig;
  G({{0.1, 2.2}, {10, 0}, {10, 5}}).FigureShapeAddLines(fig);
  ASSERT_EQ(fig.elements.size(), 2u);  // no closing line
  // 0.1 has no exact binary form, so the float value differs from the double; comparing with
  // double(0.1f) proves that the coordinate went through single precision.
  EXPECT_EQ(fig.elements[0].x1, double(0.1f));
  EXPECT_EQ(fig.elements[0].y1, double(2.2f));
  EXPECT_EQ(fig.elements[1].x2, 10);
  EXPECT_EQ(fig.elements[1].y2, 5);

  Group2D group;
  const auto p = G({{0.1, 2.2}, {0.1, 2.2}, {5, 5}});
  p.Group2D_AddLines(group, Color(0xFF0000), 2, 15);
  // A second call adds to the caller's group, giving 2 + 2 shapes, whereas G2D_Fill starts a new
  // group each time.
  p.Group2D_AddLines(group, Color(0xFF0000), 2, 15);
  ASSERT_EQ(group.Count(), 4);
  auto c = std::dynamic_pointer_cast<CurveShape>(group.Item(0));
  // Exact equality with the double 0.1 shows that the group lines, unlike the figure lines, are
  // not rounded to float.
  EXPECT_EQ(c->X, 0.1);
  EXPECT_EQ(c->Y2, 2.2);  // the first segment has no length and is kept
  EXPECT_EQ(c->BorderColor, Color(0xFF0000));
  EXPECT_EQ(c->BorderWidth, 2);
  EXPECT_EQ(c->BorderOpacity, 15);
  EXPECT_EQ(c->Order, 0);

  CurveTest::Reports reports;
  SysLog::Capture log;
  PolylineG().FigureShapeAddLines(fig);
  G({{1, 1}}).Group2D_AddLines(group, Color(0), 1, 1);
  EXPECT_EQ(fig.elements.size(), 2u);
  EXPECT_EQ(group.Count(), 4);
  EXPECT_EQ(reports.reports.size(), 1);  // only the polyline without nodes is a failure
}

TEST(PolylineReduce, DeprecatedVariantReturnsAThinnedCopyAndLeavesThePolyline) {
  Pts nodes;
  for (int i = 0; i <= 20; ++i) nodes.emplace_back(i, 0);
  const auto p = CurveTest::make<PolylinePix>(nodes);
  const auto xs = [](const Pts& v) {
    std::vector<double> out;
    for (const Point& q : v) out.push_back(q.x);
    return out;
  };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // Counts differ from ReduceNodeNum: 8 leaves 7 nodes here and 9 there. The three nodes at either
  // end are kept even for a negative number, which ReduceNodeNum would refuse, and 18 returns all
  // 21 nodes.
  EXPECT_EQ(xs(p.reduceNodeNumNoUse(8)), (std::vector<double>{0, 1, 2, 11, 18, 19, 20}));
  EXPECT_EQ(xs(p.reduceNodeNumNoUse(17)).size(), 16u);
  EXPECT_EQ(xs(p.reduceNodeNumNoUse(-2)), (std::vector<double>{0, 1, 2, 18, 19, 20}));
  EXPECT_EQ(p.reduceNodeNumNoUse(18), nodes);
#pragma GCC diagnostic pop
  EXPECT_EQ(p.apNuck, nodes);
}

TEST(PolylineArrays, PrepareLeavesEmptySlotsInitializeFillsNewPolylines) {
  // The five slots share one polyline at first, so old content left behind by PrepareArray would
  // show as a slot that is not empty.
  std::vector<PolylineGPtr> a(5, std::make_shared<PolylineG>());
  // The number is the last index, not the size, so 2 gives three slots and -1 gives none.
  PolylineG::PrepareArray(a, 2);
  ASSERT_EQ(a.size(), 3u);
  for (const auto& p : a) EXPECT_FALSE(p);
  PolylineG::PrepareArray(a, -1);
  EXPECT_TRUE(a.empty());
  PolylineG::InitializeArray(a, 1);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_TRUE(a[0] && a[1]);
  // Each slot needs a polyline of its own; with a shared one, nodes added through one slot would
  // appear in the other.
  EXPECT_NE(a[0], a[1]);
  EXPECT_TRUE(a[0]->apNuck.empty());
  PolylineG::InitializeArray(a, -5);
  EXPECT_TRUE(a.empty());
}

}  // namespace
