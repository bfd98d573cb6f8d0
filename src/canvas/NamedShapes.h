#pragma once
// A dictionary from a name to a shared value that keeps insertion order, so
// the canvas paints its named shapes in the order they were stored. Storing
// under a name already present replaces the value in its place; removing and
// storing again moves the name to the end.
#include <QString>
#include <utility>
#include <vector>

template <typename T>
class NamedShapes {
 public:
  using Entry = std::pair<QString, T>;

  int Count() const { return int(entries_.size()); }
  bool HasKey(const QString& key) const { return find(key) != nullptr; }
  // The value under key, or a default (null) value when the key is absent.
  T Value(const QString& key) const {
    const Entry* e = find(key);
    return e ? e->second : T{};
  }
  void Set(const QString& key, T value) {
    if (Entry* e = find(key)) e->second = std::move(value);
    else entries_.emplace_back(key, std::move(value));
  }
  void Remove(const QString& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return;
      }
  }
  void RemoveAll() { entries_.clear(); }
  std::vector<QString> Keys() const {
    std::vector<QString> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  const Entry* find(const QString& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e;
    return nullptr;
  }
  Entry* find(const QString& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
};
