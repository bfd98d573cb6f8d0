// The displacement the solved sections hold against the one asked: sound
// designs hold what they ask; a keel on the waterline between "Enter" and
// "Leave" leaves only the keel strip there, and the shortfall is logged once.
#include "HullTestSupport.h"
#include "hull/UWXS.h"

namespace {

class HeldDisplacement : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    UWXS::MarkOutOfDate();
  }
  void TearDown() override {
    UWXS::MarkOutOfDate();
    HullTest::TearDown();
  }
  void change(const std::vector<std::pair<const char*, long long>>& changes) {
    for (const auto& [key, value] : changes) kd.set(key, KDValue(value));
    ASSERT_TRUE(Hy::FillAll(kd)) << recorder.reports.join("\n").toStdString();
    UWXS::MarkOutOfDate();
  }
  int heldLines() const {
    int n = 0;
    for (const QString& line : log.lines()) n += line.contains("CheckHeldDisplacement") ? 1 : 0;
    return n;
  }
};

TEST_F(HeldDisplacement, SoundDesignsHoldTheDisplacementTheyAsk) {
  const std::vector<std::vector<std::pair<const char*, long long>>> designs{
      {},
      {{"BottomAngleDegree", 12}, {"SideAngleDegree", 20}},
      {{"BottomAngleDegree", 30}, {"SideAngleDegree", 5}},
      {{"Displacement_cm3", 200000}, {"BottomAngleDegree", 8}, {"SideAngleDegree", 15}},
      {{"HP_B", 10}, {"HP_MB", 300}, {"HP_S", 10}, {"HP_MS", 300}},  // a little keel on the waterline near the ends
  };
  for (const auto& d : designs) {
    change(d);
    const UWXS::HeldDisplacement h = UWXS::CheckHeldDisplacement(kd);
    const double asked = double(kd.int64("Displacement_cm3"));
    EXPECT_NEAR(h.asked_cm3, asked, 0.001 * asked);
    EXPECT_NEAR(h.held_cm3, h.asked_cm3, 0.002 * asked);
    EXPECT_FALSE(h.shortfall);
  }
  EXPECT_EQ(heldLines(), 0);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(HeldDisplacement, KeelOnTheWaterlineFallsShortWithOneLogLinePerBuildOfTheTable) {
  // Every value within its control's range: the full keel shapes put the keel
  // on the waterline over most of the bow and stern runs.
  change({{"HP_B", 10}, {"HP_MB", 10}, {"HP_S", 10}, {"HP_MS", 10}, {"HullStartFlat", 2400}, {"HullEndFlat", 2600}});
  const UWXS::HeldDisplacement h = UWXS::CheckHeldDisplacement(kd);
  EXPECT_TRUE(h.shortfall);
  EXPECT_NEAR(h.asked_cm3, 130000.0, 130.0);
  EXPECT_NEAR(h.held_cm3 / h.asked_cm3, 0.72, 0.01);
  ASSERT_EQ(heldLines(), 1);
  EXPECT_TRUE(log.lines().filter("CheckHeldDisplacement").front().contains(
      QStringLiteral("hold %1 cm³ of the %2 cm³").arg(std::llround(h.held_cm3)).arg(std::llround(h.asked_cm3))));

  const UWXS::HeldDisplacement again = UWXS::CheckHeldDisplacement(kd);
  EXPECT_EQ(again.held_cm3, h.held_cm3);
  EXPECT_EQ(heldLines(), 1);
  UWXS::MarkOutOfDate();  // the next build of the table may say it once more
  UWXS::CheckHeldDisplacement(kd);
  EXPECT_EQ(heldLines(), 2);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(HeldDisplacement, AHullNotFilledAnswersZerosWithoutAWord) {
  ASSERT_TRUE(Hy::FillAll(kd));
  kd.set("Length", 5200);  // the arrays still end at 5000
  const UWXS::HeldDisplacement h = UWXS::CheckHeldDisplacement(kd);
  EXPECT_EQ(h.asked_cm3, 0.0);
  EXPECT_FALSE(h.shortfall);
  kd.remove("Leave");
  EXPECT_FALSE(UWXS::CheckHeldDisplacement(kd).shortfall);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

}  // namespace
