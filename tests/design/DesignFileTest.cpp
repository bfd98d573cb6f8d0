/*
 * Saves designs to the default folder or to a path chosen in a dialog, and reads them back, using
 * real files under folders that are reset before each test. A successful save writes the design's
 * text and records that same text as the revert point and the last snapshot; a refused, failed or
 * cancelled one leaves the revert point alone. Reading answers with either a design or an error
 * text. Dialog answers come from a scripted queue, so no window is needed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../support/FileTestSupport.h"
#include "design/DesignFile.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace FileTestSupport;

namespace {

class DesignFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFolders();
    design.Fill_KD("Kayak", "", "");
  }
  static QString designs() { return documents() + "/QuendrelZ4_Designs"; }
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  KayakInfo design;
};

// The reserved name is refused before the designs folder is even created. After a good save, file,
// revert point and snapshot agree, so there is nothing to revert to until the draft changes.
TEST_F(DesignFileTest, DefaultLocationSaveRecordsOnlyAConfirmedWrite) {
  EXPECT_FALSE(DesignFile::SaveToDefaultLocation(design, "NoNameYet"));
  EXPECT_FALSE(QFileInfo::exists(designs()));

  ASSERT_TRUE(DesignFile::SaveToDefaultLocation(design, "Kayak"));
  const QString text = DesignText::pretty(design.KD);
  EXPECT_EQ(readAll(designs() + "/Kayak.txt"), text);
  EXPECT_EQ(design.revertJSON, text);
  EXPECT_EQ(design.lastAutoSaveJSON, text);
  EXPECT_FALSE(design.IsMeaningfulRevertingPossible());

  design.KD.set("Draft", 120);
  {
    // The inner block confines the read-only state to the failing save. GTEST_SKIP returns from
    // the whole test, so the checks after the block are skipped too.
    ReadOnlyFolder ro(designs());
    if (!ro.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_FALSE(DesignFile::SaveToDefaultLocation(design, "Kayak"));
  }
  EXPECT_EQ(readAll(designs() + "/Kayak.txt"), text);  // the old file, whole
  EXPECT_EQ(design.revertJSON, text);                  // still unsaved
  EXPECT_TRUE(design.IsMeaningfulRevertingPossible());
  // The failed save must leave no partial or temporary file beside the old one.
  EXPECT_EQ(tree(designs()), QStringList{"Kayak.txt"});
}

TEST_F(DesignFileTest, HostileNamesNeverWriteOutsideTheDesignsFolder) {
  const QString names[] = {"../../../escape", "/tmp/x", "..", ".profile", "a/b", "C:\\win", "new\nline",
                           QString(250, 'z'), QStringLiteral("K\u00e6yak (v2)")};
  for (const QString& name : names) {
    // Starting from empty folders for each name lets the test expect exactly one file and compare
    // the whole home folder before and after.
    resetFolders();
    const QStringList before = tree(QDir::homePath());
    design.KD.set("Name", name);
    ASSERT_TRUE(DesignFile::SaveToDefaultLocation(design, name)) << name.toStdString();
    // Hidden files are listed as well, since a name such as ".profile" could otherwise produce a
    // file that the listing passes over.
    const QStringList files = QDir(designs()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QDir(designs()).filePath(files[0]), DesignFile::DefaultLocationPath(name));
    EXPECT_FALSE(files[0].startsWith('.'));
    // The 250 letters of the longest name do not fit in this bound, so the name has to be
    // shortened on its way to the disk.
    EXPECT_LE(files[0].size(), 204);
    QStringList after = tree(QDir::homePath());
    // Once the designs folder and its one file are taken out, anything left over was written
    // somewhere else.
    after.removeAll("Documents/QuendrelZ4_Designs");
    after.removeAll("Documents/QuendrelZ4_Designs/" + files[0]);
    EXPECT_EQ(after, before) << name.toStdString();
  }
}

TEST_F(DesignFileTest, SaveWithDialogRecordsOnlyWhenWritten) {
  // No path has been queued, which the scripted service answers as a cancelled dialog.
  EXPECT_FALSE(DesignFile::SaveWithDialog(design, "Kayak"));  // cancelled
  EXPECT_TRUE(design.revertJSON.isEmpty());
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].suggestedName, "Kayak");

  // The queued path has no extension; the save adds ".txt", as the next read shows.
  dialogs->paths.push_back(documents() + "/Chosen");
  ASSERT_TRUE(DesignFile::SaveWithDialog(design, "Kayak"));
  EXPECT_EQ(readAll(documents() + "/Chosen.txt"), design.revertJSON);
  EXPECT_EQ(design.lastAutoSaveJSON, design.revertJSON);
}

TEST_F(DesignFileTest, ReadingBackASavedDesign) {
  // The line feed must survive being written as text and read again, the double must compare
  // equal, and a key the program does not know must be kept.
  design.KD.set("DesignNote", "two\nlines");
  design.KD.set("CP_HullBowY", 165.0);
  design.KD.set("Extra", "kept");
  ASSERT_TRUE(DesignFile::SaveToDefaultLocation(design, "Kayak"));
  const DesignText::ReadResult r = DesignFile::ReadDesignFile(designs() + "/Kayak.txt");
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.dict, design.KD);
  EXPECT_EQ(r.dict.text("DesignNote"), "two\nlines");
}

// Text that does not open as a design with "Name" is "not a design file", even when it is valid
// JSON. Once it does, a list, a whole number beyond 64 bits or a missing brace makes it
// "corrupted". In the last row the name alone fills the size limit and the characters around it
// exceed it.
TEST_F(DesignFileTest, ReadingRefusesWhatIsNoDesign) {
  struct Case {
    QByteArray bytes;
    const char* errorPart;
  } cases[] = {
      {"Hello", "not a design file"},
      {"\xEF\xBB\xBF{\"Name\":\"x\"}", "not a design file"},
      {"{\"Designer\":\"x\"}", "not a design file"},
      {"{\"Name\":\"x\", \"A\": [1]}", "corrupted"},
      {"{\"Name\":\"x\", \"A\": 99999999999999999999}", "corrupted"},
      {"{\"Name\":\"x\"", "corrupted"},
      {"{\"Name\":\"" + QByteArray(DesignText::kMaxDesignBytes, 'a') + "\"}", "too large"},
  };
  const QString path = documents() + "/f.txt";
  for (const auto& c : cases) {
    writeRaw(path, c.bytes);
    const DesignText::ReadResult r = DesignFile::ReadDesignFile(path);
    EXPECT_FALSE(r.ok) << c.bytes.left(40).toStdString();
    EXPECT_TRUE(r.error.contains(QLatin1String(c.errorPart))) << r.error.left(200).toStdString();
  }
  EXPECT_FALSE(DesignFile::ReadDesignFile(documents() + "/missing.txt").ok);
}

TEST_F(DesignFileTest, MissingHullControlPointsAreSuppliedAtTheEnd) {
  DesignDict kd;
  kd.set("Name", "Old");
  kd.set("CP_HullEnterY", 12);
  kd.set("Draft", 90);
  DesignFile::SupplyHullControlPoints(kd);
  // The existing CP_HullEnterY keeps its place and its 12. The other seven follow "Draft" in a
  // fixed order that passes over the one already there.
  EXPECT_EQ(kd.keys(), (QStringList{"Name", "CP_HullEnterY", "Draft", "CP_HullBowX", "CP_HullBowY", "CP_HullEnterX",
                                    "CP_HullLeaveX", "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"}));
  EXPECT_EQ(kd.value("CP_HullEnterY"), KDValue(12));
  EXPECT_EQ(kd.value("CP_HullBowX"), KDValue(16.5));
  EXPECT_EQ(kd.value("CP_HullSternY"), KDValue(90));
}

}  // namespace
