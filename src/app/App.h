#pragma once
// The application object: the root of the running program. It owns the open
// design and the window manager for the whole run, runs the start-up
// sequence, and is the one road to quitting: every quit request (menus, the
// window manager, the last window's close box, the session ending) goes
// through RequestQuit, which runs the quit check.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "stages/common/StageHost.h"

class WindowManager;
class KayakInfo;

class App : public QObject, public StageHost {
  Q_OBJECT

 public:
  // The version data the about box shows.
  struct VersionData {
    std::int64_t MajorVersion = 1;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 57;
    std::int64_t StageCode = 1;  // 3 is a final release
    QString Copyright = QStringLiteral("© 2026 The Quendrel developers");
    QString Version = QStringLiteral("260103");
    QString Description;
  };

  App();
  ~App() override;

  // The one application object (created by main, or by a test).
  static App& instance();
  static bool exists();

  // The start-up sequence, in its fixed order.
  void Event_Opening();
  // The quit check: true cancels the quit.
  bool Event_CancelClosing();
  // Runs the quit check and, unless it cancels, ends the program. Answers
  // whether the program is quitting.
  bool RequestQuit() override;

  // The application-level menu commands.
  bool miAbout_Action();

  // What the stage windows ask of the application.
  KayakInfo& design() override;
  void WindowChange(std::int64_t stage) override;
  void WindowChangeToPrior() override;
  void CloseAllButForemost(std::int64_t n) override;
  bool isSwitching() const override;
  QString developmentStatus() const override { return appDevelopmentStatus; }
  void PopulateMenuBar(QMenuBar* bar) override;
  void BindMenuItem(QMenuBar* bar, const QString& id, std::function<bool()> handler) override;

  VersionData version;
  // The dialog fields and development flags live in AppGlobals::instance().
  QString appDevelopmentStatus;
  QString appSupportFolder;
  KayakInfo* Vesk = nullptr;  // the open design; never replaced during a run
  WindowManager* WM = nullptr;

  // What ending the program does (tests replace it to watch).
  std::function<void(int exitCode)> quitter;

 private:
  std::unique_ptr<KayakInfo> design_;
  std::unique_ptr<WindowManager> manager_;
};
