/*
 * Converts design values between integer, double and text, and keeps the ordered dictionary that
 * holds them. entries_ has the pairs in insertion order and index_ gives each key's position
 * there. set, remove and clear must change both together, because find uses the stored position
 * without checking it. value builds on find, and the typed reads build on value.
 */
#include "design/DesignDict.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Whole doubles in [-2^63, 2^63) fit an int64; 2^63 itself does not.
constexpr double kTwo63 = 9223372036854775808.0;

std::int64_t roundedToInt64(double d) {
  if (!std::isfinite(d)) throw InvalidArgumentException(QStringLiteral("A design value is not a finite number"));
  const double r = std::round(d);
  // Tested before the cast, since converting an out-of-range double to an integer is undefined
  // behaviour. -2^63 itself still fits.
  if (r < -kTwo63 || r >= kTwo63)
    throw InvalidArgumentException(QStringLiteral("A design value is too large for a whole number"));
  return static_cast<std::int64_t>(r);
}

}  // namespace

std::int64_t KDValue::toInt64() const {
  switch (kind()) {
    case Kind::Int64:
      return std::get<std::int64_t>(v_);
    case Kind::Double:
      return roundedToInt64(std::get<double>(v_));
    case Kind::Text: {
      const QString t = std::get<QString>(v_).trimmed();
      bool ok = false;
      // Whole numbers are tried first because a double would lose digits: "9007199254740993" would
      // end in 2. Other numbers are rounded, so "16.5" gives 17.
      const qlonglong i = t.toLongLong(&ok);
      if (ok) return i;
      const double d = t.toDouble(&ok);
      if (ok) return roundedToInt64(d);
      throw InvalidArgumentException(QStringLiteral("The design value \"%1\" is not a number").arg(t));
    }
  }
  return 0;
}

double KDValue::toDouble() const {
  switch (kind()) {
    case Kind::Int64:
      return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Double:
      return std::get<double>(v_);
    case Kind::Text: {
      const QString t = std::get<QString>(v_).trimmed();
      bool ok = false;
      const double d = t.toDouble(&ok);
      if (ok) return d;
      throw InvalidArgumentException(QStringLiteral("The design value \"%1\" is not a number").arg(t));
    }
  }
  return 0.0;
}

QString KDValue::toText() const {
  switch (kind()) {
    case Kind::Int64:
      return QString::number(std::get<std::int64_t>(v_));
    case Kind::Double: {
      const double d = std::get<double>(v_);
      char buf[64];
      // Independent of the locale, and 64 characters are ample for the shortest form of a double.
      // That form may have an exponent: 100000.0 gives "1e+05".
      const auto res = std::to_chars(buf, buf + sizeof buf, d);
      return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    }
    case Kind::Text:
      return std::get<QString>(v_);
  }
  return {};
}

void DesignDict::set(const QString& key, KDValue value) {
  const auto it = index_.constFind(key);
  if (it != index_.constEnd()) {
    entries_[static_cast<size_t>(*it)].second = std::move(value);
    return;
  }
  // The size before the append is the new entry's position, so this must precede emplace_back.
  index_.insert(key, static_cast<int>(entries_.size()));
  entries_.emplace_back(key, std::move(value));
}

bool DesignDict::remove(const QString& key) {
  const auto it = index_.constFind(key);
  if (it == index_.constEnd()) return false;
  // Copied out because removing the key from index_ ends the iterator's validity.
  const int pos = *it;
  entries_.erase(entries_.begin() + pos);
  index_.remove(key);
  // Later entries have moved up by one: removing A from A, B, C takes B from 1 to 0 and C from 2
  // to 1.
  for (int i = pos; i < size(); ++i) index_[entries_[static_cast<size_t>(i)].first] = i;
  return true;
}

void DesignDict::clear() {
  entries_.clear();
  index_.clear();
}

QStringList DesignDict::keys() const {
  QStringList out;
  out.reserve(size());
  for (const auto& e : entries_) out << e.first;
  return out;
}

const KDValue* DesignDict::find(const QString& key) const {
  const auto it = index_.constFind(key);
  // The pointer leads into entries_, so it holds only until a key is added or removed or the
  // dictionary is cleared.
  return it == index_.constEnd() ? nullptr : &entries_[static_cast<size_t>(*it)].second;
}

const KDValue& DesignDict::value(const QString& key) const {
  if (const KDValue* v = find(key)) return *v;
  throw KeyNotFoundException(QStringLiteral("The design has no value \"%1\"").arg(key));
}
