/*
 * Checks how KayakInfo fills its dictionary KD and how it decides whether a design has changed.
 * Fill_KD empties KD, sets the keys in a fixed order and rebuilds the point lists from their text
 * values. The change checks write KD as design text and compare it with a stored text, revertJSON
 * or lastAutoSaveJSON, so those fields must be set before an answer of "unchanged" is possible.
 * The expected table below is kept apart from KayakInfo::defaults() so that the two can be held
 * against each other.
 */
#include <gtest/gtest.h>

#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/Clock.h"
#include "util/SysLog.h"

#include <cmath>

namespace {

using K = KDValue::Kind;

struct Expected {
  const char* key;
  K kind;
  KDValue value;
};

// The 58 keys in their fixed order, each with its kind and default, written
// out by hand from the parameter table.
const std::vector<Expected>& table() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<Expected> t = {
      {"Name", K::Text, "NoNameYet"},
      {"DesignNote", K::Text, "This is the Tutor design"},
      {"Designer", K::Text, "Quendrel"},
      {"Created", K::Text, "07/01/24 22:10"},
      {"CA_B", K::Int64, 36},
      {"CA_MB", K::Int64, 85},
      {"CA_MS", K::Int64, 86},
      {"CA_S", K::Int64, 38},
      {"Length", K::Int64, 5000},
      {"Enter", K::Int64, 229},
      {"Leave", K::Int64, 4967},
      {"Displacement_cm3", K::Int64, 130000},
      {"LocMaxArea", K::Int64, 3200},
      {"WW_B", K::Int64, 35},
      {"WW_MB", K::Int64, 145},
      {"WW_MS", K::Int64, 85},
      {"WW_S", K::Int64, 50},
      {"MaxWtrWth", K::Int64, 530},
      {"LocMaxWtrWth", K::Int64, 3000},
      {"SW_B", K::Int64, 50},
      {"SW_MB", K::Int64, 170},
      {"SW_MS", K::Int64, 90},
      {"SW_S", K::Int64, 85},
      {"MaxSeamWth", K::Int64, 580},
      {"LocMaxSeamWth", K::Int64, 3200},
      {"LocSeamHtLow", K::Int64, 2900},
      {"SeamHtBow", K::Int64, 330},
      {"SeamHtLow", K::Int64, 169},
      {"SeamHtStern", K::Int64, 180},
      {"SeamAngleDeg", K::Int64, -8},
      {"Draft", K::Int64, 98},
      {"HullStartFlat", K::Int64, 650},
      {"HullEndFlat", K::Int64, 4750},
      {"LocMaxDrftBow", K::Int64, 2699},
      {"LocMaxDrftStern", K::Int64, 2700},
      {"HP_B", K::Int64, 50},
      {"HP_MB", K::Int64, 170},
      {"HP_MS", K::Int64, 140},
      {"HP_S", K::Int64, 130},
      {"CP_HullBowX", K::Double, 16.5},
      {"CP_HullBowY", K::Int64, 165},
      {"CP_HullEnterX", K::Double, 114.5},
      {"CP_HullEnterY", K::Double, 90.6177},
      {"CP_HullLeaveX", K::Double, 4971.892},
      {"CP_HullLeaveY", K::Int64, 90},
      {"CP_HullSternX", K::Int64, 4991},
      {"CP_HullSternY", K::Int64, 90},
      {"DeckPts", K::Text, "60,430,1740,360,2345,310,2800,270,3040,340,4980,200"},
      {"SeamTiltPts", K::Text, ""},
      {"SideType", K::Int64, 2},
      {"SideBezierShallow", K::Int64, 5},
      {"Hollowness", K::Int64, 40},
      {"DeckType", K::Int64, 0},
      {"ArchFlatness", K::Int64, 15},
      {"ArchSharpness", K::Int64, 10},
      {"DeckBezierShallow", K::Int64, 5},
      {"SideAngleDegree", K::Int64, 0},
      {"BottomAngleDegree", K::Int64, 0},
  };
  return t;
}

TEST(KayakInfo, FillWithoutNameGivesThe58KeysInOrderWithKindsAndDefaults) {
  KayakInfo k;
  k.Fill_KD({}, {}, {});
  ASSERT_EQ(k.KD.size(), 58);
  // Both sizes are asserted before the loop, because it indexes the table by position. Walking by
  // position also checks the order of the keys, not just their presence.
  ASSERT_EQ(table().size(), 58u);
  int i = 0;
  for (const auto& [key, value] : k.KD) {
    const Expected& e = table()[static_cast<size_t>(i++)];
    SCOPED_TRACE(e.key);
    EXPECT_EQ(key, QString::fromLatin1(e.key));
    // Kind is checked on its own, so a default that slips from 165 to 165.0 is reported as a
    // change of kind. Such a slip would alter the written design text.
    EXPECT_EQ(value.kind(), e.kind);
    EXPECT_EQ(value, e.value);
  }
  EXPECT_EQ(k.KD, KayakInfo::defaults());
}

TEST(KayakInfo, FillWithNameStampsCreatedAndKeepsOtherDefaults) {
  // The 44 seconds do not appear in Created, which is cut to the minute. With a name given,
  // Created comes from the clock and an empty note or designer stays empty; without one, the tutor
  // texts and the fixed date are used.
  Clock::Fixed at(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 44)));
  for (const QString& name : {QStringLiteral("Kayak"), QStringLiteral(" ")}) {
    KayakInfo k;
    k.Fill_KD(name, {}, {});
    EXPECT_EQ(k.KD.text("Name"), name);  // a single blank is a name too
    EXPECT_EQ(k.KD.text("DesignNote"), QString());
    EXPECT_EQ(k.KD.text("Designer"), QString());
    EXPECT_EQ(k.KD.text("Created"), QStringLiteral("2026-03-09 07:05"));
    EXPECT_EQ(k.KD.keys(), KayakInfo::defaults().keys());
    EXPECT_EQ(k.KD.int64("Length"), 5000);
  }
}

TEST(KayakInfo, RefillStartsFromAnEmptyDesign) {
  KayakInfo k;
  k.KD.set("Draft", 12);
  k.KD.set("Name", "Old");
  k.KD.set("FromAnOldFile", "x");
  // A leftover point that must vanish, since Fill_KD rebuilds the list and does not add to it.
  k.apDeckPts.push_back({1, 2});
  k.Fill_KD(KayakInfo::kTutorName, KayakInfo::kTutorNote, KayakInfo::kTutorDesigner);
  EXPECT_FALSE(k.KD.contains("FromAnOldFile"));
  EXPECT_EQ(k.KD.keys(), KayakInfo::defaults().keys());
  EXPECT_EQ(k.KD.int64("Draft"), 98);
  // The default DeckPts text taken in pairs: "60,430,1740,360,..." gives {60, 430}, {1740, 360}
  // and so on.
  const std::vector<Point> deck = {{60, 430}, {1740, 360}, {2345, 310}, {2800, 270}, {3040, 340}, {4980, 200}};
  EXPECT_EQ(k.apDeckPts, deck);
  k.Fill_KD({}, {}, {});
  EXPECT_EQ(k.apDeckPts, deck);  // refilled, not appended
  EXPECT_TRUE(k.apSeamTiltPts.empty());
}

TEST(KayakInfo, DeckPointParseDropsAnUnpairedLastValue) {
  // Values are split at commas and paired as x and y. In the last case blanks are ignored, "x"
  // counts as 0 and 9.8 is cut to 9, not rounded, which gives {7, 0} and {9, -2}.
  struct Case {
    const char* text;
    std::vector<Point> pts;
  } cases[] = {
      {"", {}},
      {"5", {}},
      {"1,2,3", {{1, 2}}},
      {"1,2,3,4", {{1, 2}, {3, 4}}},
      {" 7 , x ,9.8,-2", {{7, 0}, {9, -2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(KayakInfo::parseDeckPts(c.text), c.pts);
  }
}

TEST(KayakInfo, RemoveTrailingDotZeroTouchesOnlyALoneZeroFraction) {
  // A ".0" goes only when neither a further digit nor an exponent follows, so "10.05", "2.00" and
  // "3.0e5" stay whole. The rule works on every number in a longer text, as "1.0 2.0" shows.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"5000.0", "5000"},       {"\"x\": 165.0,", "\"x\": 165,"}, {"16.5", "16.5"},
      {"10.05", "10.05"},       {"2.00", "2.00"},                 {"3.0e5", "3.0e5"},
      {"-8.0", "-8"},           {"1.0 2.0", "1 2"},               {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KayakInfo::RemoveTrailingDotZero(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST(KayakInfo, ChangeSinceRevertIgnoresOnlyWholeDoubleForm) {
  KayakInfo k;
  k.Fill_KD("Kayak", "", "");
  // Reverting needs both a stored revert text and a difference from it; here the text is still
  // empty.
  EXPECT_FALSE(k.IsMeaningfulRevertingPossible());  // no revert point yet
  k.revertJSON = DesignText::pretty(k.KD);
  EXPECT_FALSE(k.IsThereChangeSinceRevert());
  EXPECT_FALSE(k.IsMeaningfulRevertingPossible());

  // The design text changes from 165 to 165.0, but the comparison disregards a lone zero fraction.
  // With 165.5 below, the difference is real.
  k.KD.set("CP_HullBowY", 165.0);  // kind changed, value not
  EXPECT_FALSE(k.IsThereChangeSinceRevert());
  k.KD.set("CP_HullBowY", 165.5);
  EXPECT_TRUE(k.IsThereChangeSinceRevert());
  EXPECT_TRUE(k.IsMeaningfulRevertingPossible());

  // Back to the integer before a new revert text is taken, so that the note is the one difference
  // tested next.
  k.KD.set("CP_HullBowY", 165);
  k.KD.set("DesignNote", "a");
  k.revertJSON = DesignText::pretty(k.KD);
  k.KD.set("DesignNote", "A");  // a case-only edit is a change
  EXPECT_TRUE(k.IsThereChangeSinceRevert());
}

TEST(KayakInfo, ADesignThatCannotBeWrittenCountsAsChanged) {
  SysLog::Capture log;
  KayakInfo k;
  k.Fill_KD("Kayak", "", "");
  k.revertJSON = DesignText::pretty(k.KD);
  // DesignText::pretty throws on NaN, so there is no text to compare. The exception is caught and
  // logged, and the answer is "changed", which keeps the user from losing work without being
  // asked.
  k.KD.set("Draft", std::nan(""));
  EXPECT_TRUE(k.IsThereChangeSinceRevert());
  EXPECT_TRUE(k.IsMeaningfulRevertingPossible());  // a quit still asks first
  EXPECT_TRUE(log.contains("Exception - KayakInfo.IsThereChangeSinceRevert"));
}

TEST(KayakInfo, ChangeSinceLastSnapshotAcceptsBothForms) {
  KayakInfo k;
  k.Fill_KD("Kayak", "", "");
  EXPECT_TRUE(k.IsThereChangeSinceLastAuto());  // never snapshotted
  // An empty text makes the method store the design's own pretty form, after which nothing counts
  // as changed.
  k.LastAutoSave_Set("");
  EXPECT_EQ(k.lastAutoSaveJSON, DesignText::pretty(k.KD));
  EXPECT_FALSE(k.IsThereChangeSinceLastAuto());
  // The stored snapshot may also be in compact form, so the comparison has to accept either layout
  // of the same design.
  k.lastAutoSaveJSON = DesignText::compact(k.KD);
  EXPECT_FALSE(k.IsThereChangeSinceLastAuto());
  k.KD.set("Draft", 99);
  EXPECT_TRUE(k.IsThereChangeSinceLastAuto());
  k.LastAutoSave_Set("not a design");  // not a design text: the design's own
  EXPECT_EQ(k.lastAutoSaveJSON, DesignText::pretty(k.KD));
}

}  // namespace
