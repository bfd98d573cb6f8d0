#pragma once
// The about box: program name, version line, description, credits, release
// date and copyright line, with a Done button. Texts are computed each time
// a box is made.
#include <QDateTime>
#include <QDialog>

#include "app/App.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class winAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit winAboutBox(const App::VersionData& version, QWidget* parent = nullptr);

  // "Version <major>.<minor>[ <version>] KV:Version"
  static QString VersionLine(const App::VersionData& v);
  // The build instant as a local medium-style date of the user's locale.
  static QString ReleaseDateText(const QDateTime& buildInstantUtc);
  // The instant this program was built.
  static QDateTime BuildInstant();

  QLabel* labName = nullptr;
  QLabel* labVersion = nullptr;
  QLabel* labDescription = nullptr;
  QPlainTextEdit* taCredits = nullptr;
  QLabel* labCopyright = nullptr;
  QLabel* suHomePage = nullptr;
  QLabel* labReleaseDate = nullptr;
  QPushButton* pbDone = nullptr;
};
