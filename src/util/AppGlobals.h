#pragma once
// The application object's dialog parameters and development flags. The
// small message and question windows read their parameters here and leave
// their answer here; the application shell exposes this one instance as part
// of its application object.
#include <QString>
#include <cstdint>
#include <vector>

struct AppGlobals {
  // Integer table handed to the developer's table viewer (rows of values).
  std::vector<std::vector<std::int64_t>> aiGlobalMultiDim;
  // Answer of the question windows (true for Yes, OK and Done); the
  // self-closing window's drawing style on the way in.
  bool fGlobalBoolean = false;
  // Seconds of the self-closing message window.
  std::int64_t iGlobalInteger = 0;
  // Message and title the small windows take while they open (their openers
  // then put their own over them).
  QString sGlobalMessage;
  QString sGlobalWindowTitle;
  // 1 in development mode, 0 for release behaviour.
  std::int64_t developMode = 0;
  // Set at start-up; developer-only buttons test it.
  bool bDeveloper = false;

  // The one instance of the run.
  static AppGlobals& instance();
  // Back to the values at start-up (tests).
  void reset() { *this = AppGlobals(); }
};
