#include "design/DesignRanges.h"

#include <cmath>
#include <functional>
#include <optional>

#include "design/KayakInfo.h"
#include "util/Numeric.h"

namespace DesignRanges {

const std::vector<FixedRange>& FixedRanges() {
  static const std::vector<FixedRange> table = {
      {"CA_B", kCurveAreaShape},
      {"CA_MB", kCurveAreaShape},
      {"CA_MS", kCurveAreaShape},
      {"CA_S", kCurveAreaShape},
      {"Displacement_cm3", kDisplacement},
      {"WW_B", kPlanShape},
      {"WW_MB", kPlanShape},
      {"WW_MS", kPlanShape},
      {"WW_S", kPlanShape},
      {"SW_B", kPlanShape},
      {"SW_MB", kPlanShape},
      {"SW_MS", kPlanShape},
      {"SW_S", kPlanShape},
      {"MaxSeamWth", kMaxSeamWidth},
      {"SeamHtBow", kSeamHeight},
      {"SeamHtStern", kSeamHeight},
      {"SeamAngleDeg", kSeamAngle},
      {"Draft", kDraft},
      {"HP_B", kHullProfileShape},
      {"HP_MB", kHullProfileShape},
      {"HP_MS", kHullProfileShape},
      {"HP_S", kHullProfileShape},
      {"SideType", kSectionType},
      {"SideBezierShallow", kBezierShallow},
      {"Hollowness", kHollowness},
      {"DeckType", kSectionType},
      {"ArchFlatness", kArchFlatness},
      {"ArchSharpness", kArchSharpness},
      {"DeckBezierShallow", kBezierShallow},
  };
  return table;
}

Range EnterRange(std::int64_t length) { return {10, Numeric::RoundToInt64Checked(double(length) / 3.0)}; }
Range LeaveRange(std::int64_t length) { return {Numeric::RoundToInt64Checked(double(length) * 0.66), length - 10}; }

std::int64_t EnterSeamBound(std::int64_t seamHtBow) {
  return Numeric::ToInt64Checked(std::ceil(double(seamHtBow) * 0.1 + 1.0));
}
std::int64_t LeaveSeamBound(std::int64_t length, std::int64_t seamHtStern) {
  return length - Numeric::ToInt64Checked(std::ceil(double(seamHtStern) * 0.1 + 1.0));
}

// The seam bound moves one end of the range, never past the other: where
// they conflict (a short hull with a high seam) the length's range wins, so
// the curve-of-areas stage's own clamp finds nothing to change.
Range EnterRange(std::int64_t length, std::int64_t seamHtBow) {
  const Range r = EnterRange(length);
  return {r.clamp(EnterSeamBound(seamHtBow)), r.max};
}
Range LeaveRange(std::int64_t length, std::int64_t seamHtStern) {
  const Range r = LeaveRange(length);
  return {r.min, r.clamp(LeaveSeamBound(length, seamHtStern))};
}

Range LocMaxAreaRange(std::int64_t enter, std::int64_t leave) {
  return {enter + kLocMaxAreaGap, leave - kLocMaxAreaGap};
}
Range LocMaxWaterlineWidthRange(std::int64_t enter, std::int64_t leave) {
  const Range inside = LocMaxAreaRange(enter, leave);
  return {std::max(inside.min, kLocMaxWaterlineWidth.min), std::min(inside.max, kLocMaxWaterlineWidth.max)};
}
Range LocMaxSeamWidthRange(std::int64_t enter, std::int64_t leave) {
  const Range inside = LocMaxAreaRange(enter, leave);
  return {std::max(inside.min, kLocMaxSeamWidth.min), std::min(inside.max, kLocMaxSeamWidth.max)};
}

Range EnterRange(std::int64_t length, std::int64_t seamHtBow, std::int64_t hullStartFlat) {
  const Range r = EnterRange(length, seamHtBow);
  return {r.min, std::max(r.min, std::min(r.max, hullStartFlat - kFlatInsideWaterline))};
}
Range LeaveRange(std::int64_t length, std::int64_t seamHtStern, std::int64_t hullEndFlat) {
  const Range r = LeaveRange(length, seamHtStern);
  return {std::min(r.max, std::max(r.min, hullEndFlat + kFlatInsideWaterline)), r.max};
}

Range FlatStartRange(std::int64_t enter, std::int64_t leave) {
  return {enter + kFlatInsideWaterline, leave - kFlatInsideWaterline};
}
Range FlatEndRange(std::int64_t enter, std::int64_t leave, std::int64_t flatStart) {
  // The start's gap is a floor pushed up within the end's own range; the
  // range's lower end still wins when its ends cross.
  const Range own = FlatStartRange(enter, leave);
  return {std::max(own.min, std::min(flatStart + kFlatGap, own.max)), own.max};
}
Range FlatStartArrowLimits(std::int64_t enter, std::int64_t leave) {
  return {enter + 50, leave - kFlatInsideWaterline};
}
Range FlatEndArrowLimits(std::int64_t enter, std::int64_t leave) {
  return {enter + kFlatInsideWaterline, leave - 50};
}

std::int64_t MaxWaterlineWidthAllowed(std::int64_t maxSeamWidth) { return maxSeamWidth - 2; }
std::int64_t CutWaterlineWidth(std::int64_t maxSeamWidth) {
  const std::int64_t w = maxSeamWidth - 2;
  return w % 2 == 0 ? w : w - 1;
}

namespace {

constexpr double kDegreesPerRadian = 57.29577951;
constexpr double kKeelStripHalf = 2.0;  // mm

// Half the diagonal's angle, whole degrees (floor); rise over run.
std::int64_t halfAngle(double rise, double run) {
  return Numeric::ToInt64Checked(std::floor(std::atan(rise / run) * kDegreesPerRadian * 0.5));
}

}  // namespace

Range SideAngleRange(double draft, double maxWaterlineWidth) {
  const double h = maxWaterlineWidth / 2.0 - kKeelStripHalf;
  return {0, std::min(kSideAngleCap, halfAngle(h, std::fabs(draft)))};
}
Range BottomAngleRange(double draft, double maxWaterlineWidth) {
  const double h = maxWaterlineWidth / 2.0 - kKeelStripHalf;
  return {0, std::min(kBottomAngleCap, halfAngle(std::fabs(draft), h))};
}

namespace {

// Far beyond every range, yet safe to add small gaps to.
constexpr double kSaturate = 4.0e18;

QString shown(const QString& text) {
  constexpr int kMaxShown = 60;
  return text.size() <= kMaxShown ? text : text.left(kMaxShown) + QString(QChar(0x2026));
}

class Bringer {
 public:
  explicit Bringer(DesignDict& kd) : kd_(kd) {}

  Checked checked;

  // A whole-number key: settle() takes the value found (rounded, or the
  // default standing in for a missing or non-finite one) to the value
  // allowed. Writes and reports only a change; returns the value now held.
  std::int64_t whole(const QString& key, const std::function<std::int64_t(std::int64_t)>& settle) {
    const KDValue* found = kd_.find(key);
    std::optional<double> number;
    if (found && found->isNumber()) {
      const double d = found->toDouble();
      if (std::isfinite(d)) number = d;
    }
    std::int64_t candidate;
    if (number)
      candidate = std::int64_t(std::clamp(Numeric::Round(*number), -kSaturate, kSaturate));
    else
      candidate = KayakInfo::defaultValue(key).toInt64();
    const std::int64_t settled = settle(candidate);
    // Unchanged: the same whole number, in either numeric kind (5000.0 stays).
    if (number && *number == double(settled)) return settled;
    set(key, found, KDValue(static_cast<long long>(settled)), found ? IntoRange : Supplied);
    return settled;
  }
  std::int64_t whole(const char* key, Range range) {
    return whole(QString::fromLatin1(key), [range](std::int64_t v) { return range.clamp(v); });
  }
  std::int64_t whole(const char* key, const std::function<std::int64_t(std::int64_t)>& settle) {
    return whole(QString::fromLatin1(key), settle);
  }

  // A key no control edits: only a value that is no finite number is
  // replaced, by the default; a missing one stays missing.
  void finite(const QString& key) {
    const KDValue* found = kd_.find(key);
    if (!found || found->isText()) return;
    if (std::isfinite(found->toDouble())) return;
    set(key, found, KayakInfo::defaultValue(key), IntoRange);
  }

  // A list of x,y points: see BringIntoRange. A missing list is supplied
  // only when supplyMissing (a list some stage reads).
  void points(const char* key, std::int64_t length, const QString& fallback, bool supplyMissing) {
    const QString k = QString::fromLatin1(key);
    const KDValue* found = kd_.find(k);
    if (!found && !supplyMissing) return;
    bool repaired = !found || !found->isText();
    bool unpaired = false;
    std::vector<std::int64_t> kept;
    // Every number form (whole, fraction, exponent) takes the same road: read,
    // then the same order, spacing and height checks.
    if (!repaired) kept = inside(parse(found->toText(), repaired, unpaired), length, repaired);
    // Every reader takes "01740" or " +3040" as the number it means, but the
    // stored text is the plain one the program writes: a text in another
    // form is rewritten, and named.
    const bool plainForm = !repaired && !kept.empty() && join(kept) != found->toText();
    if (!repaired && !plainForm) return;
    if (kept.empty()) {
      bool unused = false;
      kept = inside(parse(fallback, unused, unused), length, unused);
      unpaired = false;
    }
    set(k, found, KDValue(join(kept)),
        !found     ? Supplied
        : repaired ? IntoRange
                   : PlainForm,
        unpaired ? UnpairedNote() : QString());
  }

 private:
  void set(const QString& key, const KDValue* found, KDValue value, Why why,
           const QString& note = QString()) {
    QString line = ChangeLine(key, found, value) + note;
    kd_.set(key, std::move(value));
    checked.values.push_back({key, {std::move(line)}, unsigned(why)});
  }

  // The numbers of the list, each rounded to a whole number (a fraction or an
  // exponent form is a repair, never a pass); anything that is no finite
  // number makes the whole text unusable (empty result). An unpaired last
  // value is dropped and the pairs before it kept.
  static std::vector<std::int64_t> parse(const QString& text, bool& repaired, bool& unpaired) {
    std::vector<std::int64_t> v;
    if (text.trimmed().isEmpty()) return v;
    QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() % 2 != 0) {
      pieces.removeLast();
      repaired = unpaired = true;
    }
    v.reserve(size_t(pieces.size()));
    for (const QString& piece : pieces) {
      bool ok = false;
      const qlonglong whole = piece.trimmed().toLongLong(&ok);
      if (ok) {
        v.push_back(whole);
        continue;
      }
      const double d = piece.trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(d)) {
        repaired = true;
        return {};
      }
      v.push_back(std::int64_t(std::clamp(Numeric::Round(d), -kSaturate, kSaturate)));
      repaired = true;
    }
    return v;
  }

  // Points in order along the hull and spaced, heights clamped; a point
  // too close to the one before it, or to either end, is dropped.
  static std::vector<std::int64_t> inside(const std::vector<std::int64_t>& v, std::int64_t length, bool& repaired) {
    std::vector<std::int64_t> out;
    std::int64_t previous = 0;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      const std::int64_t x = v[i];
      if (x < previous + kDeckPointSpacing || x > length - kDeckPointSpacing) {
        repaired = true;
        continue;
      }
      const std::int64_t y = std::clamp<std::int64_t>(v[i + 1], 1, kMaxDeckHeight);
      if (y != v[i + 1]) repaired = true;
      out.push_back(x);
      out.push_back(y);
      previous = x;
    }
    return out;
  }

  static QString join(const std::vector<std::int64_t>& v) {
    QStringList pieces;
    for (std::int64_t n : v) pieces << QString::number(n);
    return pieces.join(QLatin1Char(','));
  }

  DesignDict& kd_;
};

}  // namespace

// The default deck points belong to the default 5000 mm hull: stretched or
// shrunk along the hull to the length at hand, heights kept.
QString DefaultDeck(std::int64_t length) {
  const QString text = KayakInfo::defaultValue(QStringLiteral("DeckPts")).toText();
  const double scale = double(length) / KayakInfo::defaultValue(QStringLiteral("Length")).toDouble();
  QStringList pieces = text.split(QLatin1Char(','));
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2)
    pieces[i] = QString::number(Numeric::RoundToInt64Checked(pieces[i].toDouble() * scale));
  return pieces.join(QLatin1Char(','));
}


QString Shown(const KDValue* value) {
  if (!value) return QStringLiteral("missing");
  return shown(value->isText() ? QLatin1Char('"') + value->toText() + QLatin1Char('"') : value->toText());
}

QString UnpairedNote() { return QStringLiteral(" (the last value had no partner and was dropped)"); }

QString ChangeLine(const QString& key, const KDValue* found, const KDValue& now) {
  return key + QStringLiteral(": ") + Shown(found) + QStringLiteral(" \u2192 ") + Shown(&now);
}

QStringList Checked::lines() const {
  QStringList out;
  for (const Changed& c : values) out << c.lines;
  return out;
}

Changed* Checked::find(const QString& key) {
  for (Changed& c : values)
    if (c.key == key) return &c;
  return nullptr;
}

QStringList BringIntoRange(DesignDict& kd) { return Check(kd).lines(); }

Checked Check(DesignDict& kd) {
  Bringer b(kd);
  // Length first: everything below is sized or placed from it.
  const std::int64_t length = b.whole("Length", kLength);
  for (const FixedRange& f : FixedRanges()) b.whole(f.key, f.range);

  const std::int64_t seamBow = kd.int64(QStringLiteral("SeamHtBow"));
  const std::int64_t seamStern = kd.int64(QStringLiteral("SeamHtStern"));
  const std::int64_t leave = b.whole("Leave", LeaveRange(length, seamStern));
  const std::int64_t enter = b.whole("Enter", EnterRange(length, seamBow));
  b.whole("LocMaxArea", LocMaxAreaRange(enter, leave));
  const std::int64_t start = b.whole("HullStartFlat", FlatStartRange(enter, leave));
  b.whole("HullEndFlat", FlatEndRange(enter, leave, start));

  const std::int64_t seam = kd.int64(QStringLiteral("MaxSeamWth"));
  const std::int64_t waterline = b.whole("MaxWtrWth", [seam](std::int64_t w) {
    w = kMaxWaterlineWidth.clamp(w);
    return w > MaxWaterlineWidthAllowed(seam) ? CutWaterlineWidth(seam) : w;
  });
  b.whole("LocMaxWtrWth", LocMaxWaterlineWidthRange(enter, leave));
  b.whole("LocMaxSeamWth", LocMaxSeamWidthRange(enter, leave));

  const double draft = kd.dbl(QStringLiteral("Draft"));
  b.whole("SideAngleDegree", SideAngleRange(draft, double(waterline)));
  b.whole("BottomAngleDegree", BottomAngleRange(draft, double(waterline)));

  b.points("DeckPts", length, DefaultDeck(length), true);
  b.points("SeamTiltPts", length, QString(), false);

  // Numbers no control edits: only what no design can hold.
  for (const auto& [key, value] : KayakInfo::defaults())
    if (value.isNumber()) b.finite(key);
  return b.checked;
}

}  // namespace DesignRanges
