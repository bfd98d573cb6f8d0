// Shared entry of every test executable: a headless Qt application and a
// private home folder, so that no test touches the real Documents or Desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#ifdef QUENDREL_UI_TESTS
#include <QApplication>
#endif

namespace {
// The offscreen platform warns about window features it lacks; that noise
// hides real output.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(quietHandler);
  ::testing::InitGoogleTest(&argc, argv);

  QTemporaryDir home;
  if (!home.isValid()) return 2;
  const QByteArray root = home.path().toUtf8();
  setenv("HOME", root.constData(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
  setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
  setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
  setenv("XDG_DOCUMENTS_DIR", (root + "/Documents").constData(), 1);
  setenv("XDG_DESKTOP_DIR", (root + "/Desktop").constData(), 1);
  setenv("TZ", "UTC", 0);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QDir(home.path()).mkpath("Documents");
  QDir(home.path()).mkpath("Desktop");

#ifdef QUENDREL_UI_TESTS
  QApplication app(argc, argv);
#else
  QCoreApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
