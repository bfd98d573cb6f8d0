// The rules binding the curve-of-areas stage's values: clamps at opening,
// a new hull length, the keel flats at closing, and the centre of buoyancy
// over a table of areas.
#include <gtest/gtest.h>

#include "HullTestSupport.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "design/DesignRanges.h"

namespace {

DesignDict stage(std::int64_t length, std::int64_t enter, std::int64_t leave, std::int64_t loc, std::int64_t d) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Length", length);
  kd.set("Enter", enter);
  kd.set("Leave", leave);
  kd.set("LocMaxArea", loc);
  kd.set("Displacement_cm3", d);
  return kd;
}

TEST(CurveAreaStage, ClampsAtOpening) {
  struct Case {
    const char* what;
    std::int64_t in[5];   // Length, Enter, Leave, LocMaxArea, Displacement
    std::int64_t out[5];
  } cases[] = {
      {"defaults pass", {5000, 229, 4967, 3200, 130000}, {5000, 229, 4967, 3200, 130000}},
      {"long hull", {20000, 229, 19990, 3200, 130000}, {15000, 229, 14990, 3200, 130000}},
      {"short hull", {100, 229, 4967, 3200, 130000}, {300, 100, 290, 280, 130000}},
      {"leave too far aft", {5000, 229, 4995, 3200, 130000}, {5000, 229, 4990, 3200, 130000}},
      {"leave too far forward", {5000, 229, 3000, 3200, 130000}, {5000, 229, 3300, 3200, 130000}},
      // The wider limits another stage allows are kept: Enter up to a third.
      {"enter up to a third", {5000, 1500, 4967, 3200, 130000}, {5000, 1500, 4967, 3200, 130000}},
      {"enter beyond a third", {5000, 2000, 4967, 3200, 130000}, {5000, 1667, 4967, 3200, 130000}},
      {"enter below its floor", {5000, -40, 4967, 3200, 130000}, {5000, 10, 4967, 3200, 130000}},
      {"loc forward", {5000, 229, 4967, 100, 130000}, {5000, 229, 4967, 239, 130000}},
      {"loc aft", {5000, 229, 4967, 4990, 130000}, {5000, 229, 4967, 4957, 130000}},
      {"tiny displacement", {5000, 229, 4967, 3200, 5000}, {5000, 229, 4967, 3200, 10000}},
      {"huge displacement", {5000, 229, 4967, 3200, 4000000}, {5000, 229, 4967, 3200, 3000000}},
  };
  const char* keys[] = {"Length", "Enter", "Leave", "LocMaxArea", "Displacement_cm3"};
  for (const auto& c : cases) {
    DesignDict kd = stage(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]);
    CurveAreaStage::ClampStageValues(kd);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kd.int64(keys[i]), c.out[i]) << c.what << " " << keys[i];
  }
}

TEST(CurveAreaStage, ClampingLeavesAnAllowedDesignIdenticalAndRoundsFractions) {
  DesignDict kd = KayakInfo::defaults();
  const DesignDict before = kd;
  CurveAreaStage::ClampStageValues(kd);
  EXPECT_TRUE(kd == before);
  kd.set("Length", 5002.5);
  CurveAreaStage::ClampStageValues(kd);
  EXPECT_TRUE(kd.value("Length").isInt64());
  EXPECT_EQ(kd.int64("Length"), 5003);
  DesignDict missing = KayakInfo::defaults();
  missing.remove("LocMaxArea");
  EXPECT_ANY_THROW(CurveAreaStage::ClampStageValues(missing));
}

TEST(CurveAreaStage, SharedWaterlineEndLimits) {
  EXPECT_EQ(DesignRanges::EnterRange(5000).min, 10);
  EXPECT_EQ(DesignRanges::EnterRange(5000).max, 1667);
  EXPECT_EQ(DesignRanges::LeaveRange(5000).min, 3300);  // 0.66, not two thirds
  EXPECT_EQ(DesignRanges::LeaveRange(5000).max, 4990);
}

TEST(CurveAreaStage, NewLengthKeepsTheOverhangAndAPositiveWaterline) {
  DesignDict kd = KayakInfo::defaults();
  CurveAreaStage::ApplyLength(kd, 5010);
  EXPECT_EQ(kd.int64("Length"), 5010);
  EXPECT_EQ(kd.int64("Leave"), 4977);
  EXPECT_EQ(kd.int64("Enter"), 229);
  EXPECT_EQ(kd.int64("LocMaxArea"), 3200);
  for (std::int64_t len = 5000; len >= 300; len -= 50) {
    CurveAreaStage::ApplyLength(kd, len);
    const auto e = kd.int64("Enter"), l = kd.int64("Leave"), m = kd.int64("LocMaxArea");
    ASSERT_GE(l - e, 20) << len;
    ASSERT_TRUE(e + 10 <= m && m <= l - 10) << len;
  }
  EXPECT_EQ(kd.int64("Length"), 300);
  EXPECT_EQ(kd.int64("Leave"), 267);  // the 33 mm overhang kept
  EXPECT_EQ(kd.int64("Enter"), 100);
  CurveAreaStage::ApplyLength(kd, 20000);
  EXPECT_EQ(kd.int64("Length"), 15000);
}

TEST(CurveAreaStage, KeelFlatsStayInsideTheWaterline) {
  struct Case {
    std::int64_t enter, leave, start, end, startOut, endOut;
  } cases[] = {
      // 100 mm inside the waterline at both ends, the end 20 aft of the start.
      {229, 4967, 200, 300, 329, 349},   {229, 4967, 4900, 4950, 4867, 4867},
      {229, 4967, 650, 4750, 650, 4750}, {100, 240, 0, 9999, 200, 200},  // crossed bounds: the lower wins
  };
  for (const auto& c : cases) {
    DesignDict kd = KayakInfo::defaults();
    kd.set("Enter", c.enter);
    kd.set("Leave", c.leave);
    kd.set("HullStartFlat", c.start);
    kd.set("HullEndFlat", c.end);
    CurveAreaStage::ClampFlats(kd);
    EXPECT_EQ(kd.int64("HullStartFlat"), c.startOut) << c.start;
    EXPECT_EQ(kd.int64("HullEndFlat"), c.endOut) << c.end;
  }
}

TEST(CurveAreaStage, CentreOfBuoyancyOverAnAreaTable) {
  const std::vector<double> a{0, 1, 1, 0};
  double total = -1;
  EXPECT_DOUBLE_EQ(CurveAreaStage::CenterOfBuoyancyMM(a, 0, 3, total), 1.5);
  EXPECT_DOUBLE_EQ(total, 2.0);
  EXPECT_DOUBLE_EQ(CurveAreaStage::CenterOfBuoyancyMM(a, -5, 99, total), 1.5);
  for (auto [first, last] : {std::pair{3, 1}, std::pair{0, 0}}) {
    total = -1;
    EXPECT_EQ(CurveAreaStage::CenterOfBuoyancyMM(a, first, last, total), 0.0);
    EXPECT_EQ(total, 0.0);
  }
  EXPECT_EQ(CurveAreaStage::CenterOfBuoyancyMM({}, 0, 5, total), 0.0);
}

TEST(CurveAreaStage, DisplacementRange) {
  EXPECT_EQ(CurveAreaStage::DisplacementRange(130000).min, 104000);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(130000).max, 156000);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(12000).min, 10000);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(12000).max, 14400);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(3000000).max, 3000000);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(12346).max, 14815);  // 14815.2 truncated
  EXPECT_EQ(CurveAreaStage::DisplacementRange(12349).min, 10000);
  EXPECT_EQ(CurveAreaStage::DisplacementRange(13751).min, 11000);  // 11000.8 truncated
}

// Over a stage visit the displacement's limits keep the range the visit
// opened with, but never reach below the keel strip, which a longer hull
// raises while the stage is open: the floor rises, and the top with it, so
// the arrows keep the visit's span above the floor.
TEST(CurveAreaStage, VisitDisplacementLimitsFollowTheKeelStrip) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Draft", 1000);
  const std::int64_t least = DesignTies::LeastDisplacement(kd);
  ASSERT_GT(least, 12000);
  const struct {
    DesignRanges::Range visit, limits;
  } cases[] = {
      {{10000, 30000}, {least, least + 20000}},
      {{least + 5, least + 500}, {least + 5, least + 500}},
      {{10000, 12000}, {least, least + 2000}},
      {{least - 100, least + 50}, {least, least + 150}},
  };
  for (const auto& c : cases) {
    const DesignRanges::Range r = CurveAreaStage::DisplacementLimits(kd, c.visit);
    EXPECT_EQ(r.min, c.limits.min) << c.visit.min << ".." << c.visit.max;
    EXPECT_EQ(r.max, c.limits.max) << c.visit.min << ".." << c.visit.max;
  }
}

// The tutor hull at a metre's draft with its displacement at the floor, then
// lengthened to 7 m in the same visit: the keel strip's floor passes the top
// the visit opened with, and the arrows still reach the visit's width above
// it (once they closed to the floor alone, and the value could not move).
TEST(CurveAreaStage, AFloorRaisedPastTheVisitsTopLeavesTheArrowsTheirSpan) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Draft", 1000);
  kd.set("Displacement_cm3", DesignTies::LeastDisplacement(kd));
  ASSERT_EQ(kd.int64("Displacement_cm3"), 18450);
  const DesignRanges::Range visit = CurveAreaStage::DisplacementLimits(kd);
  ASSERT_EQ(visit.min, 18450);
  ASSERT_EQ(visit.max, 22140);  // 18,450 × 1.2
  ASSERT_EQ(CurveAreaStage::ApplyLength(kd, 7000), 7000);
  const std::int64_t floor = DesignTies::LeastDisplacement(kd);
  ASSERT_GT(floor, visit.max);
  EXPECT_EQ(kd.int64("Displacement_cm3"), floor);
  const DesignRanges::Range r = CurveAreaStage::DisplacementLimits(kd, visit);
  EXPECT_EQ(r.min, floor);
  EXPECT_EQ(r.max, floor + 3690);
  // A press up from the floor is one the stage's own rule takes.
  EXPECT_EQ(CurveAreaStage::ApplyDisplacement(kd, floor + 1000), floor + 1000);
}

// A design brought into range is one every stage allows: the curve-of-areas
// clamps find nothing to change, and the hull is computed from it in one
// fill without a report.
TEST_F(HullTest, ADesignBroughtIntoRangePassesTheStageClampsAndFillsTheHull) {
  const std::vector<std::pair<const char*, KDValue>> cases[] = {
      {{"Length", 0}},
      {{"Length", 100000000}},
      {{"Length", 300}, {"SeamHtBow", 1000}, {"SeamHtStern", 1000}, {"Draft", 1000}},
      {{"Length", 15000}, {"Enter", 1}, {"Leave", 1}, {"HullStartFlat", 0}, {"HullEndFlat", 0}},
      {{"CA_B", 0}, {"Draft", 0}, {"MaxWtrWth", 0}, {"WW_MB", -10}, {"DeckPts", "1,2,3"}},
      {{"MaxSeamWth", 0}, {"MaxWtrWth", 5000}, {"LocMaxWtrWth", 1}, {"LocMaxArea", 1e12}},
  };
  for (const auto& c : cases) {
    DesignDict d = KayakInfo::defaults();
    for (const auto& [k, v] : c) d.set(k, v);
    DesignRanges::BringIntoRange(d);
    const DesignDict brought = d;
    CurveAreaStage::ClampStageValues(d);
    CurveAreaStage::ClampFlats(d);
    EXPECT_TRUE(d == brought) << DesignText::pretty(brought).toStdString();
    EXPECT_TRUE(Hy::FillAll(d)) << DesignText::pretty(brought).toStdString();
  }
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join('\n').toStdString();
}

// Lengthening the hull in this stage moves "Leave" aft of the stern control
// points the design holds. No refill meets a looping Bezier, the stern keel
// line rises from "Leave" to the stern head, and leaving the stage stores
// the re-derived points.
TEST_F(HullTest, LengtheningRederivesTheSternControlPoints) {
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  CurveAreaStage::ApplyLength(kd, 5600);
  ASSERT_EQ(kd.int64("Leave"), 5567);
  ASSERT_TRUE(Hy::FillCurveArea(kd));  // the stage's recalculation
  EXPECT_LT(kd.dbl("CP_HullSternX"), 5567.0);  // stored keys stale until the stage is left
  CurveAreaStage::ClampFlats(kd);
  CurveAreaStage::RefillHull(kd);
  EXPECT_FALSE(log.contains("loop function")) << log.lines().join('\n').toStdString();
  ASSERT_EQ(Hy::htHP.size(), 5601u);
  for (std::int64_t x = 5568; x <= 5600; ++x) EXPECT_GT(Hy::htHP[size_t(x)], Hy::htHP[size_t(x - 1)]) << x;
  EXPECT_EQ(Hy::htHP[5600], 18000);
  EXPECT_EQ(kd.dbl("CP_HullSternX"), 5591.0);
  EXPECT_GT(kd.dbl("CP_HullLeaveX"), 5567.0);
  EXPECT_LT(kd.dbl("CP_HullLeaveX"), 5591.0);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

}  // namespace
