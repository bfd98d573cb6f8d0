#pragma once
// The Desktop text files of the column arrays' developer dumps: the folder
// on the Desktop (made when missing) and a whole-or-nothing write.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace DebugDumpFile {

// The folder `name` directly inside the Desktop, made when missing. When it
// cannot be had, shows "Problem with FileTools CreateFolderOnDesktop" and
// answers an empty path.
QString CreateFolderOnDesktop(const QString& name);

// Writes each line followed by a line feed, in UTF-8, replacing any file of
// that name; the file is written whole or not at all. False on failure.
bool WriteLines(const QString& path, const QStringList& lines);

// The caps line of a dump limited to rows 0..maxRows of rows 0..last, or ""
// when every row is written.
QString CapLine(std::int64_t maxRows, std::int64_t last);

}  // namespace DebugDumpFile
