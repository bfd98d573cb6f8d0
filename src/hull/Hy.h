#pragma once
// The computed hull: every main curve of the design sampled at each whole
// millimetre of length.
//
// Index: station, whole millimetres from the bow tip, 0 .. "Length".
// Scale: each element is the value in mm (or mm²) times TO_FROM_INTEGER (100),
//        rounded half away from zero.
// Sign:  heights from the design waterline, positive upward (the keel line is
//        negative under water); half-widths from the centre line, never < 0.
//
// Every fill reads and checks the design values it needs once, before any
// loop, and computes into local arrays: a missing key or a value that would
// make its curve degenerate gives one report (the catch-all) and leaves the
// module's previous arrays untouched. A fill returns true when it committed.
// The computations never open a window of their own.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/Point.h"
#include "design/DesignDict.h"

namespace Hy {

inline constexpr std::int64_t TO_FROM_INTEGER = 100;

// Per-millimetre arrays (empty until the first fill).
extern std::vector<std::int64_t> waL;         // waterline half-width
extern std::vector<std::int64_t> smB;         // seam half-width, plan view
extern std::vector<std::int64_t> smS;         // seam height, side view
extern std::vector<std::int64_t> htHP;        // keel-line height
extern std::vector<std::int64_t> htDP;        // deck height
extern std::vector<std::int64_t> uwA;         // underwater section area, both sides, mm² × 100
extern std::vector<std::int64_t> uwHalfSlab;  // one side's keel-strip area, mm² × 100

extern std::int64_t slabVolumeBothSides;       // keel-strip volume, both sides, mm³ (unscaled)
extern std::int64_t maxUnderwaterCrossX_Area;  // peak of the curve of areas, mm² × 100
extern std::int64_t centerBuoyHy;              // longitudinal centre of buoyancy, mm from the bow

// Empties every array and zeroes the three values (program start state).
void ClearAll();

// ---- Curve functions (one evaluation; positions in mm from the bow tip) ----
// A position outside 0 .. "Length" is logged and clamped.
double Y_WtrLineFromX(const DesignDict& design, double x);
double Y_SeamBirdviewFromX(const DesignDict& design, double x);
// Keel-line height at x; a fractional x is evaluated at x itself.
double Y_HullProfileFromX(const DesignDict& design, double x);
// Keel line under water between span start a and end b, h the height at the
// flat end, m and e the inner and outer shape values. 0 (and a log line) for
// a zero span or a shape value of 0 or less.
double GetY_BowUnderWater(double x, double a, double b, double h, std::int64_t m, std::int64_t e);
double GetY_SternUnderWater(double x, double a, double b, double h, std::int64_t m, std::int64_t e);
// Control points of the deck spline: bow guide, bow end, the deck points of
// "DeckPts" that lie before "Length", stern end, stern guide. Deck points at
// or beyond "Length" are left out here and kept in the design.
std::vector<Point> GetDeckCatmull(const DesignDict& design);
// Highest height in whole mm of the deck points that shape the deck (those
// before "Length", as in GetDeckCatmull), never below 0.
std::int64_t riHighestDeck(const DesignDict& design);

// ---- Fills ----
bool FillWaterline(const DesignDict& design);
// The per-millimetre waterline FillWaterline commits (same scale), computed
// without committing it, for a design under trial. Throws where
// FillWaterline would refuse the design.
std::vector<std::int64_t> SampleWaterline(const DesignDict& design);
bool FillBirdSideSeamline(DesignDict& design);  // also writes "SeamHtLow"
// The seam per millimetre as FillBirdSideSeamline commits it (plan: half-
// width; side: height; same scale), for a design under trial. Throws where
// the fill would refuse the design.
struct SeamSamples {
  std::vector<std::int64_t> plan, side;
};
SeamSamples SampleSeam(const DesignDict& design);
// The keel strip's volume, both sides, mm³ (the figure the curve of areas
// refuses a displacement at), for a design under trial. Throws where the
// keel line cannot be built.
std::int64_t SampleKeelStripVolume(const DesignDict& design);
// The keel line's overhangs are sampled from the control points their
// constructions (ProfileHull) give for the design's present values, never
// from the stored "CP_Hull…" keys, so no stale key makes a loop. This writes
// those points into the design (as doubles), where they are saved and read
// by the profile stage; an end whose waterline node lies at its tip keeps
// its keys. FillAll runs it; so does every stage's refill on leaving.
bool StoreKeelControlPoints(DesignDict& design);
bool FillHullProfile(const DesignDict& design);  // also refills the keel strip
bool FillUW_HalfSlab(const DesignDict& design);  // from the present htHP
bool FillCurveArea(const DesignDict& design);    // refills keel line and strip first
bool FillDeckProfile(const DesignDict& design);
// The deck line FillDeckProfile would commit (same scale) with the inner
// deck points deck (mm, in order) in place of "DeckPts", for a deck under
// trial. Throws where the deck cannot be sampled.
std::vector<std::int64_t> SampleDeckLine(const DesignDict& design, const std::vector<Point>& deck);
// Computes every array, then commits them all and samples the five main
// polylines (steps 50, 20, 20, 100, 100). False when the design was refused
// (nothing changed: the previous hull stays whole) or a step failed. The
// caller then runs Pyl::UpdateAncillaryDataAllPolylines.
bool FillAll(DesignDict& design);
// What FillAll would commit, for a design under trial; nothing is written or
// reported. Throws where FillAll would refuse the design.
struct HullSamples {
  std::vector<std::int64_t> waL, smB, smS, htHP, htDP, uwA;
  std::int64_t stripVolume = 0;  // keel strip, both sides, mm³
};
HullSamples SampleAll(const DesignDict& design);

// The parts of the hull a press's check reads, for designs under trial,
// each sampled only when a design key it is computed from (its change group,
// ChangeDetector) differs from the design it was last sampled for: a press
// tries designs that differ from one another in a few keys, and most presses
// leave most parts as they are. Nothing is committed or reported; a part
// that cannot be sampled throws, as SampleAll does, and is not kept.
class TrialSampler {
 public:
  TrialSampler();
  ~TrialSampler();

  // The keel strip's volume, both sides, mm³.
  std::int64_t StripVolume(const DesignDict& design);
  const SeamSamples& Seam(const DesignDict& design);
  const std::vector<std::int64_t>& Waterline(const DesignDict& design);
  // Throw where the deck, or the curve of areas, would be refused.
  void CheckDeck(const DesignDict& design);
  void CheckAreas(const DesignDict& design);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// ---- Polyline sampling (Pyl must be initialised) ----
void PolyWaterline(const DesignDict& design, std::int64_t step);
void PolySeamBird(std::int64_t step);
void PolySeamSide(std::int64_t step);
void PolyDeckProfile(const DesignDict& design, std::int64_t step);
void PolyHullProfile(const DesignDict& design, std::int64_t step);

// ---- Extremes, in the arrays' scale ----
std::int64_t GetMaxDeckHeight();  // 0 when empty; never below 0
std::int64_t GetMinSeamHt();      // 1999999999 when empty
std::int64_t GetMaxSeamHt();      // 0 when empty; never below 0

// ---- Deck-above-seam rules (work on "DeckPts") ----
// Every deck point stays this far above the seam at its station, whole mm.
inline constexpr std::int64_t kDeckOverSeam = 6;
// "DeckPts" as its whole numbers, in order (empty for an empty text);
// throws on a piece that is no whole number. Written back plainly, joined
// by commas.
std::vector<std::int64_t> ReadDeckNumbers(const DesignDict& design);
void WriteDeckNumbers(DesignDict& design, const std::vector<std::int64_t>& numbers);
void EnforceDeckAerated(DesignDict& design);
// Lifts each deck point under the seam's height at its station (seamSide,
// per millimetre, this module's scale) plus kDeckOverSeam to that; answers
// whether any moved. Throws on an unpaired value or a point outside seamSide.
bool LiftDeckPtsOverSeam(DesignDict& design, const std::vector<std::int64_t>& seamSide);
// The same over the seam last sampled (smS), a failure reported once.
void EnforceDeckPtsAboveSeam(DesignDict& design);
// True when the sampled deck lies below the sampled seam at a station inside
// the ends (the ends are pinned to the straight seam heights by design).
bool IsDeckProfileBelowSeamline();
void EnforceDeckAllAboveSeam(DesignDict& design, std::int64_t margin);
// True when the waterline is wider than the seam at any station.
bool IsWaterlineWiderThanSeam();

// ---- Exit angles (radians from the vertical) ----
double ExitAngleAboveWater(const DesignDict& design, std::int64_t station);  // 0 .. 1.047
double ExitAngleWaterSeam(const DesignDict& design, std::int64_t station);   // not capped

// ---- Text exports on the Desktop ----
// The measurements table every interval cm. Returns the path written, or
// nullopt after a reported failure. Never overwrites an earlier export.
std::optional<QString> DiskWidthHeightData(const DesignDict& design, std::int64_t interval);
// Developer dump of uwA into the Desktop folder "PelmDebug".
std::optional<QString> DebugFileUWA(const DesignDict& design, std::int64_t interval, const QString& note);
void DiskPropertiesExcelFormat(const QString& text);

}  // namespace Hy
