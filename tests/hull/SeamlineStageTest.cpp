// The seamline stage's rules: the seam kept wider than the waterline, the
// two seam halves in plan and side view, the shape values written half by
// half, the check made when the stage is left and the close that follows.
#include <cmath>
#include <functional>

#include "HullTestSupport.h"
#include "design/DesignText.h"
#include "hull/ChangeDetector.h"
#include "hull/SeamlineStage.h"
#include "hull/UWXS.h"

namespace {

using SeamlineStage::Half;
using SeamlineStage::ShapeValues;

// ---- the seam kept wider than the waterline ----

TEST(SeamlineRule, SeamStaysTwoWiderThanTheWaterline) {
  struct Case {
    std::int64_t seam, waterline, expected;
  };
  for (const Case& c : {Case{524, 530, 532},    // a Shift press down from 534
                        Case{530, 530, 532},    // at the waterline
                        Case{531, 530, 532},    // one short
                        Case{532, 530, 532},    // wide enough: kept
                        Case{520, 531, 533},    // an odd waterline gives an odd seam
                        Case{900, 530, 900},    // far wider: kept
                        Case{3000, 2999, 3000}}) {  // never past the control's 3000
    EXPECT_EQ(SeamlineStage::SeamWidthAboveWaterline(c.seam, c.waterline), c.expected)
        << c.seam << " over " << c.waterline;
  }
}

TEST(SeamlineRule, ApplyStoresWhatTheRuleLeaves) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("MaxWtrWth", 530);
  EXPECT_EQ(SeamlineStage::ApplyMaxSeamWidth(kd, 524), 532);
  EXPECT_EQ(kd.int64("MaxSeamWth"), 532);
  EXPECT_EQ(SeamlineStage::ApplyMaxSeamWidth(kd, 600), 600);
  EXPECT_EQ(kd.int64("MaxSeamWth"), 600);
}

// ---- the seam halves ----

using SeamHalves = HullTest;

TEST_F(SeamHalves, DefaultHalvesMeetAtTheWidestStation) {
  ASSERT_EQ(kd.int64("LocMaxSeamWth"), 3200);
  ASSERT_EQ(kd.int64("MaxSeamWth"), 580);
  for (Half h : {Half::Bow, Half::Stern}) {
    const auto plan = SeamlineStage::PlanHalf(kd, h, 25);
    ASSERT_EQ(plan.size(), 26u);
    EXPECT_EQ(plan.front(), Point(h == Half::Bow ? 0.0 : 5000.0, 3.0));
    // Ax 3200 (bow) or -1800 (stern), Ay 287: both end at (3200, 290).
    EXPECT_DOUBLE_EQ(plan.back().x, 3200.0);
    EXPECT_DOUBLE_EQ(plan.back().y, 290.0);
    for (size_t i = 1; i < plan.size(); ++i) {
      // The bow runs aft, the stern forward; both widen all the way.
      EXPECT_EQ(plan[i].x > plan[i - 1].x, h == Half::Bow) << i;
      EXPECT_GE(plan[i].y, plan[i - 1].y) << i;
    }
  }
}

TEST_F(SeamHalves, OddWidthsAndFractionalStationsEndOnWholeMillimetres) {
  kd.set("MaxSeamWth", 581);
  kd.set("LocMaxSeamWth", 3200.6);
  const auto bow = SeamlineStage::PlanHalf(kd, Half::Bow, 25);
  const auto stern = SeamlineStage::PlanHalf(kd, Half::Stern, 25);
  EXPECT_DOUBLE_EQ(bow.back().y, 290.0);
  EXPECT_DOUBLE_EQ(stern.back().y, 290.0);
  EXPECT_DOUBLE_EQ(bow.back().x, 3200.0);   // truncated toward the bow
  EXPECT_DOUBLE_EQ(stern.back().x, 3201.0);  // and toward the stern
}

TEST_F(SeamHalves, EqualHundredsGiveAQuarterEllipse) {
  kd.set("SW_B", 100);
  kd.set("SW_MB", 100);
  const auto plan = SeamlineStage::PlanHalf(kd, Half::Bow, 25);
  // Centre (3200, 3), semi-axes 3200 and 287.
  for (const Point& p : plan)
    EXPECT_NEAR(std::pow((p.x - 3200.0) / 3200.0, 2) + std::pow((p.y - 3.0) / 287.0, 2), 1.0, 1e-9) << p.x;
}

TEST_F(SeamHalves, ZeroStepsLeaveTheTipAlone) {
  EXPECT_EQ(SeamlineStage::PlanHalf(kd, Half::Stern, 0), (std::vector<Point>{Point(5000.0, 3.0)}));
}

TEST_F(SeamHalves, SideIsTheChordTiltedByTheHalfBreadth) {
  const std::vector<Point> plan{{0, 3}, {2500, 100}, {5000, 3}};
  struct Case {
    std::int64_t deg;
    double perMm;  // height per mm of half-breadth
  };
  // tan of the angle; the tilt's radians per degree lie a hair above pi/180.
  for (const Case& c : {Case{0, 0.0}, Case{-60, -1.7320508}, Case{30, 0.5773503}, Case{-8, -0.1405408}}) {
    const auto side = SeamlineStage::SideFromPlan(plan, 330.0, 180.0, 5000.0, SeamlineStage::SeamTilt(c.deg));
    ASSERT_EQ(side.size(), 3u);
    EXPECT_NEAR(side[0].y, 330.0 + 3.0 * c.perMm, 1e-4) << c.deg;
    EXPECT_NEAR(side[1].y, 255.0 + 100.0 * c.perMm, 1e-4) << c.deg;
    EXPECT_NEAR(side[2].y, 180.0 + 3.0 * c.perMm, 1e-4) << c.deg;
    EXPECT_EQ(side[1].x, 2500.0);
  }
  EXPECT_EQ(SeamlineStage::Mirror(plan), (std::vector<Point>{{0, -3}, {2500, -100}, {5000, -3}}));
}

TEST_F(SeamHalves, CachesRefillOneHalfAndRetiltBoth) {
  SeamlineStage::SeamCaches c;
  c.Refill(kd, Half::Bow, 25);
  EXPECT_EQ(c.cacheOverheadBow.size(), 26u);
  EXPECT_TRUE(c.cacheOverheadStern.empty());
  // The stored angle (-8) lowers the widest point by 290 x tan 8 degrees.
  const double chord = 330.0 + 3200.0 / 5000.0 * (180.0 - 330.0);
  EXPECT_NEAR(c.cacheSideBow.back().y, chord - 290.0 * std::tan(8.0 * 0.017453293), 1e-9);
  c.Refill(kd, Half::Stern, 25);
  EXPECT_EQ(c.cacheSideStern.back(), c.cacheSideBow.back());  // the halves meet in the side view too

  const auto planBefore = c.cacheOverheadBow;
  c.Retilt(kd, 0);
  EXPECT_EQ(c.cacheOverheadBow, planBefore);
  EXPECT_NEAR(c.cacheSideBow.back().y, chord, 1e-9);
  EXPECT_NEAR(c.cacheSideStern[0].y, 180.0, 1e-9);

  // A design without a key throws and leaves every cache as it was.
  const auto sideBefore = c.cacheSideBow;
  kd.remove("SeamHtBow");
  EXPECT_ANY_THROW(c.Refill(kd, Half::Bow, 10));
  EXPECT_EQ(c.cacheOverheadBow, planBefore);
  EXPECT_EQ(c.cacheSideBow, sideBefore);

  SeamlineStage::SeamCaches empty;
  kd.set("SeamHtBow", 330);
  empty.Retilt(kd, -8);
  EXPECT_TRUE(empty.cacheSideBow.empty());
}

// ---- shape values ----

TEST(SeamlineShapes, OnlyTheHalfThatChangedIsWritten) {
  struct Case {
    const char* what;
    ShapeValues gauge;
    bool bow, stern;
  };
  const ShapeValues held{50, 170, 90, 85};
  for (const Case& c : {Case{"nothing", {50, 170, 90, 85}, false, false},
                        Case{"mid-bow only", {50, 175, 90, 85}, true, false},
                        Case{"stern end only", {50, 170, 90, 80}, false, true},
                        Case{"both", {55, 170, 95, 85}, true, true}}) {
    DesignDict kd = KayakInfo::defaults();
    ASSERT_EQ(SeamlineStage::ReadShapeValues(kd), held);
    const DesignDict before = kd;
    const auto changed = SeamlineStage::ApplyShapeValues(kd, c.gauge);
    EXPECT_EQ(changed.bow, c.bow) << c.what;
    EXPECT_EQ(changed.stern, c.stern) << c.what;
    const ShapeValues now = SeamlineStage::ReadShapeValues(kd);
    EXPECT_EQ(now.b, c.bow ? c.gauge.b : held.b) << c.what;
    EXPECT_EQ(now.mb, c.bow ? c.gauge.mb : held.mb) << c.what;
    EXPECT_EQ(now.ms, c.stern ? c.gauge.ms : held.ms) << c.what;
    EXPECT_EQ(now.s, c.stern ? c.gauge.s : held.s) << c.what;
    if (!c.bow && !c.stern) {
      EXPECT_TRUE(kd == before);
    }
  }
}

// ---- leaving the stage ----

TEST(SeamlineCorrection, PassesLiftTheLeanestValues) {
  struct Case {
    ShapeValues in, out;
  };
  for (const Case& c : {Case{{50, 55, 100, 200}, {60, 60, 100, 200}},
                        Case{{60, 60, 100, 200}, {70, 70, 100, 200}},
                        Case{{40, 40, 40, 40}, {50, 50, 50, 50}},
                        Case{{295, 299, 300, 300}, {300, 300, 300, 300}},  // held at the gauge's 300
                        Case{{290, 350, 300, 300}, {300, 350, 300, 300}}}) {  // a value above it is not lowered
    EXPECT_EQ(SeamlineStage::CorrectionPass(c.in), c.out) << c.in.b << " " << c.in.mb;
  }
}

class SeamlineClosing : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    ASSERT_TRUE(Hy::FillAll(kd));
    ChangeDetector::StoreAll(kd);
  }
  void TearDown() override {
    ChangeDetector::Reset();
    HullTest::TearDown();
  }
  // A stand-in for the hull's comparison: wider for the first n questions.
  static std::function<bool()> widerFor(int n, int* asked) {
    return [n, asked] { return ++*asked <= n; };
  }
};

TEST_F(SeamlineClosing, RefillsTheNewSeamBeforeLiftingTheDeckPoints) {
  // The user raised the bow seam far above the first deck point (60, 430).
  kd.set("SeamHtBow", 700);
  const auto r = SeamlineStage::CheckOnClosing(kd, [] { return false; });
  EXPECT_FALSE(r.corrected);
  EXPECT_EQ(r.passes, 0);
  // The arrays hold the new seam, and every deck point sits 6 mm over it.
  EXPECT_GT(Hy::smS[60], 60000);
  const QStringList pts = kd.text("DeckPts").split(',');
  ASSERT_EQ(pts.size(), 12);
  for (int i = 0; i < pts.size(); i += 2) {
    const auto x = pts[i].toLongLong();
    EXPECT_GE(pts[i + 1].toLongLong(), Hy::smS[size_t(x)] / 100 + 6) << x;
  }
  EXPECT_NE(pts[1], "430");
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(SeamlineClosing, CorrectsUntilTheWaterlineFitsInside) {
  kd.set("SW_B", 50);
  kd.set("SW_MB", 55);
  kd.set("SW_MS", 100);
  kd.set("SW_S", 200);
  int asked = 0;
  // Wider at the first question and after the first pass; cured by the second.
  const auto r = SeamlineStage::CheckOnClosing(kd, widerFor(2, &asked));
  EXPECT_TRUE(r.corrected);
  EXPECT_TRUE(r.cured);
  EXPECT_EQ(r.passes, 2);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(kd.int64("MaxSeamWth"), 590);
  EXPECT_EQ(SeamlineStage::ReadShapeValues(kd), (ShapeValues{70, 70, 100, 200}));
  EXPECT_TRUE(log.lines().join('\n').contains("Initiating auto-correction."));
  EXPECT_FALSE(log.lines().join('\n').contains("failed"));
}

TEST_F(SeamlineClosing, GivesUpAfterTwentyPassesWithinTheLimits) {
  kd.set("MaxSeamWth", 2995);
  int asked = 0;
  const auto r = SeamlineStage::CheckOnClosing(kd, widerFor(1000, &asked));
  EXPECT_TRUE(r.corrected);
  EXPECT_FALSE(r.cured);
  EXPECT_EQ(r.passes, 20);
  EXPECT_EQ(kd.int64("MaxSeamWth"), 3000);  // +10 held at the control's 3000
  // 50 + 200 = 250 for the leanest; none past the gauge's 300.
  const ShapeValues v = SeamlineStage::ReadShapeValues(kd);
  for (std::int64_t x : {v.b, v.mb, v.ms, v.s}) {
    EXPECT_GE(x, 250);
    EXPECT_LE(x, 300);
  }
  EXPECT_EQ(log.lines().filter("Auto-correction failed after 20 iterations.").size(), 1);
}

TEST_F(SeamlineClosing, TheHullsOwnComparisonDrivesTheCorrection) {
  kd.set("MaxSeamWth", 300);  // far inside the 530 waterline
  const auto r = SeamlineStage::CheckOnClosing(kd);
  EXPECT_TRUE(r.corrected);
  EXPECT_EQ(kd.int64("MaxSeamWth"), 310);
  EXPECT_EQ(r.cured, !Hy::IsWaterlineWiderThanSeam());
  EXPECT_FALSE(SeamlineStage::NarrowSeamMessage().isEmpty());
  EXPECT_TRUE(SeamlineStage::NarrowSeamMessage().endsWith(". "));
}

TEST_F(SeamlineClosing, BothFingerprintsFollowEveryClose) {
  EXPECT_FALSE(SeamlineStage::SeamChanged(kd));
  // A width key changes both groups; both texts are renewed at once, so the
  // next close without a change reports none.
  kd.set("SW_B", 60);
  EXPECT_TRUE(SeamlineStage::SeamChanged(kd));
  EXPECT_FALSE(SeamlineStage::SeamChanged(kd));
  kd.set("SeamAngleDeg", -10);  // height group only
  EXPECT_TRUE(SeamlineStage::SeamChanged(kd));
  EXPECT_FALSE(SeamlineStage::SeamChanged(kd));
}

TEST_F(SeamlineClosing, RebuildMarksTheSectionsOutOfDate) {
  UWXS::isInitialized = UWXS::isUptoDate_acUWA = UWXS::isUptoDate_acUWA_cm = true;
  kd.set("MaxSeamWth", 700);
  SeamlineStage::CheckOnClosing(kd, [] { return false; });
  SeamlineStage::RebuildSeamPolylines();
  EXPECT_FALSE(UWXS::isInitialized || UWXS::isUptoDate_acUWA || UWXS::isUptoDate_acUWA_cm);
  ASSERT_TRUE(Pyl::seamBird);
  double widest = 0;
  for (const Point& p : Pyl::seamBird->apNuck) widest = std::max(widest, p.y);
  EXPECT_DOUBLE_EQ(widest, 350.0);
}

}  // namespace
