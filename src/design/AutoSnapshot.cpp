#include "design/AutoSnapshot.h"

#include <QDir>
#include <QFileInfo>

#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

namespace AutoSnapshot {

namespace {

QDateTime g_lastSavedSnap;

const QString kModule = QStringLiteral("AutoSnapshot");

// Longest part of a snapshot name taken from the design's name: with "_",
// the 11-character stamp and ".txt" the file name stays far below every
// limit, so the name tested for being free is the name written.
constexpr int kMaxStem = 150;

QString baseName(const QString& designName) {
  return FileTools::rsSafeFileStem(designName, kMaxStem) + QLatin1Char('_') + RtrnDateString::AlphaDateTime(3);
}

}  // namespace

void Initialize() {
  CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("Initialize")), [] { g_lastSavedSnap = Clock::now(); });
}

QDateTime lastSavedSnap() { return g_lastSavedSnap; }

QString FirstFileName(const QString& designName) { return baseName(designName) + QStringLiteral(".txt"); }

bool SaveSnapshot(KayakInfo& design, std::int64_t minutes) {
  return CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("SaveSnapshot")), false, [&] {
    if (!g_lastSavedSnap.isValid()) g_lastSavedSnap = Clock::now();
    const qint64 elapsedSecs = g_lastSavedSnap.secsTo(Clock::now());
    const QString text = DesignText::pretty(design.KD);

    // Compared exactly: a change of letter case alone is a change worth keeping.
    if (text == design.lastAutoSaveJSON) return false;
    if (CD::activeName == CD::kTutorName) return false;
    if (elapsedSecs / 60 <= minutes) return false;  // whole minutes, seconds dropped

    QString base = baseName(CD::activeName);
    const QString month = RtrnDateString::AlphaDateTime(1).left(4);
    const QString folder = FileTools::PriorVersionsFolder() + QLatin1Char('/') + month;
    if (!FileTools::CreateFolderIfNotExist(folder)) return false;

    // At most one try for each of the hundred endings; a name is taken only
    // when the file could be created new, so nothing is ever replaced.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QString fileName = base + QStringLiteral(".txt");
      const QString path = QDir(folder).filePath(fileName);
      if (!QFileInfo::exists(path)) {
        if (!FileTools::IsAcceptableFileName(fileName)) {
          DialogService::instance().message(
              QStringLiteral("FileTools.StringToFileInFolder passed a fileName that is unacceptable"), QString());
          return false;
        }
        QString error;
        if (FileTools::WriteTextNew(path, text, &error)) {
          design.lastAutoSaveJSON = text;
          g_lastSavedSnap = Clock::now();
          return true;
        }
        if (!QFileInfo::exists(path))
          throw IOException(QStringLiteral("Could not write the snapshot \"%1\": %2").arg(fileName, error));
      }
      base = RtrnString::IncrementEnding2Digit(base);
      if (base.isEmpty()) break;
    }
    throw IOException(QStringLiteral("Every snapshot name of this minute is taken in \"%1\"").arg(folder));
  });
}

}  // namespace AutoSnapshot
