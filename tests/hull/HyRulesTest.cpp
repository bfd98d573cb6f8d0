// Deck-above-seam rules, the waterline-against-seam test, exit angles and
// the extremes of the sampled heights.
#include <cmath>

#include "HullTestSupport.h"

namespace {

using HyDeckRules = HullTest;

TEST_F(HyDeckRules, ThinningRemovesOnlyPointsCrowdedOnBothSides) {
  const QString tutor = kd.text("DeckPts");
  Hy::EnforceDeckAerated(kd);
  EXPECT_EQ(kd.text("DeckPts"), tutor);

  // 1050 goes, with 50 mm on either side. 1100 is then measured from 1000, the last point kept, so
  // its forward gap is 100 mm and it stays; measured from 1050 it would go too.
  kd.set("DeckPts", "1000,300, 1050,300,1100,300,1150,300,2000,300");
  Hy::EnforceDeckAerated(kd);
  EXPECT_EQ(kd.text("DeckPts"), "1000,300,1100,300,1150,300,2000,300");

  // An end point has a neighbour on one side only, so a lone close pair survives.
  kd.set("DeckPts", "1000,300,1050,300");
  Hy::EnforceDeckAerated(kd);
  EXPECT_EQ(kd.text("DeckPts"), "1000,300,1050,300");
}

TEST_F(HyDeckRules, DeckPointsAreLiftedToSixMillimetresAboveTheSeam) {
  // Heights are in hundredths of a millimetre and the fraction is cut, not rounded. The point at
  // exactly 174 shows it: rounding to 169 would put the floor at 175 and lift it.
  Hy::smS.assign(5001, 16850);  // 168.5 mm: the floor is 168 + 6
  kd.set("DeckPts", "60,150,1740,174,2345,400");
  Hy::EnforceDeckPtsAboveSeam(kd);
  EXPECT_EQ(kd.text("DeckPts"), "60,174,1740,174,2345,400");

  const QString spaced = "60, 430,1740,360";  // needs no lift: not rewritten
  kd.set("DeckPts", spaced);
  Hy::EnforceDeckPtsAboveSeam(kd);
  EXPECT_EQ(kd.text("DeckPts"), spaced);
}

TEST_F(HyDeckRules, MalformedDeckTextIsReportedAndLeftAlone) {
  Hy::smS.assign(5001, 16850);
  // An odd count of numbers, then a station beyond the 5000 mm hull. The first point lies below
  // the floor in both, so unchanged text also proves that no partial lift is written.
  for (const QString text : {"60,150,1740", "60,150,7000,100"}) {
    kd.set("DeckPts", text);
    recorder.reports.clear();
    Hy::EnforceDeckPtsAboveSeam(kd);
    EXPECT_EQ(kd.text("DeckPts"), text);
    EXPECT_EQ(recorder.reports.size(), 1) << text.toStdString();
  }
}

TEST_F(HyDeckRules, WholeDeckLiftClampsItsMargin) {
  for (auto [arg, expected] : {std::pair{0, "64,434,1744,364"}, {10, "60,440,1740,370"}, {25, "60,450,1740,380"},
                               {-3, "60,434,1740,364"}}) {
    // Set afresh for each margin, since the lift is written back and would otherwise add up.
    kd.set("DeckPts", "60,430,1740,360");
    Hy::EnforceDeckAllAboveSeam(kd, arg);
    // Stations stay; heights gain the clamped margin (4, 10, 20, 4).
    const QString want = QString(expected);
    const auto w = want.split(',');
    EXPECT_EQ(kd.text("DeckPts"), QString("60,%1,1740,%2").arg(w[1], w[3])) << arg;
  }
}

TEST_F(HyDeckRules, UpwardTiltedSeamDoesNotCountItsEndsAsBelowTheDeck) {
  kd.set("SeamAngleDeg", 1);
  ASSERT_TRUE(Hy::FillAll(kd));
  // Guards the premise: with the seam tilted up, its ends rise slightly above the deck ends.
  // Without that difference the next check would prove nothing.
  ASSERT_LT(Hy::htDP[0], Hy::smS[0]);  // the ends differ by the tilt term
  EXPECT_FALSE(Hy::IsDeckProfileBelowSeamline());
}

TEST_F(HyDeckRules, WaterlineWiderThanSeamIsNoticed) {
  ASSERT_TRUE(Hy::FillAll(kd));
  EXPECT_FALSE(Hy::IsWaterlineWiderThanSeam());
  kd.set("MaxWtrWth", 700);
  // Only the waterline is refilled; the seam keeps the 580 mm width of the earlier FillAll, now
  // less than 700.
  ASSERT_TRUE(Hy::FillWaterline(kd));
  EXPECT_TRUE(Hy::IsWaterlineWiderThanSeam());
}

using HyExitAngles = HullTest;

TEST_F(HyExitAngles, WorkedExamples) {
  Hy::smB.assign(5001, 0);
  Hy::smS.assign(5001, 0);
  Hy::htHP.assign(5001, 0);
  Hy::waL.assign(5001, 0);
  // Sets one station and leaves the others at zero, so each example below uses a station of its
  // own.
  auto at = [](std::int64_t k, std::int64_t smB, std::int64_t smS, std::int64_t htHP, std::int64_t waL) {
    Hy::smB[size_t(k)] = smB, Hy::smS[size_t(k)] = smS, Hy::htHP[size_t(k)] = htHP, Hy::waL[size_t(k)] = waL;
  };
  // The run is smB less 200, the rise smS less htHP: 19800 over 20000.
  at(100, 20000, 30000, 10000, 0);
  EXPECT_NEAR(Hy::ExitAngleAboveWater(kd, 100), std::atan(19800.0 / 20000.0), 1e-12);
  // 120 less 200 is a negative run, which above water gives zero.
  at(101, 120, 30000, 10000, 0);
  EXPECT_EQ(Hy::ExitAngleAboveWater(kd, 101), 0.0);
  // A run of 89800 over a rise of 1000 is nearly flat, so the result stops at the upper limit of
  // 1.047.
  at(102, 90000, 1000, 0, 0);
  EXPECT_EQ(Hy::ExitAngleAboveWater(kd, 102), 1.047);
  at(2000, 29000, 20000, -9800, 26500);
  EXPECT_NEAR(Hy::ExitAngleWaterSeam(kd, 2000), std::atan(2500.0 / 20000.0), 1e-12);
  // The run here is smB less waL, -6500. Unlike the angle above water, this one keeps its negative
  // sign.
  at(2001, 20000, 20000, -9800, 26500);
  EXPECT_LT(Hy::ExitAngleWaterSeam(kd, 2001), 0.0);
  at(2002, 20000, 0, 0, 0);  // no rise: the side lies flat, not NaN
  EXPECT_NEAR(Hy::ExitAngleWaterSeam(kd, 2002), M_PI / 2, 1e-12);
  // Both hull ends count as out of range, like the stations beyond them. Such a station is logged
  // but not reported to the user.
  for (std::int64_t k : {std::int64_t(0), std::int64_t(5000), std::int64_t(-1), std::int64_t(5001)}) {
    EXPECT_EQ(Hy::ExitAngleAboveWater(kd, k), 0.0);
    EXPECT_EQ(Hy::ExitAngleWaterSeam(kd, k), 0.0);
  }
  EXPECT_TRUE(log.contains("Hy.ExitAngleAboveWater passed incorrect parameter value."));
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(HyExitAngles, UnfilledArraysAreReportedNotRead) {
  // Station 2000 is within range, so the zero and the report come from the empty arrays.
  EXPECT_EQ(Hy::ExitAngleWaterSeam(kd, 2000), 0.0);
  EXPECT_EQ(recorder.reports.size(), 1);
}

TEST(HyExtremes, StartValuesAndScale) {
  // The arrays are shared by all tests and no fixture resets them here, so the test clears them
  // before and after.
  Hy::ClearAll();
  EXPECT_EQ(Hy::GetMinSeamHt(), 1999999999);
  EXPECT_EQ(Hy::GetMaxSeamHt(), 0);
  EXPECT_EQ(Hy::GetMaxDeckHeight(), 0);
  // The maximum starts from 0, so a deck wholly below zero still gives 0.
  Hy::htDP = {-500, -20};
  EXPECT_EQ(Hy::GetMaxDeckHeight(), 0);
  Hy::smS = {18000, 16900, 33000};
  EXPECT_EQ(Hy::GetMinSeamHt(), 16900);
  EXPECT_EQ(Hy::GetMaxSeamHt(), 33000);
  Hy::ClearAll();
}

}  // namespace
