/*
 * Checks how a design's values are joined into parameter texts, and how comparing a fresh text
 * with a stored one decides which drawing arrays are out of date. The stored texts are static, so
 * tests share them unless they are reset. Two kinds of test sit on top: the group tests only
 * compare and need StoreGroup or StoreAll to move their reference, while the seam and waterline
 * tests store the new text themselves when it differs. A read that fails must count as a change
 * and leave the last good seam and waterline texts in place.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "design/KayakInfo.h"
#include "hull/ChangeDetector.h"
#include "HullTestSupport.h"

using ChangeDetector::Group;

namespace {

class ChangeDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stored texts outlive the fixture, so they are cleared before and after each test;
    // otherwise one test's texts would decide another's answers.
    ChangeDetector::Reset();
    kd = KayakInfo::defaults();
  }
  void TearDown() override { ChangeDetector::Reset(); }

  // Names are paired with kAllGroups by position, so both lists must keep the same order. Calling
  // this repeatedly is harmless because IsGroupChanged leaves the stored text alone.
  QSet<QString> changedGroups() const {
    QSet<QString> out;
    const char* names[] = {"htDP", "htHP", "smB", "smS", "uwA", "waL"};
    for (int i = 0; i < 6; ++i)
      if (ChangeDetector::IsGroupChanged(kd, ChangeDetector::kAllGroups[size_t(i)])) out.insert(names[i]);
    return out;
  }

  DesignDict kd;
  ReportRecorder recorder;
  SysLog::Capture log;
};

TEST_F(ChangeDetectorTest, StartUpTextsHoldTheDefaultDesignsValuesInOrder) {
  ChangeDetector::StoreAll(kd);
  EXPECT_EQ(ChangeDetector::seamWidth, "5000 580 3200 50 170 90 85");
  EXPECT_EQ(ChangeDetector::seamHeight, "5000 580 3200 330 180 -8 50 170 90 85");
  // These are the values of seamHeight in another order, so the two texts must not be compared
  // with each other.
  EXPECT_EQ(ChangeDetector::lastP_smS, "5000 330 180 580 3200 -8 50 170 90 85");
  EXPECT_EQ(ChangeDetector::lastP_smB, ChangeDetector::seamWidth);
  EXPECT_EQ(ChangeDetector::lastP_htDP, "5000 " + kd.text("DeckPts") + " 330 180");
  // The waterline counts the hull's length as well (its curve spans it).
  EXPECT_EQ(ChangeDetector::waterline, "5000 229 4967 530 3000 35 145 85 50");
  EXPECT_TRUE(ChangeDetector::lastP_htHP.startsWith("5000 229 4967 330 180 98 650 4750 50 170 140 130 "));
  EXPECT_TRUE(ChangeDetector::lastP_uwA.startsWith("229 4967 130000 3200 36 85 86 38 5000 "));
  EXPECT_TRUE(recorder.reports.isEmpty());
  EXPECT_TRUE(changedGroups().isEmpty());
  EXPECT_FALSE(ChangeDetector::IsSeamWidthChanged(kd));
  EXPECT_FALSE(ChangeDetector::IsSeamHeightChanged(kd));
  EXPECT_FALSE(ChangeDetector::IsWaterlineChanged(kd));
}

TEST_F(ChangeDetectorTest, EmptyDeckPointsKeepTheirPlaceBetweenBlanks) {
  kd.set("DeckPts", QString());
  // The empty text still takes its field, hence two blanks after 5000. Dropping it would move 330
  // into the deck's place.
  EXPECT_EQ(ChangeDetector::rsParameters_htDP(kd), "5000  330 180");
  kd.set("Length", 0);
  kd.set("SeamHtStern", -0);
  EXPECT_EQ(ChangeDetector::rsParameters_htDP(kd), "0  330 0");
}

// Changing one key marks exactly the arrays computed from it.
TEST_F(ChangeDetectorTest, EachKeyMarksExactlyTheArraysThatDependOnIt) {
  struct Case {
    const char* key;
    QSet<QString> arrays;
  };
  const QSet<QString> keel{"htHP", "uwA"};
  const std::vector<Case> cases = {
      {"Length", {"htDP", "htHP", "smB", "smS", "uwA", "waL"}},
      {"DeckPts", {"htDP"}},
      {"SeamHtBow", {"htDP", "htHP", "smS", "uwA"}},
      {"SeamHtStern", {"htDP", "htHP", "smS", "uwA"}},
      {"Enter", {"htHP", "uwA", "waL"}},
      {"Leave", {"htHP", "uwA", "waL"}},
      {"Draft", keel},
      {"HullStartFlat", keel},
      {"HullEndFlat", keel},
      {"HP_MS", keel},
      {"CP_HullBowX", keel},
      {"CP_HullSternY", keel},
      {"CP_HullEnterY", keel},
      {"CP_HullLeaveX", keel},
      {"MaxSeamWth", {"smB", "smS"}},
      {"LocMaxSeamWth", {"smB", "smS"}},
      {"SW_MB", {"smB", "smS"}},
      {"SeamAngleDeg", {"smS"}},
      {"Displacement_cm3", {"uwA"}},
      {"LocMaxArea", {"uwA"}},
      {"CA_S", {"uwA"}},
      {"MaxWtrWth", {"waL"}},
      {"LocMaxWtrWth", {"waL"}},
      {"WW_B", {"waL"}},
      {"DesignNote", {}},
      {"ArchFlatness", {}},
  };
  ChangeDetector::StoreAll(kd);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The whole value is kept, kind included, so that restoring it gives back exactly the stored
    // text.
    const KDValue before = kd.value(c.key);
    if (before.isText())
      kd.set(c.key, before.toText() + "x");
    else if (before.isDouble())
      kd.set(c.key, before.toDouble() + 1.0);
    else
      kd.set(c.key, static_cast<long long>(before.toInt64() + 1));
    // Set equality fails on a missing array as well as on an extra one; DesignNote and
    // ArchFlatness must mark none.
    EXPECT_EQ(changedGroups(), c.arrays);
    kd.set(c.key, before);
    EXPECT_TRUE(changedGroups().isEmpty());
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(ChangeDetectorTest, FractionsAndKindsCountByExactValue) {
  ChangeDetector::StoreAll(kd);
  kd.set("Draft", 98.0);  // the same number, stored as a double
  EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, Group::htHP));
  kd.set("Draft", 98.2);  // rounds to the same whole mm, yet the keel line moves
  EXPECT_TRUE(ChangeDetector::IsGroupChanged(kd, Group::htHP));
  // A group's reference moves only here, so without this call the next test would still answer
  // changed.
  ChangeDetector::StoreGroup(kd, Group::htHP);
  EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, Group::htHP));
  kd.set("MaxWtrWth", 530.4);
  EXPECT_TRUE(ChangeDetector::IsWaterlineChanged(kd));
  EXPECT_FALSE(ChangeDetector::IsWaterlineChanged(kd));
}

TEST_F(ChangeDetectorTest, ChangeTestsMoveTheirReferenceOnlyOnADifference) {
  ChangeDetector::StoreAll(kd);
  kd.set("SeamHtBow", 331);
  // The bow seam height is no part of the seam width text, so 331 goes unnoticed here.
  EXPECT_FALSE(ChangeDetector::IsSeamWidthChanged(kd));
  EXPECT_TRUE(ChangeDetector::IsSeamHeightChanged(kd));
  EXPECT_FALSE(ChangeDetector::IsSeamHeightChanged(kd));  // the reference moved
  kd.set("SeamHtBow", 330);
  // Back at the default 330, yet changed: the reference became 331 at the first height test.
  EXPECT_TRUE(ChangeDetector::IsSeamHeightChanged(kd));

  // Changed and set back before the test: no change.
  kd.set("WW_S", 51);
  // Only the text at the moment of the test counts, so the passing 51 leaves no trace.
  kd.set("WW_S", 50);
  EXPECT_FALSE(ChangeDetector::IsWaterlineChanged(kd));

  // Before the start-up texts exist every test answers "changed" once.
  ChangeDetector::Reset();
  EXPECT_TRUE(ChangeDetector::IsSeamWidthChanged(kd));
  EXPECT_FALSE(ChangeDetector::IsSeamWidthChanged(kd));
}

TEST_F(ChangeDetectorTest, AFailedReadReportsAndAnswersChanged) {
  ChangeDetector::StoreAll(kd);
  const QString storedHeight = ChangeDetector::seamHeight;
  const QString storedWaterline = ChangeDetector::waterline;
  // Only the smS and seamHeight texts read this key, so smB can still be built and compared.
  kd.remove("SeamAngleDeg");

  EXPECT_EQ(ChangeDetector::rsParameters_smS(kd), QString());
  EXPECT_TRUE(log.contains("Exception - ChangeDetector.rsParameters_smS"));
  EXPECT_TRUE(ChangeDetector::IsGroupChanged(kd, Group::smS));
  EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, Group::smB));
  // Storing after a failed build must not make the next comparison "unchanged".
  ChangeDetector::StoreGroup(kd, Group::smS);
  // A failed build yields an empty text. If two empty texts compared equal, the failure would pass
  // for an unchanged design.
  EXPECT_TRUE(ChangeDetector::IsGroupChanged(kd, Group::smS));

  EXPECT_TRUE(ChangeDetector::IsSeamHeightChanged(kd));
  EXPECT_EQ(ChangeDetector::seamHeight, storedHeight);
  EXPECT_TRUE(log.contains("Exception - ChangeDetector.IsSeamHeightChanged"));

  // Start-up seeding replaces all three texts or none.
  kd.set("WW_B", 40);
  // The waterline text could be built with the new 40, but the seam height still lacks its angle,
  // so none of the three is replaced.
  ChangeDetector::InitializeChangeProperties(kd);
  EXPECT_EQ(ChangeDetector::waterline, storedWaterline);
  EXPECT_FALSE(recorder.reports.isEmpty());

  kd.set("SeamAngleDeg", -8);
  // With -8 back, the text equals the one kept through both failures, which shows that neither
  // overwrote it.
  EXPECT_FALSE(ChangeDetector::IsSeamHeightChanged(kd));

  // Here the key is present but holds no usable number, and the answer must again be changed.
  kd.set("Draft", std::nan(""));
  EXPECT_TRUE(ChangeDetector::IsGroupChanged(kd, Group::htHP));
}

}  // namespace
