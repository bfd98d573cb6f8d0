#pragma once
// The rules that hold the curve-of-areas stage's values together: the hull
// length, the waterline's ends, the station of the largest section and the
// displacement, and the flat stretch of the keel line inside the waterline.
// Lengths in mm from the bow, the displacement in cm³.
//
// Every function reads the design dictionary and throws, as its reads do,
// when a key is missing; keys are written as whole numbers and only when
// their value changes, so an untouched design stays unchanged.
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"
#include "hull/UWXS.h"
#include "design/DesignRanges.h"
#include "hull/DesignTies.h"

namespace CurveAreaStage {

using Range = DesignRanges::Range;

constexpr Range kLength = DesignRanges::kLength;
constexpr Range kDisplacement = DesignRanges::kDisplacement;
// The largest section stays this far inside either end of the waterline.
constexpr std::int64_t kLocMaxAreaGap = DesignRanges::kLocMaxAreaGap;

inline Range EnterRange(std::int64_t length) { return DesignRanges::EnterRange(length); }
inline Range LeaveRange(std::int64_t length) { return DesignRanges::LeaveRange(length); }
inline Range LocMaxAreaRange(std::int64_t enter, std::int64_t leave) {
  return DesignRanges::LocMaxAreaRange(enter, leave);
}
// 20 % either side of the displacement, truncated, within kDisplacement;
// a displacement inside kDisplacement always gives min <= max.
Range DisplacementRange(std::int64_t displacement);

// Brings "Length", "Leave", "Enter", "LocMaxArea" and "Displacement_cm3"
// into their limits, in that order (a value stored with a fraction goes to
// the nearest millimetre). A design every stage allows is left untouched.
void ClampStageValues(DesignDict& kd);

// A new hull length from the length control: the stern overhang (Length −
// Leave) is kept where the limits of "Leave" allow, "Enter" is pulled in when
// it lies beyond a third of the new length, and "LocMaxArea" stays inside
// the waterline; so Leave − Enter stays well above zero for every length
// in kLength. Everything else tied to the length comes along (DesignTies);
// the press is held where the waterline would cross the seam. Answers the
// length the design holds.
std::int64_t ApplyLength(DesignDict& kd, std::int64_t newLength, DesignTies::BroughtAlong* noted = nullptr);

// The displacement control's limits: 20 % either side of the value the
// design holds (DisplacementRange), and never below what the keel strip
// leaves the curve of areas (DesignTies::LeastDisplacement).
Range DisplacementLimits(const DesignDict& kd);
// The same over a stage visit: the range the visit opened with, its floor
// raised to what the keel strip leaves now (a longer hull raises it while
// the stage is open, and the displacement with it) and its top at least the
// visit's span (max − min as the visit opened) above that floor, within
// kDisplacement: the range slides up with the floor and never closes on one
// value, so the displacement can always be pressed.
Range DisplacementLimits(const DesignDict& kd, Range visit);
// The presses of the location of the largest section, the displacement and
// the four shape values, each held within its limits; each answers the value
// the design holds.
std::int64_t ApplyLocMaxArea(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplyDisplacement(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
struct ShapeValues {
  std::int64_t b = 0, mb = 0, ms = 0, s = 0;  // "CA_B", "CA_MB", "CA_MS", "CA_S"
};
void ApplyShapeValues(DesignDict& kd, const ShapeValues& v, DesignTies::BroughtAlong* noted = nullptr);

// Keeps "HullStartFlat" and "HullEndFlat" within [Enter + 100, Leave − 100]
// and the end 20 aft of the start (the design's flat ranges, the rule the
// profile stage keeps too); the lower bound wins when they cross.
void ClampFlats(DesignDict& kd);

// Area-weighted mean index of areas[first..last] (indices brought into the
// array); total receives the sum of the areas. 0 for an empty range or a
// zero sum.
double CenterOfBuoyancyMM(const std::vector<double>& areas, std::int64_t first, std::int64_t last, double& total);

// What leaving the stage after an edit refills: the whole hull in one fill
// (the keel's overhang control points re-derived and stored first), the
// polylines' derived data, and the underwater sections marked out of date.
// A design the fill refuses leaves the previous hull whole.
void RefillHull(DesignDict& kd);

// The displacement the underwater sections hold for the design as the stage
// leaves it: the curve of areas refilled (the whole hull when the length
// has changed since it was filled), the section table marked out of date
// and solved again at every tenth station. Reports nothing; a shortfall
// over 1 % is logged once by the solver.
UWXS::HeldDisplacement HeldDisplacementNow(DesignDict& kd);

}  // namespace CurveAreaStage
