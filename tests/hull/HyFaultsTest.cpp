// Faults of the hull curves, each shown by the design that met it.
#include "HullTestSupport.h"

namespace {

using HyFaults = HullTest;

TEST_F(HyFaults, HighestDeckCountsOnlyTheDeckPointsThatShapeTheDeck) {
  kd.set("Length", 4400);
  kd.set("DeckPts", "60,390,2000,350,4420,520");
  EXPECT_EQ(Hy::riHighestDeck(kd), 390);
  kd.set("Length", 4500);  // a longer hull brings the point back
  EXPECT_EQ(Hy::riHighestDeck(kd), 520);
}

TEST_F(HyFaults, DeckEndsKeepTheFractionOfTheSeamHeights) {
  kd.set("SeamHtBow", 330.4);
  kd.set("SeamHtStern", 180.4);
  ASSERT_TRUE(Hy::FillDeckProfile(kd));
  EXPECT_EQ(Hy::htDP[0], 33040);
  EXPECT_EQ(Hy::htDP[5000], 18040);
}

TEST_F(HyFaults, KeelPolylineFlatLiesAtTheFractionalDraft) {
  kd.set("Draft", 98.4);
  ASSERT_TRUE(Hy::FillAll(kd));
  EXPECT_EQ(Hy::htHP[2000], -9840);
  const auto& keel = Pyl::hullProfile->apNuck;
  EXPECT_EQ(keel[33], (Point{650, -98.4}));
  EXPECT_EQ(keel[34], (Point{4750, -98.4}));
}

TEST_F(HyFaults, KeelOverhangsAreDerivedOncePerFill) {
  // Low hull-profile shape values leave a construction line parallel to the
  // stem line, which the derivation logs as a pair each time it runs.
  for (const char* key : {"HP_B", "HP_MB", "HP_S", "HP_MS"}) kd.set(key, 10);
  auto parallelLines = [&] { return int(log.lines().filter("lines are parallel").size()); };
  ASSERT_TRUE(Hy::FillCurveArea(kd));
  const int perDerivation = parallelLines();
  ASSERT_GT(perDerivation, 0);
  ASSERT_TRUE(Hy::FillAll(kd));
  EXPECT_EQ(parallelLines(), 2 * perDerivation);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

}  // namespace
