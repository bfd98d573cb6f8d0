#pragma once
// Switches the stage the designer works in: one stage window at a time. A
// switch measures and closes the window in front, opens the chosen stage's
// window at the same place and size, and remembers the current and the prior
// stage for Design › Prior.
//
// The manager keeps its own front-to-back list of stage windows, updated as
// they open, are activated and close. Report, help and message windows are
// not stage windows: a switch never measures, closes or sizes them.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "stages/common/StageHost.h"

class WindowManager : public QObject, public StageIds {
  Q_OBJECT

 public:
  // Creates the window of a stage (shown by the manager). Returns nullptr for
  // a stage without a window.
  using WindowFactory = std::function<QWidget*(std::int64_t stage)>;

  // Opens the start window.
  explicit WindowManager(WindowFactory factory, QObject* parent = nullptr);
  ~WindowManager() override;

  void WindowChange(std::int64_t n);
  void WindowChangeToPrior();
  QWidget* FrontmostVisibleDocumentWindow() const;
  // Closes every stage window but the n frontmost.
  void CloseAllButForemost(std::int64_t n);

  static bool HasWindow(std::int64_t n);

  QWidget* nowWindow() const { return nowWindow_; }
  std::int64_t windowNowEnumeration() const { return now_; }
  std::int64_t windowPriorEnumeration() const { return prior_; }
  // True while the manager closes a window as part of a switch: the window's
  // closing then writes back and accepts, rather than asking to quit.
  bool isSwitching() const { return switching_; }

  // The stage windows from front to back (visible or not).
  std::vector<QWidget*> stageWindows() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* openStage(std::int64_t n);
  void track(QWidget* w);
  void bringToFront(QWidget* w);
  void forget(QObject* w);

  WindowFactory factory_;
  std::vector<QPointer<QWidget>> order_;  // front first
  QPointer<QWidget> nowWindow_;
  std::int64_t now_ = EnterExit;
  std::int64_t prior_ = None;
  bool switching_ = false;
};
