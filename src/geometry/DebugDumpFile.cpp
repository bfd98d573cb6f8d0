#include "geometry/DebugDumpFile.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include "util/DialogService.h"

namespace DebugDumpFile {

QString CreateFolderOnDesktop(const QString& name) {
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  QDir dir(desktop);
  if (desktop.isEmpty() || name.isEmpty() || !dir.mkpath(name)) {
    DialogService::instance().message(QStringLiteral("Problem with FileTools CreateFolderOnDesktop"), QString());
    return {};
  }
  return dir.filePath(name);
}

bool WriteLines(const QString& path, const QStringList& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QByteArray data;
  for (const QString& line : lines) {
    data += line.toUtf8();
    data += '\n';
  }
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString CapLine(std::int64_t maxRows, std::int64_t last) {
  if (maxRows >= last) return {};
  return QStringLiteral("Rows capped at ") + QString::number(maxRows + 1) + QStringLiteral(". Total Rows: ") +
         QString::number(last + 1);
}

}  // namespace DebugDumpFile
