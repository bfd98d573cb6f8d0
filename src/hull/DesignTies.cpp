#include "hull/DesignTies.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "design/DesignRanges.h"
#include "hull/HullRebuild.h"
#include "hull/Hy.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"

namespace DesignTies {

namespace {

const QString kArrow = QStringLiteral(" \u2192 ");

// One line per key: a value the range table changed already keeps the value
// found in its line and takes the value now set.
void record(QStringList& lines, const QString& key, const KDValue* found, const KDValue& now) {
  const QString head = key + QStringLiteral(": ");
  for (QString& line : lines) {
    if (!line.startsWith(head)) continue;
    const qsizetype arrow = line.indexOf(kArrow);
    const QString why = line.mid(arrow + kArrow.size() + DesignRanges::Shown(found).size());
    line = line.left(arrow + kArrow.size()) + DesignRanges::Shown(&now) + why;
    return;
  }
  lines << DesignRanges::ChangeLine(key, found, now);
}

std::int64_t whole(const DesignDict& kd, const QString& key) { return Numeric::RoundToInt64Checked(kd.dbl(key)); }

void raiseDisplacement(DesignDict& kd, QStringList& lines) {
  const QString key = QStringLiteral("Displacement_cm3");
  std::int64_t least = 0;
  try {
    least = LeastDisplacement(kd);
  } catch (const RuntimeException&) {
    return;  // no keel line to measure: the hull's fill reports that design
  }
  if (least > DesignRanges::kDisplacement.max) return;
  const KDValue* found = kd.find(key);
  if (!found || whole(kd, key) >= least) return;
  const KDValue now(static_cast<long long>(least));
  record(lines, key, found, now);
  kd.set(key, now);
}

// The profile's own deck rule, over the seam of the design at hand.
void liftDeckOverSeam(DesignDict& kd, QStringList& lines) {
  const QString key = QStringLiteral("DeckPts");
  const KDValue* found = kd.find(key);
  if (!found || !found->isText()) return;
  const KDValue before = *found;
  try {
    if (Hy::LiftDeckPtsOverSeam(kd, Hy::SampleSeam(kd).side)) record(lines, key, &before, kd.value(key));
  } catch (const RuntimeException&) {
    // A seam the hull cannot sample, or a deck the range table left unreadable:
    // the hull's fill reports that design.
  }
}

std::int64_t excessOf(const std::vector<std::int64_t>& waterline, const std::vector<std::int64_t>& seam) {
  std::int64_t worst = 0;
  const size_t n = std::min(waterline.size(), seam.size());
  for (size_t k = 0; k < n; ++k) worst = std::max(worst, waterline[k] - seam[k]);
  return worst;
}

// The waterline's excess over the seam of a design whose hull can be built;
// nothing when it cannot.
std::optional<std::int64_t> buildableExcess(const DesignDict& kd) {
  try {
    const Hy::HullSamples h = Hy::SampleAll(kd);
    return excessOf(h.waL, h.smB);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// ---- BroughtAlong ----

void BroughtAlong::Note(const QString& key, const QString& before) {
  if (std::any_of(noted_.begin(), noted_.end(), [&](const Moved& m) { return m.key == key; })) return;
  noted_.push_back({key, before});
}

void BroughtAlong::Note(const QStringList& lines) {
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    const qsizetype arrow = line.indexOf(kArrow, colon + 2);
    if (colon > 0 && arrow >= 0) Note(line.left(colon), line.mid(colon + 2, arrow - colon - 2));
  }
}

void BroughtAlong::Clear() { noted_.clear(); }

QStringList BroughtAlong::Lines(const DesignDict& kd) const {
  QStringList out;
  for (const Moved& m : noted_) {
    const QString now = DesignRanges::Shown(kd.find(m.key));
    if (now != m.before) out << m.key + QStringLiteral(": ") + m.before + kArrow + now;
  }
  return out;
}

QString BroughtAlong::Message(const DesignDict& kd) const {
  const QStringList lines = Lines(kd);
  if (lines.isEmpty()) return QString();
  return QStringLiteral("Some values tied to your changes were brought along, so that every stage can use the design:\n") +
         lines.join(QLatin1Char('\n'));
}

// ---- the opening check ----

QStringList BringIntoRange(DesignDict& kd) {
  QStringList lines = DesignRanges::BringIntoRange(kd);
  raiseDisplacement(kd, lines);
  liftDeckOverSeam(kd, lines);
  return lines;
}

std::int64_t LeastDisplacement(const DesignDict& kd) {
  // The curve of areas needs more than the strip: displacement × 1000 > volume.
  return Hy::SampleKeelStripVolume(kd) / 1000 + 1;
}

std::int64_t SeamExcess(const DesignDict& kd) {
  return excessOf(Hy::SampleWaterline(kd), Hy::SampleSeam(kd).plan);
}

bool IsSound(const DesignDict& kd, std::int64_t excessBefore) {
  const std::optional<std::int64_t> excess = buildableExcess(kd);
  return excess && *excess <= std::max<std::int64_t>(0, excessBefore);
}

// ---- presses ----

std::int64_t Hold(DesignDict& kd, std::int64_t from, std::int64_t pressed, std::int64_t grid, const Apply& apply,
                  const QStringList& pressedKeys, BroughtAlong* noted) {
  // A design that cannot be built before the press (none reaches a stage
  // through the opening check) takes any press: holding would leave it stuck.
  const std::optional<std::int64_t> before = buildableExcess(kd);
  // Every candidate starts from the design as it was before the press.
  std::optional<DesignDict> best;
  auto attempt = [&](std::int64_t v) -> bool {
    DesignDict trial = kd;
    apply(trial, v);
    BringIntoRange(trial);
    if (before && !IsSound(trial, *before)) return false;
    best = std::move(trial);
    return true;
  };
  std::int64_t held = from;
  if (attempt(pressed)) {
    held = pressed;
  } else {
    const std::int64_t step = std::max<std::int64_t>(1, grid) * (pressed > from ? 1 : -1);
    for (std::int64_t v = from + step; pressed > from ? v < pressed : v > pressed; v += step) {
      if (!attempt(v)) break;
      held = v;
    }
  }
  if (!best) return held;
  if (noted)
    for (const auto& [key, value] : *best) {
      if (pressedKeys.contains(key)) continue;
      const KDValue* was = kd.find(key);
      if (!was || !(*was == value)) noted->Note(key, DesignRanges::Shown(was));
    }
  kd = std::move(*best);
  return held;
}

std::int64_t Press(DesignDict& kd, const QString& key, std::int64_t pressed, std::int64_t grid,
                   BroughtAlong* noted) {
  const KDValue* now = kd.find(key);
  // A press that leaves the value as it is changes nothing the design ties.
  if (now && now->isInt64() && now->toInt64() == pressed) return pressed;
  const std::int64_t from = now && now->isNumber() ? whole(kd, key) : pressed;
  Hold(
      kd, from, pressed, grid, [&key](DesignDict& d, std::int64_t v) { d.set(key, KDValue(static_cast<long long>(v))); },
      {key}, noted);
  return whole(kd, key);
}

QString LeaveStage(DesignDict& kd, BroughtAlong& noted) {
  const QStringList lines = BringIntoRange(kd);
  noted.Note(lines);
  // The stage's own refill covers the values it edits; values brought along
  // from it belong to other stages' arrays, so the hull is built whole.
  if (!noted.empty()) HullRebuild::FromDesign(kd);
  const QString message = noted.Message(kd);
  noted.Clear();
  return message;
}

}  // namespace DesignTies
