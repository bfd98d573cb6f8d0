/*
 * Steps valueNow on each arrow signal from the base class and wraps it at the ends. Both arrows
 * share press, where PreClick and PostClick bracket the change, so a host reads the new value in
 * PostClick.
 */
#include "controls/UpDownCircle.h"

#include "util/CatchAll.h"

namespace {
const QString kCls = QStringLiteral("UpDownCircle");
const QString kLabel = QStringLiteral("CUSTOM CONTROL NAME: ");
}

UpDownCircle::UpDownCircle(QWidget* parent) : UpDownArrows(parent) {
  connect(this, &UpDownArrows::UpPressed, this, [this](Qt::KeyboardModifiers m) { press(true, m); });
  connect(this, &UpDownArrows::DownPressed, this, [this](Qt::KeyboardModifiers m) { press(false, m); });
}

void UpDownCircle::InitialValue(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t jumpPlain,
                                std::int64_t jumpWithShift, std::int64_t jumpWithOption) {
  CatchAll::run(Where::customControl(kCls, QStringLiteral("InitialValue"), kLabel), [&] {
    valueNow = value;
    minAllow = min;
    maxAllow = max;
    jump = jumpPlain;
    jumpShift = jumpWithShift;
    jumpOption = jumpWithOption;
  });
}

void UpDownCircle::press(bool up, Qt::KeyboardModifiers modifiers) {
  CatchAll::run(Where::customControlEvent(kCls, up ? QStringLiteral("UpPressed") : QStringLiteral("DownPressed"), kLabel), [&] {
    emit PreClick();
    // Steps and limits are read after PreClick, so a directly connected host can still adjust them
    // there.
    const std::int64_t step = (modifiers & Qt::ShiftModifier)  ? jumpShift
                              : (modifiers & Qt::AltModifier) ? jumpOption
                                                              : jump;
    const std::int64_t span = maxAllow - minAllow;
    if (up) {
      valueNow += step;
      // With 0 to 360, 355 plus 10 becomes 365 and then 5. One correction is enough only if the
      // value starts in range and the step is no larger than the span.
      if (valueNow > maxAllow) valueNow -= span;
    } else {
      valueNow -= step;
      if (valueNow < minAllow) valueNow += span;
    }
    emit PostClick();
  });
}
