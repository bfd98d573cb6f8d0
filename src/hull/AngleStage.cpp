/*
 * Works out the limits, points, stations and texts of the angle stage. Angles are read from the
 * design dictionary, held to caps that follow from draft and waterline width, and written back as
 * whole degrees; a change puts the solved sections out of date. KeelCorner and WaterlineCorner
 * read the shared Hy arrays and give points in the frame that LimitIntersection works in. Those
 * arrays must be filled before a corner or an area is asked for, since a station beyond them
 * throws.
 */
#include "hull/AngleStage.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnInt.h"
#include "geometry/MathRtrnPt.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "util/NumberFormat.h"
#include "util/Numeric.h"
#include "util/RtrnString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace AngleStage {

namespace {

const QString kSide = QStringLiteral("SideAngleDegree");
const QString kBottom = QStringLiteral("BottomAngleDegree");

// The station's entry of a per-millimetre hull array, in mm (the arrays hold
// mm x 100).
double hullMillimetres(const std::vector<std::int64_t>& array, std::int64_t station, const char* name) {
  if (station < 0 || station >= std::int64_t(array.size()))
    throw OutOfBoundsException(QStringLiteral("Station %1 lies outside Hy.%2 (0 to %3)")
                                   .arg(station)
                                   .arg(QString::fromLatin1(name))
                                   .arg(std::int64_t(array.size()) - 1));
  // An entry of 1234 comes back as 12.34 mm.
  return double(array[size_t(station)]) / 100.0;
}

void storeWhole(DesignDict& kd, const QString& key, std::int64_t value) {
  kd.set(key, KDValue(static_cast<long long>(value)));
}

}  // namespace

Caps AngleCaps(double draft, double maxWaterlineWidth) {
  const double d = std::fabs(draft);
  // A waterline 100 mm wide leaves 50 - 2 = 48 mm beside the keel strip; at 4 mm or less nothing
  // is left and both caps stay 0.
  const double h = maxWaterlineWidth / 2.0 - kKeelStripHalf;
  // No room outside the keel strip leaves no angle to limit.
  if (!std::isfinite(d) || !std::isfinite(h) || h <= 0.0) return {};
  return {std::max<std::int64_t>(0, DesignRanges::SideAngleRange(d, maxWaterlineWidth).max),
          std::max<std::int64_t>(0, DesignRanges::BottomAngleRange(d, maxWaterlineWidth).max)};
}

Caps AngleCaps(const DesignDict& kd) {
  const double draft = kd.dbl(QStringLiteral("Draft"));
  const double width = kd.dbl(QStringLiteral("MaxWtrWth"));
  return AngleCaps(draft, width);
}

std::int64_t AngleAfterPress(std::int64_t value, bool up, std::int64_t cap) {
  // With a cap of 12, a value of 15 goes to 12 on an up press but to 14 on a down press.
  return up ? std::min(cap, value + 1) : std::max<std::int64_t>(0, value - 1);
}

void ApplyAngle(DesignDict& kd, const QString& key, std::int64_t degrees, DesignTies::BroughtAlong* noted) {
  DesignTies::Press(kd, key, degrees, 1, noted);
  UWXS::Initialize_acUWA(kd, true);
  // The flags are cleared after the initialisation, so the sections count as out of date whatever
  // that call leaves in them.
  UWXS::isUptoDate_acUWA = false;
  UWXS::isUptoDate_acUWA_cm = false;
}

bool ClampAnglesToCaps(DesignDict& kd) {
  const Caps caps = AngleCaps(kd);
  bool changed = false;
  for (const auto& [key, cap] : {std::pair{kSide, caps.side}, std::pair{kBottom, caps.bottom}}) {
    const std::int64_t found = kd.int64(key);
    // std::clamp needs a cap of at least 0, which AngleCaps ensures. With a cap of 12, a stored 17
    // becomes 12 and -3 becomes 0.
    const std::int64_t held = std::clamp<std::int64_t>(found, 0, cap);
    if (held == found) continue;
    SysLog::write(QStringLiteral("AngleStage: %1 %2 held to %3").arg(key).arg(found).arg(held));
    storeWhole(kd, key, held);
    changed = true;
  }
  // Done once after the loop, so both angles already hold their final values when the sections are
  // checked.
  if (changed) UWXS::MarkOutOfDateAndCheckHeld(kd);
  return changed;
}

std::optional<Point> LimitIntersection(const Point& keelCorner, const Point& waterlineCorner, std::int64_t bottomDeg,
                                       std::int64_t sideDeg) {
  const double b = double(bottomDeg) * kRadiansPerDegree;
  const double s = double(sideDeg) * kRadiansPerDegree;
  // A second point one unit along each line fixes its direction. With both angles 0 the bottom
  // line is level and the side line upright, so corners (2, -98) and (60, 0) meet at (60, -98).
  const Point keel2{keelCorner.x + std::cos(b), keelCorner.y + std::sin(b)};
  const Point water2{waterlineCorner.x - std::sin(s), waterlineCorner.y - std::cos(s)};
  auto meet = MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine(keelCorner, keel2, waterlineCorner, water2);
  if (!meet)
    SysLog::write(QStringLiteral("AngleStage: the bottom line (%1°) and the side line (%2°) do not meet; "
                                 "no limit construction")
                      .arg(bottomDeg)
                      .arg(sideDeg));
  return meet;
}

Point KeelCorner(std::int64_t station) { return {kKeelStripHalf, hullMillimetres(Hy::htHP, station, "htHP")}; }

Point WaterlineCorner(std::int64_t station) { return {hullMillimetres(Hy::waL, station, "waL"), 0.0}; }

ViewBox ViewBounds(double draft, double halfMaxWaterlineWidth) {
  auto whole = [](double v) {
    // The clamp keeps the cast within the range of int64, and a value that is not finite counts as
    // 0. A draft of 98.7 gives yMin -98.
    return std::isfinite(v) ? std::int64_t(std::trunc(std::clamp(v, -1.0e9, 1.0e9))) : std::int64_t(0);
  };
  ViewBox box;
  box.xMax = std::max<std::int64_t>(1, whole(halfMaxWaterlineWidth));
  box.yMin = std::min<std::int64_t>(-1, -whole(std::fabs(draft)));
  return box;
}

std::vector<std::int64_t> BowSweepStations(std::int64_t interval, std::int64_t locMaxWaterlineWidth) {
  std::vector<std::int64_t> out;
  // A step of 0 would keep the loop from ending. Interval 40 with the widest station at 130 gives
  // 40, 80, 120.
  if (interval < 1) return out;
  for (std::int64_t p = interval; p <= locMaxWaterlineWidth; p += interval) out.push_back(p);
  return out;
}

std::vector<std::int64_t> SternSweepStations(std::int64_t length, std::int64_t interval,
                                             std::int64_t locMaxWaterlineWidth) {
  std::vector<std::int64_t> out;
  if (interval < 1) return out;
  // The list runs in descending order: length 300, interval 40 and widest station 130 give 260,
  // 220, 180, 140.
  for (std::int64_t p = length - interval; p >= locMaxWaterlineWidth; p -= interval) out.push_back(p);
  return out;
}

bool MonoStations::File(std::int64_t station, std::int64_t locMaxWaterlineWidth) {
  std::vector<std::int64_t>& list = IsBowHalf(station, locMaxWaterlineWidth) ? bow : stern;
  // The binary search relies on the list being sorted, and inserting at the found place keeps it
  // so: 80 goes between 40 and 120.
  const auto at = std::lower_bound(list.begin(), list.end(), station);
  if (at != list.end() && *at == station) return false;
  list.insert(at, station);
  return true;
}

bool MonoStations::TakeConstruction(std::int64_t station) {
  // The first station is taken without a distance test. With 500 recorded, 750 is refused at
  // exactly 250 mm and 751 is taken.
  if (!showAngle.empty() && MathRtrnInt::SmallestDelta(showAngle, station) <= kConstructionSpacing) return false;
  showAngle.push_back(station);
  return true;
}

void MonoStations::Clear() {
  bow.clear();
  stern.clear();
  showAngle.clear();
}

std::int64_t SliderStart(std::int64_t enter, std::int64_t leave) {
  // For 100 and 1801 the half is 850.5, rounded to 851; 8.51 then rounds to 9, and the slider
  // starts at 900.
  const double half = Numeric::Round(double(leave - enter) / 2.0);
  return Numeric::RoundToInt64Checked(half / 100.0) * 100;
}

std::int64_t WholeCentimetre(std::int64_t station) {
  return Numeric::RoundToInt64Checked(double(station) / 10.0) * 10;
}

std::int64_t IntervalAfterPress(std::int64_t interval, bool up) {
  // The step is added before the clamp, so 100 stays 100 on an up press and 15 goes down to 5 and
  // is held at 10.
  return kInterval.clamp(interval + (up ? kIntervalStep : -kIntervalStep));
}

QString IntervalText(std::int64_t interval) {
  return NumberFormat::Format(double(interval) * 0.1, QStringLiteral("#.0")) + QStringLiteral(" cm");
}

QString AngleText(std::int64_t degrees) { return QString::number(degrees) + QChar(0x00B0); }

QString DraftText(double draft) {
  // As many whole digits as the value has, none for a draft under 1 cm.
  const double cm = draft * 0.1;
  // The limit is 0.95 and not 1 because a value such as 0.97 rounds to 1.0 at one decimal and
  // needs its whole digit.
  return QStringLiteral("Draft (cm): ") +
         NumberFormat::Format(cm, std::fabs(cm) < 0.95 ? QStringLiteral(".0") : QStringLiteral("###.0"));
}

QString StationListText(const std::vector<std::int64_t>& stations) {
  QStringList texts;
  for (std::int64_t s : stations) texts << UnitDisplay::Mm2Cm(double(s), 1);
  return RtrnString::ListWithEllipse(texts, 50, true);
}

double UnderwaterAreaAt(std::int64_t station) { return hullMillimetres(Hy::uwA, station, "uwA"); }

}  // namespace AngleStage
