#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "HullTestSupport.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"

namespace {

constexpr double kTol = 1e-9;

void expectNear(const Point& p, double x, double y, double tol = 1e-6) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

bool finitePoints(const std::vector<Point>& pts) {
  return std::all_of(pts.begin(), pts.end(), [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Half area of an outline closed along the waterline and the centre line.
double shoelace(std::vector<Point> pts) {
  pts.push_back({0.0, 0.0});
  double twice = 0.0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % pts.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2.0;
}

// Hull arrays set by hand: every station gets the same section.
class XSMSyntheticTest : public HullTest {
 protected:
  void station(double seamHalf, double seamHt, double deckHt, double wlHalf = 200.0, double keel = -100.0) {
    const size_t n = size_t(kd.int64("Length")) + 1;
    Hy::smB.assign(n, std::llround(seamHalf * 100));
    Hy::smS.assign(n, std::llround(seamHt * 100));
    Hy::htDP.assign(n, std::llround(deckHt * 100));
    Hy::waL.assign(n, std::llround(wlHalf * 100));
    Hy::htHP.assign(n, std::llround(keel * 100));
  }
  void TearDown() override {
    UWXS::acUWA.clear();
    UWXS::isInitialized = false;
    HullTest::TearDown();
  }
};

TEST_F(XSMSyntheticTest, EllipseAndBezierDecksMatchTheWorkedExample) {
  station(290, 180, 300);
  kd.set("DeckBezierShallow", 5);
  const std::vector<Point> e = XSM::CreateDeckEllipse(1234);
  EXPECT_EQ(XSM::iPositionMostRecent, 1234);
  ASSERT_EQ(e.size(), 41u);
  expectNear(e[0], 290, 180);
  expectNear(e[40], -290, 180);
  expectNear(e[10], 290 * std::cos(std::numbers::pi / 4), 180 + 120 * std::sin(std::numbers::pi / 4));
  expectNear(e[20], 0, 300);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(e[size_t(20 + k)].x, -e[size_t(20 - k)].x);
    EXPECT_EQ(e[size_t(20 + k)].y, e[size_t(20 - k)].y);
  }

  const std::vector<Point> b = XSM::CreateDeckBezier(kd, 1234);
  ASSERT_EQ(b.size(), 41u);
  // (P0 + 3 P1 + 3 P2 + P3) / 8 with P1 = (290, 240), P2 = (145, 300).
  expectNear(b[10], (290 + 3 * 290 + 3 * 145 + 0) / 8.0, (180 + 3 * 240 + 3 * 300 + 300) / 8.0);
  expectNear(b[20], 0, 300);
  expectNear(b[40], -290, 180);

  // Shallowness 0 is the straight line from the seam to the crown.
  kd.set("DeckBezierShallow", 0);
  const std::vector<Point> flat = XSM::CreateDeckBezier(kd, 1234);
  for (int k = 0; k <= 20; ++k) EXPECT_NEAR(flat[size_t(k)].x / 290 + (flat[size_t(k)].y - 180) / 120, 1.0, 1e-12);

  XSM::CalcDeckBezierPoly(kd, 1234);
  ASSERT_TRUE(XSM::polyDeck);
  EXPECT_EQ(XSM::polyDeck->apNuck, flat);
}

TEST_F(XSMSyntheticTest, ArchDeckCasesFromTheirConstruction) {
  struct Case {
    double b, s, d;
    long long flatness, sharpness;
    size_t count;
  };
  const Case cases[] = {
      {250, 300, 550, 0, 10, 39},   // B = H: a semicircle about (0, 300)
      {300, 300, 420, 0, 10, 47},   // wide
      {300, 300, 420, 15, 10, 55},  // wide, flattened
      {200, 300, 600, 0, 10, 47},   // not wide
      {90, 300, 600, 15, 20, 55},   // fair circle held to B / 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    station(c.b, c.s, c.d);
    kd.set("ArchFlatness", c.flatness);
    kd.set("ArchSharpness", c.sharpness);
    const std::vector<Point> a = XSM::CreateDeckArch(kd, 2000);
    ASSERT_EQ(a.size(), c.count);
    ASSERT_TRUE(finitePoints(a));
    expectNear(a.front(), c.b, c.s);
    expectNear(a.back(), -c.b, c.s);
    expectNear(a[c.count / 2], 0, c.d, 1e-9);
    for (const Point& p : a) {
      EXPECT_LE(std::fabs(p.x), c.b + kTol);
      EXPECT_GE(p.y, c.s - kTol);
      EXPECT_LE(p.y, c.d + kTol);
    }
  }
  // The semicircle: every point 250 mm from (0, 300).
  station(250, 300, 550);
  kd.set("ArchFlatness", 0);
  kd.set("ArchSharpness", 10);
  for (const Point& p : XSM::CreateDeckArch(kd, 2000)) EXPECT_NEAR(std::hypot(p.x, p.y - 300), 250, 1e-9);
  // The wide case's crown meets the side fair circle at atan((300 - C0.y) / 250), about 1.02 rad.
  station(300, 300, 420);
  const std::vector<Point> wide = XSM::CreateDeckArchRtOnly(kd, 2000);
  const double k = (250.0 * 250 + 70 * 70) / 140.0;
  const Point c0{0, 370 - k};
  EXPECT_NEAR(std::atan2(wide[4].y - c0.y, wide[4].x), std::atan((300 - c0.y) / 250), 1e-12);
  EXPECT_NEAR(std::atan((300 - c0.y) / 250), 1.02, 0.01);
  EXPECT_NEAR(std::hypot(wide[4].x, wide[4].y - c0.y), k + 50, 1e-9);
}

TEST_F(XSMSyntheticTest, ArchDeckEndsAndDegenerateStations) {
  station(250, 300, 550);
  const long long length = kd.int64("Length");
  for (long long pos : {0LL, length, -5LL, length + 7}) {
    EXPECT_TRUE(XSM::CreateDeckArch(kd, pos).empty());
    EXPECT_EQ(XSM::iPositionMostRecent, pos);
  }
  EXPECT_TRUE(recorder.reports.isEmpty());

  // A deck level with the seam has no arch: a straight deck line, logged.
  station(250, 300, 300);
  const std::vector<Point> level = XSM::CreateDeckArch(kd, 2000);
  ASSERT_EQ(level.size(), 3u);
  expectNear(level[0], 250, 300);
  expectNear(level[1], 0, 300);
  expectNear(level[2], -250, 300);
  EXPECT_TRUE(log.contains("XSM.CreateDeckArch"));
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(XSMSyntheticTest, ArcDeckFormsByProportion) {
  struct Case {
    double w, s, d;
    size_t count, rightHalf;
  };
  const Case cases[] = {
      {250, 200, 450, 21, 11},     // rise = half-width: the semicircle
      {250, 200, 450.01, 29, 15},  // just outside its band: moderately tall
      {250, 200, 400, 27, 14},     // more flat
      {250, 200, 500, 29, 15},     // moderately tall
      {4, 200, 450, 9, 5},         // tall: rise at least 50 half-widths
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    station(c.w, c.s, c.d);
    const std::vector<Point> a = XSM::CalcDeckArcPoly(3000, 21);
    ASSERT_EQ(a.size(), c.count);
    ASSERT_TRUE(finitePoints(a));
    expectNear(a.front(), -c.w, c.s, 1e-3);
    expectNear(a.back(), c.w, c.s, 1e-3);
    expectNear(a[c.count / 2], 0, c.d, 1e-3);
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_NEAR(a[i].x, -a[c.count - 1 - i].x, 1e-3);
      EXPECT_NEAR(a[i].y, a[c.count - 1 - i].y, 1e-3);
      EXPECT_LE(std::fabs(a[i].x), c.w + 1e-9);
      EXPECT_GE(a[i].y, c.s - 1e-9);
      EXPECT_LE(a[i].y, c.d + 1e-3);
    }
    const std::vector<Point> right = XSM::CreateDeckArcRtOnly(3000);
    ASSERT_EQ(right.size(), c.rightHalf);
    EXPECT_EQ(right.front(), a[c.count / 2]);
    EXPECT_EQ(right.back(), a.back());
  }
  // The more-flat top arc: radius (230² + 200² − 20²) / 360 about (0, 400 − Rt).
  station(250, 200, 400);
  const std::vector<Point> flat = XSM::CalcDeckArcPoly(3000, 21);
  const double rt = (230.0 * 230 + 200 * 200 - 20 * 20) / 360.0;
  for (size_t i = 3; i <= 23; ++i) EXPECT_NEAR(std::hypot(flat[i].x, flat[i].y - (400 - rt)), rt, 1e-9);
  // The moderately tall walls rise 50 mm per mm.
  station(250, 200, 500);
  const std::vector<Point> tall = XSM::CalcDeckArcPoly(3000, 21);
  EXPECT_NEAR((tall[4].y - tall[3].y) / (tall[4].x - tall[3].x), 50.0, 1e-6);
  EXPECT_TRUE(recorder.reports.isEmpty());

  // A deck level with the seam: a straight line across, logged, never empty.
  station(250, 200, 200);
  EXPECT_EQ(XSM::CalcDeckArcPoly(3000, 21), (std::vector<Point>{{-250, 200}, {0, 200}, {250, 200}}));
  EXPECT_TRUE(log.contains("XSM.CalcDeckArcPoly"));
}

TEST_F(XSMSyntheticTest, MissingDeckPolylineIsMadeOnDemand) {
  XSM::polyDeck.reset();
  station(290, 180, 300);
  XSM::CalcDeckEllipsePoly(100);
  ASSERT_TRUE(XSM::polyDeck);
  EXPECT_EQ(XSM::polyDeck->apNuck.size(), 41u);

  // Replacing, never emptying in place: an earlier reader keeps its nodes.
  const PolylineGPtr before = XSM::polyDeck;
  XSM::InitializeBezPolyData(-5);
  EXPECT_NE(XSM::polyDeck, before);
  EXPECT_TRUE(XSM::polyDeck->apNuck.empty());
  EXPECT_EQ(before->apNuck.size(), 41u);
  const PolylineGPtr deck = XSM::polyDeck, uw = XSM::polyUW;
  XSM::InitializeBezPolyData(2);
  EXPECT_EQ(XSM::polyDeck, deck);
  EXPECT_EQ(XSM::polyUW, uw);
  XSM::InitializeBezPolyData(7);
  EXPECT_NE(XSM::polyUW, uw);
  EXPECT_EQ(XSM::polyDeck, deck);
}

TEST_F(XSMSyntheticTest, StraightTopsideInnerPointsAndItsLevelSeamFallback) {
  // Inside the waterline: lower end (200, 0); seam 150 mm up: inset 20.
  station(290, 150, 300);
  Point sup, inf;
  XSM::SideStraightSuperiorInferiorPt(kd, 2000, sup, inf);
  const double k = 90.0 * 20 / 150;
  expectNear(sup, 290 - 0.5 * k, 130);
  expectNear(inf, 200 + 1.5 * k, 20);
  // 60 mm up: inset 12.
  station(290, 60, 300);
  XSM::SideStraightSuperiorInferiorPt(kd, 2000, sup, inf);
  expectNear(sup, 290 - 0.5 * 90.0 * 12 / 60, 48);

  // Seam at the waterline's height: the topside is the straight chord.
  station(290, 0, 300);
  UWXS::Initialize_acUWA(kd, true);
  XSM::CalcSideStraightPolyRight(kd, 2000);
  ASSERT_TRUE(XSM::polySide);
  const auto& n = XSM::polySide->apNuck;
  ASSERT_FALSE(n.empty());
  ASSERT_TRUE(finitePoints(n));
  for (const Point& p : n) {
    EXPECT_NEAR(p.y, 0.0, 1e-9);
    EXPECT_GE(p.x, 200 - 1e-9);
    EXPECT_LE(p.x, 290 + 1e-9);
  }
  EXPECT_TRUE(log.contains("XSM.SideStraightSuperiorInferiorPt"));
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(XSMSyntheticTest, BezierTopsideStaysBelowAnInboardSeam) {
  // Tumblehome: the seam (150, 250) lies inboard of the waterline edge (200, 0).
  station(150, 250, 350);
  UWXS::Initialize_acUWA(kd, true);
  for (double e : {0.0, 0.5, 1.047, -1.0}) {
    SCOPED_TRACE(e);
    UWXS::acUWA[2000].exitAng = e;
    XSM::CalcSideBezierPolyRight(kd, 2000);
    const auto& n = XSM::polySide->apNuck;
    ASSERT_EQ(n.size(), 10u);
    EXPECT_EQ(n.front(), (Point{150, 250}));
    expectNear(n.back(), 200, 0);
    for (const Point& p : n) EXPECT_LE(p.y, 250 + kTol);
    EXPECT_LT(XSM::sideBezier.controlPt1.y, 250);
  }
}

TEST_F(XSMSyntheticTest, TopsideNodeCountsAndClosingNode) {
  station(290, 150, 300, 200, -100);
  UWXS::Initialize_acUWA(kd, true);
  for (auto& u : UWXS::acUWA) u.exitAng = 0.3;
  const long long enter = kd.int64("Enter");
  struct Case {
    void (*build)(const DesignDict&, std::int64_t);
    long long station;
    size_t minNodes, maxNodes;
    bool closed;
  };
  const Case cases[] = {
      {XSM::CalcSideBezierPolyRight, 2000, 10, 10, false},
      {XSM::CalcSideStraightPolyRight, 2000, 20, 20, false},
      {XSM::CalcSideHollowBezPolyRight, 2000, 19, 20, false},
      {XSM::CalcSideSponsonBezPolyRight, 2000, 19, 20, false},
      {XSM::CalcSideBezierPolyRight, enter - 1, 11, 11, true},
      {XSM::CalcSideStraightPolyRight, enter - 1, 21, 21, true},
      {XSM::CalcSideHollowBezPolyRight, enter - 1, 20, 21, true},
      {XSM::CalcSideSponsonBezPolyRight, enter - 1, 20, 21, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    c.build(kd, c.station);
    const auto& n = XSM::polySide->apNuck;
    EXPECT_GE(n.size(), c.minNodes);
    EXPECT_LE(n.size(), c.maxNodes);
    EXPECT_EQ(n.front(), (Point{290, 150}));
    if (c.closed) {
      expectNear(n[n.size() - 2], 2, -100);
      expectNear(n.back(), 0, -100);
    } else {
      expectNear(n.back(), 200, 0);
    }
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(XSMSyntheticTest, UnderwaterOutlinesByBottomType) {
  station(290, 150, 300, 200, -100);
  UWXS::Initialize_acUWA(kd, true);
  UWArea& u = UWXS::acUWA[2000];
  u.positionMM = 2000;

  // Type 1 in its square box: the worked example's 21 nodes.
  u.bottomType = 1;
  u.pCircleCtr = {52, -50};
  u.radius = 50;
  u.arshStartAngle = std::numbers::pi;
  u.arshArcAngle = std::numbers::pi / 2;
  u.pJK = {2, -50};
  u.pJW = {52, 0};
  XSM::CalcUW_Poly(2000);
  auto n = XSM::polyUW->apNuck;
  ASSERT_EQ(n.size(), 21u);
  expectNear(n[0], 200, 0);
  expectNear(n[1], 52, 0);
  expectNear(n[2], 52, 0);
  expectNear(n[17], 2, -50);
  expectNear(n[18], 2, -50);
  expectNear(n[19], 2, -100);
  expectNear(n[20], 0, -100);
  for (size_t i = 2; i <= 17; ++i) EXPECT_NEAR(std::hypot(n[i].x - 52, n[i].y + 50), 50, 1e-9);

  // A full type without legs: W, 16 arc points from the water end, K, K0.
  u.bottomType = 7;
  u.pJK = u.pJW = kAbsentPoint;
  u.pCircleCtr = {2, 0};
  u.radius = 100;
  u.arshStartAngle = 0;  // water end (102, 0) ... keel end (2, -100)
  u.arshArcAngle = std::numbers::pi / 2;
  XSM::CalcUW_Poly(2000);
  n = XSM::polyUW->apNuck;
  ASSERT_EQ(n.size(), 19u);
  expectNear(n[1], 102, 0);
  expectNear(n[16], 2, -100);

  // Beyond the largest area: the flat bottom out to pJK, then up the side line.
  u.bottomType = 13;
  u.pJK = {150, -100};
  XSM::CalcUW_Poly(2000);
  n = XSM::polyUW->apNuck;
  ASSERT_EQ(n.size(), 4u);
  expectNear(n[0], 200, 0);
  expectNear(n[1], 150, -100);
  expectNear(n[2], 2, -100);
  expectNear(n[3], 0, -100);
  EXPECT_NEAR(shoelace(n), 100 * (150 + 200) / 2.0, 1e-9);

  // The strip alone: its area is the strip's, 2 x 100.
  u.bottomType = 0;
  XSM::CalcUW_Poly(2000);
  n = XSM::polyUW->apNuck;
  ASSERT_EQ(n.size(), 4u);
  EXPECT_NEAR(shoelace(n), 200.0, 1e-9);

  // The diagonal.
  u.bottomType = 6;
  XSM::CalcUW_Poly(2000);
  EXPECT_EQ(XSM::polyUW->apNuck, (std::vector<Point>{{200, 0}, {2, -100}, {0, -100}}));

  // An unsolved station stores an empty outline, never the previous one.
  const PolylineGPtr before = XSM::polyUW;
  XSM::CalcUW_Poly(2500);
  EXPECT_NE(XSM::polyUW, before);
  EXPECT_TRUE(XSM::polyUW->apNuck.empty());
  EXPECT_EQ(before->apNuck.size(), 3u);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// The default design, computed and solved as the program does.
class XSMDesignTest : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    ASSERT_TRUE(Hy::FillAll(kd));
    UWXS::Initialize_acUWA(kd, true);
  }
  void TearDown() override {
    UWXS::acUWA.clear();
    UWXS::isInitialized = false;
    HullTest::TearDown();
  }
};

TEST_F(XSMDesignTest, UnderwaterOutlineHoldsTheSolvedArea) {
  std::set<std::int64_t> types;
  for (std::int64_t p = 300; p < 4967; p += 250) {
    SCOPED_TRACE(p);
    UWXS::Fill_acUWA(kd, p);
    XSM::CalcUW_Poly(p);
    const auto& n = XSM::polyUW->apNuck;
    ASSERT_GE(n.size(), 3u);
    EXPECT_NEAR(n.front().y, 0.0, 1e-9);
    EXPECT_EQ(n.back().x, 0.0);
    const double required = double(Hy::uwA[size_t(p)]) / 100.0 / 2.0;
    EXPECT_NEAR(shoelace(n), required, 0.01 * required) << "bottom type " << UWXS::acUWA[size_t(p)].bottomType;
    types.insert(UWXS::acUWA[size_t(p)].bottomType);
  }
  // The sample reaches more than one kind of section.
  EXPECT_GE(types.size(), 2u);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// Every side type with every deck type gives a closed, finite right half that
// stays within the section's half-width and height.
TEST_F(XSMDesignTest, WholeSectionsAreFiniteAndInsideTheirBox) {
  for (long long side = 0; side <= 3; ++side) {
    for (long long deck = 0; deck <= 3; ++deck) {
      kd.set("SideType", side);
      kd.set("DeckType", deck);
      for (std::int64_t p : {50LL, 228LL, 229LL, 1500LL, 3200LL, 4967LL, 4980LL}) {
        SCOPED_TRACE(QString("side %1 deck %2 station %3").arg(side).arg(deck).arg(p).toStdString());
        UWXS::Fill_acUWA(kd, p);
        XSM::CalcDeckPoly(kd, p);
        XSM::CalcSidePolyRight(kd, p);
        XSM::CalcUW_Poly(p);
        const auto& d = XSM::polyDeck->apNuck;
        const auto& s = XSM::polySide->apNuck;
        const auto& u = XSM::polyUW->apNuck;
        ASSERT_FALSE(d.empty());
        ASSERT_FALSE(s.empty());
        ASSERT_TRUE(finitePoints(d) && finitePoints(s) && finitePoints(u));
        // Joined: deck starts at the seam where the topside starts; the
        // topside ends where the underwater outline starts (or on the keel).
        // The arc deck runs from the left seam to the right one.
        const Point rightSeam = deck == 3 ? d.back() : d.front();
        expectNear(rightSeam, s.front().x, s.front().y, 1e-9);
        if (!u.empty()) expectNear(s.back(), u.front().x, u.front().y, 1e-6);
        const double half = std::max(Hy::smB[size_t(p)], Hy::waL[size_t(p)]) / 100.0;
        const double top = std::max(Hy::smS[size_t(p)], Hy::htDP[size_t(p)]) / 100.0;
        const double keel = std::min(Hy::htHP[size_t(p)] / 100.0, 0.0);
        for (const auto* poly : {&d, &s, &u})
          for (const Point& q : *poly) {
            EXPECT_LE(std::fabs(q.x), half + 1e-6);
            EXPECT_LE(q.y, top + 1e-6);
            EXPECT_GE(q.y, keel - 1e-6);
          }
      }
    }
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

}  // namespace
