// The start window driven as a designer would: new, practice, open, save,
// revert, rename, the stage choices and quitting, with every dialog scripted
// and the home folder a temporary one.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "app/WindowManager.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "hull/Hy.h"
#include "help/labAsk.h"
#include "help/labInfo.h"
#include "stages/enterexit/winEnterExit.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/MsgCtr.h"
#include "util/ScriptedDialogService.h"

#include "support/FileTestSupport.h"
#include "support/AppFixture.h"
#include "support/ReportRecorder.h"
#include "support/WindowCheck.h"

namespace {

using FileTestSupport::desktop;
using FileTestSupport::documents;
// Only builds the path and creates nothing. SetUp removes this folder, so a test that needs it
// beforehand calls mkpath itself, and a test that saves to it checks that the program makes it.
QString designsFolder() { return QDir(documents()).filePath("QuendrelZ4_Designs"); }

using FileTestSupport::readAll;

// The return type must be void because ASSERT_TRUE returns from the function it stands in. A
// failed write therefore leaves this helper early and is recorded, but the calling test carries
// on.
void writeFile(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(FileTestSupport::writeRaw(path, bytes)) << path.toStdString();
}

// Drives the real start window through clicks, typed keys and menu actions. Two scripts stand in
// for the user: dialogs holds prepared answers and paths and records each request, while
// winNameDialog has its own modal driver and does not appear in dialogs->requests. Design state is
// shared through design().KD, CD::activeName, CD::startState and design().revertJSON, so a test
// that sets state by hand has to keep these in step before it calls toStart().
class EnterExit : public AppFixture {
 protected:
  // The folders are cleared before AppFixture::SetUp so that the program starts without files left
  // by an earlier test. Several tests count the files on the desktop or in the documents folder,
  // and one depends on the designs folder being absent.
  void SetUp() override {
    QDir(designsFolder()).removeRecursively();
    // Lists plain files only, so other subfolders stay. It also removes a plain file that carries
    // the name of the designs folder, which removeRecursively on the line before would not do.
    for (const QString& f : QDir(documents()).entryList(QDir::Files)) QFile::remove(QDir(documents()).filePath(f));
    QDir(desktop()).removeRecursively();
    QDir().mkpath(desktop());
    AppFixture::SetUp();
    ASSERT_NE(start(), nullptr);
  }
  void TearDown() override {
    // The driver installed by answerNameDialog holds pointers to local strings of the test, such
    // as title and instruction. It has to go before another test can open a name dialog, because
    // those strings no longer exist by then.
    winNameDialog::setModalDriver({});
    AppFixture::TearDown();
    // AppGlobals is a single instance that outlives the fixture, and unchecking cbDeveloper sets
    // developMode to 0. Putting back 1 keeps that from reaching the next test.
    AppGlobals::instance().developMode = 1;
  }

  // Gives null when the window in front is not a start window. Ask for it again after every stage
  // change and do not keep the pointer, because going to the start window builds a new one.
  winEnterExit* start() const { return qobject_cast<winEnterExit*>(app->WM->FrontmostVisibleDocumentWindow()); }
  std::int64_t stage() const { return app->WM->windowNowEnumeration(); }
  KayakInfo& design() { return *app->Vesk; }
  // Builds a new start window even when one is already in front; the tests that change the design
  // state directly rely on this to have the controls set up again. Events still queued are handled
  // before the caller looks at the window.
  void toStart() {
    app->WM->WindowChange(WindowManager::EnterExit);
    QApplication::processEvents();
  }
  // Back to the start window after a length changed in the curve-of-areas
  // stage: the leave names what the length brought along ("Leave" with the
  // stern), a message these tests of saving and quitting set aside.
  void toStartPastTheLeaveMessage() {
    toStart();
    // Exactly one request is expected, so the caller must not leave older ones in the list. If the
    // count differs, the assertion returns here and the list is not cleared.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_TRUE(dialogs->requests[0].text.startsWith(DesignTies::BroughtAlong::Header()))
        << dialogs->requests[0].text.toStdString();
    // Emptied so that the test can afterwards count its own dialogs from zero, as in expecting
    // exactly one question on quitting.
    dialogs->requests.clear();
  }
  // The next name dialog: type text (when given) and press pbOK, or pbCancel.
  void answerNameDialog(const QString& typed, bool ok, QString* title = nullptr, QString* instruction = nullptr) {
    // Captures by value: the typed text and the button choice are copied, but title and
    // instruction are copied as pointers. The strings behind them must live until the dialog has
    // been answered.
    winNameDialog::setModalDriver([=](winNameDialog& d) {
      if (title) *title = d.windowTitle();
      if (instruction) *instruction = d.labInstruct->text();
      // Null and empty differ here. QString() leaves the field as the dialog filled it, while an
      // empty but non-null string would clear it. The field is cleared before typing because
      // keyClicks adds to the text already there.
      if (!typed.isNull()) {
        d.tfName->clear();
        QTest::keyClicks(d.tfName, typed);
      }
      WindowCheck::clickAtCentre(ok ? d.pbOK : d.pbCancel);
    });
  }
  // Names a new design from the start window.
  void nameNewDesign(const QString& name) {
    // The driver has to be installed before the click, since the click opens the modal dialog and
    // nothing else would answer it.
    answerNameDialog(name, true);
    WindowCheck::clickAtCentre(start()->labNameEntry());
    QApplication::processEvents();
  }
  // Writes a design file and opens it through the Open button.
  void openFile(const QString& path) {
    // The file must already exist with its content, as only its path is handed to the scripted
    // dialog. The click also needs pbOpen to be showing, which it is not for a named design; such
    // tests call pbOpen_Pressed instead.
    dialogs->paths = {path};
    WindowCheck::clickAtCentre(start()->pbOpen());
    QApplication::processEvents();
  }
  // Keeps the order of appearance and leaves out the other kinds of request, such as "open",
  // "save" and "yesNo". A test can therefore expect no messages even though a file dialog was
  // shown.
  QStringList messages() {
    QStringList out;
    for (const auto& r : dialogs->requests)
      if (r.kind == "message") out << r.text;
    return out;
  }
  // Returns the names in the order they were passed in, not in layout order, so expected lists
  // must follow the order of the argument. An unknown name fails the test instead of passing as
  // hidden.
  QStringList shownOf(const QStringList& names) {
    QStringList shown;
    for (const QString& n : names) {
      QWidget* w = start()->findChild<QWidget*>(n);
      EXPECT_NE(w, nullptr) << n.toStdString();
      // isHidden reports the control's own hidden state. isVisible would also depend on whether
      // the parent and the window are on screen.
      if (w && !w->isHidden()) shown << n;
    }
    return shown;
  }

};

// The controls whose visibility depends on the state of the design. The expected lists in the
// tests are compared in this order, so moving an entry here means moving it there too.
const QStringList kStateControls = {
    "pbPractice", "pbOpen",        "labInfoOpen",   "labName",        "labNameEntry",
    "pbSaveDefaultLocation", "labInfoSaveDefault", "pbSave", "labInfoSave", "pbRevert",
    "labInfoRevert", "pbRename", "pbJustContinue", "pbJSON_SaveDesktop", "labChanges"};

// Checks the window before any design is named, opened or practised with: no revert point, no
// changes and no dialog shown on the way.
TEST_F(EnterExit, AtStartUp) {
  winEnterExit* w = start();
  EXPECT_EQ(w->windowTitle(), "NoNameYet: Enter / Exit");
  EXPECT_EQ(w->centralWidget()->size(), QSize(1280, 768));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

  // Every control of the layout, and which are shown once the openings ran
  // (the Quit button hides itself).
  const QStringList shownAtStart = {
      "puChoseWindow", "labNew", "labName", "labNameEntry", "labOpen", "labSave", "labTutor", "pbPractice",
      "Separator1", "Separator2", "Separator3", "pbOpen", "pbHelpWelcomeOverview", "labInfoOpen", "Separator4",
      "labChanges", "labAlphaBeta", "labReleaseDate", "labComment", "SeparatorHoriz", "pbExamineQD_Old",
      "labQuendrelOld"};
  const QStringList hiddenAtStart = {"pbQuit", "pbGlobal", "pbCloseAll", "pbTest1", "pbJSON_SaveDesktop",
                                     "pbSaveDefaultLocation", "pbSave", "pbRevert", "cbDeveloper",
                                     "labInfoSaveDefault", "pbJustContinue", "pbRename", "labInfoSave",
                                     "labInfoRevert"};
  EXPECT_EQ(shownOf(shownAtStart), shownAtStart);
  // The list is built a second time only for the failure text, which then names the controls that
  // should have been hidden.
  EXPECT_TRUE(shownOf(hiddenAtStart).isEmpty()) << shownOf(hiddenAtStart).join(", ").toStdString();

  EXPECT_FALSE(w->puChoseWindow()->isEnabled());
  // One entry for each stage; DesignMenuAndStageChooser goes through the same seven by name.
  EXPECT_EQ(w->puChoseWindow()->count(), 7);
  EXPECT_EQ(w->puChoseWindow()->currentText(), "EnterExit");
  EXPECT_EQ(w->pbPractice()->text(), "Practice");
  EXPECT_EQ(w->labChanges()->text(), "");
  EXPECT_EQ(w->labNameEntry()->text(), "Provide Name");
  EXPECT_FALSE(AppGlobals::instance().bDeveloper);
  EXPECT_EQ(w->labName()->ID, 104);
  EXPECT_EQ(w->labInfoOpen()->ID, 106);
  EXPECT_EQ(w->labInfoSaveDefault()->ID, 108);
  EXPECT_EQ(w->labInfoSave()->ID, 112);
  EXPECT_EQ(w->labInfoRevert()->ID, 116);
  EXPECT_EQ(w->labQuendrelOld()->ID, 118);
  EXPECT_TRUE(w->labComment()->text().startsWith("This is an alpha release"));
  EXPECT_FALSE(w->hasBeenSavedOnce);

  // While the start window is in front, File New, Open and Save are off.
  QMenuBar* bar = w->menuBar();
  for (const char* id : {"FileNew", "FileOpen", "FileSave"}) EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  EXPECT_TRUE(MainMenuBar::Item(bar, "FileQuit")->isEnabled());
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

// Sets name, start state, revert point and changes directly, then compares the whole set of state
// controls. A control that appears without being expected fails just as a missing one does.
TEST_F(EnterExit, ControlsFollowTheDesignsState) {
  const QString kChanged = "There have been changes since the design was last saved.";
  // The TutorX row is opened, has a revert point and is changed, yet it gets the controls of the
  // tutor design and not those for saving and reverting that the changed Hull_B gets.
  const struct {
    const char* name;
    std::int64_t state;
    bool revertPoint;
    bool changed;
    QStringList shown;
    const char* title;
    const char* caption;
    const char* changes;
  } cases[] = {
      {"ZozovIderi", CD::StartStateTutor, false, false,
       {"pbPractice", "pbOpen", "labInfoOpen", "labName", "labNameEntry", "labChanges"},
       "ZozovIderi: Enter / Exit", "Just Continue Working", ""},
      {"TutorX", CD::StartStateOpened, true, true,
       {"pbPractice", "pbOpen", "labInfoOpen", "labName", "labNameEntry", "labChanges"},
       "TutorX: Enter / Exit", "Just Continue Working", "There have been changes since the design was last saved."},
      {"Hull_B", CD::StartStateNamed, true, false, {"pbRename", "pbJustContinue"}, "Hull_B: Enter / Exit",
       "Continue with Hull_B", ""},
      {"Hull_B", CD::StartStateNamed, true, true,
       {"pbSaveDefaultLocation", "labInfoSaveDefault", "pbSave", "labInfoSave", "pbRevert", "labInfoRevert",
        "pbRename", "pbJustContinue", "labChanges"},
       "Hull_B: Enter / Exit", "Just Continue", "There have been changes since the design was last saved."},
      {"Abcdefghijklmnopqr", CD::StartStateOpened, true, false, {"pbRename", "pbJustContinue"},
       "Abcdefghijklmnopqr: Enter / Exit", "Continue with Abcdefghijklmnopqr", ""},
      {"Abcdefghijklmnopqrs", CD::StartStateOpened, true, false, {"pbRename", "pbJustContinue"},
       "Abcdefghijklmnopqrs: Enter / Exit", "Continue: Abcdefghijklmnopqr\u2026", ""},
  };
  for (const auto& c : cases) {
    design().Fill_KD(QString::fromLatin1(c.name), QString(), QString());
    CD::activeName = QString::fromLatin1(c.name);
    CD::startState = c.state;
    // The revert point has to be taken before the length changes. Changes are found by comparing
    // the design with this text, so a copy taken afterwards would make the row count as unchanged.
    // An empty string means there is no revert point.
    design().revertJSON = c.revertPoint ? DesignText::pretty(design().KD) : QString();
    if (c.changed) CurveAreaStage::ApplyLength(design().KD, 5100);  // with what is tied to it
    toStart();
    winEnterExit* w = start();
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(shownOf(kStateControls), c.shown) << c.name;
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title)) << c.name;
    // A name of 18 letters still fits whole after "Continue with". With 19 letters the caption
    // becomes "Continue:" with the first 18 letters and an ellipsis, so Abcdefghijklmnopqrs loses
    // its s. The ellipsis is not Latin-1, which is why this column is read as UTF-8.
    EXPECT_EQ(w->pbJustContinue()->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(w->labChanges()->text(), QString::fromLatin1(c.changes)) << c.name;
    EXPECT_TRUE(w->puChoseWindow()->isEnabled()) << c.name;
  }
  (void)kChanged;
}

// An empty name in the opened state is one the window does not expect. The openings of pbPractice
// and pbOpen each report it, in that order, and the window is still completed with both buttons
// showing.
TEST_F(EnterExit, AnEmptyNameIsReportedWhileTheWindowIsBuilt) {
  design().KD.set("Name", QString());
  CD::activeName = QString();
  CD::startState = CD::StartStateOpened;
  toStart();
  EXPECT_EQ(messages(), (QStringList{"Unexpected: pbPractice/Opening", "Unexpected: pbOpen: Opening"}));
  EXPECT_EQ(start()->pbPractice()->text(), "Practice");
  EXPECT_FALSE(start()->pbPractice()->isHidden());
  EXPECT_FALSE(start()->pbOpen()->isHidden());
  EXPECT_EQ(start()->windowTitle(), ": Enter / Exit");
}

// The first press loads the tutor design. Once that design is active the same button reads
// "Resume", and pressing it goes back to work without loading again.
TEST_F(EnterExit, PracticeLoadsTheTutorDesignAndResumesIt) {
  WindowCheck::clickAtCentre(start()->pbPractice());
  QApplication::processEvents();
  EXPECT_EQ(stage(), WindowManager::CurveArea);
  EXPECT_EQ(CD::activeName, "ZozovIderi");
  EXPECT_EQ(CD::startState, CD::StartStateTutor);
  EXPECT_EQ(design().KD.text("DesignNote"), KayakInfo::kTutorNote);
  EXPECT_EQ(design().KD.text("Designer"), "Quendrel");

  // Any length other than the tutor design's 5000 will do: if the second press loaded the design
  // afresh, the check for 4800 at the end would find 5000.
  CurveAreaStage::ApplyLength(design().KD, 4800);  // with what is tied to it
  toStart();
  EXPECT_EQ(start()->pbPractice()->text(), "Resume");
  WindowCheck::clickAtCentre(start()->pbPractice());
  QApplication::processEvents();
  EXPECT_EQ(stage(), WindowManager::CurveArea);
  EXPECT_EQ(design().KD.int64("Length"), 4800);  // taken up with its changes
}

TEST_F(EnterExit, PracticeAsksBeforeReplacingAChangedDesign) {
  // The design counts as opened but keeps the name NoNameYet, which leaves pbPractice on offer.
  // With an ordinary name in this state the button would be hidden and could not be clicked.
  design().Fill_KD("NoNameYet", "from a file", "someone");
  design().revertJSON = DesignText::pretty(design().KD);
  CurveAreaStage::ApplyLength(design().KD, 4321);  // with what is tied to it
  CD::activeName = "NoNameYet";
  CD::startState = CD::StartStateOpened;
  toStart();

  // Answering No must leave both the design and the window alone. The default button is the
  // second, so pressing Enter by habit does not throw the changes away.
  dialogs->answers = {false};
  WindowCheck::clickAtCentre(start()->pbPractice());
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].kind, "yesNo");
  EXPECT_EQ(dialogs->requests[0].defaultButton, 2);
  EXPECT_EQ(design().KD.int64("Length"), 4321);
  EXPECT_EQ(stage(), WindowManager::EnterExit);

  dialogs->answers = {true};
  WindowCheck::clickAtCentre(start()->pbPractice());
  QApplication::processEvents();
  EXPECT_EQ(CD::activeName, "ZozovIderi");
  EXPECT_EQ(design().KD.int64("Length"), 5000);
  EXPECT_EQ(stage(), WindowManager::CurveArea);
}

// Starts from a changed tutor design to show that naming begins with the defaults: the length
// returns to 5000 from 4800, and the tutor's note and designer are gone.
TEST_F(EnterExit, NamingANewDesign) {
  WindowCheck::clickAtCentre(start()->pbPractice());  // the tutor design, then changed
  QApplication::processEvents();
  CurveAreaStage::ApplyLength(design().KD, 4800);  // with what is tied to it
  design().KD.set("Extra", "kept?");
  toStart();

  QString title, instruction;
  // The typed name is tidied before use: the space is dropped and the first letter becomes a
  // capital, so "hull b" turns into "Hullb" in both CD::activeName and the design.
  answerNameDialog("hull b", true, &title, &instruction);
  WindowCheck::clickAtCentre(start()->labNameEntry());
  QApplication::processEvents();
  EXPECT_EQ(title, "Provide Name");
  EXPECT_EQ(instruction,
            "Provide a Name. It has to begin with a letter and can contain only letters and digits and _ (underscore).");
  EXPECT_EQ(stage(), WindowManager::CurveArea);
  EXPECT_EQ(CD::activeName, "Hullb");
  EXPECT_EQ(design().KD.text("Name"), "Hullb");
  EXPECT_EQ(CD::startState, CD::StartStateNamed);
  EXPECT_EQ(design().KD.int64("Length"), 5000);
  EXPECT_EQ(design().KD.text("DesignNote"), "");
  EXPECT_EQ(design().KD.text("Designer"), "");
  // The new design is its own revert point, so it counts as unchanged. That is why only renaming
  // and continuing are offered when the start window comes back.
  EXPECT_EQ(design().revertJSON, DesignText::pretty(design().KD));
  EXPECT_TRUE(design().lastAutoSaveJSON.isEmpty());
  // The key may be missing or present with the value false; both mean that the naming was not
  // cancelled. HasKey is asked first so that GetTrueFalse runs only on a key that exists.
  EXPECT_FALSE(MsgCtr::HasKey("ProvideNameCancel") && MsgCtr::GetTrueFalse("ProvideNameCancel"));

  toStart();
  EXPECT_EQ(shownOf(kStateControls), (QStringList{"pbRename", "pbJustContinue"}));
  EXPECT_EQ(start()->pbJustContinue()->text(), "Continue with Hullb");
}

// Leaves the dialog in two ways, by its Cancel button and by closing the window. A valid name is
// typed each time, so it is the way out that discards it and not an empty field.
TEST_F(EnterExit, ANamingCancelledOrClosedChangesNothing) {
  const QString before = DesignText::pretty(design().KD);
  for (bool closeBox : {false, true}) {
    if (closeBox)
      winNameDialog::setModalDriver([](winNameDialog& d) {
        QTest::keyClicks(d.tfName, "Kayak");
        d.close();
      });
    else
      answerNameDialog("Kayak", false);
    WindowCheck::clickAtCentre(start()->labNameEntry());
    QApplication::processEvents();
    EXPECT_EQ(stage(), WindowManager::EnterExit) << closeBox;
    EXPECT_EQ(DesignText::pretty(design().KD), before) << closeBox;
    EXPECT_EQ(CD::activeName, "NoNameYet") << closeBox;
    EXPECT_EQ(CD::startState, CD::StartStateNone) << closeBox;
    // Cancelling a first naming leaves no key behind, unlike a cancelled rename, after which the
    // same key exists and is true.
    EXPECT_FALSE(MsgCtr::HasKey("ProvideNameCancel")) << closeBox;
    EXPECT_EQ(start()->windowTitle(), "NoNameYet: Enter / Exit") << closeBox;
  }
}

// A rename writes the new name into the design but leaves the revert point as it was. The design
// then differs from its revert point, which is what brings up pbRevert and pbSave, and reverting
// takes the old name from that text.
TEST_F(EnterExit, RenameThenRevertBringsTheOldNameBack) {
  nameNewDesign("Hull_B");
  toStart();

  QString title;
  answerNameDialog("Kayak_C", true, &title);
  WindowCheck::clickAtCentre(start()->pbRename());
  QApplication::processEvents();
  EXPECT_EQ(title, "Rename: Hull_B");
  EXPECT_EQ(stage(), WindowManager::CurveArea);
  EXPECT_EQ(CD::activeName, "Kayak_C");
  EXPECT_EQ(design().KD.text("Name"), "Kayak_C");
  // RenamePushed marks the name dialog as a rename. It must be gone after use, or the next
  // ordinary naming would be taken for a rename.
  EXPECT_FALSE(MsgCtr::HasKey("RenamePushed"));
  EXPECT_EQ(CD::startState, CD::StartStateNamed);

  toStart();
  EXPECT_FALSE(start()->pbRevert()->isHidden());
  EXPECT_FALSE(start()->pbSave()->isHidden());
  WindowCheck::clickAtCentre(start()->pbRevert());
  EXPECT_EQ(CD::activeName, "Hull_B");
  EXPECT_EQ(design().KD.text("Name"), "Hull_B");
  EXPECT_EQ(start()->windowTitle(), "Hull_B: Enter / Exit");
  EXPECT_TRUE(start()->pbRevert()->isHidden());
  EXPECT_EQ(start()->pbJustContinue()->text(), "Continue with Hull_B");
}

TEST_F(EnterExit, RenameAnsweredNoOrClosedLeavesNoFlag) {
  nameNewDesign("Hull_B");
  toStart();
  for (bool closeBox : {false, true}) {
    if (closeBox)
      winNameDialog::setModalDriver([](winNameDialog& d) { d.close(); });
    else
      answerNameDialog("Kayak_C", false);
    WindowCheck::clickAtCentre(start()->pbRename());
    QApplication::processEvents();
    EXPECT_EQ(stage(), WindowManager::EnterExit);
    EXPECT_EQ(CD::activeName, "Hull_B");
    EXPECT_FALSE(MsgCtr::HasKey("RenamePushed"));
    EXPECT_TRUE(MsgCtr::GetTrueFalse("ProvideNameCancel"));
  }
  // The next naming dialog is a plain one, not a rename.
  QString title;
  answerNameDialog(QString(), false, &title);
  // The handler is called directly because pbSave is hidden for a named design without changes.
  start()->pbSave_Pressed();
  EXPECT_EQ(title, "Provide Name");
}

// The Seamline stage is visited first to show that continuing does not go back to the stage last
// used.
TEST_F(EnterExit, ContinueAlwaysLeadsToTheCurveOfAreas) {
  nameNewDesign("Hull_B");
  app->WM->WindowChange(WindowManager::Seamline);
  toStart();
  WindowCheck::clickAtCentre(start()->pbJustContinue());
  QApplication::processEvents();
  EXPECT_EQ(stage(), WindowManager::CurveArea);
}

// The file is named after the design and needs no dialog. SetUp removed the designs folder, so the
// save also has to create it.
TEST_F(EnterExit, SaveToTheDefaultLocation) {
  nameNewDesign("Hull_B");
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStartPastTheLeaveMessage();
  ASSERT_FALSE(start()->pbSaveDefaultLocation()->isHidden());
  WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
  const QString file = QDir(designsFolder()).filePath("Hull_B.txt");
  const QString text = DesignText::pretty(design().KD);
  EXPECT_EQ(readAll(file), text);
  // A successful save makes the saved text both the revert point and the last auto-saved text. The
  // design then equals its revert point, so the save and revert controls disappear.
  EXPECT_EQ(design().revertJSON, text);
  EXPECT_EQ(design().lastAutoSaveJSON, text);
  EXPECT_TRUE(start()->hasBeenSavedOnce);
  EXPECT_EQ(shownOf(kStateControls), (QStringList{"pbRename", "pbJustContinue"}));
  EXPECT_EQ(start()->labChanges()->text(), "");
  EXPECT_TRUE(messages().isEmpty());

  // The second save replaces the file without a question.
  CurveAreaStage::ApplyLength(design().KD, 4600);  // with what is tied to it
  // The length was changed without leaving the start window, so nothing has refreshed the
  // controls. Without this call the save button would still be hidden from the first save.
  start()->VisibilityControls();
  WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
  EXPECT_EQ(readAll(file), DesignText::pretty(design().KD));
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

// A save that fails must not move the revert point. Otherwise the changes would count as saved and
// the user could quit without being asked.
TEST_F(EnterExit, AFailedDefaultSaveIsNotRecordedAndIsReported) {
  nameNewDesign("Hull_B");
  const QString revert = design().revertJSON;
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStart();
  // A file where the designs folder should be: the folder cannot be made.
  writeFile(designsFolder(), "in the way");
  WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
  EXPECT_EQ(design().revertJSON, revert);
  EXPECT_TRUE(design().lastAutoSaveJSON.isEmpty());
  EXPECT_FALSE(start()->hasBeenSavedOnce);
  EXPECT_FALSE(start()->pbSaveDefaultLocation()->isHidden());
  EXPECT_FALSE(messages().isEmpty());
  EXPECT_EQ(start()->labChanges()->text(), "There have been changes since the design was last saved.");
  QFile::remove(designsFolder());
}

// The Save button asks in two steps: first the name dialog with an offer to rename, then the file
// dialog, which suggests the name just given.
TEST_F(EnterExit, SaveWithTheDialogAfterTheRenameOffer) {
  nameNewDesign("Hull_B");
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStartPastTheLeaveMessage();

  QString title, instruction;
  answerNameDialog("Kayak_C", true, &title, &instruction);
  // The file name differs from the design name on purpose. The design keeps the name Kayak_C from
  // the name dialog and does not take one from the chosen file.
  const QString chosen = QDir(documents()).filePath("elsewhere.txt");
  dialogs->paths = {chosen};
  WindowCheck::clickAtCentre(start()->pbSave());
  EXPECT_EQ(title, "Provide Name");
  EXPECT_EQ(instruction,
            QString::fromUtf8("Do you intend to rename the boat currently named Hull_B? If so, it is best to do it "
                              "now rather than in the Save… Dialog itself."));
  // RenameInstruct carries the special wording to the name dialog. It is emptied after use so that
  // a later naming shows the ordinary instruction again.
  EXPECT_EQ(MsgCtr::GetString("RenameInstruct"), "");
  // The count is one because the name dialog goes through its own driver and is not recorded here.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].kind, "save");
  EXPECT_TRUE(dialogs->requests[0].suggestedName.startsWith("Kayak_C"));
  EXPECT_EQ(stage(), WindowManager::EnterExit);  // the start window stays

  const QString text = DesignText::pretty(design().KD);
  EXPECT_EQ(readAll(chosen), text);
  EXPECT_TRUE(text.contains("\"Name\": \"Kayak_C\""));
  EXPECT_EQ(design().revertJSON, text);
  EXPECT_EQ(design().lastAutoSaveJSON, text);
  // Saved: the roads to another design are offered again, saving and
  // reverting are not.
  EXPECT_EQ(shownOf(kStateControls), (QStringList{"pbPractice", "pbOpen", "labInfoOpen", "labName", "labNameEntry",
                                                  "pbRename", "pbJustContinue", "labChanges"}));
  EXPECT_EQ(start()->labChanges()->text(), "");
  EXPECT_EQ(start()->windowTitle(), "Kayak_C: Enter / Exit");
}

// The two steps of saving are independent: the rename has already taken effect when the file
// dialog is cancelled. The revert point still holds the old name and length, so reverting remains
// possible.
TEST_F(EnterExit, ARenameKeptWhenTheSaveDialogIsCancelled) {
  nameNewDesign("Hull_B");
  const QString revert = design().revertJSON;
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStart();
  answerNameDialog("Kayak_C", true);
  // A null path is how the script cancels a file dialog.
  dialogs->paths = {QString()};
  WindowCheck::clickAtCentre(start()->pbSave());
  EXPECT_EQ(stage(), WindowManager::EnterExit);
  EXPECT_EQ(CD::activeName, "Kayak_C");
  EXPECT_EQ(design().KD.text("Name"), "Kayak_C");
  EXPECT_EQ(design().revertJSON, revert);
  EXPECT_TRUE(QDir(documents()).entryList({"*.txt"}).isEmpty());
  EXPECT_FALSE(start()->pbRevert()->isHidden());
  EXPECT_TRUE(start()->pbOpen()->isHidden());
  EXPECT_EQ(start()->windowTitle(), "Kayak_C: Enter / Exit");
  EXPECT_EQ(start()->labChanges()->text(), "");
}

TEST_F(EnterExit, OpeningADesignFile) {
  // What the opening itself does to the design and the hull is the design
  // opening's own test; here, what the window asks and shows.
  const std::size_t samplesBefore = Hy::waL.size();
  QDir().mkpath(designsFolder());
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Sea_Wolf");
  kd.set("Length", 5200);
  // Neither the base name nor the .text ending matches the design, so the check for Sea_Wolf shows
  // that the name comes from the content of the file.
  const QString path = QDir(designsFolder()).filePath("renamed on disk.text");
  writeFile(path, DesignText::compact(kd).toUtf8());

  openFile(path);
  ASSERT_GE(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].kind, "open");
  EXPECT_EQ(dialogs->requests[0].title, "Select a QuendrelZ4 design");
  EXPECT_EQ(dialogs->requests[0].startFolder, designsFolder());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

  EXPECT_EQ(stage(), WindowManager::CurveArea);
  EXPECT_EQ(CD::activeName, "Sea_Wolf");
  EXPECT_EQ(CD::startState, CD::StartStateOpened);
  // The file was written in the compact form, yet the revert point is in the indented one. It is
  // written out from the design that was taken up and is not a copy of the file's text.
  EXPECT_TRUE(design().revertJSON.startsWith("{\n    \"Name\": \"Sea_Wolf\""));
  // The hull has one sample more than the length, so going from 5000 to 5200 adds 200: from 5001
  // samples to 5201.
  EXPECT_EQ(Hy::waL.size(), samplesBefore + 200);
}

TEST_F(EnterExit, FilesThatAreNoDesignLeaveTheOpenDesignAlone) {
  const QString notValid = "Selected file is not a valid QuendrelZ4 design file.";
  const QString corrupted =
      "The selected QuendrelZ4 design file is corrupted or improperly formatted and cannot be opened.";
  const QString good = DesignText::pretty(KayakInfo::defaults());
  // Two refusals are told apart. Files not recognised as a design get the first message, among
  // them an otherwise good design with CRLF line ends, one with a byte order mark and one over 3
  // MiB. Files that begin as a design but cannot be read as one get the second. A value of the
  // wrong kind adds a sentence naming the key.
  const struct {
    const char* file;
    QByteArray content;
    QString message;
  } cases[] = {
      {"empty.txt", QByteArray(), notValid},
      {"letter.txt", "Dear designer,\nthis is not a kayak.\n", notValid},
      {"crlf.txt", good.toUtf8().replace("\n", "\r\n"), notValid},
      {"bom.txt", "\xEF\xBB\xBF" + good.toUtf8(), notValid},
      {"cut.txt", good.toUtf8().left(good.size() / 2), corrupted},
      {"nested.txt", "{\"Name\": \"Hull\", \"Length\": {\"mm\": 5000}}", corrupted},
      {"kinds.txt", "{\"Name\": \"Hull\", \"Length\": \"five metres\"}",
       corrupted + " The design value \"Length\" should be a number but is a text."},
      {"numbername.txt", "{\"Name\": 5}", corrupted + " The design value \"Name\" should be a text but is a number."},
      {"nameless.txt", "{\"Name\": \"!!!\"}", corrupted},
      {"huge.txt", "{\"Name\": \"Hull\", \"DesignNote\": \"" + QByteArray(3 * 1024 * 1024, 'x') + "\"}", notValid},
  };
  nameNewDesign("Hull_B");
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStart();
  // Taken while the design has unsaved changes, so it differs from the revert point. A refused
  // file that silently reverted the design would show up as well as one that replaced it.
  const QString before = DesignText::pretty(design().KD);
  const QString revert = design().revertJSON;
  for (const auto& c : cases) {
    dialogs->requests.clear();
    const QString path = QDir(documents()).filePath(QString::fromLatin1(c.file));
    writeFile(path, c.content);
    dialogs->paths = {path};
    start()->pbOpen_Pressed();  // the button is hidden for a named design; the handler is what is tested
    QApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{c.message}) << c.file;
    EXPECT_EQ(DesignText::pretty(design().KD), before) << c.file;
    EXPECT_EQ(design().revertJSON, revert) << c.file;
    EXPECT_EQ(CD::activeName, "Hull_B") << c.file;
    EXPECT_EQ(CD::startState, CD::StartStateNamed) << c.file;
    EXPECT_EQ(stage(), WindowManager::EnterExit) << c.file;
    QFile::remove(path);
  }
  // Cancelled, or a file that vanished: nothing at all.
  dialogs->requests.clear();
  // One path for each of the two presses below: the first cancels the dialog, the second names a
  // file that was never written.
  dialogs->paths = {QString(), QDir(documents()).filePath("gone.txt")};
  start()->pbOpen_Pressed();
  start()->pbOpen_Pressed();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(dialogs->requests[0].startFolder, documents());  // no designs folder yet
}

// The dots, slashes and space of "../../My Boat" are dropped, leaving MyBoat. The default save
// builds its file name from the design name, so a path inside the name must not survive. One
// message tells the user about the new name.
TEST_F(EnterExit, ANameThatIsNoDesignNameIsMadeOneBeforeItNamesAFile) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "../../My Boat");
  const QString path = QDir(documents()).filePath("odd.txt");
  writeFile(path, DesignText::pretty(kd).toUtf8());
  openFile(path);
  EXPECT_EQ(CD::activeName, "MyBoat");
  EXPECT_EQ(design().KD.text("Name"), "MyBoat");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("MyBoat"));
  EXPECT_EQ(stage(), WindowManager::CurveArea);
}

TEST_F(EnterExit, RevertUndoesChangesOnceAndOnlyWhenThereAreAny) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Sea_Wolf");
  const QString path = QDir(documents()).filePath("wolf.txt");
  writeFile(path, DesignText::pretty(kd).toUtf8());
  openFile(path);
  toStart();
  const QString revert = design().revertJSON;
  const std::size_t samples = Hy::waL.size();

  // Only a whole number turned into a double: no change, nothing happens.
  design().KD.set("Length", 5000.0);
  // A marker for whether a revert took place: reverting empties lastAutoSaveJSON, so an "x" still
  // there afterwards means nothing was done. The number 5000.0 has to count as equal to 5000 for
  // that.
  design().lastAutoSaveJSON = "x";
  WindowCheck::clickAtCentre(start()->pbRevert());
  EXPECT_EQ(design().lastAutoSaveJSON, "x");

  CurveAreaStage::ApplyLength(design().KD, 6000);  // with what is tied to it
  design().KD.set("Name", "Other");
  HullRebuild::FromDesign(design().KD);  // as a stage would refill it
  // Confirms that the hull now has a different number of samples. Without this, the check after
  // the revert could pass although the revert never rebuilt the hull.
  ASSERT_NE(Hy::waL.size(), samples);
  // The design was changed under the open window, so the controls have to be refreshed before
  // pbRevert shows and can be clicked.
  start()->VisibilityControls();
  WindowCheck::clickAtCentre(start()->pbRevert());
  EXPECT_EQ(design().KD.int64("Length"), 5000);
  EXPECT_EQ(CD::activeName, "Sea_Wolf");
  EXPECT_TRUE(design().lastAutoSaveJSON.isEmpty());
  EXPECT_EQ(design().revertJSON, revert);
  EXPECT_EQ(CD::startState, CD::StartStateOpened);
  EXPECT_EQ(Hy::waL.size(), samples);
  EXPECT_EQ(shownOf(kStateControls), (QStringList{"pbRename", "pbJustContinue"}));
  EXPECT_TRUE(dialogs->requests.size() == 1);  // only the open dialog
}

TEST_F(EnterExit, FileQuitAsksOnlyWithUnsavedChanges) {
  // No revert point: the program quits unasked, with no box before it.
  MainMenuBar::Item(start()->menuBar(), "FileQuit")->trigger();
  EXPECT_TRUE(messages().isEmpty());
  // The fixture records the exit code instead of ending the program, so a single 0 means one
  // ordinary quit.
  EXPECT_EQ(quitCodes, std::vector<int>{0});
}

// Answering No must leave no trace: CD::pleaseQuit stays false and the changes are still shown.
// The second attempt then has to ask afresh, and Yes ends the program with one question.
TEST_F(EnterExit, FileQuitWithChangesNoThenYes) {
  nameNewDesign("Hull_B");
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStartPastTheLeaveMessage();
  dialogs->answers = {false};
  MainMenuBar::Item(start()->menuBar(), "FileQuit")->trigger();
  EXPECT_TRUE(quitCodes.empty());
  EXPECT_FALSE(CD::pleaseQuit);
  EXPECT_EQ(start()->labChanges()->text(), "There have been changes since the design was last saved.");
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text,
            "There are unsaved changes which will be lost if you quit. Do you really want to Quit?");
  EXPECT_EQ(dialogs->requests[0].title, "Yes or No");
  EXPECT_EQ(dialogs->requests[0].defaultButton, 2);

  dialogs->requests.clear();
  dialogs->answers = {true};
  MainMenuBar::Item(start()->menuBar(), "FileQuit")->trigger();
  EXPECT_EQ(quitCodes, std::vector<int>{0});
  EXPECT_EQ(dialogs->requests.size(), 1);  // one question: not asked again
}

TEST_F(EnterExit, DesignMenuAndStageChooser) {
  // No design is open yet, so choosing a stage from the menu loads the tutor design, just as
  // Practice does, but goes to the chosen stage. The tutor design gets no revert point.
  MainMenuBar::Item(start()->menuBar(), "DesignAngle")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(stage(), WindowManager::Angle);
  EXPECT_EQ(CD::activeName, "ZozovIderi");
  EXPECT_EQ(CD::startState, CD::StartStateTutor);
  EXPECT_EQ(design().KD.text("DesignNote"), KayakInfo::kTutorNote);
  EXPECT_TRUE(design().revertJSON.isEmpty());

  // The numbers are the stage values that windowNowEnumeration returns, written out so that a
  // renumbering is noticed. EnterExit is among them because choosing the current stage is also
  // allowed.
  const struct {
    const char* row;
    std::int64_t stage;
  } rows[] = {{"Profile", 2}, {"Seamline", 5}, {"Waterline", 3}, {"CrossX", 4}, {"Angle", 7}, {"CurveArea", 1},
              {"EnterExit", 0}};
  for (const auto& r : rows) {
    toStart();
    winEnterExit* w = start();
    w->puChoseWindow()->setCurrentText(QString::fromLatin1(r.row));
    // Qt sends activated only when a user picks an entry, not when setCurrentText changes it, so
    // the signal is sent by hand.
    emit w->puChoseWindow()->activated(w->puChoseWindow()->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(stage(), r.stage) << r.row;
    if (r.stage == 0) {
      EXPECT_NE(start(), w);  // a fresh start window
    }
  }
  CurveAreaStage::ApplyLength(design().KD, 4900);  // with what is tied to it
  toStart();
  MainMenuBar::Item(start()->menuBar(), "DesignProfile")->trigger();  // keeps the open design
  EXPECT_EQ(design().KD.int64("Length"), 4900);
}

// The check box switches bDeveloper and developMode together, but a new start window sets them
// apart: bDeveloper goes back to false while developMode is 1.
TEST_F(EnterExit, DeveloperCheckBox) {
  winEnterExit* w = start();
  w->cbDeveloper()->setChecked(true);
  EXPECT_TRUE(AppGlobals::instance().bDeveloper);
  EXPECT_EQ(AppGlobals::instance().developMode, 1);
  EXPECT_EQ(w->windowTitle(), "EnterExit");
  // The casts give the buttons, which may be of different classes, the one type that a braced list
  // in a range-for needs.
  for (QWidget* b : {static_cast<QWidget*>(w->pbTest1()), static_cast<QWidget*>(w->pbCloseAll()),
                     static_cast<QWidget*>(w->pbGlobal()), static_cast<QWidget*>(w->pbJSON_SaveDesktop())})
    EXPECT_FALSE(b->isHidden());
  w->cbDeveloper()->setChecked(false);
  EXPECT_FALSE(AppGlobals::instance().bDeveloper);
  EXPECT_EQ(AppGlobals::instance().developMode, 0);
  EXPECT_TRUE(w->pbTest1()->isHidden());

  // A new start window hides the developer buttons again.
  w->cbDeveloper()->setChecked(true);
  toStart();
  EXPECT_TRUE(start()->pbGlobal()->isHidden());
  EXPECT_FALSE(AppGlobals::instance().bDeveloper);
  EXPECT_EQ(AppGlobals::instance().developMode, 1);

  // The Desktop copy is announced only once written.
  start()->pbJSON_SaveDesktop_Pressed();
  EXPECT_EQ(messages(), QStringList{"Saved design to Desktop"});
  EXPECT_EQ(QDir(desktop()).entryList(QDir::Files).size(), 1);
}

// Examining a file only reads it: it either writes a report to the desktop or explains in a
// message why it does not, and the open design stays the same in both cases.
TEST_F(EnterExit, ExaminingOlderFiles) {
  QStringList h8;
  // Builds a file of 86 lines that hold their own index, then sets the first to the format's
  // marker and the last to 0. Joined with CRLF, it is taken as an older design file.
  for (int i = 0; i < 86; ++i) h8 << QStringLiteral("%1").arg(i);
  h8[0] = "MorvaneH8";
  h8[85] = "0";
  const QString xml = "<?xml version=\"1.0\"?><r><fundamental><length>5200</length></fundamental>" +
                      QString(100, ' ') + "</r>";
  const struct {
    const char* file;
    QByteArray content;
    QString message;
    bool reportWritten;
  } cases[] = {
      {"Hull7.txt", h8.join("\r\n").toUtf8(), "YYMMDD\nHull7\U0001F6F6.txt\ncreated on Desktop", true},
      {"2Seat.txt", xml.toUtf8(), "YYMMDD\n2Seat\U0001F6F6.txt\ncreated on Desktop", true},
      {"short.txt", "MorvaneH8\n1\n", "Does not look like a Quendrel file.", false},
      {"current.txt", DesignText::pretty(KayakInfo::defaults()).toUtf8(),
       "This is a QuendrelZ4 file and can be simply opened by the application", false},
      {"other.txt", "Morvane" + QByteArray(200, 'x'), "Not yet implemented ", false},
      {"photo.txt", QByteArray(200, 'z'), "Does not look like a Quendrel file. Starts with: zzzzzzzzzzzzzzzzzzzz",
       false},
      {"broken.txt", ("<?xml version=\"1.0\"?><r>" + QString(100, ' ')).toUtf8(), "Not a Quendrel file.", false},
  };
  const QString stamp = "YYMMDD";
  for (const auto& c : cases) {
    // The desktop is emptied for each case so that the number of reports counts this file alone.
    QDir(desktop()).removeRecursively();
    QDir().mkpath(desktop());
    dialogs->requests.clear();
    const QString path = QDir(documents()).filePath(QString::fromLatin1(c.file));
    writeFile(path, c.content);
    dialogs->paths = {path};
    const QString designBefore = DesignText::pretty(design().KD);
    WindowCheck::clickAtCentre(start()->pbExamineQD_Old());
    QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty()) << c.file;
    // The stamp is the time of the press: compare what follows it.
    QString last = shown.last();
    // Replaces the first 11 characters, the stamp before the line break, with the fixed text used
    // in the table. What remains is the file name and the closing line, which can be compared
    // exactly.
    if (c.reportWritten) last = stamp + last.mid(11);
    EXPECT_EQ(last, c.message) << c.file;
    const QStringList reports = QDir(desktop()).entryList(QDir::Files);
    EXPECT_EQ(reports.size(), c.reportWritten ? 1 : 0) << c.file;
    if (c.reportWritten && !reports.isEmpty()) {
      EXPECT_TRUE(reports[0].endsWith(QString::fromUtf8("🛶.txt"))) << reports[0].toStdString();
      const QString report = readAll(QDir(desktop()).filePath(reports[0]));
      EXPECT_TRUE(report.startsWith("QuendrelH8 Design File") || report.startsWith("QuendrelM2 Design File"));
    }
    EXPECT_EQ(DesignText::pretty(design().KD), designBefore);
    QFile::remove(path);
  }
}

}  // namespace

TEST_F(EnterExit, EveryControlIsReachableInEveryState) {
  // At start-up, with the developer buttons, a named design unchanged and
  // changed, and after a save with the dialog.
  WindowCheck::expectReachable(start(), start()->size());
  // The check box is hidden at start-up, so it is shown by hand. Checking it then brings up the
  // developer buttons, the most crowded form of the unnamed state.
  start()->cbDeveloper()->setVisible(true);
  start()->cbDeveloper()->setChecked(true);
  WindowCheck::expectReachable(start(), start()->size());
  start()->cbDeveloper()->setChecked(false);

  nameNewDesign("Hull_B");
  toStart();
  WindowCheck::expectReachable(start(), start()->size());
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStart();
  WindowCheck::expectReachable(start(), start()->size());
  // Declines the rename and leaves the field untouched. Cancelling here does not cancel the save,
  // which goes on to the file dialog and the path set below.
  answerNameDialog(QString(), false);
  dialogs->paths = {QDir(documents()).filePath("Hull_B.txt")};
  WindowCheck::clickAtCentre(start()->pbSave());
  WindowCheck::expectReachable(start(), start()->size());
}

TEST_F(EnterExit, AfterASaveAnotherDesignCanBeOpened) {
  nameNewDesign("Hull_B");
  CurveAreaStage::ApplyLength(design().KD, 4700);  // with what is tied to it
  toStart();
  answerNameDialog(QString(), false);
  const QString saved = QDir(documents()).filePath("Hull_B.txt");
  dialogs->paths = {saved};
  WindowCheck::clickAtCentre(start()->pbSave());
  // An assertion and not an expectation, because openFile clicks this button and the rest of the
  // test means nothing if it is hidden.
  ASSERT_FALSE(start()->pbOpen()->isHidden());

  DesignDict other = KayakInfo::defaults();
  other.set("Name", "Sea_Wolf");
  const QString path = QDir(documents()).filePath("Sea_Wolf.txt");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(DesignText::pretty(other).toUtf8());
  // Closing writes out what the file object still holds, so the program finds the complete design
  // when it opens the path.
  f.close();
  openFile(path);
  EXPECT_EQ(CD::activeName, "Sea_Wolf");
  EXPECT_EQ(stage(), WindowManager::CurveArea);
}

TEST_F(EnterExit, AFileWithValuesOutOfRangeOpensWithOneMessageAndOneHull) {
  // Each bad value alone: one note naming it, no failure report, the hull
  // built from values every control allows, the file on disk untouched.
  const struct {
    const char* key;
    double value;
  } cases[] = {{"Length", 0},   {"Length", -5000}, {"Length", 100000000}, {"CA_B", 0},
               {"Draft", 0},    {"MaxWtrWth", 0},  {"WW_MB", -10}};
  QDir().mkpath(designsFolder());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    CD::activeName = KayakInfo::kNoNameYet;  // Open is offered again
    toStart();
    // Cleared after toStart() because leaving the curve of areas from the previous round may have
    // added a message, and exactly one is expected from the opening.
    dialogs->requests.clear();
    DesignDict kd = KayakInfo::defaults();
    kd.set("Name", "Odd_Values");
    kd.set(QString::fromLatin1(c.key), c.value);
    const QString path = QDir(designsFolder()).filePath("Odd_Values.txt");
    const QByteArray onDisk = DesignText::pretty(kd).toUtf8();
    writeFile(path, onDisk);
    // Created just before the file is opened so that it records failure reports from this opening
    // alone. A bad value should be corrected before the hull is built and so never reach a report.
    ReportRecorder reports;
    openFile(path);
    ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
    EXPECT_TRUE(messages().first().contains(QString::fromLatin1(c.key)));
    EXPECT_TRUE(reports.reports.isEmpty()) << reports.reports.join("\n").toStdString();
    EXPECT_EQ(stage(), WindowManager::CurveArea);
    const std::int64_t length = design().KD.int64("Length");
    EXPECT_GE(length, 300);
    EXPECT_LE(length, 15000);
    // One sample for each whole step from 0 to the length, both ends included: a length of 5000
    // gives 5001. A hull left over from the previous round or built from the uncorrected length
    // would not match.
    EXPECT_EQ(std::int64_t(Hy::waL.size()), length + 1);
    EXPECT_LT(design().KD.int64("HullEndFlat"), design().KD.int64("Leave"));
    // The revert point is the corrected design and not the text of the file. Taken from the file,
    // it would make the design count as changed as soon as it was opened.
    EXPECT_EQ(design().revertJSON, DesignText::pretty(design().KD));  // the adopted design
    EXPECT_EQ(readAll(path).toUtf8(), onDisk);
  }
}
