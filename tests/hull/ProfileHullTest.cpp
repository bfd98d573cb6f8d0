// The keel line's ends and the side seam in side view: the overhang control
// points on the tutor design and at the construction's edges, the underwater
// quarter samples, the seam line's points and the quarter-curve solvers.
// Golden values are worked by hand from the construction lines (stem and
// stern lines falling 10 mm per mm, the half-height line, the midline).
#include <cmath>

#include "HullTestSupport.h"
#include "hull/ProfileHull.h"

namespace {

constexpr const char* kBowKeys[] = {"CP_HullBowX", "CP_HullBowY", "CP_HullEnterX", "CP_HullEnterY"};
constexpr const char* kSternKeys[] = {"CP_HullLeaveX", "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"};

bool isNoIntersection(const Point& p) { return p.x == -999.0 && p.y == -999.0; }

// ---- overhangs ----

using ProfileOverhang = HullTest;

TEST_F(ProfileOverhang, TutorDesignStoresTheDefaultsAsDoubles) {
  ASSERT_TRUE(ProfileHull::CreateBowBezier(kd));
  ASSERT_TRUE(ProfileHull::CreateSternBezier(kd));
  for (const char* key : kBowKeys) EXPECT_TRUE(kd.value(key).isDouble()) << key;
  for (const char* key : kSternKeys) EXPECT_TRUE(kd.value(key).isDouble()) << key;
  // Stem line meets the half-height line at (330/20, 330/2).
  EXPECT_EQ(kd.dbl("CP_HullBowX"), 16.5);
  EXPECT_EQ(kd.dbl("CP_HullBowY"), 165.0);
  // The waterline tangent meets the midline x = 229/2 first.
  EXPECT_EQ(kd.dbl("CP_HullEnterX"), 114.5);
  EXPECT_NEAR(kd.dbl("CP_HullEnterY"), 90.6177, 0.00005);
  // Stern line meets the half-height line at (5000 − 180/20, 90).
  EXPECT_EQ(kd.dbl("CP_HullSternX"), 4991.0);
  EXPECT_EQ(kd.dbl("CP_HullSternY"), 90.0);
  // The tangent rises about 366 mm per mm aft, so it reaches 90 mm a quarter
  // millimetre aft of "Leave".
  EXPECT_NEAR(kd.dbl("CP_HullLeaveX"), 4967.2459, 0.0001);
  EXPECT_GT(kd.dbl("CP_HullLeaveX"), 4967.0);
  EXPECT_LT(kd.dbl("CP_HullLeaveX"), 4967.25);
  EXPECT_NEAR(kd.dbl("CP_HullLeaveY"), 90.0, 1e-9);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileOverhang, SegmentRunsFromTheWaterlineNodeToTheHead) {
  const auto bow = ProfileHull::BowBezier(kd);
  const auto stern = ProfileHull::SternBezier(kd);
  ASSERT_TRUE(bow && stern);
  EXPECT_EQ(bow->endPt1, Point(229, 0));
  EXPECT_EQ(bow->endPt2, Point(0, 330));
  EXPECT_EQ(bow->controlPt2, Point(16.5, 165));
  EXPECT_EQ(stern->endPt1, Point(4967, 0));
  EXPECT_EQ(stern->endPt2, Point(5000, 180));
  EXPECT_EQ(stern->controlPt2, Point(4991, 90));
  // The computing forms leave the design alone.
  EXPECT_EQ(kd, KayakInfo::defaults());
}

TEST_F(ProfileOverhang, HeadControlPointTakesTheLineTheHeadLineMeetsFirst) {
  struct Case {
    const char* what;
    const char* key;  // "Enter" or "Leave"
    std::int64_t station, seamHt;
    Point expected;
  };
  for (const Case& c : {
           Case{"bow, h < 10e: half-height line", "Enter", 100, 330, {16.5, 165}},
           Case{"bow, h > 10e: midline (e/2, h − 5e)", "Enter", 20, 330, {10, 230}},
           Case{"bow, h = 10e: both the same point", "Enter", 33, 330, {16.5, 165}},
           Case{"stern, short overhang of 10 mm", "Leave", 4990, 180, {4995, 130}},
           Case{"stern, long overhang", "Leave", 4900, 180, {4991, 90}},
       }) {
    DesignDict d = kd;
    const bool bow = QLatin1String(c.key) == QLatin1String("Enter");
    d.set(c.key, c.station);
    d.set(bow ? "SeamHtBow" : "SeamHtStern", c.seamHt);
    const auto seg = bow ? ProfileHull::CreateBowBezier(d) : ProfileHull::CreateSternBezier(d);
    ASSERT_TRUE(seg) << c.what;
    EXPECT_NEAR(seg->controlPt2.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(seg->controlPt2.y, c.expected.y, 1e-9) << c.what;
    EXPECT_EQ(d.dbl(bow ? "CP_HullBowX" : "CP_HullSternX"), seg->controlPt2.x) << c.what;
  }
}

// Where the waterline tangent is upright or level, one construction line is
// out of reach and the other one is taken; where it has no direction at all
// the control point stands above the node at half the seam height. The
// (−999, −999) no-intersection point is never stored.
TEST_F(ProfileOverhang, WaterlineControlPointAtTheConstructionsEdges) {
  struct Case {
    const char* what;
    bool bow;
    std::vector<std::pair<const char*, KDValue>> set;
    double x, yMin, yMax;  // expected x, y within [yMin, yMax]
    bool fallbackLogged;
  };
  for (const Case& c : {
           Case{"bow run 0: upright tangent", true, {{"HullStartFlat", 229}}, 229, 165, 165, false},
           Case{"stern run 0: upright tangent", false, {{"HullEndFlat", 4967}}, 4967, 90, 90, false},
           Case{"bow HP_B 10: level tangent, midline", true, {{"HP_B", 10}}, 114.5, 0, 0.001, false},
           Case{"stern HP_S 28: level tangent, midline", false, {{"HP_S", 28}}, 4983.5, 1e-9, 0.1, false},
           Case{"stern HP_S 30: half-height far aft, midline", false, {{"HP_S", 30}}, 4983.5, 1e-9, 1, false},
           Case{"bow run 0 and no draft", true, {{"HullStartFlat", 229}, {"Draft", 0}}, 229, 165, 165, true},
           Case{"stern run 0 and no draft", false, {{"HullEndFlat", 4967}, {"Draft", 0}}, 4967, 90, 90, true},
       }) {
    DesignDict d = kd;
    for (const auto& [key, v] : c.set) d.set(key, v);
    SysLog::Capture lines;
    const auto seg = c.bow ? ProfileHull::CreateBowBezier(d) : ProfileHull::CreateSternBezier(d);
    ASSERT_TRUE(seg) << c.what;
    const Point cp = seg->controlPt1;
    EXPECT_FALSE(isNoIntersection(cp)) << c.what;
    EXPECT_NEAR(cp.x, c.x, 1e-9) << c.what;
    EXPECT_GE(cp.y, c.yMin) << c.what;
    EXPECT_LE(cp.y, c.yMax) << c.what;
    EXPECT_EQ(d.dbl(c.bow ? "CP_HullEnterY" : "CP_HullLeaveY"), cp.y) << c.what;
    EXPECT_EQ(lines.lines().filter("meets neither construction line").size(), c.fallbackLogged ? 1 : 0) << c.what;
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileOverhang, FlatAheadOfTheNodeCountsItsRunAft) {
  DesignDict ahead = kd;
  ahead.set("HullStartFlat", 229 - 421);
  ASSERT_TRUE(ProfileHull::CreateBowBezier(ahead));
  EXPECT_EQ(ahead.dbl("CP_HullEnterX"), 114.5);
  EXPECT_NEAR(ahead.dbl("CP_HullEnterY"), 90.6177, 0.00005);
}

TEST_F(ProfileOverhang, AFailureWritesNoKey) {
  struct Case {
    const char* what;
    const char* key;
    KDValue value;  // written unless the key is to be removed
    bool remove;
  };
  for (const Case& c : {
           Case{"last key read by the bow missing", "HP_MB", 0, true},
           Case{"last key read by the stern missing", "HP_MS", 0, true},
           Case{"bow overhang of no length", "Enter", 0, false},
           Case{"stern overhang of no length", "Leave", 5000, false},
       }) {
    DesignDict d = kd;
    if (c.remove)
      d.remove(c.key);
    else
      d.set(c.key, c.value);
    const DesignDict before = d;
    recorder.reports.clear();
    const bool bow = QString::fromLatin1(c.what).contains(QLatin1String("bow"));
    EXPECT_FALSE(bow ? ProfileHull::CreateBowBezier(d) : ProfileHull::CreateSternBezier(d)) << c.what;
    EXPECT_EQ(d, before) << c.what;
    EXPECT_EQ(recorder.reports.size(), 1) << c.what;
    // Both ends together: one end failing keeps the other end's keys too.
    EXPECT_FALSE(ProfileHull::DeriveHullControlPoints(d)) << c.what;
    EXPECT_EQ(d, before) << c.what;
  }
}

// Stale stored control points (those of a shorter hull, forward of the new
// "Leave") never reach the keel line: the fill derives the overhangs afresh,
// so the Bezier does not loop, and the computing forms agree with the fill.
TEST_F(ProfileOverhang, KeelFillIgnoresStaleStoredControlPoints) {
  kd.set("Length", 5300);
  kd.set("Leave", 5267);
  kd.set("HullEndFlat", 5050);
  const DesignDict stale = kd;
  SysLog::Capture lines;
  ASSERT_TRUE(Hy::FillHullProfile(kd));
  EXPECT_FALSE(lines.contains("loop function"));
  EXPECT_EQ(kd, stale);  // a const fill writes nothing
  // The stern rises steadily from the waterline to the stern head.
  for (std::int64_t x = 5268; x <= 5300; ++x) EXPECT_GE(Hy::htHP[size_t(x)], Hy::htHP[size_t(x - 1)]) << x;
  EXPECT_EQ(Hy::htHP[5300], 18000);

  ASSERT_TRUE(Hy::StoreKeelControlPoints(kd));
  EXPECT_EQ(kd.dbl("CP_HullSternX"), 5291.0);
  const auto stern = ProfileHull::SternBezier(kd);
  ASSERT_TRUE(stern);
  EXPECT_EQ(kd.dbl("CP_HullLeaveX"), stern->controlPt1.x);
  EXPECT_NEAR(Hy::Y_HullProfileFromX(kd, 5280), Hy::htHP[5280] / 100.0, 0.005);
}

// Stored after every whole fill, as doubles; an end whose waterline node lies
// at its tip has no overhang and keeps its keys.
TEST_F(ProfileOverhang, FillAllStoresTheDerivedPoints) {
  ASSERT_TRUE(Hy::FillAll(kd));
  EXPECT_EQ(kd.value("CP_HullSternX"), KDValue(4991.0));
  EXPECT_GT(kd.dbl("CP_HullLeaveX"), 4967.0);
  EXPECT_LT(kd.dbl("CP_HullLeaveX"), 4967.25);
  EXPECT_EQ(kd.value("CP_HullBowY"), KDValue(165.0));

  kd.set("Enter", 0);
  kd.set("CP_HullBowX", 7);
  ASSERT_TRUE(Hy::FillAll(kd));
  EXPECT_EQ(kd.value("CP_HullBowX"), KDValue(7));
  EXPECT_EQ(Hy::htHP[0], 33000);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// ---- underwater quarters ----

using ProfileQuarter = HullTest;

TEST_F(ProfileQuarter, TutorDesignSamples) {
  const auto bow = ProfileHull::BowUnderwaterQuarter(kd, 25);
  const auto stern = ProfileHull::SternUnderwaterQuarter(kd, 25);
  ASSERT_EQ(bow.size(), 26u);
  ASSERT_EQ(stern.size(), 26u);
  EXPECT_EQ(bow[0], Point(229, 0));
  EXPECT_EQ(stern[0], Point(4967, 0));
  struct Case {
    const char* what;
    Point got, want;
  };
  for (const Case& c : {Case{"bow 1", bow[1], {229.4889, -0.3864}}, Case{"bow 13", bow[13], {313.1314, -52.0767}},
                        Case{"stern 1", stern[1], {4966.6941, -11.6555}},
                        Case{"stern 13", stern[13], {4915.5353, -76.8453}}}) {
    EXPECT_NEAR(c.got.x, c.want.x, 0.0001) << c.what;
    EXPECT_NEAR(c.got.y, c.want.y, 0.0001) << c.what;
  }
  EXPECT_EQ(bow[25], Point(650, -98));
  EXPECT_EQ(stern[25], Point(4750, -98));
}

TEST_F(ProfileQuarter, StepsAreClampedAndAMissingKeyGivesNothing) {
  EXPECT_EQ(ProfileHull::BowUnderwaterQuarter(kd, 0), std::vector<Point>{Point(229, 0)});
  EXPECT_EQ(ProfileHull::SternUnderwaterQuarter(kd, -3).size(), 1u);
  const auto many = ProfileHull::BowUnderwaterQuarter(kd, 400);
  ASSERT_EQ(many.size(), 26u);
  EXPECT_EQ(many.back(), Point(650, -98));
  kd.remove("Draft");
  EXPECT_TRUE(ProfileHull::SternUnderwaterQuarter(kd, 25).empty());
  EXPECT_EQ(recorder.reports.size(), 1);
}

// ---- side seam ----

using ProfileSideSeam = HullTest;

TEST_F(ProfileSideSeam, TutorDesignQuartersAndLine) {
  const auto q = ProfileHull::SeamQuartersPlanView(kd);
  ASSERT_TRUE(q);
  ASSERT_EQ(q->bow.size(), 26u);
  ASSERT_EQ(q->stern.size(), 26u);
  EXPECT_EQ(q->bow[0], Point(0, 3));
  EXPECT_EQ(q->stern[0], Point(5000, 3));
  EXPECT_NEAR(q->bow[1].x, 3.7159, 0.0001);
  EXPECT_NEAR(q->bow[1].y, 4.1315, 0.0001);
  EXPECT_NEAR(q->stern[1].x, 4996.0539, 0.0001);
  EXPECT_NEAR(q->stern[1].y, 14.0571, 0.0001);
  EXPECT_EQ(q->bow[25], Point(3200, 290));
  EXPECT_EQ(q->stern[25], Point(3200, 290));

  const auto line = ProfileHull::SideSeamLine(kd, 25);
  ASSERT_EQ(line.size(), 52u);
  // tan(−8°) × 3 mm at the ends, × 290 mm at the widest point; the chord is
  // 234 mm high at x 3200.
  EXPECT_EQ(line.front().x, 0.0);
  EXPECT_NEAR(line.front().y, 330 - 0.4216, 0.0001);
  EXPECT_EQ(line[25], line[26]);
  EXPECT_EQ(line[25].x, 3200.0);
  EXPECT_NEAR(line[25].y, 234 - 40.7568, 0.0001);
  EXPECT_EQ(line.back().x, 5000.0);
  EXPECT_NEAR(line.back().y, 180 - 0.4216, 0.0001);
  for (size_t i = 1; i < line.size(); ++i) EXPECT_GE(line[i].x, line[i - 1].x) << i;
}

TEST_F(ProfileSideSeam, LevelSeamIsTheChordAndFewerStepsShortenTheLine) {
  kd.set("SeamAngleDeg", 0);
  const auto level = ProfileHull::SideSeamLine(kd, 25);
  ASSERT_EQ(level.size(), 52u);
  EXPECT_EQ(level.front(), Point(0, 330));
  EXPECT_EQ(level.back(), Point(5000, 180));
  EXPECT_EQ(level[25], Point(3200, 234));

  kd.set("SeamAngleDeg", 10);
  const auto none = ProfileHull::SideSeamLine(kd, 0);
  ASSERT_EQ(none.size(), 2u);
  const double end = 3 * std::tan(10 * 0.017453293);
  EXPECT_NEAR(none[0].y, 330 + end, 1e-9);
  EXPECT_NEAR(none[1].y, 180 + end, 1e-9);
  EXPECT_EQ(ProfileHull::SideSeamLine(kd, 99).size(), 52u);
}

TEST_F(ProfileSideSeam, OddWidthLosesItsHalfMillimetre) {
  kd.set("MaxSeamWth", 581);
  const auto q = ProfileHull::SeamQuartersPlanView(kd);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->bow.back().y, 290.0);
  EXPECT_EQ(q->stern.back().y, 290.0);
}

TEST_F(ProfileSideSeam, NoLengthOrAMissingKeyDrawsNothing) {
  for (const char* what : {"Length 0", "no SeamAngleDeg"}) {
    DesignDict d = kd;
    if (QLatin1String(what) == QLatin1String("Length 0"))
      d.set("Length", 0);
    else
      d.remove("SeamAngleDeg");
    recorder.reports.clear();
    EXPECT_TRUE(ProfileHull::SideSeamLine(d, 25).empty()) << what;
    EXPECT_EQ(recorder.reports.size(), 1) << what;
  }
}

// ---- quarter-curve solvers ----

TEST(ProfileSolvers, BisectionFindsTheHeight) {
  const Point o{0, 0};
  EXPECT_NEAR(ProfileHull::YForX_1(60, o, 100, -50, 100, 100), -40, 0.000001);
  EXPECT_NEAR(ProfileHull::YForX(60, o, 100, -50, 100, 100), 10, 0.000001);
  EXPECT_EQ(ProfileHull::YForX_1(0, o, 100, -50, 100, 100), -50.0);
  EXPECT_EQ(ProfileHull::YForX_1(100, o, 100, -50, 100, 100), 0.0);
  // A negative span runs the curve the other way along x.
  EXPECT_NEAR(ProfileHull::YForX_1(-60, o, -100, -50, 100, 100), -40, 0.000001);
  // No run along x: only origin.x is on the curve, met at the first midpoint.
  EXPECT_NEAR(ProfileHull::YForX_1(0, {0, 5}, 100, -50, 0, 100), 5 - 50 * std::sin(1.570796326794897 / 2), 1e-12);
}

TEST(ProfileSolvers, OutOfReachAnswersTheOriginWithItsLogLine) {
  struct Case {
    const char* what;
    double target, span;
    std::int64_t expX;
    const char* line;
  };
  for (const Case& c : {Case{"aft of the curve", 101, 100, 100, "targetX is outside the valid curve range."},
                        Case{"ahead of the curve", -1, 100, 100, "targetX is outside the valid curve range."},
                        Case{"no run along x", 40, 100, 0, "targetX is outside the valid curve range."},
                        Case{"zero span", 0, 0, 100, "horizontalSpanX is 0.0. Cannot solve for X."}}) {
    SysLog::Capture log;
    EXPECT_EQ(ProfileHull::YForX_1(c.target, {0, 7}, c.span, -50, c.expX, 100), 7.0) << c.what;
    EXPECT_EQ(ProfileHull::YForX(c.target, {0, 7}, c.span, -50, c.expX, 100), 7.0) << c.what;
    EXPECT_EQ(log.lines().filter(c.line).size(), 2) << c.what;
  }
}

TEST(ProfileSolvers, ClosedFormsUnderWater) {
  struct Case {
    const char* what;
    double x, xStart, xEnd;
    std::int64_t expX, expY;
    double bow, stern;
  };
  for (const Case& c : {
           Case{"quarter ellipse", 25, 0, 100, 100, 100, -26.4575, -38.7298},
           Case{"exponents 50 and 200", 25, 0, 100, 50, 200, -28.2843, -37.2242},
           Case{"at the start", 0, 0, 100, 100, 100, 0, -40},
           Case{"before the start", -30, 0, 100, 100, 100, 0, -40},
           Case{"at the end", 100, 0, 100, 100, 100, -40, 0},
           Case{"beyond the end", 130, 0, 100, 100, 100, -40, 0},
           Case{"end before start", 50, 100, 0, 100, 100, 0, -40},
       }) {
    EXPECT_NEAR(ProfileHull::GetY_BowUnderWater(c.x, c.xStart, c.xEnd, 40, c.expX, c.expY), c.bow, 0.0001) << c.what;
    EXPECT_NEAR(ProfileHull::GetY_SternUnderWater(c.x, c.xStart, c.xEnd, 40, c.expX, c.expY), c.stern, 0.0001)
        << c.what;
  }
}

TEST(ProfileSolvers, ClosedFormsRefuseInTheirOwnWords) {
  struct Case {
    double xStart, xEnd;
    std::int64_t expX, expY;
  };
  for (const Case& c : {Case{50, 50, 100, 100}, Case{0, 100, 0, 100}, Case{0, 100, 100, -5}}) {
    SysLog::Capture log;
    EXPECT_EQ(ProfileHull::GetY_BowUnderWater(25, c.xStart, c.xEnd, 40, c.expX, c.expY), 0.0);
    EXPECT_EQ(ProfileHull::GetY_SternUnderWater(25, c.xStart, c.xEnd, 40, c.expX, c.expY), 0.0);
    EXPECT_EQ(log.lines(), QStringList({"MathRtrnPts: YOnTwoParaCurveFront - Invalid span or zero exponent.",
                                        "MathRtrnPts: YOnTwoParaCurve - Invalid span or zero exponent."}));
  }
}

}  // namespace
