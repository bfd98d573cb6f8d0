#include "hull/CurveAreaStage.h"

#include <algorithm>

#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"

namespace CurveAreaStage {

namespace {

std::int64_t readWhole(const DesignDict& kd, const char* key) {
  return Numeric::RoundToInt64Checked(kd.dbl(QString::fromLatin1(key)));
}

// Writes only a change, so an unedited design keeps its revert state.
void store(DesignDict& kd, const char* key, std::int64_t v) {
  const QString k = QString::fromLatin1(key);
  const KDValue* now = kd.find(k);
  if (now && now->isInt64() && now->toInt64() == v) return;
  kd.set(k, KDValue(static_cast<long long>(v)));
}

}  // namespace

Range DisplacementRange(std::int64_t displacement) {
  const auto lo = Numeric::ToInt64Checked(double(displacement) * 0.8);
  const auto hi = Numeric::ToInt64Checked(double(displacement) * 1.2);
  return {std::max(lo, kDisplacement.min), std::min(hi, kDisplacement.max)};
}

void ClampStageValues(DesignDict& kd) {
  const std::int64_t length = kLength.clamp(readWhole(kd, "Length"));
  store(kd, "Length", length);
  const std::int64_t leave = LeaveRange(length).clamp(readWhole(kd, "Leave"));
  store(kd, "Leave", leave);
  const std::int64_t enter = EnterRange(length).clamp(readWhole(kd, "Enter"));
  store(kd, "Enter", enter);
  store(kd, "LocMaxArea", LocMaxAreaRange(enter, leave).clamp(readWhole(kd, "LocMaxArea")));
  const std::int64_t d = readWhole(kd, "Displacement_cm3");
  if (d != kDisplacement.clamp(d)) store(kd, "Displacement_cm3", kDisplacement.clamp(d));
}

std::int64_t ApplyLength(DesignDict& kd, std::int64_t newLength, DesignTies::BroughtAlong* noted) {
  // The overhang is the one the press starts from: within a visit, the
  // stage's entry, so a length pressed back gives "Leave" back.
  const auto apply = [](DesignDict& d, std::int64_t length) {
    const std::int64_t overhang = readWhole(d, "Length") - readWhole(d, "Leave");
    store(d, "Length", length);
    const std::int64_t leave = LeaveRange(length).clamp(length - overhang);
    store(d, "Leave", leave);
    const std::int64_t enter = EnterRange(length).clamp(readWhole(d, "Enter"));
    store(d, "Enter", enter);
    store(d, "LocMaxArea", LocMaxAreaRange(enter, leave).clamp(readWhole(d, "LocMaxArea")));
  };
  DesignTies::Hold(kd, readWhole(kd, "Length"), kLength.clamp(newLength), 10, apply, {QStringLiteral("Length")},
                   noted);
  return readWhole(kd, "Length");
}

namespace {

// r with its floor raised to what the keel strip leaves; r as it is where
// there is no keel line to measure.
Range aboveKeelStrip(const DesignDict& kd, Range r) {
  try {
    r.min = std::max(r.min, DesignTies::LeastDisplacement(kd));
  } catch (const RuntimeException&) {
    // No keel line to measure: the control keeps its own limits.
  }
  return r;
}

}  // namespace

Range DisplacementLimits(const DesignDict& kd) {
  Range r = aboveKeelStrip(kd, DisplacementRange(kDisplacement.clamp(readWhole(kd, "Displacement_cm3"))));
  r.max = std::max(r.max, r.min);
  return r;
}

Range DisplacementLimits(const DesignDict& kd, Range visit) {
  // A floor raised past the visit's top (a longer hull at a deep draft)
  // would close the arrows on one value until the next visit: the range
  // slides up with the floor instead, never narrower than it opened.
  const std::int64_t span = std::max<std::int64_t>(0, visit.max - visit.min);
  Range r = aboveKeelStrip(kd, visit);
  r.max = std::max(r.min, std::min(kDisplacement.max, std::max(r.max, r.min + span)));
  return r;
}

std::int64_t ApplyLocMaxArea(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  const Range loc = LocMaxAreaRange(readWhole(kd, "Enter"), readWhole(kd, "Leave"));
  return DesignTies::Press(kd, QStringLiteral("LocMaxArea"), loc.clamp(pressed), 10, noted);
}

std::int64_t ApplyDisplacement(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return DesignTies::Press(kd, QStringLiteral("Displacement_cm3"), DisplacementLimits(kd).clamp(pressed), 1000,
                           noted);
}

void ApplyShapeValues(DesignDict& kd, const ShapeValues& v, DesignTies::BroughtAlong* noted) {
  const std::int64_t values[] = {v.b, v.mb, v.ms, v.s};
  const char* keys[] = {"CA_B", "CA_MB", "CA_MS", "CA_S"};
  for (int i = 0; i < 4; ++i)
    if (readWhole(kd, keys[i]) != values[i])
      DesignTies::Press(kd, QString::fromLatin1(keys[i]), DesignRanges::kCurveAreaShape.clamp(values[i]), 1, noted);
}

void ClampFlats(DesignDict& kd) {
  const std::int64_t e = readWhole(kd, "Enter"), l = readWhole(kd, "Leave");
  const std::int64_t start = DesignRanges::FlatStartRange(e, l).clamp(readWhole(kd, "HullStartFlat"));
  store(kd, "HullStartFlat", start);
  store(kd, "HullEndFlat", DesignRanges::FlatEndRange(e, l, start).clamp(readWhole(kd, "HullEndFlat")));
}

double CenterOfBuoyancyMM(const std::vector<double>& areas, std::int64_t first, std::int64_t last, double& total) {
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, std::int64_t(areas.size()) - 1);
  double s = 0.0, m = 0.0;
  for (std::int64_t i = first; i <= last; ++i) {
    s += areas[size_t(i)];
    m += double(i) * areas[size_t(i)];
  }
  total = s;
  return s == 0.0 ? 0.0 : m / s;
}

void RefillHull(DesignDict& kd) {
  // One fill of everything: a design it refuses leaves the previous hull
  // whole rather than some arrays refilled and others not.
  Hy::FillAll(kd);
  Pyl::UpdateAncillaryDataAllPolylines();
  UWXS::MarkOutOfDate();
}

UWXS::HeldDisplacement HeldDisplacementNow(DesignDict& kd) {
  const std::int64_t length = kd.int64(QStringLiteral("Length"));
  // The solved sections stay valid when the refill gives the same keel line
  // and areas (a visit that changed nothing), so the table is kept then.
  const std::vector<std::int64_t> keel = Hy::htHP, areas = Hy::uwA, slab = Hy::uwHalfSlab;
  const bool filled = std::int64_t(Hy::waL.size()) == length + 1 ? Hy::FillCurveArea(kd) : Hy::FillAll(kd);
  if (!filled) return {};
  if (Hy::htHP != keel || Hy::uwA != areas || Hy::uwHalfSlab != slab) UWXS::MarkOutOfDate();
  return UWXS::CheckHeldDisplacement(kd);
}

}  // namespace CurveAreaStage
