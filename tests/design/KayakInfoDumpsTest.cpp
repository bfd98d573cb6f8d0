/*
 * Checks the text dumps that KayakInfo makes from its dictionary KD: the tab-separated value
 * record, the labelled listing and the files put on the Desktop. For each test the fixture resets
 * the folders, fills KD with the default design and fixes the clock, which makes the time stamps
 * in the file names predictable. Tests then change KD, run a dump and compare the exact text,
 * along with the captured log lines and dialog requests.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "../support/FileTestSupport.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/Clock.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace FileTestSupport;

namespace {

class KayakInfoDumpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFolders();
    k.Fill_KD({}, {}, {});
  }
  // The order of these members matters: clock, dialogs and log are in place before k is built and
  // are torn down after it. This time gives the file name prefix 270305_090407.
  Clock::Fixed clock{QDateTime(QDate(2027, 3, 5), QTime(9, 4, 7))};
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  KayakInfo k;
};

TEST_F(KayakInfoDumpsTest, ValueRecordOfTheDefaultDesign) {
  const QString rec = k.TextualizeKD();
  const QStringList fields = rec.split('\t');
  // The 58 default keys less Designer and the eight CP_ keys leave 49.
  ASSERT_EQ(fields.size(), 49);
  EXPECT_TRUE(rec.startsWith("NoNameYet\tThis is the Tutor design\t07/01/24 22:10\t36\t"));
  EXPECT_TRUE(rec.endsWith("\t0\t0"));
  EXPECT_TRUE(rec.contains("\t-8\t"));
  EXPECT_TRUE(rec.contains("4980,200\t\t2\t"));  // empty SeamTiltPts: two tabs side by side
  EXPECT_EQ(KayakInfo::dumpKeys().size(), 49);
  EXPECT_FALSE(KayakInfo::dumpKeys().contains("Designer"));
  EXPECT_FALSE(KayakInfo::dumpKeys().contains("CP_HullBowX"));
}

TEST_F(KayakInfoDumpsTest, LabelledListing) {
  // A line feed in a value would split its line in the listing, so it is shown as <CR>, while a
  // carriage return passes unchanged.
  k.KD.set("DesignNote", "a\nb\rc");
  k.KD.remove("Hollowness");
  k.KD.set("Outside", 5);
  const QString listing = k.TextualizeKD_Label();
  const QStringList lines = listing.split('\n');
  ASSERT_EQ(lines.size(), 50);  // 49 lines, each ended by a line feed
  EXPECT_EQ(lines[0], "Name\tNoNameYet");
  EXPECT_EQ(lines[1], "DesignNote\ta<CR>b\rc");
  EXPECT_EQ(lines[39], "SeamTiltPts\t");
  // A missing number costs one log line and a placeholder, and the listing goes on. A missing text
  // key, as in the next test, empties the whole dump.
  EXPECT_EQ(lines[42], "Hollowness\tNo Entry");
  EXPECT_EQ(lines[48], "BottomAngleDegree\t0");
  EXPECT_FALSE(listing.contains("Outside"));
  EXPECT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.contains(" \u2022 this keyString does not exist: Hollowness"));
  k.KD.set("Hollowness", 40);
  EXPECT_TRUE(k.TextualizeKD().contains("\ta\nb\rc\t"));  // the value record keeps the note as it is
}

TEST_F(KayakInfoDumpsTest, AMissingTextKeyGivesEmptyTextsAfterAReport) {
  k.KD.remove("Created");
  EXPECT_EQ(k.TextualizeKD(), "");
  EXPECT_EQ(k.TextualizeKD_Label(), "");
  EXPECT_TRUE(log.contains("Exception - KayakInfo.TextualizeKD"));
  EXPECT_TRUE(log.contains("Exception - KayakInfo.TextualizeKD_Label"));
}

TEST_F(KayakInfoDumpsTest, DesktopFiles) {
  k.KD.set("Zeta", 1.5);
  k.KeyTextFile();
  const QString keys = readAll(desktop() + "/270305_090407KayakDictionary.txt");
  const QStringList lines = keys.split('\n');
  // 58 defaults and Zeta make 59 keys, listed twice; two headings and three blank lines make the
  // 5, and the final line feed leaves one empty piece after the split.
  ASSERT_EQ(lines.size(), 2 * 59 + 5 + 1);
  EXPECT_EQ(lines[0], "*** ORDER AS CREATED ***");
  EXPECT_EQ(lines[2], "Name");
  EXPECT_EQ(lines[60], "Zeta");
  EXPECT_EQ(lines[62], "*** ALPHABETIC ***");
  EXPECT_EQ(lines[64], "ArchFlatness");
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].kind, "timed");
  EXPECT_EQ(dialogs->requests[0].text, "File fo Dictionary Keys created on Desktop");

  k.DiskKD_Content();
  const QString alpha = readAll(desktop() + "/270305_090407AlphabetizedKayakInfoKD.txt");
  EXPECT_TRUE(alpha.startsWith("ArchFlatness\t15\nArchSharpness\t10\n"));
  EXPECT_TRUE(alpha.contains("\nCP_HullEnterY\t90.6177\n"));
  EXPECT_TRUE(alpha.endsWith("Zeta\t1.5\n"));
  EXPECT_EQ(readAll(desktop() + "/270305_090407GroupedKayakInfoKD.txt"), k.TextualizeKD_Label());

  // The path part is dropped and the blank becomes "_", so the file lands on the Desktop itself.
  // An empty name falls back to SavedFile.
  k.KD.set("Name", "../My Hull");
  k.JSON_SaveKD();
  EXPECT_EQ(readAll(desktop() + "/270305_090407My_Hull.txt"), DesignText::pretty(k.KD));
  k.KD.set("Name", "");
  k.JSON_SaveKD();
  EXPECT_EQ(readAll(desktop() + "/270305_090407SavedFile.txt"), DesignText::pretty(k.KD));
}

TEST_F(KayakInfoDumpsTest, EmptyDictionaryKeyList) {
  k.KD.clear();
  k.KeyTextFile();
  EXPECT_EQ(readAll(desktop() + "/270305_090407KayakDictionary.txt"),
            "*** ORDER AS CREATED ***\n\n\n*** ALPHABETIC ***\n\n");
}

}  // namespace
