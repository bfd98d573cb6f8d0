#include "hull/DesignTies.h"

#include <gtest/gtest.h>

#include "design/DesignRanges.h"
#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/HullRebuild.h"
#include "hull/HullTestSupport.h"
#include "hull/ProfileStage.h"
#include "hull/SeamlineStage.h"
#include "hull/WaterlineStage.h"

namespace {

class DesignTiesTest : public HullTest {
 protected:
  static DesignDict tutor() {
    KayakInfo k;
    k.Fill_KD(KayakInfo::kTutorName, KayakInfo::kTutorNote, KayakInfo::kTutorDesigner);
    return k.KD;
  }
  static QStringList keysOf(const QStringList& lines) {
    QStringList keys;
    for (const QString& l : lines) keys << l.section(QStringLiteral(": "), 0, 0);
    return keys;
  }
  static std::vector<std::int64_t> deckNumbers(const DesignDict& d) {
    std::vector<std::int64_t> v;
    for (const QString& p : d.text("DeckPts").split(',')) v.push_back(p.toLongLong());
    return v;
  }
};

// Every road into the program starts from a design the whole check accepts
// as it is, or the first stage left would name values nobody moved.
TEST_F(DesignTiesTest, TheStartingDesignsNeedNothingBroughtIntoRange) {
  for (DesignDict d : {tutor(), KayakInfo::defaults()}) {
    const DesignDict before = d;
    EXPECT_EQ(DesignTies::BringIntoRange(d), QStringList());
    EXPECT_TRUE(d == before);
  }
}

// The check and the curve-of-areas fill use one figure: the least
// displacement is accepted by the fill, one cm³ less is refused by it and
// raised by the check.
TEST_F(DesignTiesTest, TheDisplacementFloorIsTheFigureTheFillRefusesAt) {
  for (DesignDict d : {tutor(), KayakInfo::defaults()}) {
    d.set("Draft", 1000);
    const std::int64_t least = DesignTies::LeastDisplacement(d);
    EXPECT_GT(least, DesignRanges::kDisplacement.min);

    d.set("Displacement_cm3", least);
    EXPECT_TRUE(DesignTies::BringIntoRange(d).isEmpty());
    EXPECT_TRUE(Hy::FillCurveArea(d));
    EXPECT_TRUE(recorder.reports.isEmpty());

    d.set("Displacement_cm3", least - 1);
    EXPECT_FALSE(Hy::FillCurveArea(d));
    EXPECT_EQ(recorder.reports.size(), 1);
    recorder.reports.clear();
    EXPECT_EQ(DesignTies::BringIntoRange(d),
              QStringList{QStringLiteral("Displacement_cm3: %1 \u2192 %2").arg(least - 1).arg(least)});
  }
  // The tutor design at the deepest draft: its keel strip holds 18,450 cm³.
  DesignDict d = tutor();
  d.set("Draft", 1000);
  EXPECT_EQ(DesignTies::LeastDisplacement(d), 18450);
  d.set("Displacement_cm3", 18698);  // once refused by a cruder bound
  EXPECT_TRUE(DesignTies::BringIntoRange(d).isEmpty());
}

// A deck point under the seam is lifted to 6 mm above it and named; the
// next check finds nothing, so no later stage rewrites the deck.
TEST_F(DesignTiesTest, DeckPointsUnderTheSeamAreLiftedOnce) {
  for (const char* deck : {"23,27", "60,430,2000,50,4980,200"}) {
    DesignDict d = KayakInfo::defaults();
    d.set("DeckPts", QString::fromLatin1(deck));
    const QStringList lines = DesignTies::BringIntoRange(d);
    EXPECT_EQ(keysOf(lines), QStringList{"DeckPts"}) << deck;
    const std::vector<std::int64_t> seam = Hy::SampleSeam(d).side;
    const std::vector<std::int64_t> v = deckNumbers(d);
    for (size_t i = 0; i + 1 < v.size(); i += 2) EXPECT_GE(v[i + 1], seam[size_t(v[i])] / 100 + 6) << deck;
    EXPECT_TRUE(DesignTies::BringIntoRange(d).isEmpty()) << deck;
    // The profile's own rule, over the filled seam, has nothing left to do.
    ASSERT_TRUE(Hy::FillBirdSideSeamline(d));
    const QString kept = d.text("DeckPts");
    Hy::EnforceDeckPtsAboveSeam(d);
    EXPECT_EQ(d.text("DeckPts"), kept) << deck;
  }
}

TEST_F(DesignTiesTest, ARefusedRebuildLeavesThePreviousHullWhole) {
  DesignDict d = tutor();
  ASSERT_TRUE(HullRebuild::FromDesign(d));
  const auto arrays = std::tuple{Hy::waL, Hy::smB, Hy::smS, Hy::htHP, Hy::htDP, Hy::uwA, Hy::uwHalfSlab};
  DesignDict refused = d;
  refused.set("Length", 4000);
  refused.set("Draft", 1000);
  refused.set("Displacement_cm3", 10000);  // less than the keel strip holds
  EXPECT_FALSE(HullRebuild::FromDesign(refused));
  EXPECT_EQ(recorder.reports.size(), 1);
  EXPECT_TRUE((std::tuple{Hy::waL, Hy::smB, Hy::smS, Hy::htHP, Hy::htDP, Hy::uwA, Hy::uwHalfSlab} == arrays));
}

// The message names what differs from the stage's entry, compared whole
// (a deck text longer than the shown 60 characters included), but never
// what the designer placed, the free texts or what the hull derives.
TEST_F(DesignTiesTest, AVisitNamesWhatDiffersFromItsEntryButTheDesignersOwn) {
  DesignDict d = KayakInfo::defaults();
  const QString deck = d.text("DeckPts") + ",4980,195,4990,190";
  ASSERT_GT(deck.size(), 60);
  d.set("DeckPts", deck);
  DesignTies::BroughtAlong visit;
  visit.Begin(d);
  d.set("DeckPts", deck.left(deck.size() - 1) + "1");  // the last height alone
  d.set("LocMaxWtrWth", 2990);
  d.set("Enter", 300);
  visit.Place("Enter", KDValue(300));
  d.set("SeamHtLow", 12);
  d.set("DesignNote", "mine");
  QStringList named = keysOf(visit.Lines(d));
  named.sort();
  EXPECT_EQ(named, (QStringList{"DeckPts", "LocMaxWtrWth"}));
  EXPECT_TRUE(visit.Message(d).startsWith(DesignTies::BroughtAlong::Header() + "\n"));
  // Back where they were: nothing to name.
  d.set("DeckPts", deck);
  d.set("LocMaxWtrWth", KayakInfo::defaults().value("LocMaxWtrWth"));
  EXPECT_TRUE(visit.Message(d).isEmpty());
  // The same number in the other numeric kind is the same value.
  d.set("LocMaxWtrWth", KayakInfo::defaults().dbl("LocMaxWtrWth"));
  EXPECT_TRUE(visit.Lines(d).isEmpty());
}

// Within a visit a press starts from the stage's entry: the length pressed
// far down and back gives back every value tied to it, the stern deck
// points included, and nothing is named.
TEST_F(DesignTiesTest, ALengthPressedBackGivesTheDesignBack) {
  DesignDict d = KayakInfo::defaults();
  ASSERT_TRUE(HullRebuild::FromDesign(d));
  const DesignDict entry = d;
  DesignTies::BroughtAlong visit;
  visit.Begin(d);
  for (int i = 0; i < 45; ++i) CurveAreaStage::ApplyLength(d, d.int64("Length") - 50, &visit);
  ASSERT_EQ(d.int64("Length"), 2750);
  ASSERT_NE(d.text("DeckPts"), entry.text("DeckPts"));
  for (int i = 0; i < 45; ++i) CurveAreaStage::ApplyLength(d, d.int64("Length") + 50, &visit);
  EXPECT_TRUE(d == entry);
  EXPECT_TRUE(visit.Lines(d).isEmpty());
}

// The first repro in the library: Length down 45 Shift presses
// (50 mm each) from a new design. Everything tied to the length comes along.
TEST_F(DesignTiesTest, ShorteningTheHullBringsAlongWhatLiesPastTheNewStern) {
  DesignDict d = KayakInfo::defaults();
  ASSERT_TRUE(HullRebuild::FromDesign(d));
  DesignTies::BroughtAlong noted;
  for (int i = 0; i < 45; ++i) CurveAreaStage::ApplyLength(d, d.int64("Length") - 50, &noted);
  EXPECT_EQ(d.int64("Length"), 2750);
  const std::int64_t enter = d.int64("Enter"), leave = d.int64("Leave");
  for (const char* key : {"LocMaxWtrWth", "LocMaxSeamWth", "LocMaxArea"}) {
    EXPECT_GT(d.int64(key), enter) << key;
    EXPECT_LT(d.int64(key), leave) << key;
  }
  const std::vector<std::int64_t> deck = deckNumbers(d);
  for (size_t i = 0; i < deck.size(); i += 2) EXPECT_LE(deck[i], 2750 - 6);
  const QStringList named = keysOf(noted.Lines(d));
  for (const char* key : {"Leave", "LocMaxWtrWth", "LocMaxSeamWth", "DeckPts"}) EXPECT_TRUE(named.contains(key)) << key;
  EXPECT_FALSE(named.contains("Length"));

  recorder.reports.clear();
  const QString message = DesignTies::LeaveStage(d, noted);
  EXPECT_TRUE(message.contains("LocMaxWtrWth"));
  EXPECT_TRUE(recorder.reports.isEmpty());
  EXPECT_TRUE(DesignTies::BringIntoRange(d).isEmpty());
  for (const auto* a : {&Hy::waL, &Hy::smB, &Hy::smS, &Hy::htHP, &Hy::htDP, &Hy::uwA}) EXPECT_EQ(a->size(), 2751u);
}

// A press that would make the waterline cross the seam is held at the last
// value that keeps it inside: the seam's widest point moved away from the
// waterline's while the waterline is as wide as the seam allows.
TEST_F(DesignTiesTest, APressThatWouldCrossTheSeamIsHeld) {
  DesignDict d = KayakInfo::defaults();
  ASSERT_TRUE(HullRebuild::FromDesign(d));
  const std::int64_t widest = WaterlineStage::ApplyMaxWidth(d, d.int64("MaxSeamWth"));
  ASSERT_EQ(DesignTies::SeamExcess(d), 0);
  const std::int64_t far = SeamlineStage::LocMaxSeamWidthLimits(d).max;
  DesignDict unheld = d;
  unheld.set("LocMaxSeamWth", far);
  ASSERT_GT(DesignTies::SeamExcess(unheld), 0);

  DesignTies::BroughtAlong noted;
  std::int64_t last = d.int64("LocMaxSeamWth");
  while (last < far) {
    const std::int64_t held = SeamlineStage::ApplyLocMaxSeamWidth(d, last + 50, &noted);
    if (held == last) break;
    last = held;
  }
  EXPECT_LT(last, far);
  EXPECT_EQ(d.int64("LocMaxSeamWth"), last);
  EXPECT_EQ(DesignTies::SeamExcess(d), 0);
  EXPECT_EQ(d.int64("MaxWtrWth"), widest);  // the designer's waterline is not rewritten
  EXPECT_TRUE(noted.Lines(d).isEmpty());
  EXPECT_TRUE(DesignTies::BringIntoRange(d).isEmpty());
}

// A press that its ties take back places nothing: the hull at its shortest
// leaves the flat no room inside the waterline (Enter + 100 lies aft of
// Leave − 100, and the tie puts the flat's end at the lower bound), so a
// Flat: End press is taken back to where it was; an Enter press then moves
// the flat's end with it, and the leave names the flat's end, which the
// designer's press never placed.
TEST_F(DesignTiesTest, AFlatEndPressTakenBackIsNamedWhenATieMovesIt) {
  DesignDict d = KayakInfo::defaults();
  ASSERT_TRUE(HullRebuild::FromDesign(d));
  DesignTies::BroughtAlong curveArea;
  curveArea.Begin(d);
  for (int i = 0; i < 100 && d.int64("Length") > CurveAreaStage::kLength.min; ++i)
    CurveAreaStage::ApplyLength(d, d.int64("Length") - 50, &curveArea);
  ASSERT_EQ(d.int64("Length"), CurveAreaStage::kLength.min);
  DesignTies::LeaveStage(d, curveArea);
  ASSERT_LT(d.int64("Leave") - 100, d.int64("Enter") + 100) << "the flat has room at the shortest hull";

  DesignTies::BroughtAlong profile;
  profile.Begin(d);
  const std::int64_t end = d.int64("HullEndFlat");
  ProfileStage::ApplyFlatEnd(d, end - 10, &profile);
  ASSERT_EQ(d.int64("HullEndFlat"), end) << "the flat's end moved with its press";
  const std::int64_t enter = d.int64("Enter");
  ProfileStage::ApplyEnter(d, enter - 10, &profile);
  ASSERT_EQ(d.int64("Enter"), enter - 10);
  ASSERT_NE(d.int64("HullEndFlat"), end) << "the Enter press left the flat's end";
  const QString message = DesignTies::LeaveStage(d, profile);
  EXPECT_TRUE(message.contains("\nHullEndFlat: ")) << message.toStdString();
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join('\n').toStdString();
}

}  // namespace
