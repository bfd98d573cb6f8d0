#pragma once
// Numeric building blocks of the hull curves: checked rounding into the
// per-millimetre arrays, the Bezier height at a known x, the centripetal
// Catmull-Rom sampler of the deck line and the one-value-per-millimetre
// resampler. Pure functions; none keeps state.
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Point.h"

namespace HullNumeric {

// Round half away from zero into a 64-bit integer. Throws
// InvalidArgumentException for NaN, infinity or a value beyond ±9e18, so that
// no undefined conversion can happen.
std::int64_t roundChecked(double value);

// True when a and b are the same double or at most n representable doubles
// apart (both zeros equal, NaN never equal).
bool almostEqualUlps(double a, double b, std::int64_t n);

// The Y of the cubic Bezier e1, c1, c2, e2 at the parameter where its X is x,
// found by bisection. Refused inputs (equal end X, x outside the ends, a
// control point that would make X(t) loop) write a log line and give nullopt.
std::optional<double> bezierYFromKnownX(Point e1, Point e2, Point c1, Point c2, double x);

// Centripetal (alpha 0.5) Catmull-Rom samples through points[1 .. n-2], with
// points[0] and points[n-1] as guides; perSegment samples per segment, ends
// included, sorted by x, samples within 1e-4 in x of the one before removed.
// nullopt when the points descend in x or are fewer than four.
std::optional<std::vector<Point>> catmullCentripetal(const std::vector<Point>& points, int perSegment);

// One value per whole x from round(first x) to round(last x): the linear
// interpolation of points (ascending in x) times scale, rounded. Index 0 of
// the result is x = 0; positions before the first point are left 0.
// nullopt with fewer than two points.
std::optional<std::vector<std::int64_t>> valuesAtEveryIntegerX(std::vector<Point> points, double scale);

// Superellipse quarter terms of the curve of areas: cos(t)^(100/v) and
// sin(t)^(100/v), exactly 1 / 0 near the ends; 0 for a shape value below 1.
double xLengthCosRadian(double t, std::int64_t v);
double yLengthSinRadian(double t, std::int64_t v);

inline constexpr double kHalfPi = 1.570796326794897;

}  // namespace HullNumeric
