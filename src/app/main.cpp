// Entry point: makes the Qt application and the application object, runs the
// start-up sequence, and hands over to the event loop.
#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "app/App.h"
#include "app/AppUi.h"
#include "design/FileTypes.h"

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("QuendrelZ4"));
  QApplication qapp(argc, argv);
  // Quitting is the application's decision, through its quit check: closing
  // the last window does not end the program by itself.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/Icon64.png")));

  // The file types exist before the application object, as dialogs filter by them.
  FileTypes::_InitFileTypes();
  App app;
  AppUi::InstallRealWindows();
  QObject::connect(&qapp, &QGuiApplication::commitDataRequest, &app, [&app](QSessionManager& session) {
    // The session is ending: the same quit check, and a No keeps the session.
    if (app.Event_CancelClosing() && session.allowsInteraction()) session.cancel();
  });
  app.Event_Opening();
  return qapp.exec();
}
