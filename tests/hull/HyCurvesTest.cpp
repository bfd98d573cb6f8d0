// The per-millimetre curves of the tutor design against values worked out by
// hand from their formulas, and the fills' refusal of degenerate designs.
#include <cmath>

#include "HullTestSupport.h"

namespace {

using HyCurves = HullTest;

// Both end stations have an element, so a length of 5000 mm gives 5001.
TEST_F(HyCurves, TutorDesignFillsEveryArrayWithOneElementPerMillimetre) {
  ASSERT_TRUE(Hy::FillAll(kd));
  for (const auto* a : {&Hy::waL, &Hy::smB, &Hy::smS, &Hy::htHP, &Hy::htDP, &Hy::uwA, &Hy::uwHalfSlab})
    EXPECT_EQ(a->size(), 5001u);
  EXPECT_EQ(kd.int64("SeamHtLow"), 169);
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(HyCurves, WaterlineAndSeamHalfWidthsAtTheirNamedStations) {
  ASSERT_TRUE(Hy::FillWaterline(kd));
  ASSERT_TRUE(Hy::FillBirdSideSeamline(kd));
  // Half-widths are in hundredths of a millimetre. The waterline starts and ends with a half-width
  // of 2 mm, stored as 200, and is zero one station further out.
  EXPECT_EQ(Hy::waL[228], 0);
  EXPECT_EQ(Hy::waL[229], 200);
  EXPECT_EQ(Hy::waL[3000], 26500);
  EXPECT_EQ(Hy::waL[4967], 200);
  EXPECT_EQ(Hy::waL[4968], 0);
  // Bow side halfway: u = 0.5, p = 145/50, q = 50/35.
  const double u = (3000.0 - 1614.0) / (3000.0 - 229.0);
  // The end half-width of 2 mm is added to a curve that rises by 263 mm, so the widest station
  // reaches 265 mm, half of the 530 mm width.
  EXPECT_EQ(Hy::waL[1614], std::llround((263.0 * std::pow(1.0 - std::pow(u, 2.9), 50.0 / 35.0) + 2.0) * 100.0));
  EXPECT_EQ(Hy::smB[0], 200);
  EXPECT_EQ(Hy::smB[5000], 200);
  EXPECT_EQ(Hy::smB[3200], 29000);
  // Seam height: straight line plus half-width × tan(−8°).
  const double w = double(Hy::smB[3200]) / 100.0;
  // At 3200 the line stands at 330 - 96 = 234 mm. The tilt takes off 290 × tan 8°, about 40.8 mm,
  // which leaves roughly 193.2 mm.
  EXPECT_EQ(Hy::smS[3200], std::llround((3200.0 * (180.0 - 330.0) / 5000.0 + 330.0 + w * std::tan(-8 * 0.017453293)) * 100.0));
}

TEST_F(HyCurves, OddWidthsKeepTheHalfMillimetreOnlyOnTheWaterline) {
  kd.set("MaxWtrWth", 531);
  kd.set("MaxSeamWth", 581);
  ASSERT_TRUE(Hy::FillWaterline(kd));
  ASSERT_TRUE(Hy::FillBirdSideSeamline(kd));
  // The widest station takes 531 / 2 = 265.5 mm exactly, while the curve beside it is built on the
  // whole half-width of 265. The seam drops the half everywhere: 581 gives 290 mm even at its
  // widest station.
  EXPECT_EQ(Hy::waL[3000], 26550);
  EXPECT_LE(Hy::waL[2999], 26500);  // neighbours approach A + 2 = 265
  EXPECT_EQ(Hy::smB[3200], 29000);
  EXPECT_LE(Hy::smB[3201], 29000);
}

TEST_F(HyCurves, LevelSeamIsTheStraightLineBetweenItsEndHeights) {
  kd.set("SeamAngleDeg", 0);
  ASSERT_TRUE(Hy::FillBirdSideSeamline(kd));
  EXPECT_EQ(Hy::smS[0], 33000);
  EXPECT_EQ(Hy::smS[2500], 25500);
  EXPECT_EQ(Hy::smS[5000], 18000);
  // The fill writes this value into the design. Without tilt the seam only falls from 330 to 180
  // mm, so its lowest height is the stern end; with the default tilt the value is 169.
  EXPECT_EQ(kd.int64("SeamHtLow"), 180);
}

TEST_F(HyCurves, KeelLineGoldenValues) {
  ASSERT_TRUE(Hy::FillHullProfile(kd));
  EXPECT_EQ(Hy::htHP[0], 33000);
  EXPECT_EQ(Hy::htHP[229], 0);
  EXPECT_EQ(Hy::htHP[440], -8879);  // bow under water, about −88.8 mm
  EXPECT_NEAR(Hy::htHP[4858] / 100.0, -92.4, 0.05);
  EXPECT_EQ(Hy::htHP[650], -9800);
  EXPECT_EQ(Hy::htHP[4750], -9800);
  EXPECT_EQ(Hy::htHP[4967], 0);
  EXPECT_EQ(Hy::htHP[5000], 18000);
  // Equal neighbours are allowed in both runs below, because heights are stored rounded to
  // hundredths. The stem above water is checked for its sign only.
  for (int i = 230; i < 650; ++i) ASSERT_LE(Hy::htHP[i], Hy::htHP[i - 1]) << "bow descent at " << i;
  for (int i = 4751; i <= 4967; ++i) ASSERT_GE(Hy::htHP[i], Hy::htHP[i - 1]) << "stern rise at " << i;
  for (int i = 1; i < 229; ++i) ASSERT_GT(Hy::htHP[i], 0) << "bow stem above water at " << i;
}

TEST_F(HyCurves, KeelLineLookupTakesFractionsAndClampsTheRange) {
  ASSERT_TRUE(Hy::FillHullProfile(kd));
  // A position within a tiny fraction of a whole station gives that station's own height.
  EXPECT_DOUBLE_EQ(Hy::Y_HullProfileFromX(kd, 100.00005), Hy::Y_HullProfileFromX(kd, 100));
  // A fractional position lies between its neighbours, not at the bow height.
  const double mid = Hy::Y_HullProfileFromX(kd, 440.5);
  EXPECT_LT(mid, Hy::htHP[440] / 100.0);
  EXPECT_GT(mid, Hy::htHP[441] / 100.0);
  // Positions off the hull take the height of the nearer end, 330 mm at the bow and 180 mm at the
  // stern, and are logged.
  EXPECT_DOUBLE_EQ(Hy::Y_HullProfileFromX(kd, -3), 330.0);
  EXPECT_DOUBLE_EQ(Hy::Y_HullProfileFromX(kd, 5010), 180.0);
  EXPECT_TRUE(log.contains("Hy.Y_HullProfileFromX passed xPosition < 0 : -3"));
  EXPECT_TRUE(log.contains("Hy.Y_HullProfileFromX passed xPosition > length: 5010"));
}

TEST(HyUnderWater, FormulasMeetTheirEndsAndRefuseBadSpans) {
  SysLog::Capture log;
  // The arguments are the position, the two ends of the span, the signed depth and two shape
  // values. The bow curve goes from 0 down to the depth over its span, the stern curve from the
  // depth back to 0.
  EXPECT_DOUBLE_EQ(Hy::GetY_BowUnderWater(229, 229, 650, -98, 170, 50), 0.0);
  EXPECT_DOUBLE_EQ(Hy::GetY_BowUnderWater(650, 229, 650, -98, 170, 50), -98.0);
  EXPECT_DOUBLE_EQ(Hy::GetY_BowUnderWater(100, 229, 650, -98, 170, 50), 0.0);  // clamped to the span
  EXPECT_DOUBLE_EQ(Hy::GetY_SternUnderWater(4750, 4750, 4967, -98, 140, 130), -98.0);
  EXPECT_DOUBLE_EQ(Hy::GetY_SternUnderWater(4967, 4750, 4967, -98, 140, 130), 0.0);
  // Shape values of 100: a quarter ellipse h·√(1 − u²).
  EXPECT_NEAR(Hy::GetY_SternUnderWater(50, 0, 100, -10, 100, 100), -10.0 * std::sqrt(0.75), 1e-12);
  // A span of no length, and below it a shape value of zero, must give 0 and a log line instead of
  // a division by zero.
  EXPECT_DOUBLE_EQ(Hy::GetY_BowUnderWater(300, 229, 229, -98, 170, 50), 0.0);
  EXPECT_DOUBLE_EQ(Hy::GetY_SternUnderWater(4800, 4750, 4967, -98, 0, 130), 0.0);
  EXPECT_TRUE(log.contains("Hy: GetY_BowUnderWater - Invalid span or zero exponent."));
  EXPECT_TRUE(log.contains("Hy: GetY_SternUnderWater - Invalid span or zero exponent."));
}

TEST_F(HyCurves, KeelStripIsTwiceTheDepthStrictlyInsideTheWaterline) {
  ASSERT_TRUE(Hy::FillHullProfile(kd));
  double volume = 0;
  for (int k = 0; k <= 5000; ++k) {
    if (k <= 229 || k >= 4967) {
      ASSERT_EQ(Hy::uwHalfSlab[k], 0) << k;
    } else {
      // Each side's strip is 2 mm wide. On the flat the keel is at -9800, so the element is 19600,
      // or 196 mm²; the volume checked below doubles the sum to cover both sides.
      ASSERT_EQ(Hy::uwHalfSlab[k], 2 * std::llabs(Hy::htHP[k])) << k;
      volume += std::fabs(Hy::htHP[k] / 100.0) * 2.0;
    }
  }
  EXPECT_EQ(Hy::slabVolumeBothSides, std::llround(volume * 2.0));
}

TEST_F(HyCurves, DeckLinePassesThroughItsEndsAndDeckPoints) {
  ASSERT_TRUE(Hy::FillDeckProfile(kd));
  ASSERT_EQ(Hy::htDP.size(), 5001u);
  for (auto [x, h] : {std::pair{0, 330}, {60, 430}, {1740, 360}, {2345, 310}, {2800, 270}, {3040, 340}, {4980, 200}, {5000, 180}})
    EXPECT_EQ(Hy::htDP[x], h * 100) << "station " << x;
  EXPECT_EQ(Hy::riHighestDeck(kd), 430);
  const std::vector<Point> control = Hy::GetDeckCatmull(kd);
  // Six deck points, the two hull ends and one extra point beyond each end make ten. The extra
  // points lie 10 mm outside the hull and 50 mm below the end heights, and give the spline a
  // direction at its ends.
  ASSERT_EQ(control.size(), 10u);
  EXPECT_EQ(control.front(), (Point{-10, 280}));
  EXPECT_EQ(control.back(), (Point{5010, 130}));
}

TEST_F(HyCurves, DeckPointsBeyondTheStern_AreLeftOutButKept) {
  const QString text = "60,430,5000,200,5100,250";
  kd.set("DeckPts", text);
  const std::vector<Point> control = Hy::GetDeckCatmull(kd);
  // The point at 5000 is left out as well as the one at 5100, since the stern end with its height
  // of 180 already holds that station.
  EXPECT_EQ(control, (std::vector<Point>{{-10, 280}, {0, 330}, {60, 430}, {5000, 180}, {5010, 130}}));
  ASSERT_TRUE(Hy::FillDeckProfile(kd));
  EXPECT_EQ(kd.text("DeckPts"), text);
  EXPECT_EQ(Hy::htDP[60], 43000);
}

TEST_F(HyCurves, DeckPointsOutOfOrderAreRefusedAndTheDeckKept) {
  ASSERT_TRUE(Hy::FillDeckProfile(kd));
  const auto before = Hy::htDP;
  kd.set("DeckPts", "1740,360,60,430");
  EXPECT_FALSE(Hy::FillDeckProfile(kd));
  EXPECT_EQ(Hy::htDP, before);
  ASSERT_EQ(recorder.reports.size(), 1);
  EXPECT_TRUE(recorder.reports[0].contains("not in order"));
}

// Degenerate designs: one report, nothing changed, no NaN anywhere.
struct Degenerate {
  const char* key;
  KDValue value;
  const char* said;
};

class HyRefusals : public HullTest, public ::testing::WithParamInterface<Degenerate> {};

TEST_P(HyRefusals, FillAllReportsOnceAndLeavesTheHullAsItWas) {
  // A good fill comes first, so that the comparisons below have a complete hull to find unchanged.
  ASSERT_TRUE(Hy::FillAll(kd));
  const auto waL = Hy::waL, uwA = Hy::uwA, htHP = Hy::htHP, htDP = Hy::htDP, smS = Hy::smS;
  const auto keelNodes = Pyl::hullProfile->apNuck;
  const auto& p = GetParam();
  // "-" is no design key but marks the case where "Draft" is missing altogether rather than zero.
  if (QString(p.key) == "-")
    kd.remove("Draft");
  else
    kd.set(p.key, p.value);
  EXPECT_FALSE(Hy::FillAll(kd));
  ASSERT_EQ(recorder.reports.size(), 1) << recorder.reports.join("\n---\n").toStdString();
  EXPECT_TRUE(recorder.reports[0].contains(p.said)) << recorder.reports[0].toStdString();
  EXPECT_EQ(Hy::waL, waL);
  EXPECT_EQ(Hy::uwA, uwA);
  EXPECT_EQ(Hy::htHP, htHP);
  EXPECT_EQ(Hy::htDP, htDP);
  EXPECT_EQ(Hy::smS, smS);
  EXPECT_EQ(Pyl::hullProfile->apNuck, keelNodes);
}

// Some cases are wrong only in relation to other values: "Enter" at 4967 meets "Leave", "Leave" at
// 100 lies before "Enter" and is reported under that name, and a displacement of 1 cm³ is positive
// but less than the keel strip holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, HyRefusals,
    ::testing::Values(Degenerate{"Length", 0, "\"Length\""}, Degenerate{"Enter", 4967, "\"Enter\""},
                      Degenerate{"Leave", 100, "\"Enter\""}, Degenerate{"Draft", 0, "\"Draft\""},
                      Degenerate{"MaxWtrWth", 0, "\"MaxWtrWth\""}, Degenerate{"MaxSeamWth", 0, "\"MaxSeamWth\""},
                      Degenerate{"Displacement_cm3", 0, "\"Displacement_cm3\""}, Degenerate{"WW_B", 0, "\"WW_B\""},
                      Degenerate{"HP_MS", 0.5, "\"HP_MS\""}, Degenerate{"CA_S", -3, "\"CA_S\""},
                      Degenerate{"SW_MB", 0, "\"SW_MB\""}, Degenerate{"Displacement_cm3", 1, "keel strip"},
                      Degenerate{"LocMaxArea", 6000, "\"LocMaxArea\""}, Degenerate{"-", 0, "\"Draft\""},
                      Degenerate{"DeckPts", "60,abc", "not a whole number"}));

TEST_F(HyCurves, WaterlineFunctionClampsAndLogsOutOfRangePositions) {
  // With the waterline's ends on the hull's ends, a clamped position lands on an end of the curve
  // and gives the 2 mm half-width. With "Enter" left at 229, station 0 would lie outside the
  // waterline, where the half-width is zero.
  kd.set("Enter", 0);
  kd.set("Leave", 5000);
  EXPECT_DOUBLE_EQ(Hy::Y_WtrLineFromX(kd, -5), 2.0);
  EXPECT_DOUBLE_EQ(Hy::Y_WtrLineFromX(kd, 6000), 2.0);
  EXPECT_TRUE(log.contains("Hy.Y_WtrLineFromX passed an unacceptable value for xLen which is less than zero: -5"));
  EXPECT_TRUE(log.contains("Hy.Y_WtrLineFromX passed an unacceptable value for xLen which is greater than boat length: 6000"));
  EXPECT_TRUE(recorder.reports.isEmpty());
}

}  // namespace
