#pragma once
// The rules of the deck and hull profile stage, for its window to call: the
// limits of its value controls, the deck-point text, the evening-out of the
// deck points and the write-back when the stage is left.
//
// Units as stored in the design: stations in mm from the bow, heights in mm
// above the waterline, "Draft" in mm below it, shape values as percentages.
// Deck points are x,y pairs of whole millimetres.
//
// Nothing here opens a window: where the user must be told something, the
// function answers it and the window shows it. Every limit comes from the
// design's one range table (DesignRanges); the functions here only read the
// current design values into it.
#include <QString>
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "hull/DesignTies.h"
#include "geometry/Point.h"

namespace ProfileStage {

using Range = DesignRanges::Range;

// ---- limits of the value controls ----

// The arrows' own limits, fixed when the window opens.
inline constexpr Range kDraft = DesignRanges::kDraft;
inline constexpr Range kSeamHeight = DesignRanges::kSeamHeight;
inline constexpr Range kHullProfileShape = DesignRanges::kHullProfileShape;
// The flat of the keel line stays this far inside the waterline's ends: the
// design's one rule, which the curve-of-areas stage keeps as well.
inline constexpr std::int64_t kFlatInsideWaterline = DesignRanges::kFlatInsideWaterline;

Range FlatStartLimits(const DesignDict& kd);  // arrows: Enter + 50 .. Leave − 100
Range FlatEndLimits(const DesignDict& kd);    // arrows: Enter + 100 .. Leave − 50
Range EnterLimits(const DesignDict& kd);      // 10 .. Length ÷ 3
Range LeaveLimits(const DesignDict& kd);      // 0.66 × Length .. Length − 10

// What a press may leave, from the design values as they are at the press.
// Flat start: Enter + 100 .. HullEndFlat − 20; Enter + 100 wins a crossing.
Range FlatStartRange(const DesignDict& kd);
// Flat end: HullStartFlat + 20 .. Leave − 100; Leave − 100 wins a crossing.
Range FlatEndRange(const DesignDict& kd);
// "Enter": at least the bow seam's bound (SeamHtBow ÷ 10 + 1, rounded up)
// and at most HullStartFlat − 100, within the length's range; "Leave" the
// mirror image with SeamHtStern and HullEndFlat + 100. The same rule as the
// flats' ranges above seen from the other side (DesignRanges), so a value
// one control or stage allows is never moved by another; where the bounds
// cross, the seam's bound wins.
Range EnterRange(const DesignDict& kd);
Range LeaveRange(const DesignDict& kd);

// Each brings the pressed value into its range above, stores it under its
// key as a whole number and answers the value the design holds. The tied
// values come along (DesignTies: the largest section and both widest points
// inside the waterline, the displacement above the keel strip, the deck over
// the seam, the angles within their caps); a press that would make the
// waterline cross the seam is held at the last value that does not.
std::int64_t ApplyFlatStart(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplyFlatEnd(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplyEnter(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplyLeave(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
// "Draft" within kDraft, "SeamHtBow" or "SeamHtStern" within kSeamHeight
// (a bow seam raises "Enter" to its bound), and the two hull-profile shape
// values of one end ("HP_B" and "HP_MB" for the bow, "HP_MS" and "HP_S" for
// the stern) within kHullProfileShape, by the same rules.
std::int64_t ApplyDraft(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
std::int64_t ApplySeamHeight(DesignDict& kd, bool bow, std::int64_t pressed, DesignTies::BroughtAlong* noted = nullptr);
// What the window redraws after a seam height's press: the seam, the deck
// and the keel line refilled from the design as it stands (with "SeamHtLow"),
// and their fingerprints forgotten, so the write-back refills them from the
// design left even when later presses take it back to the stage's entry.
void FillSeamCurves(DesignDict& kd);
void ApplyHullShapes(DesignDict& kd, bool bow, std::int64_t a, std::int64_t b, DesignTies::BroughtAlong* noted = nullptr);

// A hull-profile shape value after one arrow press of step (signed; 5, 1
// with Option, 10 with Shift): a stored value outside the range is brought
// into it by the first press.
std::int64_t StepHullShape(std::int64_t value, std::int64_t step);

// ---- deck points ----

// The x,y pairs of a "DeckPts" text as whole millimetres (a piece that is no
// number counts 0). oddCount, when given, says whether the text held an odd
// number of values (its last x then has no height and is dropped); an empty
// text holds none.
std::vector<Point> ParseDeckPts(const QString& text, bool* oddCount = nullptr);
// x,y,x,y,… joined by "," with every coordinate rounded to whole millimetres,
// as every reader of "DeckPts" expects.
QString DeckPtsText(const std::vector<Point>& pts);

// Evens out a point list in place: neighbours at least minXStep apart in x,
// and no segment steeper than maxSlope (mm of height per mm of length). The
// first and last points never move; a movable point beside a fixed one takes
// a whole correction, two movable points share it (the deck rule's own pair
// correction, DeckRule::EvenPair). Sweeps forward and back
// until no correction exceeds tolerance or maxSweeps sweeps are made. Lists
// of fewer than three points are left alone. When the ends lie too close
// for the spacing (gaps × minXStep > span) the failure is reported, the
// points are left as they were and the answer is false.
bool OptimizeCurve(std::vector<Point>& pts, double minXStep, double maxSlope, std::int64_t maxSweeps,
                   double tolerance);

// ---- the write-back when the stage is left ----

// The text the window shows when the write-back had to lift a deck that dipped
// under the seamline.
QString PeculiarDeckMessage();
// The log line of a deck-point text with an odd number of values.
QString OddDeckPtsLogLine();

struct WriteBackResult {
  bool deckWasBelowSeam = false;  // the deck's rule lifted a line that dipped
                                  // under the seam: the window shows
                                  // PeculiarDeckMessage()
  bool deckPtsOdd = false;        // the window's text was refused; "DeckPts" kept
  bool anythingRefilled = false;  // some group's arrays were refilled and the
                                  // sections marked out of date: the window
                                  // takes its snapshot now
};

// Writes the window's deck points back and refills what their change and the
// controls' changes made stale, in this order: "DeckPts" := deckPtsText; the
// deck brought to its one rule (DeckRule: spaced, thinned, 6 mm over the
// seam, evened out, the line lifted clear of the seam), which leaves a deck
// the stage found as it stands; then, each by its fingerprint: the deck
// refilled; the keel line with its strip and the curve of areas; the seam in
// plan and side view; the waterline. When any group was refilled, the polylines' derived data is
// updated, the underwater sections are marked out of date and what they
// hold is checked (a shortfall goes to the log).
//
// userMadeChange false: nothing at all is written or refilled. A deck text
// with an odd number of values is refused with one log line and "DeckPts"
// is left as it was; the other groups are still refilled. The automatic
// snapshot is the window's to take (it needs the design object), after this
// returns with anythingRefilled. A failure is reported once; what the steps
// before it wrote stays. A failure in the deck's rule leaves "DeckPts" as
// written and skips nothing after it.
WriteBackResult WriteBack(DesignDict& kd, const QString& deckPtsText, bool userMadeChange);

}  // namespace ProfileStage
