#pragma once
// The rules of the angle stage: the caps of the side and bottom angle
// limits, the construction of the two limit lines and their meeting point,
// the stations of the sweeps and of the single-section view, and the texts
// the stage shows.
//
// Frame of the construction, millimetres: the right half of an underwater
// section, x out from the centre line, y up from the waterline (negative
// under water). The keel strip reaches 2 mm out at the draft; the bottom
// line rises from its outer corner at the bottom angle above the horizontal,
// the side line falls from the waterline's end leaning inward by the side
// angle from the vertical. Angles are whole degrees; stations whole
// millimetres from the bow.
//
// Design keys are read and written through the design dictionary; a missing
// key throws as the dictionary's reads do.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "geometry/Point.h"
#include "hull/DesignTies.h"

namespace AngleStage {

inline constexpr double kKeelStripHalf = 2.0;
// Degrees to radians as the construction has always turned them (a rounded
// factor, not pi/180 at full precision).
inline constexpr double kRadiansPerDegree = 0.017453293;

// The sweep interval, mm: 40 at every opening, 10 to 100 in steps of 10.
inline constexpr std::int64_t kIntervalAtOpening = 40;
inline constexpr std::int64_t kIntervalStep = 10;
inline constexpr DesignRanges::Range kInterval{10, 100};

// A single station gets the limit construction only when every station
// that has one lies more than this far away, mm.
inline constexpr std::int64_t kConstructionSpacing = 250;

// ---- angle limits ----

// The upper limits of the two angles for a draft (its absolute value is
// used) and the full waterline width of the widest section: half the angle
// of that section's diagonal, from the keel strip's corner to the
// waterline's end, down to the whole degree, and at most 20 (side) or 10
// (bottom). Never negative: a waterline no wider than the keel strip, or a
// value that is no finite number, caps both at 0.
struct Caps {
  std::int64_t side = 0;
  std::int64_t bottom = 0;
};
Caps AngleCaps(double draft, double maxWaterlineWidth);
// The caps of the design as it stands ("Draft", "MaxWtrWth").
Caps AngleCaps(const DesignDict& kd);

// One press of an angle arrow: up one degree but not past the cap (a value
// above the cap falls to it), down one degree but not below 0.
std::int64_t AngleAfterPress(std::int64_t value, bool up, std::int64_t cap);

// Stores a changed angle ("SideAngleDegree" or "BottomAngleDegree") and
// discards every solved section, so each view solves its sections again
// under the new limit. The press goes through the visit's press rule, so
// the angle is the designer's own in the visit.
void ApplyAngle(DesignDict& kd, const QString& key, std::int64_t degrees, DesignTies::BroughtAlong* noted = nullptr);

// Brings both stored angles within 0 and their caps (a design file may hold
// any value). Writes, discards the solved sections and checks what the new
// ones hold, only when a value changes; answers whether one did.
bool ClampAnglesToCaps(DesignDict& kd);

// ---- the limit construction ----

// Where the bottom line through the keel corner meets the side line through
// the waterline corner. None when the two lines are parallel (bottom + side
// angle 90 degrees, or off it by a multiple of 180); that case writes one
// log line.
std::optional<Point> LimitIntersection(const Point& keelCorner, const Point& waterlineCorner, std::int64_t bottomDeg,
                                       std::int64_t sideDeg);

// The corners of the section at a station from the hull arrays: the keel
// corner (2, keel height) and the waterline corner (waterline half-width, 0).
// A station outside the filled arrays throws OutOfBoundsException.
Point KeelCorner(std::int64_t station);
Point WaterlineCorner(std::int64_t station);

// The world box both canvases show: x 0 to the waterline's half-width, y
// from the draft to the waterline, each truncated to whole millimetres, and
// never less than 1 mm either way, so that a zero draft or width still gives
// a box with a scale.
struct ViewBox {
  std::int64_t xMin = 0, xMax = 1, yMin = -1, yMax = 0;
};
ViewBox ViewBounds(double draft, double halfMaxWaterlineWidth);

// ---- stations ----

// The bow sweep: interval, 2 x interval, ... up to and including the widest
// station. The stern sweep: length − interval, stepping forward down to and
// including the widest station. An interval below 1 gives no station.
std::vector<std::int64_t> BowSweepStations(std::int64_t interval, std::int64_t locMaxWaterlineWidth);
std::vector<std::int64_t> SternSweepStations(std::int64_t length, std::int64_t interval,
                                             std::int64_t locMaxWaterlineWidth);

// A station at or forward of the widest station belongs to the bow half.
inline bool IsBowHalf(std::int64_t station, std::int64_t locMaxWaterlineWidth) {
  return station <= locMaxWaterlineWidth;
}

// The stations drawn in the single-section view: each half's list in
// ascending order, each station once, and the stations that also show the
// limit construction, more than kConstructionSpacing apart.
struct MonoStations {
  std::vector<std::int64_t> bow, stern, showAngle;

  // Files the station in its half's list; false when it is there already.
  bool File(std::int64_t station, std::int64_t locMaxWaterlineWidth);
  // Whether the station gets the construction; records it when so.
  bool TakeConstruction(std::int64_t station);
  void Clear();
};

// The slider's start: half the waterline's length counted from the bow
// (not the middle of the waterline), to the nearest 100 mm; halves away
// from zero at both roundings.
std::int64_t SliderStart(std::int64_t enter, std::int64_t leave);
// The nearest whole centimetre, halves away from zero.
std::int64_t WholeCentimetre(std::int64_t station);
// One press of the interval arrows, 10 mm each way, within kInterval.
std::int64_t IntervalAfterPress(std::int64_t interval, bool up);

// ---- texts ----

QString IntervalText(std::int64_t interval);  // 40 gives "4.0 cm"
QString AngleText(std::int64_t degrees);      // 12 gives "12°"
QString DraftText(double draft);              // 98 gives "Draft (cm): 9.8"
// The stations in centimetres (one decimal only where needed), joined by
// ", " and shortened to 50 characters around an ellipsis.
QString StationListText(const std::vector<std::int64_t>& stations);

// The developer read-out: both sides' underwater area at the station, mm².
// A station outside the filled hull throws OutOfBoundsException.
double UnderwaterAreaAt(std::int64_t station);

}  // namespace AngleStage
