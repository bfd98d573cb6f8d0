/*
 * Station arithmetic for a hull cross-section, plus two operations on the design itself. Positions
 * along the hull are whole millimetres; the slider functions divide them by a step that depends on
 * the hull's length. ClampTypes writes corrected section types back into the design, while
 * WettedLength reads the design and works through state shared with UWXS and XSM.
 */
#include "hull/CrossXStation.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "geometry/curves/PolylineG.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"

namespace CrossXStation {

// The inner max keeps the upper bound from falling below 0, which std::clamp requires.
std::int64_t ClampStation(const DesignDict& kd, std::int64_t station) {
  return std::clamp<std::int64_t>(station, 0, std::max<std::int64_t>(kd.int64("Length"), 0));
}

std::int64_t SliderStep(double length) { return length * 0.1 > 900.0 ? 100 : 10; }

// Halves round away from zero: station 1250 at step 100 gives 13, where SliderValueTruncated gives
// 12.
std::int64_t SliderValueRounded(std::int64_t station, std::int64_t step) {
  return std::llround(double(station) / double(step));
}

std::int64_t SliderValueTruncated(std::int64_t station, std::int64_t step) {
  return std::int64_t(std::trunc(double(station) / double(step)));
}

// Rounding can overshoot the hull: 4967 at step 10 gives 497, which is 4970 mm; ClampStation
// brings that back to 4967.
std::int64_t SliderMaximum(double length, std::int64_t step) { return std::llround(length / double(step)); }

std::int64_t ArrowStep(bool shift, bool option) { return shift ? 500 : (option ? 10 : 100); }

QString CentimetreText(std::int64_t millimetres) {
  return QString::number(std::int64_t(std::trunc(double(millimetres) * 0.1))) + QStringLiteral(" cm");
}

std::int64_t IntervalUp(std::int64_t interval, bool shift) {
  return std::min<std::int64_t>(interval + (shift ? 100 : 50), 500);
}

std::int64_t IntervalDown(std::int64_t interval, bool shift) {
  return std::max<std::int64_t>(interval - (shift ? 100 : 50), 50);
}

QString ClampTypes(DesignDict& kd) {
  QStringList changed;
  auto bring = [&](const QString& key, std::int64_t fallback) {
    std::int64_t v = fallback;
    bool readable = kd.contains(key);
    if (readable) {
      try {
        v = kd.int64(key);
      } catch (const std::exception&) {
        readable = false;
      }
    }
    // A readable 7 becomes 3, but a missing or unreadable value takes the fallback.
    const std::int64_t in = readable ? std::clamp<std::int64_t>(v, 0, 3) : fallback;
    if (readable && in == v) return;
    const QString was = kd.contains(key) ? kd.value(key).toText() : QStringLiteral("missing");
    changed << QStringLiteral("\"%1\" %2 is now %3").arg(key, was).arg(in);
    kd.set(key, in);
  };
  bring(QStringLiteral("DeckType"), 0);
  bring(QStringLiteral("SideType"), 2);
  if (changed.isEmpty()) return {};
  return QStringLiteral("A section type of this design was outside 0 to 3 and has been brought into range: ") +
         changed.join(QStringLiteral("; ")) + QStringLiteral(".");
}

std::int64_t WettedLength(const DesignDict& kd, std::int64_t station) {
  // Both ends are excluded, so a station exactly at Enter or Leave gives 0.
  if (!(kd.int64("Enter") < station && station < kd.int64("Leave"))) return 0;
  UWXS::Initialize_acUWA(kd, false);
  UWXS::Fill_acUWA(kd, station);
  // Uses what the two UWXS calls prepared for this station, so the order matters.
  XSM::CalcUW_Poly(station);
  if (!XSM::polyUW) return 0;
  const auto& n = XSM::polyUW->apNuck;
  double half = 0.0;
  for (size_t i = 1; i < n.size(); ++i) half += std::hypot(n[i].x - n[i - 1].x, n[i].y - n[i - 1].y);
  // The points cover one half of the section, hence the doubling before the fraction is cut off.
  return std::int64_t(std::trunc(2.0 * half));
}

}  // namespace CrossXStation
