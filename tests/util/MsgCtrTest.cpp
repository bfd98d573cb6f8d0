/*
 * Exercises a process-wide store of flags and texts that is looked up by key through static calls.
 * The fixture clears and starts it before each test and clears it afterwards, so entries do not
 * pass from one test to the next. The last test does without the fixture because it needs the
 * store cleared but not started.
 */
#include <gtest/gtest.h>

#include "util/CatchAll.h"
#include "util/MsgCtr.h"

namespace {

class MsgCtrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgCtr::ResetForTests();
    MsgCtr::InitializeMCD();
  }
  void TearDown() override { MsgCtr::ResetForTests(); }
};

TEST_F(MsgCtrTest, MissingKeysReadAsDefaultsWithoutBeingAdded) {
  EXPECT_FALSE(MsgCtr::GetTrueFalse("IgnoreResize"));
  EXPECT_EQ(MsgCtr::GetString("RenameInstruct"), QString());
  EXPECT_FALSE(MsgCtr::HasKey("IgnoreResize"));
  EXPECT_FALSE(MsgCtr::HasKey("RenameInstruct"));
  MsgCtr::DeleteSpecificKey("NeverThere");  // no error, no change
  EXPECT_FALSE(MsgCtr::HasKey("NeverThere"));
}

TEST_F(MsgCtrTest, FlagsAndTextsReplaceEachOtherAndDeletedFlagsReadFalse) {
  MsgCtr::SetTrueFalse("RenamePushed", true);
  EXPECT_TRUE(MsgCtr::GetTrueFalse("RenamePushed"));
  MsgCtr::DeleteSpecificKey("RenamePushed");
  EXPECT_FALSE(MsgCtr::GetTrueFalse("RenamePushed"));

  MsgCtr::SetString("RenameInstruct", "Do you intend to rename?");
  // Storing an empty text keeps the entry. It reads the same as a missing key, so only HasKey can
  // tell the two apart.
  MsgCtr::SetString("RenameInstruct", "");
  EXPECT_EQ(MsgCtr::GetString("RenameInstruct"), QString());
  EXPECT_TRUE(MsgCtr::HasKey("RenameInstruct"));

  MsgCtr::SetTrueFalse("RenameInstruct", true);  // a flag over a text
  EXPECT_TRUE(MsgCtr::GetTrueFalse("RenameInstruct"));
}

TEST_F(MsgCtrTest, ASecondInitializeKeepsEveryEntry) {
  MsgCtr::SetTrueFalse("ProvideNameCancel", true);
  MsgCtr::SetString("RenameInstruct", "keep me");
  MsgCtr::InitializeMCD();
  EXPECT_TRUE(MsgCtr::GetTrueFalse("ProvideNameCancel"));
  EXPECT_EQ(MsgCtr::GetString("RenameInstruct"), "keep me");
}

TEST(MsgCtrBeforeStartUp, UseBeforeInitializeIsReportedAndGivesTheNeutralValue) {
  MsgCtr::ResetForTests();
  QStringList reports;
  auto old = ErrorHandling::setReportOpener([&](const QString& t) { reports.append(t); });
  SysLog::Capture log;
  EXPECT_FALSE(MsgCtr::GetTrueFalse("IgnoreResize"));
  EXPECT_EQ(MsgCtr::GetString("RenameInstruct"), QString());
  // The opener writes to the local list by reference, so the old one goes back before ASSERT_EQ,
  // which can leave the function early.
  ErrorHandling::setReportOpener(old);
  // Two reads give two reports in call order, so index 0 belongs to GetTrueFalse.
  ASSERT_EQ(reports.size(), 2);
  EXPECT_TRUE(reports.at(0).contains("in MsgCtr.GetTrueFalse\n\nMODULE: MsgCtr\nMETHOD: GetTrueFalse\n"));
  EXPECT_TRUE(log.contains("Exception - MsgCtr.GetString"));
}

}  // namespace
