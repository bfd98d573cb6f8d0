/*
 * Turns the design's waterline keys into plan-view curves, stores control presses and corrects the
 * waterline on leaving. Presses of the shape, width and location controls are brought into range
 * here and handed to DesignTies::Press; HoldInsideSeam searches on a copy for the furthest value
 * that does not cross the seam. The crossing tests share forEachCrossing, which compares a sample
 * of the given design with Hy::smB, so the seam must have been sampled beforehand. On leaving,
 * EnforceNarrowerThanSeam has to run before RebuildIfChanged, because the polylines are built from
 * the arrays it refills.
 */
#include "hull/WaterlineStage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnDou.h"
#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "util/Numeric.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace WaterlineStage {

namespace {

void store(DesignDict& kd, const char* key, std::int64_t v) {
  // The cast fixes the type handed to KDValue, since int64_t is long on some platforms and long
  // long on others.
  kd.set(QString::fromLatin1(key), KDValue(static_cast<long long>(v)));
}

std::int64_t whole(const DesignDict& kd, const char* key) { return kd.int64(QString::fromLatin1(key)); }

// The order is binding: ApplyShapeValues takes indexes 0 and 1 as the bow, 2 and 3 as the stern,
// and lines its values array up with these keys.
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
  // A full width of 601 gives 298.5, cut to 298, so the quarter ends at 300 and not at 300.5.
  const double dy = std::trunc(width / 2.0 - kEndHalfWidth);
  const std::int64_t n = std::max<std::int64_t>(1, steps);
  const double step = MathRtrnDou::kQuarterTurn / double(n);

  std::vector<Point> pts;
  pts.reserve(size_t(n) + 1);
  // Added directly, so the curve starts exactly on the end station without rounding; the loop
  // therefore begins at 1.
  pts.push_back({end, kEndHalfWidth});
  for (std::int64_t i = 1; i <= n; ++i) {
    const double t = double(i) * step;
    // Each shape value bends its own axis. For a stern end at 2900 and a widest point at 1500, dx
    // is 1400 and x falls from 2900 to 1500 as fx goes from 1 to 0.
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

ShapeValues ReadShapeValues(const DesignDict& kd) {
  return {whole(kd, "WW_B"), whole(kd, "WW_MB"), whole(kd, "WW_MS"), whole(kd, "WW_S")};
}

HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& v, DesignTies::BroughtAlong* noted) {
  HalvesChanged c;
  // Both flags are settled before the loop, because Press writes to the same design and a later
  // comparison would read altered values.
  c.bow = whole(kd, "WW_B") != v.b || whole(kd, "WW_MB") != v.mb;
  c.stern = whole(kd, "WW_MS") != v.ms || whole(kd, "WW_S") != v.s;
  const std::int64_t values[] = {v.b, v.mb, v.ms, v.s};
  // A changed half has both its values pressed, even when just one of them differs.
  for (int i = 0; i < 4; ++i)
    if (i < 2 ? c.bow : c.stern)
      DesignTies::Press(kd, QString::fromLatin1(kShapeKeys[i]), kShape.clamp(values[i]), kShapeGrid, noted);
  return c;
}

Range LocMaxWidthRange(const DesignDict& kd) {
  return DesignRanges::LocMaxWaterlineWidthRange(whole(kd, "Enter"), whole(kd, "Leave"));
}

// ---- the waterline kept inside the seam ----

namespace {

// Calls at(station, excess) for every station where the waterline's
// half-width passes the seam's, excess in the arrays' scale.
template <class At>
void forEachCrossing(const DesignDict& kd, At at) {
  // Sampled from the dictionary passed in, so a trial copy can be measured without storing it in
  // the design; the seam side is whatever the hull sampled last.
  const std::vector<std::int64_t> wa = Hy::SampleWaterline(kd);
  const std::vector<std::int64_t>& seam = Hy::smB;
  // Stations beyond the shorter array are not compared, so an empty seam array reports no
  // crossing.
  const size_t n = std::min(wa.size(), seam.size());
  for (size_t k = 0; k < n; ++k)
    if (wa[k] > seam[k]) at(std::int64_t(k), wa[k] - seam[k]);
}

}  // namespace

std::int64_t SeamExcess(const DesignDict& kd) {
  std::int64_t worst = 0;
  forEachCrossing(kd, [&](std::int64_t, std::int64_t e) { worst = std::max(worst, e); });
  return worst;
}

std::optional<SeamCrossing> FindSeamCrossing(const DesignDict& kd) {
  std::optional<SeamCrossing> c;
  std::int64_t worst = 0;
  // Stations arrive in rising order, so the first call fixes the first crossing and the latest one
  // the last. Stations between the two need not all cross.
  forEachCrossing(kd, [&](std::int64_t k, std::int64_t e) {
    if (!c) c = SeamCrossing{k, k, k, 0.0};
    c->last = k;
    // The strict comparison keeps the station nearest the bow when several share the largest
    // excess.
    if (e > worst) {
      worst = e;
      c->worst = k;
    }
  });
  if (c) c->excess = double(worst) / double(Hy::TO_FROM_INTEGER);
  return c;
}

std::int64_t HoldInsideSeam(const DesignDict& kd, const QString& key, std::int64_t from, std::int64_t pressed,
                            std::int64_t grid) {
  if (pressed == from) return pressed;
  // Each probe overwrites the key in this one copy, so probes may run in any order and the
  // caller's design is untouched.
  DesignDict trial = kd;
  auto excessAt = [&](std::int64_t v) {
    trial.set(key, KDValue(static_cast<long long>(v)));
    return SeamExcess(trial);
  };
  const std::int64_t after = excessAt(pressed);
  if (after == 0) return pressed;
  const std::int64_t before = excessAt(from);
  if (before > 0) return after <= before ? pressed : from;
  // Candidates from + i·grid toward pressed, pressed itself at i = n: the
  // last one inside before the first that crosses. Every control's value
  // widens the waterline monotonically, or (the location) crosses once.
  const std::int64_t dir = pressed > from ? 1 : -1;
  const std::int64_t g = std::max<std::int64_t>(1, grid);
  // Rounded up so that a short last step counts: from 100 to 125 by 10 gives n = 3, with
  // candidates 110, 120 and 125.
  const std::int64_t n = (std::abs(pressed - from) + g - 1) / g;
  auto candidate = [&](std::int64_t i) { return i >= n ? pressed : from + dir * i * g; };
  // The search keeps candidate(inside) clear of the seam and candidate(crosses) over it. Both hold
  // at the start, as the checks above found no excess at from and some at pressed; with n = 1 the
  // answer is from.
  std::int64_t inside = 0, crosses = n;
  while (crosses - inside > 1) {
    const std::int64_t mid = inside + (crosses - inside) / 2;
    (excessAt(candidate(mid)) == 0 ? inside : crosses) = mid;
  }
  return candidate(inside);
}

namespace {

std::int64_t widthUnderSeam(std::int64_t width, std::int64_t seam) {
  return width <= DesignRanges::MaxWaterlineWidthAllowed(seam) ? width : DesignRanges::CutWaterlineWidth(seam);
}

}  // namespace

std::optional<std::int64_t> MaxWaterlineLessThanMaxSeam(DesignDict& kd) {
  const std::int64_t seam = whole(kd, "MaxSeamWth");
  const std::int64_t width = whole(kd, "MaxWtrWth");
  const std::int64_t cut = widthUnderSeam(width, seam);
  if (cut == width) return std::nullopt;
  // Stored directly and not through DesignTies::Press, so this write is not held against the
  // seam's shape along the hull.
  store(kd, "MaxWtrWth", cut);
  return cut;
}

std::int64_t ApplyMaxWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  // The width rule comes first, so the seam hold in Press already starts from a width allowed by
  // the seam's maximum.
  const std::int64_t width = widthUnderSeam(pressed, whole(kd, "MaxSeamWth"));
  return DesignTies::Press(kd, QStringLiteral("MaxWtrWth"), width, kWidthGrid, noted);
}

std::int64_t ApplyLocMaxWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return DesignTies::Press(kd, QStringLiteral("LocMaxWtrWth"), LocMaxWidthRange(kd).clamp(pressed), kLocationGrid,
                           noted);
}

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
    // halfWidths has no entry for the starting point, so halfWidths[i - 1] belongs to points[i].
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

namespace {

QString cm(double mm) { return UnitDisplay::Mm2Cm(mm, 1) + QStringLiteral(" cm"); }

// The widest full width, down to the width control's minimum and keeping
// the width's parity, at which the waterline stays inside the seam; nullopt
// when even the minimum crosses.
std::optional<std::int64_t> widestInside(const DesignDict& kd) {
  const std::int64_t now = whole(kd, "MaxWtrWth");
  // If the minimum were 100, a width of 601 would start the search at 101, so steps of 2 can land
  // on 601 again. Testing for != 0 also covers the negative remainder of a width below the
  // minimum.
  std::int64_t least = kMaxWidth.min + ((now - kMaxWidth.min) % 2 != 0 ? 1 : 0);
  if (least >= now) return std::nullopt;
  DesignDict trial = kd;
  trial.set(QStringLiteral("MaxWtrWth"), KDValue(static_cast<long long>(least)));
  if (SeamExcess(trial) > 0) return std::nullopt;
  // The trial already holds least, which was just found inside, so the hold searches upward from a
  // valid start.
  const std::int64_t held = HoldInsideSeam(trial, QStringLiteral("MaxWtrWth"), least, now, kWidthGrid);
  // When the present width itself stays inside there is nothing to narrow, and the message leaves
  // this advice out.
  return held < now ? std::optional<std::int64_t>(held) : std::nullopt;
}

}  // namespace

QString NotCuredMessage(const DesignDict& kd, const SeamCrossing& c) {
  QString text = c.first == c.last
                     ? QStringLiteral("The waterline is wider than the seamline at %1 from the bow, by %2. ")
                           .arg(cm(double(c.first)), cm(c.excess))
                     : QStringLiteral("The waterline is wider than the seamline from %1 to %2 from the bow, "
                                      "by up to %3 at %4. ")
                           .arg(cm(double(c.first)), cm(double(c.last)), cm(c.excess), cm(double(c.worst)));
  text += QStringLiteral("Its shape values cannot cure this, so nothing was changed. To mend it, ");
  QStringList ways;
  if (const auto w = widestInside(kd))
    ways << QStringLiteral("narrow the Maximum Width to %1 or less").arg(cm(double(*w)));
  ways << QStringLiteral("move the Location Maximum Width toward the seamline's widest point at %1")
              .arg(cm(kd.dbl(QStringLiteral("LocMaxSeamWth"))));
  ways << QStringLiteral("widen the seamline there in the Seamline window");
  // The narrowing advice may be missing, so the list has either two or three entries and the
  // commas follow from that.
  text += ways.size() == 3 ? ways[0] + QStringLiteral(", ") + ways[1] + QStringLiteral(", or ") + ways[2]
                           : ways[0] + QStringLiteral(", or ") + ways[1];
  return text + QStringLiteral(".");
}

QString NotCuredLogLine(const SeamCrossing& c) {
  return QStringLiteral(
             "winWaterline CancelClose: Waterline wider than the seamline from %1 to %2 mm, which the "
             "auto-correction cannot resolve; the design is left as it was.")
      .arg(c.first)
      .arg(c.last);
}

void NarrowOnce(DesignDict& kd) {
  // A whole number, as every other writer of the width stores it.
  store(kd, "MaxWtrWth", std::max(whole(kd, "MaxWtrWth") - kNarrowStep, kLeast));
}

void CapShapeValuesOnce(DesignDict& kd) {
  std::int64_t v[4];
  for (int i = 0; i < 4; ++i) v[i] = whole(kd, kShapeKeys[i]);
  // Values of 70, 60, 65 and 55 give a cap of 60 and become 60, 60, 60 and 55: each value above
  // the cap comes down, not just the largest. The next pass caps at 50.
  const std::int64_t cap = std::max(*std::max_element(v, v + 4) - 10, kLeast);
  for (int i = 0; i < 4; ++i) store(kd, kShapeKeys[i], std::min(v[i], cap));
}

WidthRuleResult EnforceNarrowerThanSeam(DesignDict& kd, const Tell& tell) {
  WidthRuleResult r;
  // A design the hull refuses has been reported by the fill; nothing to test.
  if (!Hy::FillWaterline(kd) || !Hy::IsWaterlineWiderThanSeam()) return r;
  r.wasWider = true;
  // The passes run on a copy first: a waterline they cannot cure keeps the
  // designer's values, rather than losing them to a correction that fails.
  DesignDict trial = kd;
  // The width is narrowed once, outside the loop; the repeated passes lower shape values only.
  NarrowOnce(trial);
  r.resolved = false;
  while (!r.resolved && r.passes < kMaxCorrectionPasses) {
    // The cap is applied before the test, so a cure costs at least one pass even where the
    // narrower width alone would do.
    CapShapeValuesOnce(trial);
    ++r.passes;
    r.resolved = SeamExcess(trial) == 0;
  }
  if (!r.resolved) {
    // Measured on the untouched design and not on the trial, so the stations reported are those of
    // the waterline the user keeps.
    r.crossing = FindSeamCrossing(kd);
    if (r.crossing) {
      SysLog::write(NotCuredLogLine(*r.crossing));
      if (tell) tell(NotCuredMessage(kd, *r.crossing));
    }
    return r;
  }
  SysLog::write(TooWideLogLine());
  if (tell) tell(TooWideMessage());
  for (const char* key : {"MaxWtrWth", "WW_B", "WW_MB", "WW_MS", "WW_S"}) store(kd, key, whole(trial, key));
  // The arrays still hold the waterline from before the correction; without this refill
  // RebuildIfChanged would draw the old shape.
  Hy::FillWaterline(kd);
  return r;
}

bool RebuildIfChanged(DesignDict& kd) {
  if (!ChangeDetector::IsWaterlineChanged(kd)) return false;
  Hy::PolyWaterline(kd, 100);
  if (Pyl::waterline) Pyl::waterline->CalcAncillaryData();
  if (Pyl::waterlineMirror) Pyl::waterlineMirror->CalcAncillaryData();
  // Stored after the rebuild, so an exception while rebuilding leaves the old fingerprint and the
  // next call tries again.
  ChangeDetector::StoreGroup(kd, ChangeDetector::Group::waL);
  UWXS::MarkOutOfDate();
  return true;
}

}  // namespace WaterlineStage
