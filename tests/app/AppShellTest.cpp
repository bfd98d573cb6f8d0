// The running program's shell: start-up, stage switching through menus and
// shortcuts, the prior stage, and the quit check.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QMenuBar>
#include <QTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "app/winAboutBox.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "help/Help.h"
#include "hull/ChangeDetector.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "stages/common/StageWindowBase.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/MsgCtr.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

// Adds menu access to the application fixture. The menu bar is looked up in the front window on
// each call, because a stage switch puts another window with its own bar there; a pointer kept
// from before the switch would be out of date.
class AppShell : public AppFixture {
 protected:

  QMenuBar* bar() const {
    auto* w = front();
    return w ? w->findChild<QMenuBar*>() : nullptr;
  }
  // Triggers a menu item the way a user could, so a missing or disabled item is a failure. The
  // ASSERT macros return from this helper only: the calling test is marked as failed but carries
  // on.
  void choose(const char* item) {
    QAction* a = MainMenuBar::Item(bar(), QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
    // Lets work queued by the switch finish before the test looks at the windows.
    QApplication::processEvents();
  }

};

TEST_F(AppShell, StartUpOpensTheStartWindowWithTheApplicationState) {
  ASSERT_NE(front(), nullptr);
  EXPECT_EQ(front()->windowTitle(), "NoNameYet: Enter / Exit");
  EXPECT_EQ(CD::activeName, "NoNameYet");
  EXPECT_EQ(CD::startState, 0);
  EXPECT_FALSE(CD::pleaseQuit);
  EXPECT_EQ(CD::winHt, 768);
  EXPECT_EQ(CD::winWth, 1280);
  // Start-up sets the developer flag; the start window's opening clears it.
  EXPECT_FALSE(AppGlobals::instance().bDeveloper);
  EXPECT_EQ(AppGlobals::instance().developMode, 1);
  // Asserted rather than expected, because the next line dereferences it.
  ASSERT_TRUE(Pyl::waterline);
  EXPECT_FALSE(Pyl::waterline->apNuck.empty());
  // The size is checked first, as an ASSERT, so that reading entry 0 below is in range.
  ASSERT_EQ(CD::dctStateMemory.entries().size(), 3u);
  EXPECT_EQ(CD::dctStateMemory.entries()[0].first, "PositionMM");
  EXPECT_EQ(CD::dctStateMemory.value("DisplayInterval"), 100);
  EXPECT_EQ(CD::dctStateMemory.value("InxRG_BirdProfile"), 0);
  EXPECT_TRUE(MsgCtr::HasKey("RenameInstruct"));
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  EXPECT_EQ(app->WM->windowPriorEnumeration(), WindowManager::None);
  EXPECT_TRUE(QDir(app->appSupportFolder).exists());
  // Fingerprints taken from the design as it stands; sections out of date.
  EXPECT_EQ(ChangeDetector::lastP_waL, ChangeDetector::rsParameters_waL(app->Vesk->KD));
  EXPECT_EQ(ChangeDetector::lastP_htDP, ChangeDetector::rsParameters_htDP(app->Vesk->KD));
  EXPECT_FALSE(UWXS::isInitialized);
  EXPECT_FALSE(UWXS::isUptoDate_acUWA);
  ASSERT_NE(Help::helpDict(), nullptr);
  EXPECT_GT(Help::helpDict()->size(), 50);
}

TEST_F(AppShell, MenuBarHasTheMenusItemsAndShortcuts) {
  QMenuBar* b = bar();
  ASSERT_NE(b, nullptr);
  const struct {
    const char* id;
    const char* shortcut;
    bool visible;
  } cases[] = {
      {"FileNew", "Ctrl+N", true},           {"FileQuit", "Ctrl+Q", true},
      {"DesignWelcome", "Ctrl+0", true},     {"DesignCurveAreas", "Ctrl+1", true},
      {"DesignProfile", "Ctrl+2", true},     {"DesignSeamline", "Ctrl+3", true},
      {"DesignWaterline", "Ctrl+4", true},   {"DesignCrossSection", "Ctrl+5", true},
      {"DesignAngle", "Ctrl+6", true},       {"DesignPrior", "Ctrl+P", true},
      {"Visualize3D", "", true},             {"SampleSampleTwo", "", false},
      {"miAbout", "", true},
  };
  for (const auto& c : cases) {
    QAction* a = MainMenuBar::Item(b, QString::fromLatin1(c.id));
    // The case's id is added to each message, since all rows of the table fail on the same lines.
    ASSERT_NE(a, nullptr) << c.id;
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.shortcut)) << c.id;
    EXPECT_EQ(a->isVisible(), c.visible) << c.id;
  }
  // The hidden item must be disabled as well, not just out of sight.
  EXPECT_FALSE(MainMenuBar::Item(b, "SampleSampleTwo")->isEnabled());
  QStringList menus;
  // Hidden menus are left out, so the comparison covers the visible titles and their order.
  for (QAction* a : b->actions())
    if (a->isVisible()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Design", "Visualize", "Analyse", "&Help"}));
}

TEST_F(AppShell, SwitchingCarriesPlaceAndSizeAndRemembersThePriorStage) {
  // A design is chosen (so the Design menu keeps it), and the switch starts
  // from a stage window: the start window has a fixed size.
  CD::startState = CD::StartStateNamed;
  app->WM->WindowChange(WindowManager::Waterline);
  QWidget* start = front();
  start->resize(1400, 800);
  start->move(40, 50);
  // Copied before the switch, because afterwards the manager keeps a single stage window and start
  // is used for its address alone.
  const QPoint pos = start->pos();
  choose("DesignCurveAreas");
  QWidget* w = front();
  ASSERT_NE(w, start);
  EXPECT_EQ(w->windowTitle(), "NoNameYet: Curve of Areas");
  EXPECT_EQ(w->size(), QSize(1400, 800));
  EXPECT_EQ(w->pos(), pos);
  EXPECT_EQ(CD::winHt, 800);
  EXPECT_EQ(CD::winWth, 1400);
  EXPECT_FALSE(MsgCtr::GetTrueFalse("IgnoreResize"));
  // 1400 x 800 differs from the start-up size of 1280 x 768, so the new window must be told of a
  // changed size.
  EXPECT_TRUE(MsgCtr::GetTrueFalse("WindowSizeChanged"));
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::CurveArea);
  EXPECT_EQ(app->WM->windowPriorEnumeration(), WindowManager::Waterline);
  EXPECT_EQ(app->WM->stageWindows().size(), 1u);

  // Going back makes the stage just left the new prior one, so choosing the item twice returns to
  // the Curve of Areas.
  choose("DesignPrior");
  EXPECT_EQ(front()->windowTitle(), "NoNameYet: Waterline");
  EXPECT_EQ(app->WM->windowPriorEnumeration(), WindowManager::CurveArea);
  choose("DesignPrior");
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::CurveArea);
}

TEST_F(AppShell, ShortcutsSwitchStages) {
  CD::startState = CD::StartStateNamed;  // the Design menu keeps the open design
  const struct {
    const char* keys;
    std::int64_t stage;
    const char* title;
  } cases[] = {
      {"Ctrl+2", WindowManager::DeckHullProfile, "NoNameYet: Deck & Hull Profile"},
      {"Ctrl+3", WindowManager::Seamline, "NoNameYet: Seamline"},
      {"Ctrl+4", WindowManager::Waterline, "NoNameYet: Waterline"},
      {"Ctrl+5", WindowManager::CrossX, "NoNameYet: Cross-Section"},
      {"Ctrl+6", WindowManager::Angle, "NoNameYet: Angle"},
      {"Ctrl+0", WindowManager::EnterExit, "NoNameYet: Enter / Exit"},
  };
  for (const auto& c : cases) {
    // Fetched anew in each round, because the previous shortcut has replaced the window.
    QWidget* w = front();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    // Qt delivers a window's shortcuts only while that window is active, so it is made active
    // before the keys are sent.
    QApplication::setActiveWindow(w);
    QTest::keySequence(w, QKeySequence(QString::fromLatin1(c.keys)));
    QApplication::processEvents();
    EXPECT_EQ(app->WM->windowNowEnumeration(), c.stage) << c.keys;
    ASSERT_NE(front(), nullptr);
    EXPECT_EQ(front()->windowTitle(), QString::fromLatin1(c.title)) << c.keys;
  }
}

TEST_F(AppShell, StageChooserSwitchesAndTheOwnRowDoesNothing) {
  auto* pu = front()->findChild<QComboBox*>("puChoseWindow");
  ASSERT_NE(pu, nullptr);
  // Row 0 stands for the window's own stage; picking it must not cause a switch.
  emit pu->activated(0);
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  const int row = pu->findText("Waterline");
  // findText gives -1 for a missing entry, so this check catches that as well as row 0.
  ASSERT_GT(row, 0);
  pu->setCurrentIndex(row);
  // Emitted by hand, because setCurrentIndex does not send activated; Qt keeps that signal for a
  // choice made by the user.
  emit pu->activated(row);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Waterline);
}

TEST_F(AppShell, EveryStageWindowIsReachable) {
  for (std::int64_t stage : {WindowManager::DeckHullProfile, WindowManager::Waterline, WindowManager::CrossX,
                             WindowManager::Seamline, WindowManager::Angle, WindowManager::ThreeD,
                             WindowManager::Slice}) {
    app->WM->WindowChange(stage);
    QApplication::processEvents();
    // Adds the window's title to any failure reported from inside the check.
    SCOPED_TRACE(front()->windowTitle().toStdString());
    WindowCheck::expectReachable(front(), QSize(1280, 768));
  }
}

// Counts the size changes that reach a stage window after its opening: each
// one makes the window wipe and redraw what its opening drew.
class ResizesAfterOpening : public QObject {
 public:
  // Installed on the application, not on a window, so it also sees windows created later, during
  // the switch under test.
  ResizesAfterOpening() { qApp->installEventFilter(this); }
  ~ResizesAfterOpening() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      if (auto* w = qobject_cast<StageWindowBase*>(watched); w && w->isOpened()) ++count;
    // False passes the event on; the filter counts and must not hold back the resize it observes.
    return false;
  }
};

// The start window's content is 1280 x 768 under its menu bar; a stage window
// opens at that same size, so a switch only moves it, and its board (the
// content under the menu bar) is the size its layout is drawn for.
TEST_F(AppShell, AStageWindowOpensAtTheSizeTheManagerKeeps) {
  const QSize kept = front()->size();
  for (std::int64_t stage : {WindowManager::CurveArea, WindowManager::DeckHullProfile, WindowManager::Waterline,
                             WindowManager::Seamline, WindowManager::CrossX, WindowManager::Angle,
                             WindowManager::ThreeD, WindowManager::Slice}) {
    // Created before the switch so that it is already watching when the new window opens, and new
    // in each round so that counts do not add up across stages.
    ResizesAfterOpening resizes;
    app->WM->WindowChange(stage);
    QApplication::processEvents();
    auto* w = qobject_cast<StageWindowBase*>(front());
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->windowTitle().toStdString());
    // A count of 0 means the window had its final size when it opened and did not have to draw
    // twice.
    EXPECT_EQ(resizes.count, 0);
    EXPECT_EQ(w->size(), kept);
    EXPECT_EQ(w->centralWidget()->size(), QSize(1280, 768));
    EXPECT_FALSE(MsgCtr::GetTrueFalse("WindowSizeChanged"));
  }
  // A window the designer made larger passes its size on, and the new window
  // refits to it.
  front()->resize(1500, 900);
  // Delivers the resize of the old window before the next counter exists, so that only resizes of
  // the new window are counted.
  QApplication::processEvents();
  ResizesAfterOpening resizes;
  app->WM->WindowChange(WindowManager::Angle);
  QApplication::processEvents();
  EXPECT_EQ(front()->size(), QSize(1500, 900));
  EXPECT_GT(resizes.count, 0);
  EXPECT_TRUE(MsgCtr::GetTrueFalse("WindowSizeChanged"));
}

TEST_F(AppShell, PriorRightAfterStartUpSaysThereIsNone) {
  // Called directly on the manager, without going through the menu item and its enabled state.
  app->WM->WindowChangeToPrior();
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "There is no prior window");
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
}

TEST_F(AppShell, AStageWithoutAWindowIsReportedAndNothingChanges) {
  QWidget* before = front();
  app->WM->WindowChange(WindowManager::Testing);
  // Asserted so that requests[0] exists. Exactly one message is expected, and the window in front
  // must be the same object as before.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "Unexpected result: WindowManager.WindowChange");
  EXPECT_EQ(front(), before);
  EXPECT_TRUE(quitCodes.empty());
}

TEST_F(AppShell, QuitWithoutRevertPointQuitsWithoutAQuestion) {
  choose("DesignAngle");
  // No revertJSON is set in this test, so there is no earlier text to compare with and no question
  // to ask.
  EXPECT_TRUE(app->RequestQuit());
  EXPECT_EQ(quitCodes, std::vector<int>{0});
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(AppShell, UnsavedChangesBringTheStartWindowForwardAndAskWithNoAsDefault) {
  CD::startState = CD::StartStateNamed;  // the Design menu keeps the open design
  // The text is taken before Length is altered; in the other order the two would agree and there
  // would be no unsaved change.
  app->Vesk->revertJSON = DesignText::pretty(app->Vesk->KD);
  app->Vesk->KD.set("Length", KDValue(5100));
  choose("DesignProfile");
  // The scripted answer has to be queued first, because the question is asked and answered inside
  // RequestQuit.
  dialogs->answers = {false};
  EXPECT_FALSE(app->RequestQuit());
  EXPECT_TRUE(quitCodes.empty());
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].kind, "yesNo");
  EXPECT_EQ(dialogs->requests[0].title, "Yes or No");
  // Button 2 is No, so pressing Enter by accident does not throw the changes away.
  EXPECT_EQ(dialogs->requests[0].defaultButton, 2);
  EXPECT_EQ(dialogs->requests[0].text,
            "There are unsaved changes which will be lost if you quit. Do you really want to Quit?");
  EXPECT_EQ(front()->windowTitle(), "NoNameYet: Enter / Exit");
  EXPECT_FALSE(CD::pleaseQuit);

  // The refused request left quitCodes empty, so the single 0 expected below comes from this
  // second one.
  dialogs->answers = {true};
  EXPECT_TRUE(app->RequestQuit());
  // (The start window clears the agreed-quit flag again as it closes.)
  EXPECT_EQ(quitCodes, std::vector<int>{0});
  // CD's state is static and outlives the test object, so the flag is put back by hand.
  CD::pleaseQuit = false;
}

TEST_F(AppShell, ThePracticeDesignQuitsAtOnceAndAFailingCheckCancels) {
  app->Vesk->revertJSON = DesignText::pretty(app->Vesk->KD);
  // The same unsaved change as in the test before; only the tutor state set next makes the
  // difference.
  app->Vesk->KD.set("Length", KDValue(5100));
  CD::startState = CD::StartStateTutor;
  choose("DesignAngle");
  EXPECT_TRUE(app->RequestQuit());
  EXPECT_TRUE(dialogs->requests.isEmpty());
  // Not switched to the start window first.
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Angle);
  // Leaves the practice state, in which a quit has just gone through without a question, so that
  // the second half reaches the failing check.
  CD::startState = CD::StartStateNone;

  // No stage window left at all: the check fails, and a failed check keeps
  // the program running.
  quitCodes.clear();
  app->WM->CloseAllButForemost(0);
  QApplication::processEvents();
  EXPECT_FALSE(app->RequestQuit());
  EXPECT_TRUE(quitCodes.empty());
}

TEST_F(AppShell, CloseBoxOfTheStageWindowIsAQuitRequest) {
  // Closing the window must end with the same code 0 as a quit through RequestQuit.
  front()->close();
  QApplication::processEvents();
  EXPECT_EQ(quitCodes, std::vector<int>{0});
}

TEST_F(AppShell, AboutBoxTexts) {
  App::VersionData v;
  EXPECT_EQ(winAboutBox::VersionLine(v), "Version 1.0 260103 KV:Version");
  // Clearing Version removes the middle part and its space: "Version 1.0 260103 KV:Version"
  // becomes "Version 1.0 KV:Version".
  v.Version.clear();
  EXPECT_EQ(winAboutBox::VersionLine(v), "Version 1.0 KV:Version");
  v.Description = "Sea kayaks";
  v.Copyright.clear();
  winAboutBox box(v);
  EXPECT_EQ(box.labName->text(), "QuendrelZ4");
  EXPECT_EQ(box.labDescription->text(), "Sea kayaks");
  EXPECT_EQ(box.labCopyright->text(), " KV:Copyright");
  // The box is not shown in this test, so isVisible would be false for any control; isVisibleTo
  // tells whether the button would appear with the box.
  EXPECT_FALSE(box.suHomePage->isVisibleTo(&box));
  EXPECT_TRUE(box.labReleaseDate->text().startsWith("Release Date: "));
  EXPECT_EQ(box.size(), QSize(320, 400));
  EXPECT_TRUE(box.pbDone->isDefault());
}

}  // namespace
