/*
 * Passes Desktop dumps on to the file helpers and words the notice for a dump that leaves rows
 * out.
 */
#include "geometry/DebugDumpFile.h"

#include "util/FileTools.h"

namespace DebugDumpFile {

QString CreateFolderOnDesktop(const QString& name) { return FileTools::CreateFolderOnDesktop(name); }

bool WriteLines(const QString& path, const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + '\n';
  return FileTools::WriteTextWhole(path, text);
}

// Both arguments are zero-based indexes: maxRows 9 with last 24 gives "Rows capped at 10. Total
// Rows: 25".
QString CapLine(std::int64_t maxRows, std::int64_t last) {
  if (maxRows >= last) return {};
  return QStringLiteral("Rows capped at ") + QString::number(maxRows + 1) + QStringLiteral(". Total Rows: ") +
         QString::number(last + 1);
}

}  // namespace DebugDumpFile
