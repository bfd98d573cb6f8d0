/*
 * Turns the seam's design values into plan and side points, applies control presses through
 * DesignTies, and repairs a seam narrower than the waterline when the stage is left. The design
 * dictionary is the shared state: presses write to it, the caches and hull arrays are filled from
 * it, and fingerprints record what was filled. Plan points come first, since side heights are
 * computed from their stations and half-breadths. On closing, each width test follows a refill,
 * and the deck is settled last, over the final seam.
 */
#include "hull/SeamlineStage.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnDou.h"
#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "util/CatchAll.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace SeamlineStage {

namespace {

using ChangeDetector::Group;

Where at(const char* method) {
  return Where::moduleMethod(QStringLiteral("SeamlineStage"), QString::fromLatin1(method));
}

// Writes straight to the design, without the tied values or the hold that DesignTies::Press
// brings; the closing correction relies on this.
void setWhole(DesignDict& kd, const char* key, std::int64_t v) {
  kd.set(QString::fromLatin1(key), KDValue(static_cast<long long>(v)));
}
std::int64_t whole(const DesignDict& kd, const char* key) { return kd.int64(QString::fromLatin1(key)); }
double real(const DesignDict& kd, const char* key) { return kd.dbl(QString::fromLatin1(key)); }

// pi/2 to sixteen digits, the quarter turn the halves are sampled over.
constexpr double kQuarter = 1.570796326794897;

// Cuts towards zero, so a negative stern amplitude also loses size: -1497.5 becomes -1497.
// Not-a-number, infinite and huge values are refused first, because converting them to an integer
// is undefined or inexact.
std::int64_t truncated(double v) {
  if (!std::isfinite(v) || std::abs(v) > 9.0e15)
    throw InvalidArgumentException(QStringLiteral("A seam amplitude is no usable number."));
  return std::int64_t(std::trunc(v));
}

}  // namespace

// With a waterline of 3001, a seam of 3002 is raised to 3003, while 3003 or more comes back
// unchanged. The maximum caps only the raised width, so the caller clamps its own value
// beforehand.
std::int64_t SeamWidthAboveWaterline(std::int64_t seamWidth, std::int64_t waterlineWidth) {
  if (seamWidth - kSeamOverWaterline >= waterlineWidth) return seamWidth;
  return std::min(waterlineWidth + kSeamOverWaterline, kMaxSeamWidth.max);
}

std::int64_t ApplyMaxSeamWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  // Clamped first and raised second, so a press below the waterline ends just above it.
  const std::int64_t width = SeamWidthAboveWaterline(kMaxSeamWidth.clamp(pressed), whole(kd, "MaxWtrWth"));
  return DesignTies::Press(kd, QStringLiteral("MaxSeamWth"), width, 2, noted);
}

Range LocMaxSeamWidthLimits(const DesignDict& kd) {
  return DesignRanges::LocMaxSeamWidthRange(whole(kd, "Enter"), whole(kd, "Leave"));
}

std::int64_t ApplyLocMaxSeamWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return DesignTies::Press(kd, QStringLiteral("LocMaxSeamWth"), LocMaxSeamWidthLimits(kd).clamp(pressed), 10, noted);
}

std::int64_t ApplySeamAngle(DesignDict& kd, std::int64_t degrees, DesignTies::BroughtAlong* noted) {
  return DesignTies::Press(kd, QStringLiteral("SeamAngleDeg"), kSeamAngle.clamp(degrees), 1, noted);
}

double SeamTilt(std::int64_t angleDeg) { return std::tan(double(angleDeg) * kRadPerDeg); }

std::vector<Point> PlanHalf(const DesignDict& kd, Half half, std::int64_t steps) {
  const bool bow = half == Half::Bow;
  const double length = real(kd, "Length");
  const double loc = real(kd, "LocMaxSeamWth");
  const double width = real(kd, "MaxSeamWth");
  const std::int64_t end = whole(kd, bow ? "SW_B" : "SW_S");
  const std::int64_t mid = whole(kd, bow ? "SW_MB" : "SW_MS");
  const Point tip(bow ? 0.0 : length, kTipHalfBreadth);
  // Whole millimetres: an odd width ends at the half-breadth below its half.
  const std::int64_t ax = truncated(loc - tip.x);  // negative for the stern
  // A width of 3001 gives 1500.5 - 3 = 1497.5, cut to 1497, so the half ends at 1500.
  const std::int64_t ay = truncated(width / 2.0 - tip.y);
  std::vector<Point> pts;
  pts.reserve(size_t(std::max<std::int64_t>(steps, 0)) + 1);
  pts.push_back(tip);
  // Zero or negative steps leave the tip as the only point and avoid a division by zero.
  const double dt = steps > 0 ? kQuarter / double(steps) : 0.0;
  for (std::int64_t i = 1; i <= steps; ++i) {
    // Multiplied out from the index rather than summed, so rounding errors do not build up towards
    // the widest station.
    const double t = dt * double(i);
    const double cx = MathRtrnDou::xLengthCosRadian(t, mid);
    const double sy = MathRtrnDou::yLengthSinRadian(t, end);
    // The signed amplitude lets one formula serve both halves: with Length 12000 and the widest
    // point at 7000 it is -5000, and the stern runs from 12000 back to 7000.
    pts.emplace_back(tip.x + (double(ax) - double(ax) * cx), tip.y + double(ay) * sy);
  }
  return pts;
}

// With heights 900 and 600 over a length of 12000, station 6000 lies at 750 on the chord; a
// half-breadth of 1500 at tilt -0.1 lowers it to 600. The length must not be zero, which sideOf
// checks before calling.
std::vector<Point> SideFromPlan(const std::vector<Point>& plan, double htBow, double htStern, double length,
                                double tilt) {
  std::vector<Point> side;
  side.reserve(plan.size());
  for (const Point& p : plan) side.emplace_back(p.x, p.x / length * (htStern - htBow) + htBow + p.y * tilt);
  return side;
}

std::vector<Point> Mirror(const std::vector<Point>& plan) {
  std::vector<Point> m;
  m.reserve(plan.size());
  for (const Point& p : plan) m.emplace_back(p.x, -p.y);
  return m;
}

namespace {
std::vector<Point> sideOf(const DesignDict& kd, const std::vector<Point>& plan, std::int64_t angleDeg) {
  const double length = real(kd, "Length");
  // Written as a negation so that a not-a-number length is refused too.
  if (!(length > 0.0)) throw InvalidArgumentException(QStringLiteral("The seam needs a hull length above 0."));
  return SideFromPlan(plan, real(kd, "SeamHtBow"), real(kd, "SeamHtStern"), length, SeamTilt(angleDeg));
}
}  // namespace

void SeamCaches::Refill(const DesignDict& kd, Half h, std::int64_t steps) {
  std::vector<Point> plan = PlanHalf(kd, h, steps);
  std::vector<Point> side = sideOf(kd, plan, whole(kd, "SeamAngleDeg"));
  (h == Half::Bow ? cacheOverheadBow : cacheOverheadStern) = std::move(plan);
  (h == Half::Bow ? cacheSideBow : cacheSideStern) = std::move(side);
}

// Needs the plan caches filled beforehand: an empty plan gives an empty side. Both sides are
// computed before either is stored, so a throw cannot leave one half at the old angle.
void SeamCaches::Retilt(const DesignDict& kd, std::int64_t angleDeg) {
  std::vector<Point> bow = sideOf(kd, cacheOverheadBow, angleDeg);
  std::vector<Point> stern = sideOf(kd, cacheOverheadStern, angleDeg);
  cacheSideBow = std::move(bow);
  cacheSideStern = std::move(stern);
}

ShapeValues ReadShapeValues(const DesignDict& kd) {
  return {whole(kd, "SW_B"), whole(kd, "SW_MB"), whole(kd, "SW_MS"), whole(kd, "SW_S")};
}

HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& gauge, DesignTies::BroughtAlong* noted) {
  // Compared once, before any press, so values moved by the first press cannot alter which halves
  // count as changed. The answer tells what the gauge asked for, even where a press was then held
  // back.
  const ShapeValues held = ReadShapeValues(kd);
  HalvesChanged c;
  c.bow = held.b != gauge.b || held.mb != gauge.mb;
  c.stern = held.ms != gauge.ms || held.s != gauge.s;
  // Both values of a changed half are written, as whole numbers.
  const struct {
    const char* key;
    std::int64_t value;
    bool half;
  } presses[] = {{"SW_B", gauge.b, c.bow}, {"SW_MB", gauge.mb, c.bow}, {"SW_MS", gauge.ms, c.stern},
                 {"SW_S", gauge.s, c.stern}};
  for (const auto& p : presses)
    if (p.half) DesignTies::Press(kd, QString::fromLatin1(p.key), kShape.clamp(p.value), 1, noted);
  return c;
}

// Where the maximum permits, 40, 55, 70, 45 gives a floor of 50 and becomes 50, 55, 70, 50. A
// value already past the maximum is kept, not lowered; once all four have reached it, further
// passes change nothing.
ShapeValues CorrectionPass(const ShapeValues& v) {
  const std::int64_t floor = std::min(std::min(v.b, v.mb), std::min(v.ms, v.s)) + 10;
  auto lift = [floor](std::int64_t x) { return std::min(std::max(x, floor), std::max(x, kShape.max)); };
  return {lift(v.b), lift(v.mb), lift(v.ms), lift(v.s)};
}

QString NarrowSeamMessage() {
  return QStringLiteral(
      "You have created a seamline that in some places is narrower than the waterline which is not permitted. "
      "This will be auto-corrected, but perhaps not in the way you would prefer. "
      "Consider returning to the seamline window to refine the seamline's values. ");
}

ClosingCheck CheckOnClosing(DesignDict& kd, const std::function<bool()>& waterlineWider) {
  ClosingCheck r;
  CatchAll::run(at("CheckOnClosing"), [&] {
    const auto wider = waterlineWider ? waterlineWider : std::function<bool()>(Hy::IsWaterlineWiderThanSeam);
    // The seam the user left, before anything is measured against it.
    bool filled = Hy::FillBirdSideSeamline(kd);
    if (wider()) {
      r.corrected = true;
      r.cured = false;
      SysLog::write(QStringLiteral("winSeamline CancelClose: User made seamline too narrow. Initiating auto-correction."));
      // Widened outside the loop, so repeated passes raise only the shape values; the first pass's
      // refill is the one that brings the new width into the arrays.
      setWhole(kd, "MaxSeamWth", std::min(whole(kd, "MaxSeamWth") + kWidthCorrection, kMaxSeamWidth.max));
      while (r.passes < kCorrectionPasses) {
        const ShapeValues v = CorrectionPass(ReadShapeValues(kd));
        setWhole(kd, "SW_B", v.b);
        setWhole(kd, "SW_MB", v.mb);
        setWhole(kd, "SW_MS", v.ms);
        setWhole(kd, "SW_S", v.s);
        ++r.passes;
        // The refill has to come before the next test, which would otherwise judge the seam of the
        // previous pass.
        filled = Hy::FillBirdSideSeamline(kd);
        if (!wider()) {
          r.cured = true;
          break;
        }
      }
      if (!r.cured)
        SysLog::write(QStringLiteral("winSeamline CancelClose: Auto-correction failed after %1 iterations.")
                          .arg(kCorrectionPasses));
    }
    // Reflects the latest refill only; when that one failed, the seam fingerprints stay as they
    // were.
    if (filled) {
      ChangeDetector::StoreGroup(kd, Group::smB);
      ChangeDetector::StoreGroup(kd, Group::smS);
    }
    // The deck brought to its one rule over the seam as it now stands (a
    // closing correction may have moved the seam).
    const std::optional<DeckRule::Outcome> settled = DesignTies::SettleDeck(kd);
    // The deck arrays are refilled only if settling gave a result and changed something. The
    // polyline is then sampled from them before the derived data is updated, as sampling does not
    // update it.
    if (settled && settled->changed && Hy::FillDeckProfile(kd)) {
      Hy::PolyDeckProfile(kd, 50);
      ChangeDetector::StoreGroup(kd, Group::htDP);
      Pyl::UpdateAncillaryDataAllPolylines();
    }
  });
  return r;
}

bool SeamChanged(const DesignDict& kd) {
  // Held in two variables because joining the calls with || would skip the width test whenever the
  // height had changed.
  const bool height = ChangeDetector::IsSeamHeightChanged(kd);
  const bool width = ChangeDetector::IsSeamWidthChanged(kd);
  return height || width;
}

void RebuildSeamPolylines() {
  CatchAll::run(at("RebuildSeamPolylines"), [&] {
    Hy::PolySeamBird(20);
    Hy::PolySeamSide(100);
    // Comes after both samplings, so lengths and extremes belong to the new nodes.
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::MarkOutOfDate();
  });
}

}  // namespace SeamlineStage
