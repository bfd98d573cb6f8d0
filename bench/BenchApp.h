#pragma once
// The one headless Qt application the benchmarks that paint or open windows
// share (offscreen unless the environment names a platform).
#include <QApplication>

namespace BenchApp {

inline QApplication& app() {
  static int argc = 1;
  static char name[] = "quendrel_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: the stage windows' static helpers outlive main, and a
  // QApplication torn down before them crashes the program at exit.
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}

}  // namespace BenchApp
