/*
 * Tests AutoSnapshot::SaveSnapshot, which writes the design's text to PriorVersions/yyMM under a
 * name built from design name, date and time. It goes ahead when more whole minutes than the
 * interval have passed since lastSavedSnap, the text differs from lastAutoSaveJSON and the active
 * design is not the practice one. Success moves both marks; a refusal or failed write leaves them
 * alone. The clock is fixed by hand, which makes intervals and file names exact.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../support/FileTestSupport.h"
#include "design/AutoSnapshot.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/CD.h"
#include "util/Clock.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace FileTestSupport;

namespace {

// Twenty minutes before the month ends, so a short advance moves snapshots from folder 2603 to
// 2604.
const QDateTime kStart(QDate(2026, 3, 31), QTime(23, 40, 0));

class AutoSnapshotTest : public ::testing::Test {
 protected:
  // The last snapshot time, the active name and the folders outlast a single test, so each test
  // starts by resetting them. Initialize takes the clock's present time as the last snapshot.
  void SetUp() override {
    resetFolders();
    CD::activeName = QStringLiteral("Kayak");
    design.Fill_KD(CD::activeName, {}, {});
    AutoSnapshot::Initialize();
  }
  static QString priorVersions() { return documents() + "/QuendrelZ4_Designs/PriorVersions"; }
  static QString month(const char* yyMM) { return priorVersions() + "/" + yyMM; }
  // Any change of the text will do; without one, a design already saved is refused however long
  // the wait.
  void edit() { design.KD.set("Draft", design.KD.int64("Draft") + 1); }
  // The clock at t, with the last snapshot an hour before.
  void hourSinceLastAt(const QDateTime& t) {
    // Initialize must run while the clock is still an hour back, since it records that moment.
    clock.set(t.addSecs(-3600));
    AutoSnapshot::Initialize();
    clock.set(t);
  }

  Clock::Fixed clock{kStart};
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  KayakInfo design;
};

TEST_F(AutoSnapshotTest, IntervalCountsWholeMinutesSinceTheLastSnapshot) {
  clock.advanceSecs(5 * 60 + 59);
  // 5 minutes 59 seconds count as 5, and the minutes must exceed the interval.
  EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 5));
  // A refused snapshot does not even create the folders.
  EXPECT_FALSE(QFileInfo::exists(documents() + "/QuendrelZ4_Designs"));
  clock.advanceSecs(1);  // 6 minutes 0 seconds
  ASSERT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));
  EXPECT_EQ(readAll(month("2603") + "/Kayak_260331_2346.txt"), DesignText::pretty(design.KD));
  EXPECT_EQ(design.lastAutoSaveJSON, DesignText::pretty(design.KD));
  EXPECT_EQ(AutoSnapshot::lastSavedSnap(), Clock::now());

  clock.advanceSecs(2 * 3600 + 3 * 60);
  EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 5));  // unchanged design: never
  edit();
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));   // 2 h 3 min later, changed
  // 23:46 plus 2 h 3 min is 01:49 on 1 April, hence the new month folder.
  EXPECT_EQ(tree(priorVersions()), (QStringList{"2603", "2603/Kayak_260331_2346.txt", "2604",
                                                "2604/Kayak_260401_0149.txt"}));

  edit();
  clock.advanceSecs(119);
  EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 1));
  clock.advanceSecs(1);
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 1));  // 1 needs two whole minutes
}

TEST_F(AutoSnapshotTest, PracticeDesignIsNeverSnapshotButCaseOnlyDifferencesCount) {
  clock.advanceSecs(3600);
  CD::activeName = QStringLiteral("ZozovIderi");
  EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 5));
  EXPECT_FALSE(QFileInfo::exists(priorVersions()));

  CD::activeName = QStringLiteral("zozovideri");  // another design, not the practice one
  // The clock has not moved since the refusal, so this also shows that a refusal does not restart
  // the interval.
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));

  design.KD.set("DesignNote", "a note");
  clock.advanceSecs(3600);
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));
  design.KD.set("DesignNote", "a Note");  // a case-only edit is an edit
  clock.advanceSecs(3600);
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));
}

// A taken name has its last two digits raised until a free one is found. They are a plain counter
// and may pass 59, while the hour stays: 2359 goes to 2360, not to 0000. The last row shows that
// the search takes the first gap, 2259, although 2299 exists.
TEST_F(AutoSnapshotTest, TakenNamesAreBumpedAndNeverOverwritten) {
  struct Case {
    QTime at;
    QStringList taken;
    const char* written;
  } cases[] = {
      {QTime(23, 5), {"Kayak_260331_2305.txt"}, "Kayak_260331_2306.txt"},
      {QTime(23, 59), {"Kayak_260331_2359.txt"}, "Kayak_260331_2360.txt"},
      {QTime(23, 59), {"Kayak_260331_2359.txt", "Kayak_260331_2360.txt"}, "Kayak_260331_2361.txt"},
      {QTime(22, 58), {"Kayak_260331_2258.txt", "Kayak_260331_2299.txt"}, "Kayak_260331_2259.txt"},
  };
  for (const auto& c : cases) {
    resetFolders();
    QDir().mkpath(month("2603"));
    for (const QString& t : c.taken) writeRaw(month("2603") + "/" + t, "earlier run");
    hourSinceLastAt(QDateTime(kStart.date(), c.at));
    // The previous pass saved this design, so it must change again to be written.
    edit();
    ASSERT_TRUE(AutoSnapshot::SaveSnapshot(design, 5)) << c.written;
    EXPECT_EQ(readAll(month("2603") + "/" + c.written), DesignText::pretty(design.KD));
    for (const QString& t : c.taken) EXPECT_EQ(readAll(month("2603") + "/" + t), "earlier run");
  }
}

TEST_F(AutoSnapshotTest, NinetyNineWrapsAndAFullMinuteWritesNothing) {
  QDir().mkpath(month("2603"));
  const QDateTime at(kStart.date(), QTime(23, 59));
  // Fills 01 to 99, padded to two digits, and leaves only 00 free.
  for (int i = 0; i < 100; ++i)
    if (i != 0) writeRaw(month("2603") + QStringLiteral("/Kayak_260331_23%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x");
  // 59 .. 99 are taken, then 00 is free.
  hourSinceLastAt(at);
  edit();
  ASSERT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));
  EXPECT_EQ(readAll(month("2603") + "/Kayak_260331_2300.txt"), DesignText::pretty(design.KD));

  // Now all hundred endings are taken: nothing is written or recorded.
  const QString before = design.lastAutoSaveJSON;
  // Sets the interval up again, so that the full minute is the sole reason for the refusal.
  hourSinceLastAt(at);
  const QDateTime mark = AutoSnapshot::lastSavedSnap();
  edit();
  EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 5));
  EXPECT_EQ(design.lastAutoSaveJSON, before);
  EXPECT_EQ(AutoSnapshot::lastSavedSnap(), mark);
  EXPECT_EQ(QDir(month("2603")).entryList(QDir::Files).size(), 100);
  EXPECT_TRUE(log.contains("Exception - AutoSnapshot.SaveSnapshot"));
}

TEST_F(AutoSnapshotTest, HostileDesignNamesStayInTheMonthFolder) {
  const QString names[] = {"../../../../escape",
                           "/etc/passwd",
                           "..",
                           ".hidden",
                           "a/b\\c",
                           "tab\there\nnewline",
                           "C:evil",
                           QString(400, 'L'),
                           QStringLiteral("K\u00e6yak (v2) [x] {y}"),
                           ""};
  for (const QString& name : names) {
    resetFolders();
    QDir(QDir::homePath() + "/escape.txt").removeRecursively();
    const QStringList homeBefore = tree(QDir::homePath());
    CD::activeName = name;
    // Ten passes of an hour run from 00:40 to 09:40 on 1 April, so the folder is 2604 in each.
    clock.advanceSecs(3600);
    edit();
    ASSERT_TRUE(AutoSnapshot::SaveSnapshot(design, 5)) << name.toStdString();
    // Hidden files are listed too, or a name with a leading dot would go unseen.
    const QStringList files = QDir(month("2604")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1) << name.toStdString();
    EXPECT_FALSE(files[0].startsWith('.'));
    EXPECT_LE(files[0].size(), 170);
    QStringList homeAfter = tree(QDir::homePath());
    // Takes out the three folders and the one file that a snapshot may add; whatever else appeared
    // under the home folder makes the comparison fail.
    homeAfter.removeAll("Documents/QuendrelZ4_Designs");
    homeAfter.removeAll("Documents/QuendrelZ4_Designs/PriorVersions");
    homeAfter.removeAll("Documents/QuendrelZ4_Designs/PriorVersions/2604");
    homeAfter.removeAll("Documents/QuendrelZ4_Designs/PriorVersions/2604/" + files[0]);
    EXPECT_EQ(homeAfter, homeBefore) << name.toStdString();
  }
}

TEST_F(AutoSnapshotTest, AFailedWriteIsNotRecordedAndIsTriedAgain) {
  // The folder must exist before it can be made read-only.
  QDir().mkpath(month("2604"));
  clock.set(QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
  edit();
  const QString before = design.lastAutoSaveJSON;
  const QDateTime mark = AutoSnapshot::lastSavedSnap();
  {
    ReadOnlyFolder ro(month("2604"));
    // Some accounts, such as root, can write to a read-only folder, and then the failure cannot be
    // staged.
    if (!ro.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_FALSE(AutoSnapshot::SaveSnapshot(design, 5));
    EXPECT_EQ(design.lastAutoSaveJSON, before);
    EXPECT_EQ(AutoSnapshot::lastSavedSnap(), mark);
  }
  // The failed attempt leaves no partial or temporary file behind.
  EXPECT_TRUE(QDir(month("2604")).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // The clock stands still and the design is unedited since the failure, so this works only
  // because neither mark was moved.
  EXPECT_TRUE(AutoSnapshot::SaveSnapshot(design, 5));  // no new interval needed
  EXPECT_EQ(QDir(month("2604")).entryList(QDir::Files).size(), 1);
}

}  // namespace
