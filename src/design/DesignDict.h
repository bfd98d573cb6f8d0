#pragma once
// The design dictionary: text keys mapped to values that are exactly one of a
// 64-bit integer, a double or a text, kept in insertion order. Writing a key
// that is present replaces its value in place (the key keeps its position);
// a value's kind is the kind last written. The dictionary itself checks
// neither kinds nor ranges: that is the business of whoever writes a key.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "util/RuntimeException.h"

// A key asked for that the dictionary does not hold.
class KeyNotFoundException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// One design value: int64, double or text.
class KDValue {
 public:
  enum class Kind { Int64, Double, Text };

  KDValue() : v_(std::int64_t{0}) {}
  KDValue(int i) : v_(std::int64_t{i}) {}
  KDValue(long i) : v_(static_cast<std::int64_t>(i)) {}
  KDValue(long long i) : v_(static_cast<std::int64_t>(i)) {}
  KDValue(double d) : v_(d) {}
  KDValue(QString s) : v_(std::move(s)) {}
  KDValue(const char* s) : v_(QString::fromUtf8(s)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isInt64() const { return kind() == Kind::Int64; }
  bool isDouble() const { return kind() == Kind::Double; }
  bool isText() const { return kind() == Kind::Text; }
  bool isNumber() const { return !isText(); }

  // An integer as stored; a double rounded to the nearest whole number (half
  // away from zero); a text holding a whole decimal number is read as one.
  // Anything that is not a finite number inside int64's range throws
  // InvalidArgumentException: no NaN or infinity ever becomes an integer.
  std::int64_t toInt64() const;
  // Either numeric kind as a double; a text holding a decimal number is read
  // as one, any other text throws InvalidArgumentException.
  double toDouble() const;
  // A text as stored; an integer in decimal; a double in its shortest exact
  // decimal form ("16.5", "5000" for 5000.0).
  QString toText() const;

  // Same kind and same value (165 and 165.0 differ).
  friend bool operator==(const KDValue& a, const KDValue& b) { return a.v_ == b.v_; }

 private:
  std::variant<std::int64_t, double, QString> v_;
};

class DesignDict {
 public:
  using Entry = std::pair<QString, KDValue>;

  // Writes a value: a new key goes to the end, a present key keeps its place.
  void set(const QString& key, KDValue value);
  bool contains(const QString& key) const { return index_.contains(key); }
  // Removes a key (later keys move up); false when it was not there.
  bool remove(const QString& key);
  void clear();

  int size() const { return static_cast<int>(entries_.size()); }
  bool isEmpty() const { return entries_.empty(); }
  // Keys in insertion order.
  QStringList keys() const;
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The stored value; throws KeyNotFoundException for a missing key.
  const KDValue& value(const QString& key) const;
  // Null when missing.
  const KDValue* find(const QString& key) const;

  // Typed reads (see KDValue for the conversions); a missing key throws
  // KeyNotFoundException.
  std::int64_t int64(const QString& key) const { return value(key).toInt64(); }
  double dbl(const QString& key) const { return value(key).toDouble(); }
  QString text(const QString& key) const { return value(key).toText(); }

  // Same keys in the same order with the same kinds and values.
  friend bool operator==(const DesignDict& a, const DesignDict& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  QHash<QString, int> index_;  // key -> position in entries_
};
