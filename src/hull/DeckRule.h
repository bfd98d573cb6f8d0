#pragma once
// The one rule the deck points keep, wherever the deck is settled: when the
// profile stage is left, in the opening check, and so in every press whose
// tie moves the deck (the seamline's angle and shape, the seam heights, the
// length). Its parts, each what a designer expects of the deck:
//
//   - spacing: every point at least kDeckPointSpacing (6 mm) from its
//     neighbours and from both ends of the deck, in order along the hull;
//   - thinning: an inner point within 100 mm (straight line) of both of its
//     neighbouring points is dropped (the first and last point never are);
//   - clearance: every point at least 6 mm over the seam at its station;
//   - slope: no stretch between neighbours (the deck's ends included) steeper
//     than 3.7 mm of height per mm along the hull, evened out as the profile
//     always has (a steep pair shares the correction, the ends never move);
//   - the curve clear of the seam: where the deck line dips under the seam
//     between points, the points around the dip are lifted by 10 mm a pass
//     (at most 21 passes) and the lifted ones 5 mm more once it is clear.
//
// They are applied in an order in which none undoes another, and the rule
// ends on a deck it accepts unchanged: settled twice, a deck is settled once.
// Where two parts cannot both hold, this is what wins:
//   - a point the seam needs higher than the slope from the deck's end
//     allows keeps its clearance, and the points between it and that end
//     stay within the slope of it; the stretch to the end stays steeper;
//   - a dip between points that only a lift steeper than the slope from an
//     end, or a lift that would crowd points, could clear is left as the
//     other parts leave it (every point still 6 mm over the seam).
//
// The rule checks its own result: its last steps, the whole-mm finish of
// the heights and the last thinning, are repeated until the deck holds (a
// point thinned may have held a neighbour up, which the finish then
// lowers). The finish leaves a deck it finished as it is, so every repeat
// drops a point and the rule ends within as many passes as the deck has
// points; a deck it could not settle so is left as given.
//
// Units as stored: stations in whole mm from the bow tip, heights in whole mm
// above the waterline; seam heights per millimetre in the hull's scale (mm ×
// 100, Hy).
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/Point.h"

namespace DeckRule {

inline constexpr double kMaxSlope = 3.7;            // mm of height per mm along the hull
inline constexpr double kCrowding = 100.0;          // mm, straight line
inline constexpr std::int64_t kCurveLift = 10;      // mm a pass
inline constexpr std::int64_t kCurveLiftLast = 5;   // mm, once the dip is clear
inline constexpr int kCurveLiftPasses = 21;

// One end of a pair the evening-out corrects: a fixed point never moves; a
// point at or under its floor is never lowered, and none is left under it
// (no floor: -infinity).
struct PairEnd {
  double& y;
  bool fixed = false;
  double floor = -std::numeric_limits<double>::infinity();
};

// The evening-out's correction of one pair of neighbours dx apart along the
// hull (dx > 0), the rule's and the profile curve's alike: where the stretch
// from i to j is steeper than maxSlope and the part of its rise beyond the
// slope exceeds tolerance, that part is shared between the two, half each,
// or whole to the one that may move (i rises and j falls where the stretch
// climbs too steeply, the other way round where it falls). Answers whether
// a point moved.
bool EvenPair(double dx, PairEnd i, PairEnd j, double maxSlope, double tolerance);

// What the rule did.
struct Outcome {
  std::vector<Point> points;  // the deck as settled, whole mm
  bool changed = false;       // the points differ from those given
  bool curveLifted = false;   // the deck line dipped under the seam and was lifted clear
};

// Settles the inner deck points pts (mm, in order) of the design kd (its
// "Length", "SeamHtBow" and "SeamHtStern", the deck line sampled as the hull
// samples it) over the seam heights seamSide (per mm, mm × 100, station 0 ..
// "Length"). Points at or past the stern are not the rule's to keep (the
// hull leaves them out and the range table drops them) and are returned as
// they are. Throws where the deck or the frame cannot be read.
Outcome Settle(const DesignDict& kd, const std::vector<Point>& pts, const std::vector<std::int64_t>& seamSide);

// The same on the design's own "DeckPts" text, rewritten in the plain form
// only when a point changed. Answers what was done; nothing (and nothing
// written) where the text holds no whole-number pairs, which the range table
// is left to mend.
std::optional<Outcome> SettleDesign(DesignDict& kd, const std::vector<std::int64_t>& seamSide);

}  // namespace DeckRule
