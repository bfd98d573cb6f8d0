#pragma once
// Helpers shared by the test executables.
#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace TestSupport {

// The private home folder set up by the test entry point.
inline QString homeDir() { return QDir::homePath(); }

}  // namespace TestSupport
