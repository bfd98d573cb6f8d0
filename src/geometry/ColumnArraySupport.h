#pragma once
// What the column-array classes share: the bounds check that raises the
// out-of-bounds failure, and a catch-all whose location text is built only
// when something failed (element access runs in loops).
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace ColumnArraySupport {

inline void checkRow(std::int64_t row, std::size_t size) {
  if (row < 0 || static_cast<std::uint64_t>(row) >= size) {
    throw OutOfBoundsException(QStringLiteral("Index %1 is outside 0 to %2.").arg(row).arg(
        static_cast<std::int64_t>(size) - 1));
  }
}

template <typename T>
T& at(std::vector<T>& v, std::int64_t row) {
  checkRow(row, v.size());
  return v[static_cast<std::size_t>(row)];
}

template <typename T>
const T& at(const std::vector<T>& v, std::int64_t row) {
  checkRow(row, v.size());
  return v[static_cast<std::size_t>(row)];
}

// A last index for a resize: below -1 is refused before any column changes.
inline std::size_t sizeFor(std::int64_t lastIndex) {
  if (lastIndex < -1) throw OutOfBoundsException(QStringLiteral("Last index %1 is below -1.").arg(lastIndex));
  return static_cast<std::size_t>(lastIndex + 1);
}

template <typename R, typename F>
R guarded(const char* cls, const char* method, R neutral, F&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    CatchAll::report(e, Where::classMethod(QString::fromLatin1(cls), QString::fromLatin1(method)));
    return neutral;
  }
}

template <typename F>
void guarded(const char* cls, const char* method, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    CatchAll::report(e, Where::classMethod(QString::fromLatin1(cls), QString::fromLatin1(method)));
  }
}

}  // namespace ColumnArraySupport
