#include "util/Clock.h"

namespace Clock {
namespace {
std::function<QDateTime()>& source() {
  static std::function<QDateTime()> s;
  return s;
}
}  // namespace

QDateTime now() {
  if (source()) return source()();
  return QDateTime::currentDateTime();
}

void setSource(std::function<QDateTime()> s) { source() = std::move(s); }

Fixed::Fixed(const QDateTime& at) : at_(at) {
  setSource([this] { return at_; });
}

Fixed::~Fixed() { setSource({}); }

}  // namespace Clock
