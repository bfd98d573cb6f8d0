// The angle stage's rules: the caps of the two limits, the construction's
// meeting point on the tutor design's widest section, the stations of the
// sweeps and the single-section lists, and the texts the stage shows.
#include <gtest/gtest.h>

#include <cmath>

#include "hull/AngleStage.h"
#include "hull/UWXS.h"
#include "HullTestSupport.h"

namespace {

struct CapCase {
  // Width comes first here, while AngleCaps takes the draft first; the calls below swap the two.
  double width, draft;
  std::int64_t side, bottom;
};

TEST(AngleCaps, HalfTheDiagonalDownToTheDegreeWithinTwentyAndTen) {
  // Half-diagonal angles worked by hand: atan(h / d) / 2 and atan(d / h) / 2,
  // h = width / 2 − 2.
  const CapCase cases[] = {
      {530, 98, 20, 10},   // 34.8° and 10.2°
      {530, 80, 20, 8},    // bottom 8.5°
      {250, 1000, 3, 10},  // side 3.5°; the bottom's 41.5° meets its cap
      {3000, 10, 20, 0},   // bottom 0.2°
      {530, -98, 20, 10},  // a draft stored negative counts by its size
      {300, 600, 6, 10},   // side 6.5°
  };
  // For 530 and 80, h is 263. The bottom angle atan(80 / 263) / 2 is about 8.46° and is cut to 8,
  // while the side's 36.5° is held to 20.
  for (const CapCase& c : cases) {
    const AngleStage::Caps caps = AngleStage::AngleCaps(c.draft, c.width);
    EXPECT_EQ(caps.side, c.side) << c.width << "/" << c.draft;
    EXPECT_EQ(caps.bottom, c.bottom) << c.width << "/" << c.draft;
  }
}

// Converting a NaN or infinite value to an integer is undefined in C++, so such input has to be
// caught before the caps become whole degrees. A width below 4 makes h negative and must give 0 as
// well.
TEST(AngleCaps, DegenerateSectionsNeverGiveNegativeOrUndefinedCaps) {
  const CapCase cases[] = {
      {4, 0, 0, 0},    // no width outside the strip and no draft: 0 / 0
      {2, 98, 0, 0},   // narrower than the keel strip
      {530, 0, 20, 0},  // no draft: the side may lean fully, the bottom not at all
      {NAN, 98, 0, 0},
      {530, INFINITY, 0, 0},
  };
  for (const CapCase& c : cases) {
    const AngleStage::Caps caps = AngleStage::AngleCaps(c.draft, c.width);
    EXPECT_EQ(caps.side, c.side) << c.width << "/" << c.draft;
    EXPECT_EQ(caps.bottom, c.bottom) << c.width << "/" << c.draft;
  }
}

TEST(AngleCaps, PressesStepOneDegreeWithinZeroAndTheCap) {
  // The second argument is true for Up and false for Down, and the third is the cap. Down at 0 and
  // Up at the cap change nothing.
  EXPECT_EQ(AngleStage::AngleAfterPress(0, false, 20), 0);
  EXPECT_EQ(AngleStage::AngleAfterPress(20, true, 20), 20);
  EXPECT_EQ(AngleStage::AngleAfterPress(5, true, 20), 6);
  // A value beyond a cap that has shrunk falls to it at once; Down steps.
  EXPECT_EQ(AngleStage::AngleAfterPress(20, true, 6), 6);
  EXPECT_EQ(AngleStage::AngleAfterPress(20, false, 6), 19);
}

class AngleStageHull : public HullTest {};

TEST_F(AngleStageHull, ClampingAtOpeningWritesOnlyWhatExceedsTheCaps) {
  // The values from the fixture are already within their caps, so the call reports no change and
  // writes nothing.
  EXPECT_FALSE(AngleStage::ClampAnglesToCaps(kd));
  EXPECT_EQ(kd.int64("SideAngleDegree"), 0);

  // One angle above its cap and one below zero. Width 300 and draft 600 give a side cap of 6, as
  // in the table of caps above.
  kd.set("SideAngleDegree", 45);
  kd.set("BottomAngleDegree", -3);
  kd.set("MaxWtrWth", 300);
  kd.set("Draft", 600);
  // Set by hand so that the false further down can come only from the clamping, which must discard
  // sections solved with the old angles.
  UWXS::isInitialized = true;
  EXPECT_TRUE(AngleStage::ClampAnglesToCaps(kd));
  EXPECT_EQ(kd.int64("SideAngleDegree"), 6);
  EXPECT_EQ(kd.int64("BottomAngleDegree"), 0);
  EXPECT_FALSE(UWXS::isInitialized);
  EXPECT_TRUE(log.contains("SideAngleDegree 45 held to 6"));
}

TEST_F(AngleStageHull, AnAngleChangeDiscardsEverySolvedSection) {
  // The order matters: the hull is filled first, then the section table is set up, then one
  // station is solved. A solved entry carries its own position, so 2400 here shows that there is
  // something to discard.
  ASSERT_TRUE(Hy::FillAll(kd));
  UWXS::Initialize_acUWA(kd, true);
  UWXS::Fill_acUWA(kd, 2400);
  ASSERT_EQ(UWXS::acUWA[2400].positionMM, 2400);
  UWXS::isUptoDate_acUWA_cm = true;
  AngleStage::ApplyAngle(kd, "SideAngleDegree", 12);
  EXPECT_EQ(kd.int64("SideAngleDegree"), 12);
  // One entry for each position from 0 to "Length", hence the + 1. The table is rebuilt at once
  // with -1 as the mark of an unsolved section, so isInitialized is true here, whereas clamping
  // leaves it false.
  EXPECT_EQ(UWXS::acUWA.size(), size_t(kd.int64("Length")) + 1);
  EXPECT_EQ(UWXS::acUWA[2400].positionMM, -1);
  EXPECT_TRUE(UWXS::isInitialized);
  EXPECT_FALSE(UWXS::isUptoDate_acUWA);
  EXPECT_FALSE(UWXS::isUptoDate_acUWA_cm);
}

struct MeetCase {
  std::int64_t bottom, side;
  double x, y;
};

TEST(LimitIntersection, TutorDesignWidestSectionAtTheAnglePairs) {
  // The bottom line rises from the keel corner at the bottom angle, and the side line leans
  // inwards from the waterline corner, measured from the vertical. With 10 and 0, x stays 265 and
  // y is -98 + 263 * tan 10° = -51.626. With 0 and 20, y stays -98 and x is 265 - 98 * tan 20° =
  // 229.331.
  const Point keel{2, -98}, water{265, 0};
  const MeetCase cases[] = {
      {0, 0, 265, -98},         {10, 0, 265, -51.626},    {0, 20, 229.331, -98},
      {5, 10, 251.570, -76.165}, {10, 20, 244.921, -55.166},
  };
  for (const MeetCase& c : cases) {
    const auto p = AngleStage::LimitIntersection(keel, water, c.bottom, c.side);
    ASSERT_TRUE(p.has_value()) << c.bottom << "/" << c.side;
    EXPECT_NEAR(p->x, c.x, 0.001) << c.bottom << "/" << c.side;
    EXPECT_NEAR(p->y, c.y, 0.001) << c.bottom << "/" << c.side;
  }
}

TEST(LimitIntersection, ParallelLinesGiveNoPointAndALogLine) {
  SysLog::Capture log;
  // The side angle is measured from the vertical, so the lines are parallel when the two angles
  // add up to 90, or to 270 as with 100 and 170. No point exists then, and the result is empty.
  for (auto [b, s] : {std::pair<std::int64_t, std::int64_t>{45, 45}, {90, 0}, {100, 170}})
    EXPECT_FALSE(AngleStage::LimitIntersection({2, -98}, {265, 0}, b, s).has_value()) << b << "/" << s;
  EXPECT_TRUE(log.contains("no limit construction"));
}

TEST_F(AngleStageHull, SectionCornersComeFromTheHullAndRefuseStationsOutsideIt) {
  // Fills the hull arrays that the corner functions read. They hold hundredths of a millimetre,
  // hence the division by 100 in the checks.
  ASSERT_TRUE(Hy::FillAll(kd));
  const Point k = AngleStage::KeelCorner(3000), w = AngleStage::WaterlineCorner(3000);
  EXPECT_EQ(k.x, 2.0);
  EXPECT_DOUBLE_EQ(k.y, double(Hy::htHP[3000]) / 100.0);
  EXPECT_LT(k.y, 0.0);
  EXPECT_DOUBLE_EQ(w.x, double(Hy::waL[3000]) / 100.0);
  EXPECT_NEAR(w.x, 265.0, 0.01);  // the widest station
  EXPECT_EQ(w.y, 0.0);
  // Stations run from 0 to 5000, the length of this design, so -1 and 5001 are the first values
  // outside at either end.
  EXPECT_THROW(AngleStage::KeelCorner(-1), OutOfBoundsException);
  EXPECT_THROW(AngleStage::WaterlineCorner(5001), OutOfBoundsException);
  EXPECT_THROW(AngleStage::UnderwaterAreaAt(5001), OutOfBoundsException);
  EXPECT_DOUBLE_EQ(AngleStage::UnderwaterAreaAt(3600), double(Hy::uwA[3600]) / 100.0);
}

TEST(ViewBounds, TruncatedBoxThatNeverCollapses) {
  // Compares all four edges. The arguments of ViewBounds are the draft and the half width; the box
  // runs from 0 to the half width and from minus the draft up to 0.
  auto same = [](AngleStage::ViewBox b, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
    return b.xMin == x0 && b.xMax == x1 && b.yMin == y0 && b.yMax == y1;
  };
  EXPECT_TRUE(same(AngleStage::ViewBounds(98, 265), 0, 265, -98, 0));
  EXPECT_TRUE(same(AngleStage::ViewBounds(98, 265.5), 0, 265, -98, 0));  // truncated, not rounded
  // Each side is at least 1 long, so a scale computed from the box never divides by zero. A draft
  // that is NaN is treated like 0.
  EXPECT_TRUE(same(AngleStage::ViewBounds(0, 0), 0, 1, -1, 0));
  EXPECT_TRUE(same(AngleStage::ViewBounds(NAN, 265), 0, 265, -1, 0));
}

TEST(SweepStations, PracticeDesignAtSeveralIntervals) {
  // "Length" 5000, "LocMaxWtrWth" 3000.
  auto bow = AngleStage::BowSweepStations(40, 3000);
  // The bow sweep takes multiples of the interval up to the widest station: 3000 / 40 = 75
  // stations.
  ASSERT_EQ(bow.size(), 75u);
  EXPECT_EQ(bow.front(), 40);
  EXPECT_EQ(bow.back(), 3000);
  auto stern = AngleStage::SternSweepStations(5000, 40, 3000);
  // The stern sweep starts one interval before the end and runs down to the widest station: 2000 /
  // 40 = 50 stations. When the interval fits, both sweeps include 3000.
  ASSERT_EQ(stern.size(), 50u);
  EXPECT_EQ(stern.front(), 4960);
  EXPECT_EQ(stern.back(), 3000);

  EXPECT_EQ(AngleStage::BowSweepStations(30, 3000).size(), 100u);
  stern = AngleStage::SternSweepStations(5000, 30, 3000);
  // 2000 / 30 leaves a remainder, so 66 whole steps fit and the last station is 5000 - 66 * 30 =
  // 3020.
  EXPECT_EQ(stern.size(), 66u);
  EXPECT_EQ(stern.back(), 3020);  // the widest station is not a multiple away
  EXPECT_EQ(AngleStage::BowSweepStations(70, 3000).back(), 2940);
  EXPECT_EQ(AngleStage::SternSweepStations(5000, 70, 3000).back(), 3040);

  // The first station, 40, already lies past the widest one at 30, and in the next check 4960 lies
  // below 4980. An interval of 0 must give an empty list, since a step of 0 would never advance.
  EXPECT_TRUE(AngleStage::BowSweepStations(40, 30).empty());
  EXPECT_TRUE(AngleStage::SternSweepStations(5000, 40, 4980).empty());
  EXPECT_TRUE(AngleStage::BowSweepStations(0, 3000).empty());
}

TEST(MonoStations, FilesByHalfOnceEachAndSpacesTheConstruction) {
  AngleStage::MonoStations m;
  // File returns true when the station is new to its list. The stations arrive out of order and
  // the lists are still ascending, so repeated filing never needs a sort by the caller.
  EXPECT_TRUE(m.File(3500, 3000));
  EXPECT_TRUE(m.File(3200, 3000));
  EXPECT_TRUE(m.File(3000, 3000));  // the widest station is bow
  EXPECT_TRUE(m.File(3001, 3000));
  EXPECT_FALSE(m.File(3200, 3000));
  EXPECT_EQ(m.bow, (std::vector<std::int64_t>{3000}));
  EXPECT_EQ(m.stern, (std::vector<std::int64_t>{3001, 3200, 3500}));

  // A construction is taken when it lies more than 250 from those already taken. A refused station
  // is not stored, so 2650 does not block 2651.
  EXPECT_TRUE(m.TakeConstruction(2400));
  EXPECT_FALSE(m.TakeConstruction(2650));  // exactly 250 away
  EXPECT_TRUE(m.TakeConstruction(2651));
  EXPECT_FALSE(m.TakeConstruction(2401));
  EXPECT_EQ(m.showAngle, (std::vector<std::int64_t>{2400, 2651}));
  m.Clear();
  EXPECT_TRUE(m.bow.empty() && m.stern.empty() && m.showAngle.empty());
}

TEST(StageNumbers, SliderStartWholeCentimetreAndInterval) {
  // Half the waterline's length, rounded to a whole number and then to the nearest hundred: (4967
  // - 229) / 2 = 2369 becomes 2400.
  EXPECT_EQ(AngleStage::SliderStart(229, 4967), 2400);   // h = 2369
  EXPECT_EQ(AngleStage::SliderStart(229, 4968), 2400);   // h = 2370 (2369.5 up)
  EXPECT_EQ(AngleStage::SliderStart(0, 4700), 2400);     // h = 2350: the half hundred goes up
  EXPECT_EQ(AngleStage::SliderStart(0, 4698), 2300);     // h = 2349
  EXPECT_EQ(AngleStage::SliderStart(1000, 4000), 1500);  // from the bow, not the waterline's middle

  // Rounds millimetres to a multiple of 10 with halves going up; 2405 and 2415 both rise, so it is
  // not rounding to even.
  EXPECT_EQ(AngleStage::WholeCentimetre(2404), 2400);
  EXPECT_EQ(AngleStage::WholeCentimetre(2405), 2410);
  EXPECT_EQ(AngleStage::WholeCentimetre(2415), 2420);

  // A press changes the interval by 10 and stays within 10 to 100.
  EXPECT_EQ(AngleStage::IntervalAfterPress(40, true), 50);
  EXPECT_EQ(AngleStage::IntervalAfterPress(10, false), 10);
  EXPECT_EQ(AngleStage::IntervalAfterPress(100, true), 100);
}

TEST(StageTexts, ReadoutsAndStationLists) {
  EXPECT_EQ(AngleStage::IntervalText(10), "1.0 cm");
  EXPECT_EQ(AngleStage::IntervalText(40), "4.0 cm");
  EXPECT_EQ(AngleStage::IntervalText(100), "10.0 cm");
  EXPECT_EQ(AngleStage::AngleText(12), QString::fromUtf8("12°"));
  EXPECT_EQ(AngleStage::AngleText(0), QString::fromUtf8("0°"));
  // The draft comes in millimetres and is shown in centimetres with one decimal. Below one
  // centimetre there is no leading zero, as in .5 for 5.
  EXPECT_EQ(AngleStage::DraftText(98), "Draft (cm): 9.8");
  EXPECT_EQ(AngleStage::DraftText(1000), "Draft (cm): 100.0");
  EXPECT_EQ(AngleStage::DraftText(5), "Draft (cm): .5");

  EXPECT_EQ(AngleStage::StationListText({}), "");
  // Stations are shown in centimetres too, with a decimal just where the position is not a whole
  // centimetre.
  EXPECT_EQ(AngleStage::StationListText({3000}), "300");
  EXPECT_EQ(AngleStage::StationListText({3005}), "300.5");
  EXPECT_EQ(AngleStage::StationListText({1000, 1500, 2000}), "100, 150, 200");

  std::vector<std::int64_t> whole, half;
  // Twenty stations in each list, enough to force the shortening. The second list is offset by 5
  // so that each entry takes two more characters.
  for (std::int64_t p = 1000; p <= 2900; p += 100) {
    whole.push_back(p);
    half.push_back(p + 5);
  }
  const QString w = AngleStage::StationListText(whole);
  // A long list keeps its beginning and its last two stations around an ellipsis. The result here
  // has 46 characters, and one more leading station would make it 51; the second list comes to
  // exactly 50.
  EXPECT_EQ(w, QString::fromUtf8("100, 110, 120, 130, 140, 150, 160, …, 280, 290"));
  EXPECT_EQ(w.size(), 46);
  const QString h = AngleStage::StationListText(half);
  EXPECT_EQ(h, QString::fromUtf8("100.5, 110.5, 120.5, 130.5, 140.5, …, 280.5, 290.5"));
  EXPECT_EQ(h.size(), 50);
}

}  // namespace
