// The slice stage's set-up: station counts, the outlines built on the tutor
// hull, the refusal of unknown deck and side types, the view rectangles, the
// lower views' places, the side planes and the level lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HullTestSupport.h"
#include "hull/HullRebuild.h"
#include "hull/SliceContours.h"
#include "hull/SliceStations.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"

namespace {

using namespace SliceStations;

TEST(SliceStationCount, LastIndexIsLengthOverFiveLessTwoAndNeverNegative) {
  const struct {
    std::int64_t length, last;
  } cases[] = {{5000, 998}, {5004, 998}, {4999, 997}, {10, 0}, {9, -1}, {0, -1}, {-50, -1}};
  for (const auto& c : cases) EXPECT_EQ(LastStationIndex(c.length), c.last) << c.length;
}

class SliceBuild : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    ASSERT_TRUE(Hy::FillAll(kd));
    UWXS::MarkOutOfDate();
    XSM::InitializeBezPolyData(0);
  }
  static Point seamAt(std::int64_t p) {
    return {double(Hy::smB[size_t(p)]) / 100.0, double(Hy::smS[size_t(p)]) / 100.0};
  }
  static bool near(const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-3 && std::fabs(a.y - b.y) < 1e-3; }
};

TEST_F(SliceBuild, TutorHullHasAStationEveryFiveMillimetresWithJoinedOutlines) {
  Stations st;
  st.Size(LastStationIndex(kd.int64("Length")));
  EXPECT_EQ(CreateAllLeft(kd, st, kStationStep), QString());
  ASSERT_EQ(st.LastIndex(), 998);
  EXPECT_EQ(st.iFromBow.front(), 5);
  EXPECT_EQ(st.iFromBow.back(), 4995);
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  for (size_t j = 0; j < st.iFromBow.size(); ++j) {
    const std::int64_t p = st.iFromBow[j];
    const auto& deck = st.polyHalfDeck[j]->apNuck;
    const auto& hull = st.polyHalfHull[j]->apNuck;
    const auto& whole = st.polyLts[j]->apNuck;
    ASSERT_FALSE(deck.empty()) << p;
    ASSERT_FALSE(hull.empty()) << p;
    // Semi-ellipse deck: from the crown exactly on the centre plane out to the seam.
    EXPECT_EQ(deck.front().x, 0.0) << p;
    EXPECT_TRUE(near(deck.back(), seamAt(p))) << p;
    // The seam point, where deck and side meet, occurs once in the whole outline.
    EXPECT_EQ(std::count_if(whole.begin(), whole.end(), [&](const Point& q) { return near(q, seamAt(p)); }), 1) << p;
    EXPECT_EQ(whole.size(), deck.size() + hull.size() - 1) << p;
    // Outside the underwater part the side ends on the centre plane at a whole height;
    // inside, the underwater outline follows down to the keel on the centre plane.
    EXPECT_EQ(hull.back().x, 0.0) << p;
    if (p <= enter || p >= leave) {
      EXPECT_EQ(hull.back().y, std::round(hull.back().y)) << p;
    } else {
      EXPECT_LT(hull.back().y, 0.0) << p;
    }
  }
}

TEST_F(SliceBuild, EveryDeckAndSideTypeEndsTheDeckAtTheRightSeam) {
  for (std::int64_t deckType = 0; deckType <= 3; ++deckType)
    for (std::int64_t sideType = 0; sideType <= 3; ++sideType) {
      kd.set("DeckType", deckType);
      kd.set("SideType", sideType);
      Stations st;
      st.Size(20);
      ASSERT_EQ(CreateAllLeft(kd, st, 30), QString());
      EXPECT_EQ(st.iFromBow.back(), 630);
      for (size_t j = 0; j < st.iFromBow.size(); ++j) {
        const auto& deck = st.polyHalfDeck[j]->apNuck;
        ASSERT_GE(deck.size(), 2u) << deckType << '/' << sideType << " at " << st.iFromBow[j];
        EXPECT_TRUE(near(deck.back(), seamAt(st.iFromBow[j]))) << deckType << " at " << st.iFromBow[j];
        if (deckType == 0) {
          EXPECT_EQ(deck.front().x, 0.0);
        } else {
          EXPECT_LT(deck.front().x, 0.0) << deckType << " at " << st.iFromBow[j];
        }
      }
    }
}

TEST_F(SliceBuild, SidesDoNotDependOnWhichSectionsAnotherViewSolvedFirst) {
  // Another view has solved the section table every 10 mm; the slice
  // stations lie every 5 mm. A side takes its foot's exit angle from the
  // table, so every station must be solved before its side is built.
  UWXS::Initialize_acUWA(kd, false);
  for (std::int64_t p = 10; p < kd.int64("Length"); p += 10) UWXS::Fill_acUWA(kd, p);
  Stations st;
  st.Size(LastStationIndex(kd.int64("Length")));
  ASSERT_EQ(CreateAllLeft(kd, st, kStationStep), QString());

  // Side-view cuts: inside the underwater part (away from its steep ends) no station's lower crossing
  // stands off from its two neighbours' mean (a saw-tooth of alternate
  // stations did, by 50 mm and more).
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  for (const std::int64_t offset : {0, 20, 60, 100}) {
    std::vector<SliceContours::SideCrossing> c;
    for (const auto& whole : st.polyLts) c.push_back(SliceContours::CrossAtOffset(whole->apNuck, double(offset)));
    double worst = 0.0;
    std::int64_t worstAt = 0;
    for (size_t j = 1; j + 1 < c.size(); ++j) {
      const std::int64_t p = st.iFromBow[j];
      if (p <= enter + 10 || p >= leave - 10 || !c[j - 1].reaches || !c[j].reaches || !c[j + 1].reaches) continue;
      const double off = std::fabs(c[j].lower - (c[j - 1].lower + c[j + 1].lower) / 2.0);
      if (off > worst) worst = off, worstAt = p;
    }
    EXPECT_LE(worst, 3.0) << "offset " << offset << " at " << worstAt;
  }

  // The same outlines as on a table nobody had filled.
  UWXS::MarkOutOfDate();
  UWXS::Initialize_acUWA(kd, true);
  XSM::InitializeBezPolyData(0);
  Stations fresh;
  fresh.Size(st.LastIndex());
  ASSERT_EQ(CreateAllLeft(kd, fresh, kStationStep), QString());
  for (size_t j = 0; j < st.iFromBow.size(); ++j)
    ASSERT_EQ(st.polyLts[j]->apNuck, fresh.polyLts[j]->apNuck) << st.iFromBow[j];
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// The cross-section view solves every tenth millimetre and then smooths the
// exit angles near both ends of the waterline; the slice stations lie every
// 5 mm. A station solved only after the smoothing once took its unsmoothed
// exit angle, so alternate stations ended their sides differently: the 20 and
// 40 mm planes drew a saw-tooth near the bow and the stern.
TEST_F(SliceBuild, OutlinesAfterTheCrossSectionViewEqualThoseOfAFreshlyBuiltHull) {
  const struct {
    std::int64_t deck, side;
    double sideAngle, bottomAngle;
  } cases[] = {{3, 3, 7, 3}, {0, 2, 19, 10}, {1, 0, 7, 3}, {2, 1, 19, 10}};
  for (const auto& c : cases) {
    const std::string what = "deck " + std::to_string(c.deck) + " side " + std::to_string(c.side);
    kd.set("DeckType", c.deck);
    kd.set("SideType", c.side);
    kd.set("SideAngleDegree", c.sideAngle);
    kd.set("BottomAngleDegree", c.bottomAngle);
    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    UWXS::Initialize_acUWA(kd, false);
    UWXS::FillAll_acUWA_cm(kd);
    UWXS::ExitAngleSmooth(kd);
    Stations after;
    after.Size(LastStationIndex(kd.int64("Length")));
    ASSERT_EQ(CreateAllLeft(kd, after, kStationStep), QString());

    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    XSM::InitializeBezPolyData(0);
    Stations fresh;
    fresh.Size(after.LastIndex());
    ASSERT_EQ(CreateAllLeft(kd, fresh, kStationStep), QString());
    for (size_t j = 0; j < after.iFromBow.size(); ++j)
      ASSERT_TRUE(after.polyLts[j]->apNuck == fresh.polyLts[j]->apNuck) << what << " at " << after.iFromBow[j];

    // And the smoothed ends are smooth: along the 20 and 40 mm planes no
    // station's lower crossing stands off from its neighbours' mean.
    const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
    for (const std::int64_t offset : {20, 40}) {
      std::vector<SliceContours::SideCrossing> x;
      for (const auto& whole : after.polyLts) x.push_back(SliceContours::CrossAtOffset(whole->apNuck, double(offset)));
      for (size_t j = 1; j + 1 < x.size(); ++j) {
        const std::int64_t p = after.iFromBow[j];
        const bool nearEnd = (p > enter + 10 && p < enter + 300) || (p > leave - 300 && p < leave - 10);
        if (!nearEnd || !x[j - 1].reaches || !x[j].reaches || !x[j + 1].reaches) continue;
        EXPECT_LE(std::fabs(x[j].lower - (x[j - 1].lower + x[j + 1].lower) / 2.0), 3.0)
            << what << " offset " << offset << " at " << p;
      }
    }
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(SliceBuild, AnUnknownDeckOrSideTypeBuildsNothingAndSaysWhich) {
  const struct {
    std::int64_t deck, side;
    const char* message;
  } cases[] = {{7, 2, "Unexpected result in CreateAllLeft Deck: 7"},
               {-1, 9, "Unexpected result in CreateAllLeft Deck: -1"},
               {0, 4, "Unexpected result in CreateAllLeft Side: 4"}};
  for (const auto& c : cases) {
    kd.set("DeckType", c.deck);
    kd.set("SideType", c.side);
    Stations st;
    st.Size(10);
    EXPECT_EQ(CreateAllLeft(kd, st, 5), QString::fromLatin1(c.message));
    EXPECT_EQ(st.LastIndex(), -1);
    EXPECT_TRUE(st.polyLts.empty() && st.polyHalfDeck.empty() && st.polyHalfHull.empty());
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(SliceBuild, AHullShorterThanTenMillimetresHasNoStation) {
  Stations st;
  st.Size(LastStationIndex(9));
  EXPECT_EQ(CreateAllLeft(kd, st, 5), QString());
  EXPECT_EQ(st.LastIndex(), -1);
}

TEST(SliceViewBounds, TutorDesignAndItsVariants) {
  const QString tutorPts = QStringLiteral("60,430,1740,360,2345,310,2800,270,3040,340,4980,200");
  const ViewBounds b = ComputeViewBounds(5000, 98, tutorPts, {0, 29049, 12000});
  EXPECT_EQ(b.minSagDeckHull_X, -10);
  EXPECT_EQ(b.maxSagDeckHull_X, 5010);
  EXPECT_EQ(b.minSag_Y, -108);
  EXPECT_EQ(b.maxSag_Y, 440);
  EXPECT_EQ(b.maxDeckHull_Y, 300);
  EXPECT_EQ(b.minDeckHull_Y, -300);
  EXPECT_EQ(ComputeViewBounds(5000, 98.6, tutorPts, {}).minSag_Y, -108);
  const ViewBounds none = ComputeViewBounds(5000, 98, QString(), {});
  EXPECT_EQ(none.maxSag_Y, 10);
  EXPECT_EQ(none.maxDeckHull_Y, 10);
  EXPECT_EQ(none.minDeckHull_Y, -10);
}

TEST(SliceViewBounds, DeckPointTopReadsHeightsTolerantly) {
  const struct {
    const char* pts;
    std::int64_t top;
  } cases[] = {{"60,430,1740", 430},        {"60,-20,900,-5", 0},      {"", 0},
               {"60,abc,100,250", 250},     {"60, 300 ,100,,200", 300}, {"1,1e400,2,120", 120},
               {"60,310.7,100,12", 310}};
  for (const auto& c : cases) EXPECT_EQ(HighestDeckPoint(QString::fromLatin1(c.pts)), c.top) << c.pts;
}

TEST(SliceLayout, LowerViewsShareTheHeightLeftBelowTheSideView) {
  const struct {
    int h, deckTop, hullTop, height;
  } cases[] = {{768, 330, 550, 210}, {769, 330, 550, 210}, {1000, 330, 666, 326}, {2000, 330, 1166, 826},
               {300, 330, 340, 0}};
  for (const auto& c : cases) {
    const LowerViews v = LowerViewPlaces(c.h);
    EXPECT_EQ(v.deckTop, c.deckTop) << c.h;
    EXPECT_EQ(v.hullTop, c.hullTop) << c.h;
    EXPECT_EQ(v.height, c.height) << c.h;
  }
}

TEST(SliceSidePlanes, EveryTwentyMillimetresToFourInsideTheSeam) {
  const struct {
    double width;
    size_t count;
    std::int64_t last;
  } cases[] = {{580, 15, 280}, {560, 14, 260}, {581, 15, 280}, {48, 2, 20}, {46, 1, 0},
               {8, 1, 0},      {0, 1, 0},      {-300, 1, 0}};
  for (const auto& c : cases) {
    const auto offsets = SidePlaneOffsets(c.width);
    ASSERT_EQ(offsets.size(), c.count) << c.width;
    EXPECT_EQ(offsets.front(), 0);
    EXPECT_EQ(offsets.back(), c.last) << c.width;
  }
}

TEST(SliceLevels, DeckAndHullLevelsAtWorkedValues) {
  using V = std::vector<std::int64_t>;
  EXPECT_EQ(DeckLevels(25000, 38000), (V{260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360, 370}));
  EXPECT_EQ(DeckLevels(10000, 10500), (V{100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(HullLevels(98, 31000), (V{-53, -7, 38, 83, 129, 174, 219, 265}));
  EXPECT_EQ(HullLevels(98, 0), (V{-87, -76, -65, -54, -44, -33, -22, -11}));
  // No range: the view stays empty.
  EXPECT_FALSE(DeckLevels(38000, 38000).has_value());
  EXPECT_FALSE(DeckLevels(1999999999, 38000).has_value());
  EXPECT_FALSE(HullLevels(0, 0).has_value());
}

}  // namespace
