// The curve of sectional areas holds the displacement, and the main
// polylines take their nodes where the sampling rules put them.
#include <cmath>
#include <numeric>

#include "HullTestSupport.h"

namespace {

using HyAreas = HullTest;

// Stations lie 1 mm apart and each element is in hundredths of a square millimetre, so the plain
// sum divided by 100 is a volume in cubic millimetres.
double integral(const std::vector<std::int64_t>& a) {
  double s = 0;
  for (auto v : a) s += double(v) / 100.0;
  return s;
}

// Changes are laid over the default design, so an empty list tests that design itself.
struct AreaDesign {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> changes;
};

class HyAreaDesigns : public HullTest, public ::testing::WithParamInterface<AreaDesign> {};

TEST_P(HyAreaDesigns, SectionAreasAddUpToTheDisplacement) {
  for (const auto& [k, v] : GetParam().changes) kd.set(k, KDValue(static_cast<long long>(v)));
  ASSERT_TRUE(Hy::FillCurveArea(kd)) << recorder.reports.join("\n").toStdString();
  // One cm³ is 1000 mm³. The tolerance is half a percent: for the 90,000 cm³ of "ShortDeep" the
  // sum may miss 90,000,000 mm³ by 450,000.
  const double volume = double(kd.int64("Displacement_cm3")) * 1000.0;
  EXPECT_NEAR(integral(Hy::uwA), volume, 0.005 * volume);
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  for (std::int64_t k = 0; k <= kd.int64("Length"); ++k) {
    // Both end stations count as outside, so the area has to be exactly zero at "Enter" and
    // "Leave" themselves as well as beyond them.
    if (k <= enter || k >= leave) {
      ASSERT_EQ(Hy::uwA[size_t(k)], 0) << k;
    }
  }
  // The peak leaves out one side's strip at "LocMaxArea".
  const auto m = size_t(kd.int64("LocMaxArea"));
  // "PeakAtBowEnd" puts the peak on station 229, which is "Enter". The area there is zero by the
  // rule above, so there is no peak to compare and the check is skipped.
  if (std::int64_t(m) > enter && std::int64_t(m) < leave) {
    EXPECT_NEAR(double(Hy::maxUnderwaterCrossX_Area), double(Hy::uwA[m] - Hy::uwHalfSlab[m]), 2.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, HyAreaDesigns,
    ::testing::Values(AreaDesign{"Tutor", {}},
                      AreaDesign{"Triangle", {{"CA_B", 50}, {"CA_MB", 50}, {"CA_MS", 50}, {"CA_S", 50}}},
                      AreaDesign{"Full", {{"CA_B", 200}, {"CA_MB", 300}, {"CA_MS", 250}, {"CA_S", 150}}},
                      AreaDesign{"ShortDeep", {{"Length", 2500}, {"Enter", 100}, {"Leave", 2450}, {"LocMaxArea", 1200},
                                               {"HullStartFlat", 400}, {"HullEndFlat", 2300}, {"Draft", 150},
                                               {"Displacement_cm3", 90000}}},
                      AreaDesign{"Long", {{"Length", 10000}, {"Leave", 9900}, {"LocMaxArea", 5500}, {"HullEndFlat", 9500},
                                          {"Displacement_cm3", 400000}}},
                      AreaDesign{"PeakAtBowEnd", {{"LocMaxArea", 229}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The areas are the design's alone, to the last unit: whatever peak the
// previous fill left, a fill gives what a fresh build gives, so the hull a
// stage leaves is the one the design rebuilds to. The long hull is one a
// property run left with one station a unit off after a fill whose previous
// peak was 1567031.
TEST_F(HyAreas, AreasDoNotDependOnThePreviousPeak) {
  // The four designs share one loop: the default, the same hull lighter and heavier, and the long
  // hull, which starts as the default and takes its changes below.
  DesignDict light = kd, heavy = kd, found = kd;
  light.set("Displacement_cm3", 90000);
  heavy.set("Displacement_cm3", 210000);
  const std::pair<const char*, KDValue> longHull[] = {
      {"Length", 13050},
      {"Leave", 13017},
      {"Displacement_cm3", 118000},
      {"LocMaxArea", 2650},
      {"HullStartFlat", 500},
      {"HullEndFlat", 4760},
      {"CP_HullBowY", 165.0},
      {"CP_HullEnterY", 140.77510515055005},
      {"CP_HullLeaveX", 13026.357229393125},
      {"CP_HullLeaveY", 90.0},
      {"CP_HullSternX", 13041.0},
      {"CP_HullSternY", 90.0},
  };
  for (const auto& [key, value] : longHull) found.set(key, value);
  for (const DesignDict& d : {kd, light, heavy, found}) {
    // The reference fill has to start from a cleared hull, or it would carry the peak of the
    // design before it and prove nothing.
    Hy::ClearAll();
    ASSERT_TRUE(Hy::FillCurveArea(d));
    const auto fresh = Hy::uwA;
    const auto centre = Hy::centerBuoyHy;
    for (const std::int64_t previous : {std::int64_t{10}, std::int64_t{1567031}, std::int64_t{2900000}}) {
      // Writing the global peak directly stands in for an earlier fill of some other design. Only
      // this value is disturbed between the fills, so a difference in the areas can come from
      // nowhere else. The comparison is exact, because a single station one unit off already
      // counts as a failure.
      Hy::maxUnderwaterCrossX_Area = previous;
      ASSERT_TRUE(Hy::FillCurveArea(d));
      EXPECT_EQ(Hy::uwA, fresh) << d.int64("Length") << " mm, " << d.int64("Displacement_cm3") << " cm³ after a peak of "
                                << previous;
      EXPECT_EQ(Hy::centerBuoyHy, centre);
    }
  }
}

TEST_F(HyAreas, CentreOfBuoyancyIsTheAreaCentroid) {
  ASSERT_TRUE(Hy::FillCurveArea(kd));
  double moment = 0, area = 0;
  // The index is the station in millimetres. The areas stay in hundredths, since that factor
  // cancels when the moment is divided by the area.
  for (size_t k = 0; k < Hy::uwA.size(); ++k) moment += double(Hy::uwA[k]) * double(k), area += double(Hy::uwA[k]);
  EXPECT_NEAR(double(Hy::centerBuoyHy), moment / area, 15.0);
  EXPECT_NEAR(double(Hy::centerBuoyHy), 2811.0, 30.0);  // the designed curve's own centroid
}

using HyPolylines = HullTest;

TEST_F(HyPolylines, TutorDesignNodeCounts) {
  ASSERT_TRUE(Hy::FillAll(kd));
  Pyl::UpdateAncillaryDataAllPolylines();
  // Counts follow from the sampling steps. The waterline has 48 nodes from 229 to 4929 at every
  // 100 mm, plus its end at 4967, which makes 49. The plan seam has 5000 / 20 + 1 = 251 and the
  // side seam 5000 / 100 + 1 = 51.
  EXPECT_EQ(Pyl::waterline->apNuck.size(), 49u);
  EXPECT_EQ(Pyl::hullProfile->apNuck.size(), 48u);
  EXPECT_EQ(Pyl::deckProfile->apNuck.size(), 113u);
  EXPECT_EQ(Pyl::seamBird->apNuck.size(), 251u);
  EXPECT_EQ(Pyl::seamSide->apNuck.size(), 51u);
  EXPECT_EQ(Pyl::waterlineMirror->apNuck.size(), 49u);
  EXPECT_EQ(Pyl::seamBirdMirror->apNuck.size(), 251u);

  const auto& wl = Pyl::waterline->apNuck;
  EXPECT_EQ(wl.front(), (Point{229, 2}));
  EXPECT_EQ(wl[wl.size() - 2].x, 4929);
  EXPECT_EQ(wl.back(), (Point{4967, 2}));
  const auto& keel = Pyl::hullProfile->apNuck;
  // The flat of the keel is kept as its two end nodes alone. Nodes 0 to 32 cover 0 to 640 mm, 33
  // and 34 are the ends of the flat, and 35 to 47 run from 4760 to 5000, 48 in all.
  EXPECT_EQ(keel[32].x, 640);
  EXPECT_EQ(keel[33], (Point{650, -98}));
  EXPECT_EQ(keel[34], (Point{4750, -98}));
  EXPECT_EQ(keel[35].x, 4760);
  EXPECT_EQ(keel.back(), (Point{5000, 180}));
  const auto& deck = Pyl::deckProfile->apNuck;
  EXPECT_EQ(deck[6].x, 60);
  EXPECT_EQ(deck[7].x, 70);
  EXPECT_EQ(deck.back().x, 5000);
  for (size_t i = 0; i < wl.size(); ++i) ASSERT_EQ(Pyl::waterlineMirror->apNuck[i], (Point{wl[i].x, -wl[i].y}));
  EXPECT_EQ(keel[size_t(Pyl::hullProfile->minY_Index)].y, -98.0);  // extremes already current
  // The straight line between the seam's ends is already 5000 mm, so a seam that bows outwards
  // must be longer.
  EXPECT_GT(Pyl::seamBird->lenPolyline, 5000.0);
}

TEST_F(HyPolylines, GuardAndEndRulesOfTheSamplers) {
  ASSERT_TRUE(Hy::FillAll(kd));
  const auto seam = Pyl::seamBird->apNuck;
  const auto mirror = Pyl::seamBirdMirror->apNuck;
  // Each of these steps is refused and must leave both the seam and its mirror as they were. 1251
  // is the first whole step above a quarter of the 5000 mm length.
  for (std::int64_t step : {1, 0, -20, 1251}) Hy::PolySeamBird(step);
  EXPECT_EQ(Pyl::seamBird->apNuck, seam);
  EXPECT_EQ(Pyl::seamBirdMirror->apNuck, mirror);
  Hy::PolySeamBird(1250);  // 5000 / 4 is exactly the step: samples
  EXPECT_EQ(Pyl::seamBird->apNuck.size(), 5u);

  // A last index of 5003: the plan seam ends with a 3-mm segment, the side
  // seam with a 103-mm one.
  kd.set("Length", 5003);
  // The samplers read the filled arrays, which still end at 5000, so the seam is filled again for
  // the new length before it is sampled.
  ASSERT_TRUE(Hy::FillBirdSideSeamline(kd));
  Hy::PolySeamBird(20);
  Hy::PolySeamSide(100);
  // The plan seam keeps its node at 5000 and adds the end at 5003, giving 251 + 1. The side seam
  // goes from 4900 straight to 5003 without a node at 5000, so its count stays 51.
  EXPECT_EQ(Pyl::seamBird->apNuck.size(), 252u);
  EXPECT_EQ(Pyl::seamBird->apNuck.back().x, 5003);
  EXPECT_EQ(Pyl::seamSide->apNuck.size(), 51u);
  EXPECT_EQ(Pyl::seamSide->apNuck[49].x, 4900);
  EXPECT_EQ(Pyl::seamSide->apNuck.back().x, 5003);
}

TEST_F(HyPolylines, SamplingBeyondAStaleArrayIsReportedAndChangesNothing) {
  ASSERT_TRUE(Hy::FillAll(kd));
  const auto deck = Pyl::deckProfile->apNuck;
  kd.set("Length", 6000);  // the deck array still ends at 5000
  Hy::PolyDeckProfile(kd, 50);
  EXPECT_EQ(Pyl::deckProfile->apNuck, deck);
  EXPECT_EQ(recorder.reports.size(), 1);
}

// This test does without the fixture, whose set-up would initialise the polylines first, and
// therefore brings its own recorder.
TEST(PylModule, MirrorAndUpdateBeforeInitialize) {
  ReportRecorder recorder;
  Pyl::deckProfile.reset();
  Pyl::UpdateAncillaryDataAllPolylines();
  EXPECT_EQ(recorder.reports.size(), 1);
  Pyl::Initialize();
  Pyl::seamBird->apNuck = {{0, 2}, {20, 95.5}, {40, 180}};
  Pyl::MirrorY(Pyl::SeamBird);
  EXPECT_EQ(Pyl::seamBirdMirror->apNuck, (std::vector<Point>{{0, -2}, {20, -95.5}, {40, -180}}));
  // The mirror holds its own nodes: a later change to the seam does not reach it until it is
  // mirrored again.
  Pyl::seamBird->apNuck[1].y = 7;
  EXPECT_EQ(Pyl::seamBirdMirror->apNuck[1].y, -95.5);
  // Indices 2 and -1 must leave the plan seam's mirror with its three nodes.
  Pyl::MirrorY(2);
  Pyl::MirrorY(-1);
  EXPECT_EQ(Pyl::seamBirdMirror->apNuck.size(), 3u);
  EXPECT_EQ(Pyl::seamBirdMirror->lenPolyline, 0.0);  // stale until the update
}

}  // namespace
