#pragma once
// Shared pieces of the column arrays' Desktop dumps.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace DebugDumpFile {

// The folder `name` on the Desktop, made when missing ("" when it cannot be;
// the file helpers have told the user).
QString CreateFolderOnDesktop(const QString& name);

// Writes each line followed by a line feed, whole or not at all, replacing
// any file of that name. False on failure.
bool WriteLines(const QString& path, const QStringList& lines);

// The caps line of a dump limited to rows 0..maxRows of rows 0..last, or ""
// when every row is written.
QString CapLine(std::int64_t maxRows, std::int64_t last);

}  // namespace DebugDumpFile
