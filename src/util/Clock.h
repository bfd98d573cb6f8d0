#pragma once
// The program's clock. Everything that stamps a date or waits on the time of
// day reads it here, so tests can fix the instant.
#include <QDateTime>
#include <functional>

namespace Clock {

// One reading of the clock: the local date and time (to the millisecond) and
// the nanosecond within its second (0 to 999,999,999), taken together.
struct Reading {
  QDateTime local;
  int nanosecond = 0;
};

// Local date and time now (or the fixed instant a test set).
QDateTime now();

// Local date and time with the nanosecond of the second, from one reading.
Reading read();

// Sets a source of the time; an empty function restores the system clock.
// Readings from such a source carry the source's milliseconds as nanoseconds.
void setSource(std::function<QDateTime()> source);

// Fixes the clock at one instant while it lives (for tests).
class Fixed {
 public:
  explicit Fixed(const QDateTime& at);
  // An instant with a nanosecond of the second finer than the millisecond;
  // the date-time's own milliseconds are replaced by nanosecond / 1,000,000.
  Fixed(const QDateTime& at, int nanosecond);
  ~Fixed();
  void set(const QDateTime& at) {
    at_ = at;
    nanos_ = at.time().msec() * 1000000;
  }
  void set(const QDateTime& at, int nanosecond);
  void advanceSecs(qint64 s) { at_ = at_.addSecs(s); }

 private:
  QDateTime at_;
  int nanos_ = 0;
};

}  // namespace Clock
