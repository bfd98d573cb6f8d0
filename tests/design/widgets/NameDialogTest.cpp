// The design-name dialogs: what they show when they open, the name rules as
// the designer types, and the answers each way of closing gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "support/WindowCheck.h"
#include "util/CD.h"
#include "util/MsgCtr.h"
#include "util/SysLog.h"

namespace {

// Fixture for dialogs that read and write state outliving them: the MsgCtr flags, CD::activeName
// and the static modal driver. SetUp and TearDown reset it so that one test's answers cannot leak
// into the next.
class NameDialog : public ::testing::Test {
 protected:
  // The reset comes first so that InitializeMCD does not start from the previous test's flags.
  // Both names begin as not chosen yet.
  void SetUp() override {
    MsgCtr::ResetForTests();
    MsgCtr::InitializeMCD();
    design.Fill_KD(QString(), QString(), QString());
    CD::activeName = CD::kNoNameYet;
  }
  void TearDown() override {
    // The driver is static, so a lambda left in place could be called after the locals it captured
    // by reference, such as driven, are gone.
    winNameDialog::setModalDriver({});
    MsgCtr::ResetForTests();
  }
  // Keeps the design's name and the active name equal. OKWithTheActiveNameStoresNothing sets them
  // one by one because it needs them to differ.
  void named(const QString& name) {
    design.KD.set("Name", name);
    CD::activeName = name;
  }
  KayakInfo design;
};

TEST_F(NameDialog, LayoutAndTheTwoVariants) {
  winProvideName rename(design);
  winNameOKCancel naming(design);
  EXPECT_EQ(rename.size(), QSize(300, 200));
  EXPECT_EQ(rename.minimumSize(), rename.maximumSize());
  EXPECT_EQ(rename.pbOK->text(), "Rename");
  EXPECT_EQ(rename.pbCancel->text(), "No Name Change");
  EXPECT_EQ(naming.pbOK->text(), "OK");
  EXPECT_EQ(naming.pbCancel->text(), "Cancel");
  for (winNameDialog* d : {static_cast<winNameDialog*>(&rename), static_cast<winNameDialog*>(&naming)}) {
    EXPECT_TRUE(d->pbCancel->isDefault());
    EXPECT_FALSE(d->pbOK->isEnabled());
    EXPECT_EQ(d->labName->text(), "Name");
    EXPECT_EQ(d->tfName->geometry(), QRect(67, 120, 213, 22));
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
  }
}

TEST_F(NameDialog, TitleFieldAndInstructionFollowNameAndFlags) {
  const QString builtIn =
      "Provide a Name. It has to begin with a letter and can contain only letters and digits and _ (underscore).";
  // The placeholder names NoNameYet and zozovideri, the latter in either case, leave the field
  // empty. A rename title holds the name up to 16 characters: the 16 letters of Abcdefghijklmnop
  // fit, and one more letter gives plain Rename. A RenameInstruct text, as in the last row,
  // replaces the built-in instruction.
  const struct {
    const char* name;
    bool renamePushed;
    const char* instruct;
    const char* title;
    const char* field;
    QString instruction;
  } cases[] = {
      {"NoNameYet", false, "", "Provide Name", "", builtIn},
      {"zozovideri", false, "", "Provide Name", "", builtIn},
      {"Hull_B", false, "", "Provide Name", "Hull_B", "The current name is Hull_B. You have an opportunity to change it."},
      {"Abcdefghijklmnop", true, "", "Rename: Abcdefghijklmnop", "Abcdefghijklmnop",
       "The current name is Abcdefghijklmnop. You have an opportunity to change it."},
      {"Abcdefghijklmnopq", true, "", "Rename", "Abcdefghijklmnopq",
       "The current name is Abcdefghijklmnopq. You have an opportunity to change it."},
      {"ZozovIderi", true, "Say it plainly.", "Rename: ZozovIderi", "", "Say it plainly."},
  };
  for (const auto& c : cases) {
    named(QString::fromLatin1(c.name));
    MsgCtr::SetTrueFalse("RenamePushed", c.renamePushed);
    MsgCtr::SetString("RenameInstruct", QString::fromLatin1(c.instruct));
    // Built after the names and flags are set, because title, field and instruction must be right
    // straight after construction.
    winProvideName d(design);
    EXPECT_EQ(d.windowTitle(), QString::fromLatin1(c.title)) << c.name;
    EXPECT_EQ(d.tfName->text(), QString::fromLatin1(c.field)) << c.name;
    EXPECT_EQ(d.labInstruct->text(), c.instruction) << c.name;
    // OK stays disabled even with the field filled in, since the text is still the current name.
    EXPECT_FALSE(d.pbOK->isEnabled()) << c.name;
    // Opening changes no flag.
    EXPECT_EQ(MsgCtr::GetTrueFalse("RenamePushed"), c.renamePushed);
  }
}

TEST_F(NameDialog, TypingRunsTheRulesAndEnablesOKOnlyForANewName) {
  named("Hull_B");
  winNameOKCancel d(design);
  d.show();
  // The text my boat! loses the blank and the sign and gains a capital; 2nd_try drops its leading
  // digit. The reserved nonameyet is gone once complete, and the 26 letters stop at 21. Both
  // hull_b and HULL_B differ from the design's Hull_B in case alone, so OK stays disabled.
  const struct {
    const char* typed;
    const char* shown;
    bool okEnabled;
  } cases[] = {
      {"my boat!", "Myboat", true},     {"2nd_try", "Nd_try", true}, {"nonameyet", "", false},
      {"tutorial", "Utorial", true},    {"123", "", false},          {"hull_b", "Hull_b", false},
      {"HULL_B", "HULL_B", false},      {"abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstu", true},
  };
  for (const auto& c : cases) {
    d.tfName->clear();
    QTest::keyClicks(d.tfName, QString::fromLatin1(c.typed));
    EXPECT_EQ(d.tfName->text(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(d.pbOK->isEnabled(), c.okEnabled) << c.typed;
  }
  // A paste goes through the same rules at once.
  d.tfName->setText("  __Keel Line #2 ");
  EXPECT_EQ(d.tfName->text(), "KeelLine2");
  EXPECT_TRUE(d.pbOK->isEnabled());
}

TEST_F(NameDialog, EachWayOfClosingGivesItsAnswer) {
  enum class Close { OK, Cancel, CloseBox, Escape, Return };
  const struct {
    Close how;
    bool nameStored;
    bool cancelFlag;
  } cases[] = {
      {Close::OK, true, false},
      {Close::Cancel, false, true},
      {Close::CloseBox, false, true},
      {Close::Escape, false, true},
      {Close::Return, false, true},  // Return presses the default button, Cancel
  };
  for (const auto& c : cases) {
    // Each row starts with RenamePushed present and ProvideNameCancel absent, so the checks below
    // can tell that closing removed the first and wrote the second.
    named("Hull_B");
    MsgCtr::SetTrueFalse("RenamePushed", true);
    MsgCtr::DeleteSpecificKey("ProvideNameCancel");
    winProvideName d(design);
    d.show();
    // A valid new name is in the field for each row, so the four cancelling ways also prove that
    // typed text is thrown away.
    d.tfName->setText("Kayak_C");
    WindowCheck::expectReachable(&d, QSize(300, 200));
    switch (c.how) {
      case Close::OK: WindowCheck::clickAtCentre(d.pbOK); break;
      case Close::Cancel: WindowCheck::clickAtCentre(d.pbCancel); break;
      case Close::CloseBox: d.close(); break;
      case Close::Escape: QTest::keyClick(&d, Qt::Key_Escape); break;
      case Close::Return: QTest::keyClick(d.tfName, Qt::Key_Return); break;
    }
    const int how = static_cast<int>(c.how);
    EXPECT_FALSE(d.isVisible()) << how;
    EXPECT_EQ(d.nameAccepted(), c.nameStored) << how;
    EXPECT_EQ(CD::activeName, c.nameStored ? "Kayak_C" : "Hull_B") << how;
    EXPECT_EQ(design.KD.text("Name"), c.nameStored ? "Kayak_C" : "Hull_B") << how;
    EXPECT_FALSE(MsgCtr::HasKey("RenamePushed")) << how;
    ASSERT_TRUE(MsgCtr::HasKey("ProvideNameCancel")) << how;
    EXPECT_EQ(MsgCtr::GetTrueFalse("ProvideNameCancel"), c.cancelFlag) << how;
  }
}

TEST_F(NameDialog, OKWithTheActiveNameStoresNothing) {
  // The two names differ: the field equals the active name, so OK is enabled
  // (it differs from the design's) but accepts nothing.
  design.KD.set("Name", "Hull_B");
  CD::activeName = "Kayak_C";
  winNameOKCancel d(design);
  d.show();
  // The name rules capitalise the first letter, which makes this Kayak_C, the active name.
  d.tfName->setText("kayak_C");
  // Clicking a disabled button would also store nothing, so the test must stop here if OK is off.
  ASSERT_TRUE(d.pbOK->isEnabled());
  WindowCheck::clickAtCentre(d.pbOK);
  EXPECT_FALSE(d.nameAccepted());
  EXPECT_EQ(design.KD.text("Name"), "Hull_B");
  EXPECT_FALSE(MsgCtr::GetTrueFalse("ProvideNameCancel"));
}

TEST_F(NameDialog, ModalRunWithADriverAndItsLogLine) {
  // Capture starts before the dialog is built so that the START line falls inside it.
  SysLog::Capture log;
  int driven = 0;
  // The driver plays the designer while the dialog is open: it types sea, which the rules turn
  // into Sea, and clicks OK.
  winNameDialog::setModalDriver([&](winNameDialog& d) {
    ++driven;
    EXPECT_TRUE(d.isVisible());
    WindowCheck::expectReachable(&d, QSize(300, 200));
    QTest::keyClicks(d.tfName, "sea");
    WindowCheck::clickAtCentre(d.pbOK);
  });
  winNameOKCancel d(design);
  EXPECT_EQ(d.runModal(), QDialog::Accepted);
  EXPECT_EQ(driven, 1);
  EXPECT_EQ(CD::activeName, "Sea");
  EXPECT_TRUE(log.contains(QString::fromUtf8("2025 § 12/20/25 1614 ¢  START")));

  // A driver that leaves the dialog open: it is closed as by its close box.
  winNameDialog::setModalDriver([](winNameDialog&) {});
  winNameOKCancel again(design);
  EXPECT_EQ(again.runModal(), QDialog::Rejected);
  EXPECT_TRUE(MsgCtr::GetTrueFalse("ProvideNameCancel"));
}

}  // namespace
