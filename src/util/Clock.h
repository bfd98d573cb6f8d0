#pragma once
// The program's clock. Everything that stamps a date or waits on the time of
// day reads it here, so tests can fix the instant.
#include <QDateTime>
#include <functional>

namespace Clock {

// Local date and time now (or the fixed instant a test set).
QDateTime now();

// Sets a source of the time; an empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

// Fixes the clock at one instant while it lives (for tests).
class Fixed {
 public:
  explicit Fixed(const QDateTime& at);
  ~Fixed();
  void set(const QDateTime& at) { at_ = at; }
  void advanceSecs(qint64 s) { at_ = at_.addSecs(s); }

 private:
  QDateTime at_;
};

}  // namespace Clock
