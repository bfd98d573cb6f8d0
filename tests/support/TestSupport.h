#pragma once
// Helpers shared by the test executables.
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <ostream>

namespace TestSupport {

// The private home folder set up by the test entry point.
inline QString homeDir() { return QDir::homePath(); }

}  // namespace TestSupport

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
