/*
 * Builds the running program in one guarded sequence and later takes it down through one guarded
 * quit check. Event_Opening makes the design first, then the state derived from it, and the window
 * manager last, because building the manager opens the start window at once. RequestQuit asks
 * Event_CancelClosing, closes the windows and hands over to quitter. The remaining calls forward
 * to the manager and do nothing while WM is null, so they may be made before the opening sequence
 * has run.
 */
#include "app/App.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/MainMenuBar.h"
#include "app/StageWindows.h"
#include "app/StartupSteps.h"
#include "app/WindowManager.h"
#include "app/winAboutBox.h"
#include "design/KayakInfo.h"
#include "hull/HullRebuild.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/MsgCtr.h"
#include "util/RtrnBoolean.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace {
App* theApp = nullptr;
const QString kUnsavedQuestion =
    QStringLiteral("There are unsaved changes which will be lost if you quit. Do you really want to Quit?");
}  // namespace

App::App() {
  theApp = this;
  StageHost::install(this);
  quitter = [](int code) { QCoreApplication::exit(code); };
  MainMenuBar::SetAboutHandler([this] { return miAbout_Action(); });
}

App::~App() {
  manager_.reset();
  // Each registration is withdrawn only if it still points here, so destroying an older App leaves
  // a newer one in place.
  if (StageHost::current() == this) StageHost::install(nullptr);
  if (theApp == this) theApp = nullptr;
}

App& App::instance() {
  if (!theApp) throw NilObjectException(QStringLiteral("the application object does not exist"));
  return *theApp;
}

bool App::exists() { return theApp != nullptr; }

void App::Event_Opening() {
  // The steps share one guard: the first to throw skips all that follow, so WM stays null if, say,
  // the support folder cannot be made.
  CatchAll::run(Where::appEvent(QStringLiteral("Opening")), [&] {
    appDevelopmentStatus.clear();

    appSupportFolder = FileTools::SupportFolder();
    if (appSupportFolder.isEmpty()) throw IOException(QStringLiteral("no application-data folder"));
    if (!QDir(appSupportFolder).exists() && !QDir().mkpath(appSupportFolder))
      throw IOException(QStringLiteral("cannot create ") + appSupportFolder);

    StartupSteps::LoadHelp();

    // StageCode 3 gives mode 0, any other value mode 1; the default StageCode of 1 therefore gives
    // mode 1 and the title suffix added below.
    AppGlobals::instance().developMode = version.StageCode == 3 ? 0 : 1;
    AppGlobals::instance().bDeveloper = true;

    design_ = StartupSteps::MakeDesign();
    // Vesk only borrows the design; design_ owns it.
    Vesk = design_.get();

    CD::startState = CD::StartStateNone;
    CD::activeName = CD::kNoNameYet;

    StartupSteps::SetUnitDisplay();
    StartupSteps::ConnectStationReadout(*Vesk);
    CD::InitializeMemoryDictionary();
    // Every curve and polyline, the fingerprints, the sections out of date.
    HullRebuild::FromDesign(Vesk->KD);
    StartupSteps::StartSnapshotClock();

    MsgCtr::InitializeMCD();
    MsgCtr::SetString(QStringLiteral("RenameInstruct"), QString());

    manager_ = std::make_unique<WindowManager>(&StageWindows::Create);
    WM = manager_.get();

    CD::winHt = 768;
    CD::winWth = 1280;
    if (AppGlobals::instance().developMode == 1) {
      // The manager's constructor catches its own failures, so a start window that could not be
      // opened shows up here as null, not as an exception.
      if (!WM->nowWindow()) throw NilObjectException(QStringLiteral("no start window"));
      WM->nowWindow()->setWindowTitle(WM->nowWindow()->windowTitle() + appDevelopmentStatus);
    }
  });
}

bool App::Event_CancelClosing() {
  // A failure inside the check cancels the quit: unsaved work is never lost
  // because the check itself broke.
  return CatchAll::run(Where::appEvent(QStringLiteral("CancelClosing")), true, [&]() -> bool {
    if (!WM || !WM->nowWindow()) throw NilObjectException(QStringLiteral("no current stage window"));
    SysLog::write(QStringLiteral("Quit check: ") + WM->nowWindow()->windowTitle());
    // The practice design is known by how it began, not by its name, so a
    // real design that happens to bear the practice name is still protected.
    if (CD::pleaseQuit || CD::startState == CD::StartStateTutor) return false;

    QWidget* front = WM->FrontmostVisibleDocumentWindow();
    if (!StageWindows::IsStartWindow(front)) {
      WM->WindowChange(WindowManager::EnterExit);
      if (!StageWindows::IsStartWindow(WM->FrontmostVisibleDocumentWindow()))
        SysLog::write(QStringLiteral("Quit check: the start window did not come forward"));
    }
    // From here on, false lets the quit go ahead and true stops it. A Yes also sets pleaseQuit, so
    // a second quit request during the same shutdown passes without asking again.
    if (!StartupSteps::HasUnsavedChanges(Vesk)) return false;
    if (RtrnBoolean::rbYesNo(kUnsavedQuestion, 2, QStringLiteral("Yes or No"))) {
      CD::pleaseQuit = true;
      return false;
    }
    return true;
  });
}

bool App::RequestQuit() {
  if (Event_CancelClosing()) return false;
  // Zero keeps no window back: even the foremost is closed before quitter runs.
  if (WM) WM->CloseAllButForemost(0);
  if (quitter) quitter(0);
  return true;
}

bool App::miAbout_Action() {
  return CatchAll::run(Where::menuHandler(QStringLiteral("App"), QStringLiteral("miAbout")), false, [&] {
    winAboutBox box(version);
    box.exec();
    return true;
  });
}

KayakInfo& App::design() {
  if (!Vesk) throw NilObjectException(QStringLiteral("No open design"));
  return *Vesk;
}

void App::WindowChange(std::int64_t stage) {
  if (WM) WM->WindowChange(stage);
}

void App::WindowChangeToPrior() {
  if (WM) WM->WindowChangeToPrior();
}

void App::CloseAllButForemost(std::int64_t n) {
  if (WM) WM->CloseAllButForemost(n);
}

bool App::isSwitching() const { return WM && WM->isSwitching(); }

void App::PopulateMenuBar(QMenuBar* bar) { MainMenuBar::Populate(bar); }

void App::BindMenuItem(QMenuBar* bar, const QString& id, std::function<bool()> handler) {
  MainMenuBar::Bind(bar, id, std::move(handler));
}
