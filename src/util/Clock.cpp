/*
 * Answers time requests from an installed source or, when none is set, from the system clock.
 * setSource and Fixed write to the same single slot, so the latest one wins. Clearing the slot
 * brings the system clock back.
 */
#include "util/Clock.h"

#include <chrono>

namespace Clock {
namespace {
std::function<Reading()>& source() {
  static std::function<Reading()> s;
  return s;
}

Reading systemReading() {
  // Both fields come from this one reading, so they cannot belong to different instants.
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  const qint64 ms = ns / 1000000;
  Reading r;
  r.local = QDateTime::fromMSecsSinceEpoch(ms);
  r.nanosecond = int(ns % 1000000000);
  if (r.nanosecond < 0) r.nanosecond += 1000000000;
  return r;
}
}  // namespace

Reading read() {
  if (source()) return source()();
  return systemReading();
}

QDateTime now() { return read().local; }

void setSource(std::function<QDateTime()> s) {
  if (!s) {
    source() = {};
    return;
  }
  source() = [s = std::move(s)] {
    Reading r;
    r.local = s();
    r.nanosecond = r.local.time().msec() * 1000000;
    return r;
  };
}

Fixed::Fixed(const QDateTime& at) : at_(at), nanos_(at.time().msec() * 1000000) {
  // The members are read at each call, so a later set or advanceSecs shows in the next reading.
  source() = [this] { return Reading{at_, nanos_}; };
}

Fixed::Fixed(const QDateTime& at, int nanosecond) {
  set(at, nanosecond);
  source() = [this] { return Reading{at_, nanos_}; };
}

void Fixed::set(const QDateTime& at, int nanosecond) {
  nanos_ = nanosecond;
  const QTime t = at.time();
  at_ = at;
  // 123,456,789 ns gives 123 ms here.
  at_.setTime(QTime(t.hour(), t.minute(), t.second(), nanosecond / 1000000));
}

Fixed::~Fixed() { source() = {}; }

}  // namespace Clock
