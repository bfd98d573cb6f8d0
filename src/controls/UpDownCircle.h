#pragma once
// Up and down arrows that step a whole number like a dial: a step past one
// end goes on from the other. Shift gives jumpShift (also with Option held),
// Option alone jumpOption, no key jump. The control shows nothing itself;
// its host shows valueNow.
//
// The wrap is applied once, strictly: Up can land on maxAllow and Down on
// minAllow, so the two ends are one dial position (a host showing degrees
// shows 360 as 0). Nothing is clamped or checked; the host sets the values.
#include <cstdint>

#include "controls/UpDownArrows.h"

class UpDownCircle : public UpDownArrows {
  Q_OBJECT
 public:
  explicit UpDownCircle(QWidget* parent = nullptr);

  std::int64_t jump = 0;
  std::int64_t jumpOption = 0;
  std::int64_t jumpShift = 0;
  std::int64_t maxAllow = 0;
  std::int64_t minAllow = 0;
  std::int64_t valueNow = 0;

  // The steps come in the order jump, jumpShift, jumpOption. Raises nothing.
  void InitialValue(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t jumpPlain,
                    std::int64_t jumpWithShift, std::int64_t jumpWithOption);

 signals:
  // Before the value changes, and after it has been stepped and wrapped
  // (also when it did not change).
  void PreClick();
  void PostClick();

 private:
  void press(bool up, Qt::KeyboardModifiers modifiers);
};
