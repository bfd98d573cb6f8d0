#pragma once
// The rules of the waterline stage, for its window to call: the plan-view
// points of the waterline's bow and stern halves, the shape-value and width
// write-backs of its controls, the rule that keeps the waterline's maximum
// width 2 mm under the seam's, and what leaving the stage does to the hull.
//
// Units as stored in the design: stations and widths in whole millimetres
// ("MaxWtrWth" and "MaxSeamWth" are full widths, the points half-widths),
// shape values as percentages. Plan-view points are (x along the hull from
// the bow, y across it), y >= 0 on the drawn side.
//
// Every function reads all the keys it needs before it writes or returns
// anything, so a missing key (thrown by the read) leaves the design as it
// was. Keys are written as whole numbers.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "geometry/Point.h"

namespace WaterlineStage {

using Range = DesignRanges::Range;

// The controls' own limits.
inline constexpr Range kMaxWidth = DesignRanges::kMaxWaterlineWidth;        // "MaxWtrWth"
inline constexpr Range kLocMaxWidth = DesignRanges::kLocMaxWaterlineWidth;  // "LocMaxWtrWth"
inline constexpr Range kShape = DesignRanges::kPlanShape;                   // "WW_B" .. "WW_S"

// Each half starts 2 mm off the centre line: the waterline's ends are 4 mm
// wide, as the keel strip is.
inline constexpr double kEndHalfWidth = 2.0;
// Segments per half as the window draws it.
inline constexpr std::int64_t kSteps = 25;

enum class Half { Bow, Stern };

// One superellipse quarter from the half's end station ("Enter" or "Leave")
// at half-width kEndHalfWidth to the widest point ("LocMaxWtrWth",
// "MaxWtrWth" / 2): steps + 1 points, evenly spaced in the quarter turn's
// parameter t, with
//   (1 - (x - end) / dx)^(m / 50) + ((y - 2) / dy)^(b / 50) = 1,
// m the value along the hull ("WW_MB" or "WW_MS"), b the one across it
// ("WW_B" or "WW_S"). dx and dy are cut toward zero to whole millimetres,
// so an odd full width ends the quarter a half millimetre short of its half.
// A widest station outside the waterline makes dx negative: the quarter
// then runs outward from the end; nothing is clamped. steps below 1 is
// taken as 1.
std::vector<Point> HalfPoints(const DesignDict& kd, Half half, std::int64_t steps = kSteps);
// The same points on the other side of the centre line.
std::vector<Point> MirrorY(const std::vector<Point>& points);

// The four shape values of the gauge, columns A to D.
struct ShapeValues {
  std::int64_t b = 0, mb = 0, ms = 0, s = 0;
};
struct HalvesChanged {
  bool bow = false;
  bool stern = false;
};
// Writes the values of each half whose values differ from the design's
// ("WW_B", "WW_MB" for the bow; "WW_MS", "WW_S" for the stern) and answers
// which halves must be redrawn. Both comparisons are made before anything
// is written.
HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& values);

// The width rule: when "MaxWtrWth" is above "MaxSeamWth" − 2, it becomes the
// largest even width not above that. Answers the new width when it wrote
// one; a width at or below the limit stays as it is, odd or even.
std::optional<std::int64_t> MaxWaterlineLessThanMaxSeam(DesignDict& kd);
// A press of the width control: "MaxWtrWth" := pressed, then the width rule.
// Answers the width the design holds afterwards.
std::int64_t ApplyMaxWidth(DesignDict& kd, std::int64_t pressed);
// A press of the location control: "LocMaxWtrWth" := pressed. The width is
// left alone, even when the seam has become narrower meanwhile.
void ApplyLocMaxWidth(DesignDict& kd, std::int64_t pressed);

// The developer's check of the bow half: the quarter from ("Enter", 0) to
// ("LocMaxWtrWth", "MaxWtrWth") in 25 steps (the full width, not the half
// the drawn curve reaches, and from the centre line), the waterline's
// half-width at the x of its points 1 to 25, and at 200 .. 205 mm.
struct BowCheck {
  std::vector<Point> points;
  std::vector<double> halfWidths;
  std::vector<double> atInt;
};
BowCheck DeveloperBowCheck(const DesignDict& kd);

// ---- leaving the stage ----

inline constexpr std::int64_t kNarrowStep = 10;  // mm off "MaxWtrWth", once
inline constexpr std::int64_t kLeast = 10;       // floor of the width and of the shape cap
inline constexpr int kMaxCorrectionPasses = 20;

// What the user is told when the waterline was wider than the seam.
QString TooWideMessage();
QString TooWideLogLine();
QString UnresolvedLogLine();

// "MaxWtrWth" − kNarrowStep, at least kLeast, stored as a whole number.
void NarrowOnce(DesignDict& kd);
// One correction pass on the shape values: each is brought down to the
// largest of the four minus 10 (at least kLeast). Values at or below the cap
// keep theirs, so only the largest value or values are lowered.
void CapShapeValuesOnce(DesignDict& kd);

struct WidthRuleResult {
  bool wasWider = false;  // the window shows TooWideMessage()
  bool resolved = true;   // false: still wider after the last pass
  int passes = 0;
};
// The closing rule: refills the per-millimetre waterline, and when it is
// anywhere wider than the seam narrows "MaxWtrWth" once and runs correction
// passes (cap the shape values, refill, test) until it is not, at most
// kMaxCorrectionPasses of them. Writes TooWideLogLine() when it starts
// correcting and UnresolvedLogLine() when the passes run out.
WidthRuleResult EnforceNarrowerThanSeam(DesignDict& kd);

// After the rule: when the waterline's keys differ from those of the last
// rebuild, stores their fingerprint, rebuilds the waterline polylines every
// 100 mm from the refilled per-millimetre waterline with their derived
// data, and marks the underwater sections out of date. Answers whether it
// did (the window then takes its snapshot).
bool RebuildIfChanged(DesignDict& kd);

}  // namespace WaterlineStage
