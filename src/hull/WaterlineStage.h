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
#include <functional>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "hull/DesignTies.h"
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
  friend bool operator==(const ShapeValues&, const ShapeValues&) = default;
};
struct HalvesChanged {
  bool bow = false;
  bool stern = false;
};
// Writes the values of each half whose values differ from the design's
// ("WW_B", "WW_MB" for the bow; "WW_MS", "WW_S" for the stern) and answers
// which halves must be redrawn. Both comparisons are made before anything
// is written. Each value is pressed in the order B, MB, MS, S, held where
// the waterline would cross the seam (DesignTies): the gauge then shows
// ReadShapeValues.
HalvesChanged ApplyShapeValues(DesignDict& kd, const ShapeValues& values, DesignTies::BroughtAlong* noted = nullptr);
ShapeValues ReadShapeValues(const DesignDict& kd);

// The location control's limits: those the design's range check gives
// "LocMaxWtrWth" when a file is opened (inside "Enter" .. "Leave"), so the
// stage never stores a station that check would move.
Range LocMaxWidthRange(const DesignDict& kd);

// ---- the waterline kept inside the seam ----
//
// Measured station by station against the seam the hull last sampled
// (Hy::smB), as the closing rule measures it. A press of any of the stage's
// controls is held where the waterline would cross the seam, so a design
// reached through the controls leaves the closing rule nothing to correct.

// The largest excess of the waterline's half-width over the seam's at any
// station, in the arrays' scale (mm × 100); 0 when it stays inside. Throws
// where the hull refuses the design's waterline.
std::int64_t SeamExcess(const DesignDict& kd);

// Where the waterline crosses the seam: the first and last stations that
// cross (mm from the bow) and the station and size (mm of half-width) of
// the largest excess. nullopt when it stays inside everywhere.
struct SeamCrossing {
  std::int64_t first = 0, last = 0, worst = 0;
  double excess = 0.0;
};
std::optional<SeamCrossing> FindSeamCrossing(const DesignDict& kd);

// The value a press of the control editing key may store: pressed when the
// waterline then stays inside the seam; else the last value, stepping from
// `from` toward pressed by grid (pressed itself last), that keeps it inside
// (`from` when none does). A design that crosses the seam before the press
// takes a press that does not make the crossing worse, and none that does.
// Writes nothing.
std::int64_t HoldInsideSeam(const DesignDict& kd, const QString& key, std::int64_t from, std::int64_t pressed,
                            std::int64_t grid);

// Steps the holds search by: the width keeps its parity, the location moves
// in whole centimetres, a shape value by 1.
inline constexpr std::int64_t kWidthGrid = 2;
inline constexpr std::int64_t kLocationGrid = 10;
inline constexpr std::int64_t kShapeGrid = 1;

// The width rule: when "MaxWtrWth" is above "MaxSeamWth" − 2, it becomes the
// largest even width not above that. Answers the new width when it wrote
// one; a width at or below the limit stays as it is, odd or even.
std::optional<std::int64_t> MaxWaterlineLessThanMaxSeam(DesignDict& kd);
// A press of the width control: the pressed width under the width rule,
// held inside the seam, stored under "MaxWtrWth". Answers the width the
// design holds afterwards.
std::int64_t ApplyMaxWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
// A press of the location control: the pressed station held inside the
// seam, stored under "LocMaxWtrWth". The width is left alone. Answers the
// station the design holds afterwards.
std::int64_t ApplyLocMaxWidth(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);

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

// What the user is told, before the correction, when the waterline was
// wider than the seam and the correction passes cure it.
QString TooWideMessage();
QString TooWideLogLine();
// What the user is told when the passes cannot cure it (a waterline wider
// than the seam at its own widest station keeps its full width there
// whatever the shape values): where it crosses and what to change. The
// design is left as it was.
QString NotCuredMessage(const DesignDict& kd, const SeamCrossing& crossing);
QString NotCuredLogLine(const SeamCrossing& crossing);

// "MaxWtrWth" − kNarrowStep, at least kLeast, stored as a whole number.
void NarrowOnce(DesignDict& kd);
// One correction pass on the shape values: each is brought down to the
// largest of the four minus 10 (at least kLeast). Values at or below the cap
// keep theirs, so only the largest value or values are lowered.
void CapShapeValuesOnce(DesignDict& kd);

struct WidthRuleResult {
  bool wasWider = false;  // the waterline crossed the seam when the stage was left
  bool resolved = true;   // false: the passes could not cure it, nothing was changed
  int passes = 0;         // passes the correction took, or tried in vain
  std::optional<SeamCrossing> crossing;  // where it still crosses, when not resolved
};
// What the user is to be told; the window shows it.
using Tell = std::function<void(const QString&)>;
// The closing rule: refills the per-millimetre waterline, and when it is
// anywhere wider than the seam tries, on a copy, narrowing "MaxWtrWth" once
// and correction passes (cap the shape values, test) until it is not, at
// most kMaxCorrectionPasses of them. When they cure it: TooWideLogLine(),
// tell(TooWideMessage()) before the design changes, then the corrected
// width and shape values are stored and the waterline refilled. When they
// cannot: the design keeps every value, NotCuredLogLine() and
// tell(NotCuredMessage()), once; leaving again without an edit does the
// same and changes nothing.
WidthRuleResult EnforceNarrowerThanSeam(DesignDict& kd, const Tell& tell = {});

// After the rule: when the waterline's keys differ from those of the last
// rebuild, stores their fingerprint, rebuilds the waterline polylines every
// 100 mm from the refilled per-millimetre waterline with their derived
// data, and marks the underwater sections out of date. Answers whether it
// did (the window then takes its snapshot).
bool RebuildIfChanged(DesignDict& kd);

}  // namespace WaterlineStage
