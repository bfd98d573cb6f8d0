#pragma once
// What a stage window needs of the running application, and no more: the
// open design, switching stages, quitting, and the menu bar built from the
// application's one table. The application implements it and installs
// itself; stage windows reach the application only through it, so they
// never depend on the application's own files.
#include <QString>
#include <cstdint>
#include <functional>

class KayakInfo;
class QMenuBar;

// The stages, by number (also how a design's start window and menus name
// them). The window manager shares these names.
struct StageIds {
  enum enWindowName : std::int64_t {
    EnterExit = 0,
    CurveArea = 1,
    DeckHullProfile = 2,
    Waterline = 3,
    CrossX = 4,
    Seamline = 5,
    Begin = 6,
    Angle = 7,
    ThreeD = 8,
    None = 9,
    Testing = 10,
    Analyse = 11,
    Slice = 12
  };
};

class StageHost : public StageIds {
 public:
  virtual ~StageHost();

  // The installed host, or nullptr (a window shown on its own, in a test).
  static StageHost* current();
  // Installs host (nullptr removes it). The application installs itself for
  // its whole life.
  static void install(StageHost* host);

  // The open design; throws when there is none.
  virtual KayakInfo& design() = 0;

  // Closes the window in front and opens the stage's window in its place.
  virtual void WindowChange(std::int64_t stage) = 0;
  // Back to the stage that was open before the current one.
  virtual void WindowChangeToPrior() = 0;
  // Closes every stage window but the n frontmost.
  virtual void CloseAllButForemost(std::int64_t n) = 0;
  // True while a switch closes a window: its closing then writes back
  // instead of asking to quit.
  virtual bool isSwitching() const = 0;

  // The quit check and, unless it cancels, the end of the program. Answers
  // whether the program is quitting.
  virtual bool RequestQuit() = 0;

  // Appended to a window's title in development builds.
  virtual QString developmentStatus() const = 0;

  // Builds the application's menus into bar, every item disabled until a
  // handler is bound.
  virtual void PopulateMenuBar(QMenuBar* bar) = 0;
  // Binds handler to the item named id in bar (replacing any earlier
  // handler) and enables it. A handler answers whether it ran.
  virtual void BindMenuItem(QMenuBar* bar, const QString& id, std::function<bool()> handler) = 0;
};
