#include "util/SysLog.h"

#include <cstdio>

namespace SysLog {
namespace {
Sink& currentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

void write(const QString& line) {
  try {
    if (const Sink& sink = currentSink()) {
      sink(line);
      return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "quendrel: %s\n", bytes.constData());
  } catch (...) {
    // The log is the last resort of failure reporting: it must not fail itself.
  }
}

Sink setSink(Sink sink) {
  Sink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

Capture::Capture() {
  previous_ = setSink([this](const QString& line) { lines_.append(line); });
}

Capture::~Capture() { setSink(std::move(previous_)); }

bool Capture::contains(const QString& fragment) const {
  for (const QString& l : lines_)
    if (l.contains(fragment)) return true;
  return false;
}

}  // namespace SysLog
