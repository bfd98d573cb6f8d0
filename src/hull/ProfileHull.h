#pragma once
// The ends of the keel line in side view, and the side seam line, built from
// the design for the profile stage and for whoever re-derives the keel line.
//
// Coordinates: design millimetres, x along the hull from the bow tip (x = 0)
// toward the stern, y up from the waterline (negative under water; the flat
// bottom lies at y = −"Draft").
//
// Overhangs: each end of the keel line above the waterline is one cubic
// Bezier from the waterline node ("Enter", 0) or ("Leave", 0) up to the stem
// head (0, "SeamHtBow") or the stern head ("Length", "SeamHtStern"). The
// control point next to the head lies on a fixed steep line through the head
// (10 mm down for each mm inboard); the control point next to the waterline
// node lies on the line along which the underwater quarter curve leaves the
// node (over its first 0.01 rad), so the two pieces join nearly smoothly.
// Each control point is the nearer, from its own end, of that line's meetings
// with the half-height line (y = head height / 2) and the overhang's midline
// (x halfway between the node and the head's station). Their x values then
// always lie between the node and the head, so the curve never loops.
//
// The control points live in the design under "CP_HullBowX" .. "CP_HullSternY"
// (always written as doubles), saved with it. Hy builds the same overhangs
// afresh whenever it samples the keel line, and stores them, so keys left
// from before a change in another stage never shape the keel line.
// A construction reads every value it needs before it writes any key:
// a failure (a missing key, an overhang of no length) is reported once and
// leaves all four keys of that end as they were.
//
// Nothing here opens a window of its own: failures go through the catch-all
// report and the system log, and the answers say whether anything was built.
#include <cstdint>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/BezData.h"
#include "geometry/Point.h"

namespace ProfileHull {

// ---- Overhang Beziers ----
// The segment as endPt1 = the waterline node, controlPt1 = the control point
// next to it, controlPt2 = the control point next to the head, endPt2 = the
// head. nullopt after a reported failure; nothing is written then.

// Computes the overhang without touching the design.
std::optional<BezData> BowBezier(const DesignDict& kd);
std::optional<BezData> SternBezier(const DesignDict& kd);

// Computes the overhang and stores its control points: the bow writes
// "CP_HullBowX", "CP_HullBowY" (next to the stem head), "CP_HullEnterX",
// "CP_HullEnterY" (next to the waterline node); the stern "CP_HullLeaveX",
// "CP_HullLeaveY" (next to the waterline node), "CP_HullSternX",
// "CP_HullSternY" (next to the stern head).
std::optional<BezData> CreateBowBezier(DesignDict& kd);
std::optional<BezData> CreateSternBezier(DesignDict& kd);

// Both ends at once: the eight keys are written only when both ends could be
// built. For a caller that must keep the stored control points in step with
// "Length", "Enter", "Leave", "Draft", the flats, the seam heights and the
// hull-profile shape values.
bool DeriveHullControlPoints(DesignDict& kd);

// For the keel-line sampling, which re-derives the overhangs at every fill
// inside its own catch-all: the same constructions, throwing where the forms
// above report; logFallback false keeps the fallback's log line for the
// caller that stores the points.
BezData BowOverhang(const DesignDict& kd, bool logFallback);
BezData SternOverhang(const DesignDict& kd, bool logFallback);
// Writes one end's control points under its four keys, as doubles.
void StoreBowControlPoints(DesignDict& kd, const BezData& bow);
void StoreSternControlPoints(DesignDict& kd, const BezData& stern);

// ---- Underwater quarter curves ----
// The keel line from the waterline node down to the flat, sampled at steps
// (clamped to 0 .. 25) even angle steps of its two-exponent quarter curve:
// steps + 1 points, the first the waterline node, the last exactly the flat
// start ("HullStartFlat", −"Draft") or the flat end ("HullEndFlat", −"Draft").
// Empty after a reported failure.
std::vector<Point> BowUnderwaterQuarter(const DesignDict& kd, std::int64_t steps);
std::vector<Point> SternUnderwaterQuarter(const DesignDict& kd, std::int64_t steps);

// ---- Side seam line ----
// The seam in plan view as two superellipse quarters of 26 points each, from
// its ends (half-width 3 mm at x = 0 and at x = "Length") to its widest point
// ("LocMaxSeamWth", 3 + Trunc("MaxSeamWth" / 2 − 3)); y is the half-width.
struct SeamQuarters {
  std::vector<Point> bow;    // x grows with the index
  std::vector<Point> stern;  // x falls with the index
};
inline constexpr std::int64_t kSeamQuarterSteps = 25;
std::optional<SeamQuarters> SeamQuartersPlanView(const DesignDict& kd);

// The seam in side view: the chord from (0, "SeamHtBow") to ("Length",
// "SeamHtStern") raised by the half-width times tan("SeamAngleDeg"), through
// quarter points 0 .. steps of the bow quarter and then steps .. 0 of the
// stern quarter (steps clamped to 0 .. 25): 2 × (steps + 1) points, the
// widest point twice. Empty after a reported failure (a missing key, a
// "Length" of 0 or less), so a caller draws nothing stale.
std::vector<Point> SideSeamLine(const DesignDict& kd, std::int64_t steps);

// ---- Two-exponent quarter-curve solvers ----
// Curve: x(θ) = origin.x + cos(θ)^(100/expX) · horizontalSpanX and
// y(θ) = origin.y + sin(θ)^(100/expY) · verticalSpanY for θ in 0 .. π/2.
// The height at targetX by bisection on θ (at most 60 rounds, x tolerance
// 1e-6). A zero span or a target outside the curve's x range writes its log
// line and answers origin.y.
double YForX_1(double targetX, const Point& origin, double horizontalSpanX, double verticalSpanY, std::int64_t expX,
               std::int64_t expY);
// The same curve lowered by verticalSpanY: it ends at origin at θ = π/2.
double YForX(double targetX, const Point& origin, double horizontalSpanX, double verticalSpanY, std::int64_t expX,
             std::int64_t expY);

// The keel line under water in closed form between the stations xStart and
// xEnd, d the depth of the flat as a positive number: the bow form falls from
// 0 at xStart to −d at xEnd, the stern form rises from −d at xStart to 0 at
// xEnd; x is clamped into the span. A zero span or a shape value below 1
// writes its log line and answers 0.
double GetY_BowUnderWater(double x, double xStart, double xEnd, double d, std::int64_t expX, std::int64_t expY);
double GetY_SternUnderWater(double x, double xStart, double xEnd, double d, std::int64_t expX, std::int64_t expY);

}  // namespace ProfileHull
