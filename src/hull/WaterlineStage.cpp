#include "hull/WaterlineStage.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnDou.h"
#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "util/Numeric.h"
#include "util/SysLog.h"

namespace WaterlineStage {

namespace {

void store(DesignDict& kd, const char* key, std::int64_t v) {
  kd.set(QString::fromLatin1(key), KDValue(static_cast<long long>(v)));
}

std::int64_t whole(const DesignDict& kd, const char* key) { return kd.int64(QString::fromLatin1(key)); }

constexpr const char* kShapeKeys[] = {"WW_B", "WW_MB", "WW_MS", "WW_S"};

}  // namespace

std::vector<Point> HalfPoints(const DesignDict& kd, Half half, std::int64_t steps) {
  const bool bow = half == Half::Bow;
  const double end = kd.dbl(QString::fromLatin1(bow ? "Enter" : "Leave"));
  const double widest = kd.dbl(QStringLiteral("LocMaxWtrWth"));
  const double width = kd.dbl(QStringLiteral("MaxWtrWth"));
  const std::int64_t across = whole(kd, bow ? "WW_B" : "WW_S");
  const std::int64_t along = whole(kd, bow ? "WW_MB" : "WW_MS");

  // Cut toward zero to whole millimetres, as the drawn curve always was.
  const double dx = std::trunc(bow ? widest - end : end - widest);
  const double dy = std::trunc(width / 2.0 - kEndHalfWidth);
  const std::int64_t n = std::max<std::int64_t>(1, steps);
  const double step = MathRtrnDou::kQuarterTurn / double(n);

  std::vector<Point> pts;
  pts.reserve(size_t(n) + 1);
  pts.push_back({end, kEndHalfWidth});
  for (std::int64_t i = 1; i <= n; ++i) {
    const double t = double(i) * step;
    const double fx = MathRtrnDou::xLengthCosRadian(t, along);
    const double fy = MathRtrnDou::yLengthSinRadian(t, across);
    // fx runs from 1 at the end station to 0 at the widest point.
    const double x = bow ? end + (dx - dx * fx) : end + (dx * fx - dx);
    pts.push_back({x, kEndHalfWidth + dy * fy});
  }
  return pts;
}

std::vector<Point> MirrorY(const std::vector<Point>& points) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({p.x, -p.y});
  return out;
}

HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& v) {
  HalvesChanged c;
  c.bow = whole(kd, "WW_B") != v.b || whole(kd, "WW_MB") != v.mb;
  c.stern = whole(kd, "WW_MS") != v.ms || whole(kd, "WW_S") != v.s;
  if (c.bow) {
    store(kd, "WW_B", v.b);
    store(kd, "WW_MB", v.mb);
  }
  if (c.stern) {
    store(kd, "WW_MS", v.ms);
    store(kd, "WW_S", v.s);
  }
  return c;
}

std::optional<std::int64_t> MaxWaterlineLessThanMaxSeam(DesignDict& kd) {
  const std::int64_t seam = whole(kd, "MaxSeamWth");
  const std::int64_t width = whole(kd, "MaxWtrWth");
  if (width <= DesignRanges::MaxWaterlineWidthAllowed(seam)) return std::nullopt;
  const std::int64_t cut = DesignRanges::CutWaterlineWidth(seam);
  store(kd, "MaxWtrWth", cut);
  return cut;
}

std::int64_t ApplyMaxWidth(DesignDict& kd, std::int64_t pressed) {
  // Both keys are read before the press is stored, so a design without the
  // seam's width keeps its own width too.
  whole(kd, "MaxSeamWth");
  store(kd, "MaxWtrWth", pressed);
  return MaxWaterlineLessThanMaxSeam(kd).value_or(pressed);
}

void ApplyLocMaxWidth(DesignDict& kd, std::int64_t pressed) { store(kd, "LocMaxWtrWth", pressed); }

BowCheck DeveloperBowCheck(const DesignDict& kd) {
  const double enter = kd.dbl(QStringLiteral("Enter"));
  const double dx = std::trunc(kd.dbl(QStringLiteral("LocMaxWtrWth")) - enter);
  const double dy = std::trunc(kd.dbl(QStringLiteral("MaxWtrWth")));
  const std::int64_t across = whole(kd, "WW_B"), along = whole(kd, "WW_MB");
  BowCheck c;
  c.points.push_back({enter, 0.0});
  for (int i = 1; i <= kSteps; ++i) {
    const double t = double(i) * (MathRtrnDou::kQuarterTurn / double(kSteps));
    const Point p{enter + dx - dx * MathRtrnDou::xLengthCosRadian(t, along),
                  dy * MathRtrnDou::yLengthSinRadian(t, across)};
    c.points.push_back(p);
    c.halfWidths.push_back(Hy::Y_WtrLineFromX(kd, p.x));
  }
  for (int x = 200; x <= 205; ++x) c.atInt.push_back(Hy::Y_WtrLineFromX(kd, double(x)));
  return c;
}

// ---- leaving the stage ----

QString TooWideMessage() {
  return QStringLiteral(
      "You have created a waterline that in some places is wider than the seamline which is not permitted. "
      "This will be auto-corrected, but perhaps not in the way you would prefer. "
      "Consider returning to the Waterline window to refine the waterline's values. ");
}

QString TooWideLogLine() {
  return QStringLiteral("winWaterline CancelClose: User made waterline too wide. Initiating auto-correction.");
}

QString UnresolvedLogLine() {
  return QStringLiteral(
      "winWaterline CancelClose: Auto-correction failed to resolve wide waterline after 20 iterations.");
}

void NarrowOnce(DesignDict& kd) {
  // A whole number, as every other writer of the width stores it.
  store(kd, "MaxWtrWth", std::max(whole(kd, "MaxWtrWth") - kNarrowStep, kLeast));
}

void CapShapeValuesOnce(DesignDict& kd) {
  std::int64_t v[4];
  for (int i = 0; i < 4; ++i) v[i] = whole(kd, kShapeKeys[i]);
  const std::int64_t cap = std::max(*std::max_element(v, v + 4) - 10, kLeast);
  for (int i = 0; i < 4; ++i) store(kd, kShapeKeys[i], std::min(v[i], cap));
}

WidthRuleResult EnforceNarrowerThanSeam(DesignDict& kd) {
  WidthRuleResult r;
  Hy::FillWaterline(kd);
  if (!Hy::IsWaterlineWiderThanSeam()) return r;
  r.wasWider = true;
  SysLog::write(TooWideLogLine());
  NarrowOnce(kd);
  for (;;) {
    CapShapeValuesOnce(kd);
    Hy::FillWaterline(kd);
    ++r.passes;
    r.resolved = !Hy::IsWaterlineWiderThanSeam();
    if (r.resolved) break;
    if (r.passes == kMaxCorrectionPasses) {
      SysLog::write(UnresolvedLogLine());
      break;
    }
  }
  return r;
}

bool RebuildIfChanged(DesignDict& kd) {
  if (!ChangeDetector::IsWaterlineChanged(kd)) return false;
  Hy::PolyWaterline(kd, 100);
  if (Pyl::waterline) Pyl::waterline->CalcAncillaryData();
  if (Pyl::waterlineMirror) Pyl::waterlineMirror->CalcAncillaryData();
  ChangeDetector::StoreGroup(kd, ChangeDetector::Group::waL);
  UWXS::MarkOutOfDate();
  return true;
}

}  // namespace WaterlineStage
