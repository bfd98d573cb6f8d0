// The underwater section solver: the worked stations dispatch to their bottom
// types, and every solved section of whole designs holds its area inside the
// waterline half-width, the draft and the angle limits.
#include <cmath>
#include <map>

#include "HullTestSupport.h"
#include "hull/HUWV.h"
#include "hull/UWXS.h"
#include "util/Clock.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr double kPi = 3.141592653589793;

// The outline of a solved half-section from the keel corner to the waterline
// edge, read from the record alone (legs, then the arc walked from its keel
// end), for an independent check of what the builders computed.
std::vector<Point> outline(const UWArea& r, const HUWV::Values& v) {
  const Point K = v.pDraftEdgeMinArea, W = v.pLateralEdgeWaterline;
  std::vector<Point> pts{K};
  auto arc = [&](bool fromStart) {
    std::vector<Point> a;
    for (int i = 0; i <= 2000; ++i) {
      const double phi = r.arshStartAngle + r.arshArcAngle * double(i) / 2000.0;
      a.push_back({r.pCircleCtr.x + r.radius * std::cos(phi), r.pCircleCtr.y - r.radius * std::sin(phi)});
    }
    if (!fromStart) std::reverse(a.begin(), a.end());
    pts.insert(pts.end(), a.begin(), a.end());
  };
  switch (r.bottomType) {
    case 0: return {K, {2, 0}};
    case 6: return {K, W};
    case 12: return {K, v.pOppositeIntersect, W};
    case 13: return {{2, v.drft}, r.pJK, W};
    default: break;
  }
  if (r.hasLegKeel) pts.push_back(r.pJK);
  arc(r.bottomType <= 5);  // hollow arcs are stored from the keel end, full ones from the waterline end
  if (r.hasLegWater) pts.push_back(r.pJW);
  pts.push_back(W);
  return pts;
}

// Half area: the strip plus the region between the strip edge, the waterline
// and the outline.
double area(const std::vector<Point>& pts, const HUWV::Values& v) {
  std::vector<Point> poly{{2, 0}};
  poly.insert(poly.end(), pts.begin(), pts.end());
  double s = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i], b = poly[(i + 1) % poly.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2.0 + v.halfMinArea;
}

struct Station {
  double A;
  const char* builder;
  int type;
};

TEST(UWXSDispatch, SquareBoxStationFromStripToBeyondTheMaximum) {
  // halfWLW 152, drft −150, both angle settings 10°: w = d = 150.
  const Station cases[] = {{250, "Bottom00", 0},
                           {3000, "Bottom01Square", 1},
                           {5000, "Bottom02_04Square", 4},
                           {8000, "Bottom05Square", 5},
                           {11600, "Bottom06", 6},
                           {14000, "Bottom07SameAvailableAngle", 7},
                           {16380, "Bottom08_10SameAvailableAngle", 8},
                           {18000, "Bottom11", 11},
                           {19427, "Bottom12", 12},
                           {20000, "Bottom13", 13}};
  for (const Station& c : cases) {
    const HUWV::Values v = HUWV::Compute(c.A, -150, 152, 10, 10);
    UWArea r;
    EXPECT_STREQ(UWXS::SolveSection(v, r), c.builder) << "A = " << c.A;
    EXPECT_EQ(r.bottomType, c.type) << "A = " << c.A;
  }
  const HUWV::Values v = HUWV::Compute(3000, -150, 152, 10, 10);
  EXPECT_DOUBLE_EQ(v.halfMinArea, 300);
  EXPECT_DOUBLE_EQ(v.diagonalAreaPlus, 11550);
  EXPECT_NEAR(v.halfMaxAreaPossible, 19427, 1.0);
}

TEST(UWXSDispatch, GeneralStationBetweenTheTangentArcAndTheDoubleTangent) {
  const HUWV::Values v = HUWV::Compute(30000, -150, 300, 12, 20);
  EXPECT_DOUBLE_EQ(v.diagonalAreaPlus, 22650);
  EXPECT_NEAR(v.medialAvailAng, 0.26, 0.01);
  EXPECT_NEAR(v.lateralAvailAng, 0.76, 0.01);
  UWArea r;
  EXPECT_STREQ(UWXS::SolveSection(v, r), "Bottom09");
  EXPECT_TRUE(r.hasLegKeel);  // the wider angle at the waterline: the leg is on the bottom line
  // The slide starts at the tangent-arc area, below the required one.
  EXPECT_LT(UWXS::AreaBottom9KeelSlide(v, v.pDraftEdgeMinArea), 30000);
  EXPECT_GT(UWXS::AreaBottom9KeelSlide(v, v.pDraftEdgeMinArea), v.diagonalAreaPlus);
  EXPECT_NEAR(area(outline(r, v), v), 30000, 3.0);
}

TEST(UWXSDispatch, HalfSectionValuesWorkedExample) {
  const HUWV::Values v = HUWV::Compute(10000, -98, 265, 10, 20);
  EXPECT_DOUBLE_EQ(v.wthPastMinKeel, 263);
  EXPECT_DOUBLE_EQ(v.diagonalAreaPlus, 263 * 98 / 2.0 + 196);
  EXPECT_DOUBLE_EQ(v.angBottomRad, 10 * 0.017453293);
  EXPECT_DOUBLE_EQ(v.angSideRad, 20 * 0.017453293);
  EXPECT_NEAR(v.oppositeAngle, 2.0944, 0.001);
  EXPECT_NEAR(v.pOppositeIntersect.x, 245, 1.0);
  EXPECT_NEAR(v.pOppositeIntersect.y, -55, 1.0);
  const HUWV::Values box = HUWV::Compute(10000, -98, 265, 0, 0);
  EXPECT_EQ(box.pOppositeIntersect, (Point{265, -98}));
  EXPECT_NEAR(box.halfMaxAreaPossible, 265 * 98.0, 1e-9);
  // Tiny section: the limits in force are 0, and so is the maximum's lean.
  const HUWV::Values tiny = HUWV::Compute(20, -9, 2.5, 10, 20);
  EXPECT_EQ(tiny.halfWLW, 3.0);
  EXPECT_EQ(tiny.angBottomRad, 0.0);
  EXPECT_DOUBLE_EQ(tiny.halfMaxAreaPossible, 27.0);  // the whole box, not the diagonal triangle
}

TEST(UWXSBuilders, WorkedResults) {
  UWArea r;
  HUWV::Values v = HUWV::Compute(50000, -150, 300, 12, 20);
  ASSERT_STREQ(UWXS::SolveSection(v, r), "Bottom13");
  EXPECT_NEAR(r.pJK.x, 300 + 200.0 / 3, 1e-9);
  EXPECT_EQ(r.pJK.y, -150);
  EXPECT_EQ(r.exitAng, 0.0);

  r = {};
  v = HUWV::Compute(3000, -150, 152, 10, 10);
  UWXS::SolveSection(v, r);
  const double rad = 2 * std::sqrt(2700.0) / std::sqrt(4 - kPi);
  EXPECT_NEAR(r.radius, rad, 1e-9);
  EXPECT_EQ(r.pJK, (Point{2, -rad}));
  EXPECT_EQ(r.pJW, (Point{rad + 2, 0}));
  EXPECT_NEAR(area(outline(r, v), v), 3000, 0.5);

  r = {};
  v = HUWV::Compute(20000, -150, 300, 12, 20);
  ASSERT_STREQ(UWXS::SolveSection(v, r), "Bottom05");
  EXPECT_EQ(r.exitAng, 1.047);
  r = {};
  v = HUWV::Compute(14000, -300, 100, 17, 6);
  ASSERT_STREQ(UWXS::SolveSection(v, r), "Bottom05");
  EXPECT_NEAR(r.exitAng, 0.39, 0.01);

  for (auto [A, hw, drft] : {std::tuple{25000.0, 300.0, -150.0}, {16000.0, 100.0, -300.0}}) {
    r = {};
    v = HUWV::Compute(A, drft, hw, 0, 0);
    ASSERT_STREQ(UWXS::SolveSection(v, r), "Bottom07") << A;
    EXPECT_NEAR(r.arshStartAngle, r.exitAng, 1e-9);
    EXPECT_LT(r.pCircleCtr.x, 0);
    EXPECT_GT(r.pCircleCtr.y, 0);
  }

  // Rounded apex: the arc turns between the two limit lines.
  v = HUWV::Compute(0, -150, 300, 12, 20);
  v = HUWV::Compute(v.halfMaxAreaPossible - 500, -150, 300, 12, 20);
  r = {};
  ASSERT_STREQ(UWXS::SolveSection(v, r), "Bottom11");
  EXPECT_NEAR(r.arshArcAngle, kPi - v.oppositeAngle, 1e-9);
  EXPECT_DOUBLE_EQ(r.arshStartAngle, 20 * 0.017453293);
  EXPECT_NEAR(std::hypot(r.pJK.x - r.pCircleCtr.x, r.pJK.y - r.pCircleCtr.y), r.radius, 1e-6);
  EXPECT_NEAR(std::hypot(r.pJW.x - r.pCircleCtr.x, r.pJW.y - r.pCircleCtr.y), r.radius, 1e-6);
  EXPECT_NEAR(area(outline(r, v), v), v.halfUnderWA, 1.0);
}

TEST(UWXSBuilders, ZeroDepthInsideTheWaterlineIsTheStripAlone) {
  UWArea r;
  const HUWV::Values v = HUWV::Compute(500, 0, 200, 10, 10);
  EXPECT_STREQ(UWXS::SolveSection(v, r), "Bottom00");
  EXPECT_TRUE(std::isfinite(r.exitAng));
}

// How closely each builder meets the required area: the searches and the
// exact constructions within 0.2 %, the accepted trials within their 1 %
// (the square-box quarter circle within 1 % of the draft squared).
double tolerance(const std::string& who, const HUWV::Values& v) {
  const double A = v.halfUnderWA, d = std::fabs(v.drft);
  // The square-box quarter circle holds the box's own value, accepted when
  // A lies within 1 % of d² of it, in a box square only to 1 %.
  if (who == "Bottom02_04Square") return 0.02 * d * d + 0.002 * A;
  if (who == "Bottom02" || who == "Bottom03" || who == "Bottom04" || who == "Bottom06" || who == "Bottom10") return 0.0102 * A;
  if (who == "Bottom00") return 0.0102 * v.halfMinArea;
  return 0.002 * A;
}

// Every section of a swept range of areas and boxes: the outline read back
// from the record holds the required area and stays inside the limits.
TEST(UWXSBuilders, SweepHoldsTheAreaWithinTheLimits) {
  int checked = 0;
  for (auto [hw, drft, bot, side] : {std::tuple{300.0, -150.0, 12.0, 20.0}, {100.0, -300.0, 17.0, 6.0}, {152.0, -150.0, 10.0, 10.0},
                                     {265.0, -98.0, 0.0, 0.0}, {265.0, -98.0, 5.0, 30.0}, {40.0, -60.0, 20.0, 0.0}}) {
    const HUWV::Values probe = HUWV::Compute(0, drft, hw, bot, side);
    for (int i = 1; i < 100; ++i) {
      const double A = probe.halfMinArea * 1.02 + (probe.halfMaxAreaPossible - probe.halfMinArea * 1.02) * i / 100.0;
      const HUWV::Values v = HUWV::Compute(A, drft, hw, bot, side);
      UWArea r;
      const std::string who = UWXS::SolveSection(v, r);
      ASSERT_FALSE(who.empty()) << A;
      const auto pts = outline(r, v);
      const double got = area(pts, v);
      EXPECT_NEAR(got, A, tolerance(who, v)) << who << " hw " << hw << " drft " << drft << " A " << A;
      for (const Point& p : pts) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << who;
        EXPECT_GE(p.y, drft - 1e-4) << who << " A " << A;
        EXPECT_LE(p.y, 1e-4) << who << " A " << A;
        EXPECT_LE(p.x, v.halfWLW + 1e-4) << who << " A " << A;
        EXPECT_GE(p.x, 2 - 1e-4) << who << " A " << A;
        // Inside the bottom line (through K, rising at b) and the side line.
        const double b = v.angBottomRad, s = v.angSideRad;
        const Point K = v.pDraftEdgeMinArea, W = v.pLateralEdgeWaterline;
        EXPECT_GE(-(p.x - K.x) * std::sin(b) + (p.y - K.y) * std::cos(b), -1e-3) << who << " A " << A;
        EXPECT_LE((p.x - W.x) * std::cos(s) - (p.y - W.y) * std::sin(s), 1e-3) << who << " A " << A;
      }
      // Consecutive outline points lie close together except along a leg:
      // the stored arc really runs from its junction to its end.
      if (r.bottomType != 0 && r.bottomType != 6 && r.bottomType != 12 && r.bottomType != 13) {
        const Point first = pts[r.hasLegKeel ? 2 : 1], last = pts[pts.size() - (r.hasLegWater ? 3 : 2)];
        const Point start = r.hasLegKeel ? r.pJK : v.pDraftEdgeMinArea, end = r.hasLegWater ? r.pJW : v.pLateralEdgeWaterline;
        EXPECT_LT(std::hypot(first.x - start.x, first.y - start.y), 0.01 * v.diagonalLength) << who << " A " << A;
        EXPECT_LT(std::hypot(last.x - end.x, last.y - end.y), 0.01 * v.diagonalLength) << who << " A " << A;
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6 * 99);
}

}  // namespace

namespace {

struct SolverDesign {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> changes;
};

class UWXSDesigns : public HullTest, public ::testing::WithParamInterface<SolverDesign> {};

TEST_P(UWXSDesigns, EveryStationHoldsItsAreaWithinTheLimits) {
  for (const auto& [k, val] : GetParam().changes) kd.set(k, KDValue(static_cast<long long>(val)));
  ASSERT_TRUE(Hy::FillAll(kd)) << recorder.reports.join("\n").toStdString();
  UWXS::MarkOutOfDate();
  UWXS::Initialize_acUWA(kd, false);
  const std::int64_t length = kd.int64("Length"), enter = kd.int64("Enter"), leave = kd.int64("Leave");
  ASSERT_EQ(std::int64_t(UWXS::acUWA.size()), length + 1);
  std::map<std::int64_t, int> types;
  for (std::int64_t k = 0; k <= length; ++k) {
    UWXS::Fill_acUWA(kd, k);
    const UWArea& r = UWXS::acUWA[size_t(k)];
    ASSERT_EQ(r.positionMM, k);
    ASSERT_TRUE(std::isfinite(r.exitAng) && std::isfinite(r.exitWaterSeam)) << k;
    if (k <= enter || k >= leave) {
      ASSERT_EQ(r.bottomType, -1) << k;
      ASSERT_TRUE(isAbsent(r.pJK)) << k;
      continue;
    }
    ASSERT_TRUE(HUWV::CalcValues(kd, k));
    const HUWV::Values v = HUWV::cur;
    ASSERT_GE(r.bottomType, 0) << "station " << k;
    // The builders cap the exit angle; the smoothed ends follow their curve.
    if (k > enter + 300 && k < leave - 300) {
      ASSERT_LE(r.exitAng, 1.047) << "station " << k;
    }
    ++types[r.bottomType];
    for (double x : {r.radius, r.arshArcAngle, r.arshStartAngle, r.pCircleCtr.x, r.pCircleCtr.y, r.pJK.x, r.pJW.y})
      ASSERT_TRUE(std::isfinite(x)) << "station " << k;
    const auto pts = outline(r, v);
    const bool square = r.bottomType == 4 && r.pCircleCtr == (Point{v.halfWLW, v.drft});
    const std::string who = square ? "Bottom02_04Square"
                            : r.bottomType == 0 ? "Bottom00"
                            : r.bottomType == 10 || r.bottomType <= 6 ? "Bottom02"  // within 1 %
                                                                      : "Bottom07";
    ASSERT_NEAR(area(pts, v), v.halfUnderWA, tolerance(who, v)) << "station " << k << " type " << r.bottomType;
    const double slack = 1e-4 * v.diagonalLength;
    for (const Point& p : pts) {
      ASSERT_GE(p.y, v.drft - slack) << "station " << k << " type " << r.bottomType;
      ASSERT_LE(p.y, slack) << "station " << k << " type " << r.bottomType;
      if (r.bottomType != 13) {
        ASSERT_LE(p.x, v.halfWLW + slack) << "station " << k << " type " << r.bottomType;
      }
    }
  }
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join("\n").toStdString();
  std::string seen;
  for (auto [t, n] : types) seen += std::to_string(t) + ":" + std::to_string(n) + " ";
  RecordProperty("types", seen);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, UWXSDesigns,
    ::testing::Values(SolverDesign{"Tutor", {}},
                      SolverDesign{"Angled", {{"BottomAngleDegree", 12}, {"SideAngleDegree", 20}}},
                      SolverDesign{"Steep", {{"BottomAngleDegree", 30}, {"SideAngleDegree", 5}}},
                      SolverDesign{"Heavy", {{"Displacement_cm3", 200000}, {"BottomAngleDegree", 8}, {"SideAngleDegree", 15}}},
                      SolverDesign{"Light", {{"Displacement_cm3", 60000}}},
                      SolverDesign{"Full", {{"CA_B", 200}, {"CA_MB", 300}, {"CA_MS", 250}, {"CA_S", 150}, {"SideAngleDegree", 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

using UWXSTable = HullTest;

TEST_F(UWXSTable, StationsAreSolvedOnceUntilTheTableIsRebuilt) {
  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::MarkOutOfDate();
  UWXS::Fill_acUWA(kd, 2000);  // not initialised: nothing happens
  UWXS::Initialize_acUWA(kd, false);
  UWXS::Fill_acUWA(kd, 2000);
  const UWArea first = UWXS::acUWA[2000];
  ASSERT_GE(first.bottomType, 0);
  kd.set("BottomAngleDegree", 25);
  UWXS::Initialize_acUWA(kd, false);  // same length: kept
  UWXS::Fill_acUWA(kd, 2000);
  EXPECT_EQ(UWXS::acUWA[2000].bottomType, first.bottomType);
  EXPECT_EQ(UWXS::acUWA[2000].localAngBottomRad, first.localAngBottomRad);
  UWXS::Initialize_acUWA(kd, true);
  EXPECT_EQ(UWXS::acUWA[2000].positionMM, -1);
  UWXS::Fill_acUWA(kd, 2000);
  EXPECT_NE(UWXS::acUWA[2000].localAngBottomRad, first.localAngBottomRad);

  // At and beyond "Enter" (229) and "Leave" (4967) no underwater part; the
  // exit angle is the one above water where no smoothing reaches.
  for (std::int64_t k : {100, 229, 4967, 4990}) {
    UWXS::Fill_acUWA(kd, k);
    const UWArea& r = UWXS::acUWA[size_t(k)];
    EXPECT_EQ(r.bottomType, -1) << k;
    EXPECT_TRUE(isAbsent(r.pCircleCtr) && isAbsent(r.pJK) && isAbsent(r.pJW) && isAbsent(r.pOppIntersection)) << k;
    if (k == 100 || k == 4990) {
      EXPECT_DOUBLE_EQ(r.exitAng, Hy::ExitAngleAboveWater(kd, k)) << k;
    }
  }
  kd.set("Length", 5003);
  EXPECT_TRUE(UWXS::NeedsInitialization(kd));
  EXPECT_EQ(UWXS::UW_IndxFromPosMM(1234), 1234);
}

TEST_F(UWXSTable, TenMillimetreFillAndSmoothing) {
  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::MarkOutOfDate();
  UWXS::Initialize_acUWA(kd, false);
  UWXS::ExitAngleSmooth(kd);  // nothing solved yet
  EXPECT_TRUE(log.contains("ExitAngleSmooth: Cannot smooth before exit angles established."));
  UWXS::FillAll_acUWA_cm(kd);
  EXPECT_TRUE(UWXS::isUptoDate_acUWA_cm);
  int solved = 0;  // on the 10 mm grid; the smoothing solves its end positions as well
  for (size_t p = 0; p < UWXS::acUWA.size(); p += 10) solved += UWXS::acUWA[p].positionMM >= 0;
  EXPECT_EQ(solved, 501);
  UWXS::Fill_acUWA(kd, 228);
  UWXS::Fill_acUWA(kd, 529);
  const double before = UWXS::acUWA[228].exitAng, end = UWXS::acUWA[529].exitAng;
  UWXS::ExitAngleSmooth(kd);
  EXPECT_EQ(UWXS::acUWA[228].exitAng, before);
  EXPECT_EQ(UWXS::acUWA[529].exitAng, end);
  for (std::int64_t x = 228; x <= 529; ++x) ASSERT_GE(UWXS::acUWA[size_t(x)].exitAng, 0.001) << x;
  for (std::int64_t x = 4967 - 300; x <= 4968; ++x) ASSERT_GE(UWXS::acUWA[size_t(x)].exitAng, 0.001) << x;
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// The cross-section view solves every tenth millimetre and smooths; another
// view solves other positions before or after it. Each position's exit angle
// is the smoothed one either way, so neighbours 5 mm apart agree.
TEST_F(UWXSTable, SmoothedExitAnglesDoNotDependOnWhenAPositionIsSolved) {
  ASSERT_TRUE(Hy::FillAll(kd));
  // Tutor design: "Enter" 229, "Leave" 4967. Each probe lies midway between
  // two positions of the 10 mm grid, inside one of the smoothed ranges.
  ASSERT_EQ(kd.int64("Enter"), 229);
  ASSERT_EQ(kd.int64("Leave"), 4967);
  const std::vector<std::int64_t> probes{235, 335, 485, 4705, 4955};
  auto crossSectionView = [&] {
    UWXS::FillAll_acUWA_cm(kd);
    UWXS::ExitAngleSmooth(kd);
  };
  std::vector<double> solvedAfter, solvedBefore;
  UWXS::Initialize_acUWA(kd, true);
  crossSectionView();
  for (std::int64_t p : probes) {
    UWXS::Fill_acUWA(kd, p);
    solvedAfter.push_back(UWXS::acUWA[size_t(p)].exitAng);
    const double between = (UWXS::acUWA[size_t(p - 5)].exitAng + UWXS::acUWA[size_t(p + 5)].exitAng) / 2.0;
    EXPECT_NEAR(UWXS::acUWA[size_t(p)].exitAng, between, 0.01) << p;
  }
  UWXS::Initialize_acUWA(kd, true);
  for (std::int64_t p : probes) UWXS::Fill_acUWA(kd, p);
  crossSectionView();
  for (std::int64_t p : probes) solvedBefore.push_back(UWXS::acUWA[size_t(p)].exitAng);
  EXPECT_EQ(solvedAfter, solvedBefore);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(UWXSTable, SmoothingNearTheHullEndsStaysInsideTheTable) {
  kd.set("Enter", 1);
  kd.set("Leave", 4990);
  kd.set("CP_HullBowX", 0.2);
  kd.set("CP_HullEnterX", 0.8);
  kd.set("CP_HullLeaveX", 4992);
  kd.set("CP_HullSternX", 4998);
  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::MarkOutOfDate();
  UWXS::FillAll_acUWA_cm(kd);
  UWXS::ExitAngleSmooth(kd);
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join("\n").toStdString();
}

}  // namespace

namespace {

using UWXSDump = HullTest;

TEST_F(UWXSDump, TableOfSolvedSections) {
  Clock::Fixed clock{QDateTime(QDate(2025, 2, 9), QTime(23, 38, 0, 42))};
  UWXS::acUWA.clear();
  EXPECT_FALSE(UWXS::Disk_auUWA_Properties(true).has_value());  // empty table: nothing written

  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::Initialize_acUWA(kd, true);
  const auto headingOnly = UWXS::Disk_auUWA_Properties(true);
  ASSERT_TRUE(headingOnly.has_value());
  EXPECT_TRUE(headingOnly->endsWith("PelmDebug/250209_233800_042UWA_Properties.txt"));
  QFile f(*headingOnly);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), UWAreaText::PropertyColumnName());

  EXPECT_EQ(UWAreaText::PropertyLine(UWArea{}),
            "-1\t-1\t-1.00\t-1.00\t-1.000\t-57.30\t.00\t-1.00\t.00\t.00\tFalse\tFalse\t.00\t.00\t.00\t.00\t.00\t.00\n");
  UWXS::Fill_acUWA(kd, 100);  // outside the waterline
  EXPECT_TRUE(UWAreaText::PropertyLine(UWXS::acUWA[100]).endsWith("NoKeLeg\tNoKeLeg\tNoWaLeg\tNoWaleg\tNoArc\tNoArc\n"));
  UWArea strip;
  HUWV::Values v = HUWV::Compute(250, -150, 152, 10, 10);
  UWXS::SolveSection(v, strip);
  EXPECT_TRUE(UWAreaText::PropertyLine(strip).endsWith("2.00\t.00\t2.00\t.00\tNoArc\tNoArc\n"));

  UWXS::Fill_acUWA(kd, 2000);
  const auto path = UWXS::Disk_auUWA_Properties(true);
  ASSERT_TRUE(path.has_value());
  QFile g(*path);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  // Every solved record and no other: the two asked for and the positions
  // the first solve of the table smoothed from.
  const QStringList lines = QString::fromUtf8(g.readAll()).split('\n');
  qsizetype solved = 0;
  for (const UWArea& r : UWXS::acUWA) solved += r.positionMM >= 0;
  ASSERT_EQ(lines.size(), solved + 1);
  EXPECT_TRUE(lines.filter(QRegularExpression("^100\t100\t-1\t")).size() == 1);
  EXPECT_TRUE(lines.filter(QRegularExpression("^2000\t2000\t")).size() == 1);
}

}  // namespace

namespace {

TEST(UWXSBuilders, KeelLegExitAngleIsCappedLikeEveryOtherType) {
  // Wide and shallow: the leg lies on the bottom line and the arc meets the
  // waterline flatter than 60° from the vertical near the tangent-arc end.
  const HUWV::Values probe = HUWV::Compute(0, -40, 300, 5, 20);
  bool sawCap = false;
  for (int i = 1; i < 400; ++i) {
    const double A = probe.diagonalAreaPlus + (probe.halfMaxAreaPossible - probe.diagonalAreaPlus) * i / 400.0;
    UWArea r;
    if (std::string(UWXS::SolveSection(HUWV::Compute(A, -40, 300, 5, 20), r)) != "Bottom09") continue;
    ASSERT_TRUE(r.hasLegKeel);
    ASSERT_LE(r.exitAng, 1.047) << A;
    sawCap = sawCap || r.arshStartAngle > 1.047;
  }
  EXPECT_TRUE(sawCap);
}

}  // namespace
