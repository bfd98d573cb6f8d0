// Entry point: the application object takes over from here.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QLabel start(QStringLiteral("Quendrel"));
  start.setWindowTitle(QStringLiteral("NoNameYet: Enter / Exit"));
  start.resize(400, 300);
  start.show();
  return qapp.exec();
}
