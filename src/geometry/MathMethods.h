#pragma once
// Per-millimetre sampling of a curve given as points.
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Point.h"

namespace MathMethods {

// Samples the polyline through the points (in curve order along X) at every
// whole X from 0 to its last X into the table: entry j is the height at
// X = j times scale, rounded (halves away from zero). The table is resized
// to that many entries and every entry is written.
//
// The X values are tidied on a copy first (the caller's points are not
// changed): the first X rounded and raised to 0, no X below the one before
// it, the last X rounded and, if it does not exceed the X before it, raised
// by one. Entries from 0 up to the first X hold the first point's height.
// Consecutive points with equal X are stepped over.
//
// The quiet form: the table, or nullopt for fewer than two points, a
// non-finite coordinate or a curve too long to sample (last X above a
// kilometre). It never reports, logs or throws; hull code calls this one.
std::optional<std::vector<std::int64_t>> TryPointArrayEveryIntegerX(const std::vector<Point>& points,
                                                                    std::int64_t scale);

// The reporting form. Fewer than two points: the message
// "CalcPointArrayEveryIntegerX needs at least two values." and false, with
// the table unchanged. Non-finite coordinates, or a curve too long to
// sample, are reported through the catch-all and give false; the table is
// then left unchanged as well. The flag is not read (callers pass true).
bool CalcPointArrayEveryIntegerX(const std::vector<Point>& points, std::vector<std::int64_t>& table,
                                 std::int64_t scale, bool flag = true);

}  // namespace MathMethods
