/*
 * Defines the shared state and the ordered key memory, which is searched from front to back on
 * each call. Until something is set, the memory is empty and value returns the caller's fallback.
 */
#include "util/CD.h"

#include "util/CatchAll.h"

namespace CD {

QString activeName;
std::int64_t startState = 0;
std::int64_t winHt = 0;
std::int64_t winWth = 0;
bool pleaseQuit = false;
StateMemory dctStateMemory;

bool StateMemory::contains(const QString& key) const {
  for (const auto& e : entries_)
    if (e.first == key) return true;
  return false;
}

std::int64_t StateMemory::value(const QString& key, std::int64_t fallback) const {
  for (const auto& e : entries_)
    if (e.first == key) return e.second;
  return fallback;
}

void StateMemory::set(const QString& key, std::int64_t v) {
  // A known key keeps its place and only its value changes; a new key goes to the end, so no key
  // is stored twice.
  for (auto& e : entries_)
    if (e.first == key) {
      e.second = v;
      return;
    }
  entries_.emplace_back(key, v);
}

void InitializeMemoryDictionary() {
  CatchAll::run(Where::moduleMethod(QStringLiteral("CD"), QStringLiteral("InitializeMemoryDictionary")), [] {
    dctStateMemory = StateMemory();
    dctStateMemory.set(QStringLiteral("PositionMM"), 100);
    dctStateMemory.set(QStringLiteral("DisplayInterval"), 100);
    dctStateMemory.set(QStringLiteral("InxRG_BirdProfile"), 0);
  });
}

}  // namespace CD
