#pragma once
// The values a design may hold: for every numeric key a stage control edits,
// the range that control allows, and the rules that tie one value to others
// (the waterline's ends inside the hull, the flat of the keel inside the
// waterline, the waterline narrower than the seam, the angle limits within
// what the draft and the waterline width leave, the deck points inside the
// hull). One source for the controls' limits and for bringing an opened
// design into range, so no stage rewrites a value another stage allows.
//
// Units as stored in the design: lengths and stations in mm from the bow,
// heights in mm above the waterline, the draft in mm below it, the
// displacement in cm³, angles in whole degrees, shape values as percentages.
// Every ranged value is a whole number.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"

namespace DesignRanges {

// A closed range of whole numbers. When min > max the ranges it was made
// from cross: clamp then gives min (the lower bound wins), as every stage's
// clamps do.
struct Range {
  std::int64_t min = 0;
  std::int64_t max = 0;
  constexpr std::int64_t clamp(std::int64_t v) const { return std::max(std::min(v, max), min); }
  constexpr bool contains(std::int64_t v) const { return clamp(v) == v; }
};

// ---- fixed ranges: each control's own limits ----
inline constexpr Range kLength{300, 15000};               // hull length
inline constexpr Range kDisplacement{10000, 3000000};     // cm³
inline constexpr Range kCurveAreaShape{10, 200};          // "CA_B" .. "CA_S"
inline constexpr Range kPlanShape{10, 300};               // "WW_*", "SW_*"
inline constexpr Range kHullProfileShape{10, 300};        // "HP_B" .. "HP_S"
inline constexpr Range kMaxWaterlineWidth{250, 3000};     // "MaxWtrWth", full width
inline constexpr Range kLocMaxWaterlineWidth{120, 7000};  // "LocMaxWtrWth"
inline constexpr Range kMaxSeamWidth{300, 3000};          // "MaxSeamWth", full width
inline constexpr Range kLocMaxSeamWidth{150, 7000};       // "LocMaxSeamWth"
inline constexpr Range kSeamAngle{-60, 30};               // "SeamAngleDeg"; negative tilts the seam down
inline constexpr Range kSeamHeight{10, 1000};             // "SeamHtBow", "SeamHtStern"
inline constexpr Range kDraft{10, 1000};                  // "Draft", positive below the waterline
inline constexpr Range kSectionType{0, 3};                // "SideType", "DeckType": pop-up rows
inline constexpr Range kBezierShallow{1, 9};              // "SideBezierShallow", "DeckBezierShallow"
inline constexpr Range kHollowness{20, 45};
inline constexpr Range kArchFlatness{0, 30};
inline constexpr Range kArchSharpness{1, 20};
inline constexpr std::int64_t kSideAngleCap = 20;    // degrees, before the section's own cap
inline constexpr std::int64_t kBottomAngleCap = 10;  // degrees, before the section's own cap

// A key with a range of its own, independent of every other value.
struct FixedRange {
  const char* key;
  Range range;
};
// Every such key, in the order BringIntoRange checks them.
const std::vector<FixedRange>& FixedRanges();

// ---- ranges tied to other values ----

// The largest section stays this far inside either end of the waterline.
inline constexpr std::int64_t kLocMaxAreaGap = 10;
// The flat of the keel line ends at least this far aft of its start.
inline constexpr std::int64_t kFlatGap = 20;
// The one rule between the waterline's ends and the keel's flat, kept by
// every stage: "Enter" lies at least this far forward of "HullStartFlat" and
// "Leave" this far aft of "HullEndFlat". Where the flats are set the flats
// give way (FlatStartRange, FlatEndRange); where "Enter" or "Leave" is set
// in the profile stage it gives way (the three-argument EnterRange and
// LeaveRange). A design that keeps it is rewritten by neither stage.
inline constexpr std::int64_t kFlatInsideWaterline = 100;
// Deck points lie at least this far apart along the hull, and this far from
// either end (the spacing the deck relaxation keeps when the profile closes).
inline constexpr std::int64_t kDeckPointSpacing = 6;
// Highest deck point: twice the highest seam the seam-height controls allow.
inline constexpr std::int64_t kMaxDeckHeight = 2 * kSeamHeight.max;

// "Enter": 10 to a third of the length (rounded).
Range EnterRange(std::int64_t length);
// "Leave": 0.66 of the length (rounded; not two thirds) to 10 short of the stern.
Range LeaveRange(std::int64_t length);
// The profile's bounds on the waterline's ends from the seam heights, each
// applied within the range above: "Enter" at least SeamHtBow ÷ 10 + 1 rounded
// up, "Leave" at most Length − (SeamHtStern ÷ 10 + 1 rounded up).
std::int64_t EnterSeamBound(std::int64_t seamHtBow);
std::int64_t LeaveSeamBound(std::int64_t length, std::int64_t seamHtStern);
// "Enter" and "Leave" with the seam bounds applied inside their ranges.
Range EnterRange(std::int64_t length, std::int64_t seamHtBow);
Range LeaveRange(std::int64_t length, std::int64_t seamHtStern);
// The same, and kFlatInsideWaterline short of the flat: "Enter" at most
// HullStartFlat − 100, "Leave" at least HullEndFlat + 100. Where that crosses
// the seam bound, the seam bound wins.
Range EnterRange(std::int64_t length, std::int64_t seamHtBow, std::int64_t hullStartFlat);
Range LeaveRange(std::int64_t length, std::int64_t seamHtStern, std::int64_t hullEndFlat);
// "LocMaxArea", and "LocMaxWtrWth" within its control's limits: inside the
// waterline by kLocMaxAreaGap.
Range LocMaxAreaRange(std::int64_t enter, std::int64_t leave);
Range LocMaxWaterlineWidthRange(std::int64_t enter, std::int64_t leave);
// "LocMaxSeamWth" within its control's limits and inside the waterline by
// kLocMaxAreaGap, as the waterline's widest point: a seam widest beyond the
// waterline's ends would pinch the seam over the waterline.
Range LocMaxSeamWidthRange(std::int64_t enter, std::int64_t leave);
// "HullStartFlat" and "HullEndFlat": Enter + 100 to Leave − 100
// (kFlatInsideWaterline), the end at least kFlatGap aft of the start.
Range FlatStartRange(std::int64_t enter, std::int64_t leave);
Range FlatEndRange(std::int64_t enter, std::int64_t leave, std::int64_t flatStart);
// The profile stage's flat controls stop their arrows 50 mm short of the
// waterline end nearer to them (the start at Enter + 50, the end at
// Leave − 50); a press there is brought into the ranges above.
Range FlatStartArrowLimits(std::int64_t enter, std::int64_t leave);
Range FlatEndArrowLimits(std::int64_t enter, std::int64_t leave);
// The waterline stays at least 2 mm narrower than the seam; a wider one is
// cut to the largest even width not above MaxSeamWth − 2.
std::int64_t MaxWaterlineWidthAllowed(std::int64_t maxSeamWidth);
std::int64_t CutWaterlineWidth(std::int64_t maxSeamWidth);
// The side and bottom angle limits: 0 up to the cap and up to half the angle
// of the section's diagonal, from the keel strip's corner (2 mm out at the
// draft) to the end of the waterline (half the width out at the surface).
Range SideAngleRange(double draft, double maxWaterlineWidth);
Range BottomAngleRange(double draft, double maxWaterlineWidth);

// ---- bringing a design into range ----

// Checks every ranged value once, Length first and each tied value after the
// values it depends on (the ties only the hull can measure, the displacement
// against the keel strip and the deck against the seam, follow in the hull
// library: DesignTies), and changes only values outside their range: a
// missing ranged key, a text or a value that is no finite number gets the
// default, a fraction goes to the nearest whole number, a value outside its
// range to the nearer end. "DeckPts" and "SeamTiltPts" must be whole-number
// x,y pairs inside the hull (kDeckPointSpacing apart, in order, heights 1 to
// kMaxDeckHeight; a fraction or exponent form is rounded, then checked the
// same way): stray points are dropped, heights clamped and an unpaired last
// value dropped; a text that holds anything but numbers, or that keeps no
// point, becomes the default (the deck's default points scaled to the
// length). Any other number that is no finite number gets its default; keys
// no control edits keep their values.
//
// A design every rule allows is left exactly as it is, kinds included. One
// line per value changed: key, the value found, the value set.
QStringList BringIntoRange(DesignDict& kd);

// What the opening check did to a value, for the note that names it. A
// value may be brought into range (or written in its plain form) and then
// brought to the deck's rule (DesignTies).
enum Why : unsigned {
  IntoRange = 1,   // no finite number, or outside the ranges the program allows
  PlainForm = 2,   // a number list in another form ("01740", " +3040"), written plainly
  ToDeckRule = 4,  // the deck brought to its one rule over the seam
  Supplied = 8,    // missing, given its default
};
// One value the opening check changed: its lines (one, or one per deck
// point) and what was done to it.
struct Changed {
  QString key;
  QStringList lines;
  unsigned why = 0;
};
// Every value changed, in the check's order.
struct Checked {
  std::vector<Changed> values;
  QStringList lines() const;
  bool empty() const { return values.empty(); }
  Changed* find(const QString& key);
};
// BringIntoRange, answering what was done to each value.
Checked Check(DesignDict& kd);

// The default deck points ("DeckPts") for a hull of this length: the
// default hull's points stretched or shrunk along it, heights kept.
QString DefaultDeck(std::int64_t length);

// A value as the lines above show it: a text in quotes, long ones cut with
// an ellipsis; "missing" for none.
QString Shown(const KDValue* value);
// What a point list's line adds when its unpaired last value was dropped.
QString UnpairedNote();
// One line of BringIntoRange: "key: found → set".
QString ChangeLine(const QString& key, const KDValue* found, const KDValue& now);

}  // namespace DesignRanges
