// The profile stage's rules: control limits on the tutor design, the
// deck-point text, the deck relaxation and the write-back on leaving.
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "HullTestSupport.h"
#include "design/DesignText.h"
#include "design/DesignRanges.h"
#include "hull/ChangeDetector.h"
#include "hull/CurveAreaStage.h"
#include "hull/HullRebuild.h"
#include "hull/DesignTies.h"
#include "hull/ProfileStage.h"
#include "hull/UWXS.h"

namespace {

using ProfileStage::Range;

// ---- limits (tutor design: Length 5000, Enter 229, Leave 4967, flat 650 .. 4750,
// seam 330 at the bow and 180 at the stern) ----

using ProfileLimits = HullTest;

TEST_F(ProfileLimits, TutorDesignRanges) {
  struct Case {
    const char* what;
    Range (*of)(const DesignDict&);
    std::int64_t min, max;
  };
  for (const Case& c : {Case{"flat start arrows", ProfileStage::FlatStartLimits, 279, 4867},
                        Case{"flat start press", ProfileStage::FlatStartRange, 329, 4730},
                        Case{"flat end arrows", ProfileStage::FlatEndLimits, 329, 4917},
                        Case{"flat end press", ProfileStage::FlatEndRange, 670, 4867},
                        Case{"enter arrows", ProfileStage::EnterLimits, 10, 1667},
                        Case{"leave arrows", ProfileStage::LeaveLimits, 3300, 4990},
                        Case{"enter press", ProfileStage::EnterRange, 34, 550},
                        Case{"leave press", ProfileStage::LeaveRange, 4850, 4981}}) {
    const Range r = c.of(kd);
    EXPECT_EQ(r.min, c.min) << c.what;
    EXPECT_EQ(r.max, c.max) << c.what;
  }
}

TEST_F(ProfileLimits, PressesAreBroughtIntoRangeAndStored) {
  struct Case {
    const char* what;
    std::int64_t (*apply)(DesignDict&, std::int64_t, DesignTies::BroughtAlong*);
    const char* key;
    std::int64_t pressed, stored;
  };
  for (const Case& c : {Case{"end 4850 + Shift", ProfileStage::ApplyFlatEnd, "HullEndFlat", 4900, 4867},
                        Case{"start down at Enter + 50", ProfileStage::ApplyFlatStart, "HullStartFlat", 279, 329},
                        Case{"enter 40 down", ProfileStage::ApplyEnter, "Enter", 30, 34},
                        Case{"enter past the flat", ProfileStage::ApplyEnter, "Enter", 600, 550},
                        Case{"leave 4980 + Shift", ProfileStage::ApplyLeave, "Leave", 4990, 4981},
                        Case{"leave into the flat", ProfileStage::ApplyLeave, "Leave", 4800, 4850}}) {
    DesignDict d = kd;
    EXPECT_EQ(c.apply(d, c.pressed, nullptr), c.stored) << c.what;
    EXPECT_EQ(d.value(c.key), KDValue(static_cast<long long>(c.stored))) << c.what;
  }
}

TEST_F(ProfileLimits, CrossedBoundsKeepTheFlatInsideTheWaterline) {
  kd.set("HullEndFlat", 300);  // End − 20 lies below Enter + 100
  EXPECT_EQ(ProfileStage::ApplyFlatStart(kd, 290), 329);
  kd.set("HullStartFlat", 4900);  // Start + 20 lies above Leave − 100
  EXPECT_EQ(ProfileStage::ApplyFlatEnd(kd, 4000), 4867);
  kd.set("HullStartFlat", 120);  // the seam's bound wins over Start − 100
  kd.set("SeamHtBow", 1000);
  EXPECT_EQ(ProfileStage::ApplyEnter(kd, 60), 101);
}

// One rule between the waterline's ends and the flat, kept by both stages:
// what one stage leaves, the other's clamps leave alone.
TEST_F(ProfileLimits, NeitherStageRewritesWhatTheOtherAllows) {
  const auto flats = [](const DesignDict& d) {
    return std::tuple{d.int64("Enter"), d.int64("Leave"), d.int64("HullStartFlat"), d.int64("HullEndFlat")};
  };
  // Profile presses of every end and flat, then the curve-of-areas stage's clamp.
  struct Press {
    std::int64_t (*apply)(DesignDict&, std::int64_t, DesignTies::BroughtAlong*);
    std::vector<std::int64_t> values;
  };
  for (const Press& p : {Press{ProfileStage::ApplyEnter, {34, 300, 549, 550, 551, 1667}},
                         Press{ProfileStage::ApplyLeave, {3300, 4849, 4850, 4981}},
                         Press{ProfileStage::ApplyFlatStart, {279, 328, 329, 330, 4730, 4800}},
                         Press{ProfileStage::ApplyFlatEnd, {670, 4866, 4867, 4868, 4917}}}) {
    for (std::int64_t v : p.values) {
      DesignDict d = kd;
      const std::int64_t stored = p.apply(d, v, nullptr);
      const auto before = flats(d);
      CurveAreaStage::ClampFlats(d);
      EXPECT_EQ(flats(d), before) << v << " stored as " << stored;
    }
  }
  // Waterline ends the curve-of-areas stage allows, its clamp of the flats,
  // then a profile press that keeps each value where it is.
  for (auto [enter, leave] : {std::pair{34, 4967}, {600, 4967}, {1667, 3300}, {229, 4700}, {1667, 4981}}) {
    DesignDict d = kd;
    d.set("Enter", enter);
    d.set("Leave", leave);
    CurveAreaStage::ClampFlats(d);
    EXPECT_GE(d.int64("HullStartFlat"), enter + 100) << enter;
    EXPECT_LE(d.int64("HullEndFlat"), leave - 100) << leave;
    const auto before = flats(d);
    ProfileStage::ApplyEnter(d, enter);
    ProfileStage::ApplyLeave(d, leave);
    ProfileStage::ApplyFlatStart(d, d.int64("HullStartFlat"));
    ProfileStage::ApplyFlatEnd(d, d.int64("HullEndFlat"));
    EXPECT_EQ(flats(d), before) << enter << " " << leave;
  }
}

// A higher bow seam brings "Enter" along to the seam's bound (SeamHtBow ÷ 10
// + 1, rounded up), never lowers it, and names it.
TEST_F(ProfileLimits, BowSeamRaisesEnterOnly) {
  struct Case {
    std::int64_t enter, seam;
    std::optional<std::int64_t> raised;
  };
  for (const Case& c : {Case{30, 330, 34}, Case{30, 331, 35}, Case{30, 340, 35}, Case{30, 1000, 101},
                        Case{229, 1000, std::nullopt}, Case{34, 330, std::nullopt}}) {
    DesignDict d = kd;
    d.set("SeamHtBow", 10);
    d.set("Enter", c.enter);
    DesignTies::BroughtAlong noted;
    EXPECT_EQ(ProfileStage::ApplySeamHeight(d, true, c.seam, &noted), c.seam);
    EXPECT_EQ(d.int64("Enter"), c.raised.value_or(c.enter)) << c.seam;
    EXPECT_EQ(noted.Lines(d).join(';').contains("Enter: "), c.raised.has_value()) << c.seam;
  }
}

TEST_F(ProfileLimits, HullShapePressBringsStrayValuesIntoRange) {
  for (auto [value, step, want] : {std::tuple{500, 5, 300}, {500, -10, 300}, {5, 5, 10}, {5, -1, 10}, {5, 10, 15},
                                   {300, 5, 300}, {10, -5, 10}})
    EXPECT_EQ(ProfileStage::StepHullShape(value, step), want) << value << " " << step;
}

// ---- deck-point text ----

TEST(ProfileDeckText, ParsesPairsAndNoticesAnOddCount) {
  struct Case {
    const char* text;
    size_t points;
    bool odd;
  };
  for (const Case& c : {Case{"", 0, false}, Case{"60,430", 1, false}, Case{"60,430,1740", 1, true},
                        Case{"500", 0, true}, Case{"60, 430,1740,360", 2, false}}) {
    bool odd = !c.odd;
    EXPECT_EQ(ProfileStage::ParseDeckPts(c.text, &odd).size(), c.points) << c.text;
    EXPECT_EQ(odd, c.odd) << c.text;
  }
}

TEST(ProfileDeckText, WritesWholeMillimetres) {
  EXPECT_EQ(ProfileStage::DeckPtsText({{60.4, 430.6}, {1739.5, 359.49}}), "60,431,1740,359");
  EXPECT_EQ(ProfileStage::DeckPtsText({}), "");
}

// ---- relaxation ----

using ProfileRelaxation = HullTest;

TEST_F(ProfileRelaxation, MiddlePointTakesEveryCorrection) {
  std::vector<Point> spacing{{0, 0}, {1, 0}, {100, 0}};
  EXPECT_TRUE(ProfileStage::OptimizeCurve(spacing, 6.0, 3.7, 1000, 0.001));
  EXPECT_EQ(spacing[1].x, 6.0);

  // A spike: the fixed ends hold, the middle falls to 50 × 3.7.
  std::vector<Point> spike{{0, 0}, {50, 1000}, {100, 0}};
  EXPECT_TRUE(ProfileStage::OptimizeCurve(spike, 6.0, 3.7, 1000, 0.001));
  EXPECT_NEAR(spike[1].y, 185.0, 1e-9);
  EXPECT_EQ(spike[0].y, 0.0);
  EXPECT_EQ(spike[2].y, 0.0);

  // A steep fall between two movable points is shared: first down, second up.
  std::vector<Point> fall{{0, 300}, {100, 300}, {110, 200}, {400, 200}};
  EXPECT_TRUE(ProfileStage::OptimizeCurve(fall, 6.0, 3.7, 1, 0.001));
  EXPECT_LT(fall[1].y, 300.0);
  EXPECT_GT(fall[2].y, 200.0);
}

TEST_F(ProfileRelaxation, RoughDeckEndsWithinSpacingAndSlope) {
  std::vector<Point> pts{{0, 330}, {60, 900}, {62, 100}, {61, 700}, {1740, 360}, {1741, 1200}, {5000, 180}};
  ASSERT_TRUE(ProfileStage::OptimizeCurve(pts, 6.0, 3.7, 100000, 0.001));
  EXPECT_EQ(pts.front().x, 0.0);
  EXPECT_EQ(pts.front().y, 330.0);
  EXPECT_EQ(pts.back().x, 5000.0);
  EXPECT_EQ(pts.back().y, 180.0);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const double dx = pts[i + 1].x - pts[i].x;
    EXPECT_GE(dx, 6.0 - 0.002) << i;
    EXPECT_LE(std::fabs(pts[i + 1].y - pts[i].y) / dx, 3.7 + 0.002) << i;
  }
}

TEST_F(ProfileRelaxation, NoRoomBetweenTheEndsIsReportedAndChangesNothing) {
  std::vector<Point> exact{{0, 0}, {3, 0}, {12, 0}};  // 2 gaps × 6 = 12: room enough
  EXPECT_TRUE(ProfileStage::OptimizeCurve(exact, 6.0, 3.7, 1000, 0.001));
  EXPECT_EQ(exact[1].x, 6.0);
  EXPECT_TRUE(recorder.reports.isEmpty());

  for (std::int64_t sweeps : {1000, 0}) {
    const std::vector<Point> tight{{0, 0}, {3, 50}, {11, 0}};
    std::vector<Point> pts = tight;
    recorder.reports.clear();
    EXPECT_FALSE(ProfileStage::OptimizeCurve(pts, 6.0, 3.7, sweeps, 0.001));
    EXPECT_EQ(pts, tight);
    ASSERT_EQ(recorder.reports.size(), 1);
    EXPECT_TRUE(recorder.reports[0].contains("Impossible to satisfy deltaX constraint")) << recorder.reports[0].toStdString();
  }

  std::vector<Point> two{{0, 0}, {2, 100}};  // nothing between the ends
  EXPECT_TRUE(ProfileStage::OptimizeCurve(two, 6.0, 3.7, 1000, 0.001));
  EXPECT_EQ(two[1].y, 100.0);
}

// ---- write-back ----

class ProfileWriteBack : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    ChangeDetector::Reset();
    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    UWXS::isInitialized = UWXS::isUptoDate_acUWA = UWXS::isUptoDate_acUWA_cm = true;
    recorder.reports.clear();
  }
  void TearDown() override {
    ChangeDetector::Reset();
    HullTest::TearDown();
  }
  static std::vector<double> stations(const QString& deckPts) {
    std::vector<double> xs;
    for (const Point& p : ProfileStage::ParseDeckPts(deckPts)) xs.push_back(p.x);
    return xs;
  }
};

TEST_F(ProfileWriteBack, NoEditWritesNothing) {
  const QString before = DesignText::pretty(kd);
  const auto htDP = Hy::htDP;
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, "100,900", false);
  EXPECT_EQ(DesignText::pretty(kd), before);
  EXPECT_EQ(Hy::htDP, htDP);
  EXPECT_FALSE(r.anythingRefilled);
  EXPECT_TRUE(UWXS::isInitialized);
}

TEST_F(ProfileWriteBack, EditPutBackRefillsNothing) {
  const QString before = DesignText::pretty(kd);
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, kd.text("DeckPts"), true);
  EXPECT_EQ(DesignText::pretty(kd), before);
  EXPECT_FALSE(r.anythingRefilled);
  EXPECT_TRUE(UWXS::isInitialized);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileWriteBack, KeelLineChangesRefillTheKeelLine) {
  struct Case {
    const char* key;
    long long value;
    bool waterline;
  };
  for (const Case& c : {Case{"Draft", 250, false}, Case{"HullStartFlat", 900, false}, Case{"HP_MS", 150, false},
                        Case{"Enter", 300, true}}) {
    SetUp();
    const auto htHP = Hy::htHP, waL = Hy::waL;
    kd.set(c.key, c.value);
    const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, kd.text("DeckPts"), true);
    EXPECT_TRUE(r.anythingRefilled) << c.key;
    EXPECT_NE(Hy::htHP, htHP) << c.key;
    EXPECT_EQ(ChangeDetector::lastP_htHP, ChangeDetector::rsParameters_htHP(kd)) << c.key;
    EXPECT_EQ(Hy::waL != waL, c.waterline) << c.key;
    EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, ChangeDetector::Group::waL)) << c.key;
    // The sections solved for the old keel are gone; the table is rebuilt
    // for the new one as its held displacement is checked.
    EXPECT_FALSE(UWXS::isUptoDate_acUWA) << c.key;
    EXPECT_TRUE(UWXS::isInitialized && UWXS::isUptoDate_acUWA_cm) << c.key;
    EXPECT_TRUE(recorder.reports.isEmpty()) << c.key;
    // The flat bottom lies at minus the draft (mm × 100).
    EXPECT_EQ(*std::min_element(Hy::htHP.begin(), Hy::htHP.end()), -100 * kd.int64("Draft")) << c.key;
  }
}

TEST_F(ProfileWriteBack, AShortfallTheDraftCausesIsLoggedOnceAsTheStageCloses) {
  // Full keel shapes: at a draft of 300 mm the sections still hold 99 % of
  // the displacement (99.2 %), at 40 mm no longer (98.3 %).
  for (const char* key : {"HP_B", "HP_MB", "HP_S", "HP_MS"}) kd.set(key, 10);
  kd.set("HullEndFlat", 4350);
  kd.set("Draft", 300);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  ASSERT_FALSE(UWXS::CheckHeldDisplacement(kd).shortfall);
  auto heldLines = [&] { return int(log.lines().filter("CheckHeldDisplacement").size()); };
  ASSERT_EQ(heldLines(), 0);

  kd.set("Draft", 40);
  ASSERT_TRUE(ProfileStage::WriteBack(kd, kd.text("DeckPts"), true).anythingRefilled);
  EXPECT_EQ(heldLines(), 1);
  // The curve-of-areas stage asks again about the same change: no second line.
  EXPECT_TRUE(CurveAreaStage::HeldDisplacementNow(kd).shortfall);
  EXPECT_EQ(heldLines(), 1);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileWriteBack, SeamHeightRefillsDeckSeamAndKeel) {
  const auto smS = Hy::smS, htDP = Hy::htDP, htHP = Hy::htHP;
  kd.set("SeamHtBow", 400);
  EXPECT_TRUE(ProfileStage::WriteBack(kd, kd.text("DeckPts"), true).anythingRefilled);
  EXPECT_NE(Hy::smS, smS);
  EXPECT_NE(Hy::htDP, htDP);
  EXPECT_NE(Hy::htHP, htHP);
  for (ChangeDetector::Group g : ChangeDetector::kAllGroups) EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, g));
}

// A seam pressed and back refills the keel line for the designs between;
// a flat then pressed back to where it was leaves the design the stage
// found. The write-back still leaves every array as the design builds it.
TEST_F(ProfileWriteBack, ArraysASeamPressRefilledAreTheDesignsAfterThePressesComeBack) {
  DesignTies::BroughtAlong visit;
  visit.Begin(kd);
  ProfileStage::ApplyFlatStart(kd, kd.int64("HullStartFlat") - 20, &visit);
  for (const std::int64_t seam : {kd.int64("SeamHtStern") - 10, kd.int64("SeamHtStern")}) {
    ProfileStage::ApplySeamHeight(kd, false, seam, &visit);
    ProfileStage::FillSeamCurves(kd);
  }
  ProfileStage::ApplyFlatStart(kd, kd.int64("HullStartFlat") + 20, &visit);
  ProfileStage::WriteBack(kd, kd.text("DeckPts"), true);
  const Hy::HullSamples built = Hy::SampleAll(kd);
  EXPECT_EQ(Hy::htHP, built.htHP);
  EXPECT_EQ(Hy::htDP, built.htDP);
  EXPECT_EQ(Hy::smS, built.smS);
  EXPECT_EQ(Hy::smB, built.smB);
  EXPECT_EQ(Hy::uwA, built.uwA);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileWriteBack, DeckDipIsLiftedByHeightsOnly) {
  // Every point is kept above the seam, but the spline's plunge from 600
  // and its long run from 1010 to 4000 sag under it.
  const QString dipped = "60,430,600,1000,1010,100,4000,100,4980,200";
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, dipped, true);
  EXPECT_TRUE(r.deckWasBelowSeam);
  EXPECT_TRUE(r.anythingRefilled);
  const QString now = kd.text("DeckPts");
  EXPECT_EQ(stations(now), stations(dipped)) << now.toStdString();
  const auto pts = ProfileStage::ParseDeckPts(now);
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_GT(pts[2].y, 100.0);
  EXPECT_FALSE(Hy::IsDeckProfileBelowSeamline());
  // The deck arrays are those of the points the design now keeps.
  EXPECT_EQ(ChangeDetector::lastP_htDP, ChangeDetector::rsParameters_htDP(kd));
}

// The evening-out writes whole millimetres still kDeckPointSpacing apart, so
// the check on leaving keeps every point, and a second write-back changes
// nothing. The crowded deck is one a property run left: dots dropped at the
// bow and one dragged past its neighbour, which the evening-out once spread
// to 14, 20, 25, 31 and 41 mm and the check then thinned point by point;
// the deck's one rule spaces them, evens them out and thins what then
// crowds in the same pass, leaving the first and the last.
TEST_F(ProfileWriteBack, SteepDeckIsEvenedOutInWholeMillimetresTheCheckKeeps) {
  const struct {
    const char* deck;
    size_t points;
  } cases[] = {
      {"60,430,1740,360,1745,900,4980,200", 4},
      {"20,769,33,989,37,1042,0,1210,41,1210", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    SetUp();
    const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, c.deck, true);
    EXPECT_TRUE(r.anythingRefilled);
    const QString now = kd.text("DeckPts");
    for (const QString& piece : now.split(',')) {
      bool whole = false;
      piece.toLongLong(&whole);
      EXPECT_TRUE(whole) << now.toStdString();
    }
    const auto pts = ProfileStage::ParseDeckPts(now);
    ASSERT_EQ(pts.size(), c.points) << now.toStdString();
    for (size_t i = 1; i < pts.size(); ++i)
      EXPECT_GE(pts[i].x - pts[i - 1].x, double(DesignRanges::kDeckPointSpacing)) << now.toStdString();
    DesignDict checked = kd;
    EXPECT_TRUE(DesignTies::BringIntoRange(checked).isEmpty());
    EXPECT_EQ(checked.text("DeckPts").toStdString(), now.toStdString());
    EXPECT_EQ(ChangeDetector::lastP_htDP, ChangeDetector::rsParameters_htDP(kd));
    ProfileStage::WriteBack(kd, now, true);
    EXPECT_EQ(kd.text("DeckPts").toStdString(), now.toStdString());
  }
  // The steep point is lowered.
  SetUp();
  ProfileStage::WriteBack(kd, cases[0].deck, true);
  EXPECT_LT(ProfileStage::ParseDeckPts(kd.text("DeckPts"))[2].y, 900.0);
}

TEST_F(ProfileWriteBack, OddDeckTextKeepsTheDeckAndLogsOnce) {
  const QString before = kd.text("DeckPts");
  kd.set("Draft", 250);
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, "60,430,1740,360,2345", true);
  EXPECT_TRUE(r.deckPtsOdd);
  EXPECT_EQ(kd.text("DeckPts"), before);
  EXPECT_EQ(log.lines().count(ProfileStage::OddDeckPtsLogLine()), 1);
  EXPECT_TRUE(recorder.reports.isEmpty());
  EXPECT_TRUE(r.anythingRefilled);  // the draft's keel line all the same
  EXPECT_EQ(ChangeDetector::lastP_htHP, ChangeDetector::rsParameters_htHP(kd));
}

// A failure in the deck's rule (here the seam it measures against, which
// the hull refuses) is reported, leaves the deck the designer wrote, and
// skips none of the refills after it.
TEST_F(ProfileWriteBack, AFailingDeckRuleKeepsTheWrittenDeckAndStillRefills) {
  const QString written = "60,430,1740,380,2345,310,2800,270,3040,340,4980,200";
  kd.set("SW_B", 0);
  kd.set("Draft", 250);
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, written, true);
  EXPECT_EQ(kd.text("DeckPts"), written);
  EXPECT_FALSE(r.deckWasBelowSeam);
  EXPECT_TRUE(r.anythingRefilled);
  EXPECT_EQ(ChangeDetector::lastP_htDP.toStdString(), ChangeDetector::rsParameters_htDP(kd).toStdString());
  EXPECT_EQ(ChangeDetector::lastP_htHP.toStdString(), ChangeDetector::rsParameters_htHP(kd).toStdString());
  EXPECT_EQ(*std::min_element(Hy::htHP.begin(), Hy::htHP.end()), -100 * 250);
  EXPECT_EQ(recorder.reports.filter("ProfileStage.WriteBack").size(), 1)
      << recorder.reports.join("\n").toStdString();
}

// The tutor's bow seam pressed from 33 to 48 cm a step at a time, as the
// window presses it: every press brings the deck to the rule over the seam
// it leaves, so leaving with the deck the design then holds lifts nothing
// (no "peculiar deck" box) and names the deck as brought along. (The
// window's own dots follow the seam by raising only the dot next to it, so
// its leave may still lift the line, and show the box, for the designer's
// press; this holds the press's own tie to the rule.)
TEST_F(ProfileWriteBack, ABowSeamPressedUpBringsTheDeckAlongUnlifted) {
  const QString found = kd.text("DeckPts");
  DesignTies::BroughtAlong visit;
  visit.Begin(kd);
  for (std::int64_t seam = kd.int64("SeamHtBow") + 10; seam <= 480; seam += 10) {
    ProfileStage::ApplySeamHeight(kd, true, seam, &visit);
    ProfileStage::FillSeamCurves(kd);
  }
  ASSERT_EQ(kd.int64("SeamHtBow"), 480);
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, kd.text("DeckPts"), true);
  EXPECT_FALSE(r.deckWasBelowSeam);
  EXPECT_NE(kd.text("DeckPts"), found);
  const QString message = DesignTies::LeaveStage(kd, visit);
  EXPECT_TRUE(message.contains("DeckPts: ")) << message.toStdString();
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ProfileWriteBack, EmptyDeckStaysEmptyWithoutALogLine) {
  ProfileStage::WriteBack(kd, "", true);
  EXPECT_EQ(kd.text("DeckPts"), "");
  EXPECT_FALSE(log.contains("DeckPts string"));
}

}  // namespace
