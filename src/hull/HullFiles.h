#pragma once
// Writing the hull's text exports: whole or not at all, never over an
// earlier file.
#include <QString>

namespace HullFiles {

// The user's Desktop folder.
QString desktop();

// Writes text into dirPath (created when missing) as base + ".txt", or
// base + " (n).txt" when that name is taken. Returns the path written; throws
// IOException when nothing could be written.
QString writeNewFile(const QString& dirPath, const QString& base, const QString& text);

}  // namespace HullFiles
