#pragma once
// The system log: one line per call. Lines go to standard error (and to the
// journal through it); tests install a sink to read what was written.
#include <QString>
#include <QStringList>
#include <functional>

namespace SysLog {

using Sink = std::function<void(const QString& line)>;

// Writes one line. Never throws.
void write(const QString& line);

// Replaces the sink; an empty sink restores standard error. Returns the old one.
Sink setSink(Sink sink);

// Collects every line written while it lives (for tests).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const QStringList& lines() const { return lines_; }
  bool contains(const QString& fragment) const;

 private:
  QStringList lines_;
  Sink previous_;
};

}  // namespace SysLog
