#pragma once
// Application-wide state that outlives the stage windows: the open design's
// name, how it began, the size stage windows hand on to each other, the
// agreed-quit flag and the small state memory of the view windows.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace CD {

// How the current design began.
enum StartState : std::int64_t {
  StartStateNone = 0,   // nothing chosen yet
  StartStateTutor = 1,  // the practice design
  StartStateNamed = 2,  // a new design begun by naming it
  StartStateOpened = 3  // opened from a design file
};

// The practice design's name.
inline const QString kTutorName = QStringLiteral("ZozovIderi");
// The name of a design not named yet.
inline const QString kNoNameYet = QStringLiteral("NoNameYet");

// An insertion-ordered map of text keys to integers.
class StateMemory {
 public:
  bool contains(const QString& key) const;
  std::int64_t value(const QString& key, std::int64_t fallback = 0) const;
  void set(const QString& key, std::int64_t v);
  const std::vector<std::pair<QString, std::int64_t>>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::pair<QString, std::int64_t>> entries_;
};

extern QString activeName;
extern std::int64_t startState;
extern std::int64_t winHt;
extern std::int64_t winWth;
extern bool pleaseQuit;
extern StateMemory dctStateMemory;

// Fresh state memory: "PositionMM" 100, "DisplayInterval" 100,
// "InxRG_BirdProfile" 0, in that order.
void InitializeMemoryDictionary();

}  // namespace CD
