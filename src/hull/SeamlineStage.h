#pragma once
// The rules of the seamline stage, for its window to call: the seam kept
// wider than the waterline, the seam's two halves as plan and side points
// (the window's point caches), the shape values written half by half, the
// check made when the stage is left and the rebuild that follows it.
//
// Units as stored in the design: stations in mm from the bow, full widths
// in mm ("MaxSeamWth", "MaxWtrWth"), heights in mm above the waterline, the
// seam angle in whole degrees (negative tilts the seam down where the hull
// is wide), shape values as percentages. Plan points are (station,
// half-breadth), side points (station, height), both in mm, unrounded.
//
// Nothing here opens a window: where the user must be told something, the
// function answers it and the window shows it. Every limit is the one of
// the design's range table (DesignRanges); no correction made here takes a
// value past the limits of the control that edits it.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "hull/DesignTies.h"
#include "geometry/Point.h"

namespace SeamlineStage {

using Range = DesignRanges::Range;

inline constexpr Range kMaxSeamWidth = DesignRanges::kMaxSeamWidth;        // "MaxSeamWth"
inline constexpr Range kLocMaxSeamWidth = DesignRanges::kLocMaxSeamWidth;  // "LocMaxSeamWth"
inline constexpr Range kShape = DesignRanges::kPlanShape;                  // "SW_B" .. "SW_S"
inline constexpr Range kSeamAngle = DesignRanges::kSeamAngle;              // "SeamAngleDeg"
// The seam stays this much wider than the waterline (full widths).
inline constexpr std::int64_t kSeamOverWaterline = 2;
// Radians per degree as the seam's tilt has always used it (a hair above
// pi/180), shared with the hull's per-millimetre seam heights.
inline constexpr double kRadPerDeg = 0.017453293;
// Half-breadth of each drawn tip, mm.
inline constexpr double kTipHalfBreadth = 3.0;
// Segments of each drawn half.
inline constexpr std::int64_t kSteps = 25;

// ---- the seam kept wider than the waterline ----

// The seam width the rule leaves: seamWidth when it is at least
// waterlineWidth + 2, else waterlineWidth + 2 (an odd waterline gives an odd
// seam), never above the seam control's maximum.
std::int64_t SeamWidthAboveWaterline(std::int64_t seamWidth, std::int64_t waterlineWidth);
// Stores the pressed width under "MaxSeamWth", applies the rule against
// "MaxWtrWth" and answers the width the design now holds.
// The tied values come along (DesignTies) and a press that would make the
// waterline cross the seam anywhere is held at the last width that does not.
std::int64_t ApplyMaxSeamWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
// The location of the widest point, within LocMaxSeamWidthRange, and the
// seam angle, within kSeamAngle (the deck points come along above the
// tilted seam), by the same rules. Each answers the value the design holds.
std::int64_t ApplyLocMaxSeamWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplySeamAngle(DesignDict& kd, std::int64_t degrees, DesignTies::BroughtAlong* noted = nullptr);
// The location control's limits for the design as it stands.
Range LocMaxSeamWidthLimits(const DesignDict& kd);

// ---- the seam's halves ----

enum class Half { Bow, Stern };

// tan of the seam angle: the height a millimetre of half-breadth adds.
double SeamTilt(std::int64_t angleDeg);
// The plan points of one half, steps + 1 of them at equal steps of the
// quarter angle: the bow from its tip (0, 3) to the widest station, the
// stern from its tip ("Length", 3) back to it. Both halves end at
// (LocMaxSeamWth, MaxSeamWth / 2), each amplitude truncated to whole mm.
// Throws when a key is missing.
std::vector<Point> PlanHalf(const DesignDict& kd, Half half, std::int64_t steps);
// The side points of a plan half: the straight chord from htBow at station 0
// to htStern at length, plus the half-breadth times tilt.
std::vector<Point> SideFromPlan(const std::vector<Point>& plan, double htBow, double htStern, double length,
                                double tilt);
// The plan half mirrored in the centre line.
std::vector<Point> Mirror(const std::vector<Point>& plan);

// The points last drawn of each half, plan and side; side point i lies at
// the station of plan point i. A refill that cannot read the design throws
// and leaves every cache as it was.
struct SeamCaches {
  std::vector<Point> cacheOverheadBow, cacheOverheadStern;
  std::vector<Point> cacheSideBow, cacheSideStern;

  const std::vector<Point>& plan(Half h) const { return h == Half::Bow ? cacheOverheadBow : cacheOverheadStern; }
  const std::vector<Point>& side(Half h) const { return h == Half::Bow ? cacheSideBow : cacheSideStern; }
  // One half from the design: its plan points and their heights at the
  // design's "SeamAngleDeg".
  void Refill(const DesignDict& kd, Half h, std::int64_t steps);
  // Both sides again from the plan caches at angleDeg (the dial's angle,
  // stored in the design by the caller first).
  void Retilt(const DesignDict& kd, std::int64_t angleDeg);
};

// ---- the shape values ----

struct ShapeValues {
  std::int64_t b = 0, mb = 0, ms = 0, s = 0;  // "SW_B", "SW_MB", "SW_MS", "SW_S"
  friend bool operator==(const ShapeValues&, const ShapeValues&) = default;
};
ShapeValues ReadShapeValues(const DesignDict& kd);

struct HalvesChanged {
  bool bow = false;
  bool stern = false;
};
// Writes the gauge's pair of each half whose values differ from the design
// (both keys of that pair) and answers which halves changed. A value that
// would make the waterline cross the seam is held at the last one that does
// not: the gauge then shows ReadShapeValues.
HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& gauge, DesignTies::BroughtAlong* noted = nullptr);

// ---- leaving the stage ----

// One correction pass: every value below the smallest + 10 is raised to it,
// none above the shape control's maximum.
ShapeValues CorrectionPass(const ShapeValues& v);
inline constexpr int kCorrectionPasses = 20;
inline constexpr std::int64_t kWidthCorrection = 10;  // mm added to "MaxSeamWth" once

// What the user is told when the check had to widen the seam.
QString NarrowSeamMessage();

struct ClosingCheck {
  bool corrected = false;  // the waterline was wider somewhere: the window shows NarrowSeamMessage()
  bool cured = true;       // false: still wider after the last pass
  int passes = 0;          // correction passes made
};
// The check when the stage is left, in this order: the seam arrays refilled
// from the seam the user left; when the waterline is wider than the seam
// somewhere, "MaxSeamWth" widened by 10 once and the shape values raised
// pass by pass (refilling and asking again each time, at most 20 passes);
// then the deck brought to its one rule (DeckRule) over the seam as it now
// stands.
// waterlineWider is asked after each refill (the hull's own test unless a
// test gives another). The start of a correction and a correction that
// failed are logged. A failure is reported once; what was written stays.
ClosingCheck CheckOnClosing(DesignDict& kd, const std::function<bool()>& waterlineWider = {});

// Both seam fingerprint tests, each asked at every close so each stored
// text follows the design; true when either reports a change.
bool SeamChanged(const DesignDict& kd);
// The seam polylines from the refilled arrays (plan every 20 mm, side every
// 100 mm), the derived data of all polylines, and the underwater sections
// marked out of date.
void RebuildSeamPolylines();

}  // namespace SeamlineStage
