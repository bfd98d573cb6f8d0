// Rebuilding the whole computed hull from a design as one operation.
#include "HullTestSupport.h"
#include "hull/ChangeDetector.h"
#include "hull/HullRebuild.h"
#include "hull/UWXS.h"

namespace {

// Checks that a rebuild replaces the curves and polylines together, and that a refused design
// leaves both alone. The fingerprints and the section flags are global and outlive a test, and the
// base fixture clears only the curves and polylines, so they are reset on both sides of each test.
class HullRebuildTest : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    ChangeDetector::Reset();
    UWXS::MarkOutOfDate();
  }
  void TearDown() override {
    ChangeDetector::Reset();
    UWXS::MarkOutOfDate();
    HullTest::TearDown();
  }
};

TEST_F(HullRebuildTest, FillsCurvesAndPolylinesMarksTheSectionsAndTakesTheFingerprints) {
  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::FillAll_acUWA_cm(kd);
  ASSERT_TRUE(UWXS::isUptoDate_acUWA_cm);
  for (auto* p : {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::waterlineMirror}) p->reset();  // as before start-up

  kd.set("Draft", 110);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  // Curves hold hundredths of a millimetre and polyline nodes whole millimetres, so a draft of 110
  // reads -11000 here and -110 in the node.
  EXPECT_EQ(Hy::htHP[2000], -11000);
  EXPECT_EQ(Pyl::hullProfile->apNuck[33], (Point{650, -110}));
  for (const auto* p : {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::seamBird, &Pyl::seamBirdMirror, &Pyl::seamSide,
                        &Pyl::waterline, &Pyl::waterlineMirror}) {
    ASSERT_TRUE(*p);
    EXPECT_GT((*p)->lenPolyline, 0.0);  // derived data brought up to date
  }
  EXPECT_FALSE(UWXS::isInitialized || UWXS::isUptoDate_acUWA || UWXS::isUptoDate_acUWA_cm);
  for (auto g : ChangeDetector::kAllGroups) EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, g));
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(HullRebuildTest, ARefusedDesignKeepsTheHullAndTakesNoFingerprints) {
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  const auto keel = Hy::htHP;
  const auto keelNodes = Pyl::hullProfile->apNuck;
  kd.set("Draft", 0);
  EXPECT_FALSE(HullRebuild::FromDesign(kd));
  EXPECT_EQ(Hy::htHP, keel);
  EXPECT_EQ(Pyl::hullProfile->apNuck, keelNodes);
  // The fingerprints still belong to the accepted draft, so the refused draft of 0 must go on
  // showing as a change.
  EXPECT_TRUE(ChangeDetector::IsGroupChanged(kd, ChangeDetector::Group::htHP));
  EXPECT_EQ(recorder.reports.size(), 1);
}

}  // namespace
