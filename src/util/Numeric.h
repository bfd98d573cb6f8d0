#pragma once
// Small numeric primitives shared by every core module: near-equality of
// doubles counted in units in the last place, the one rounding rule of the
// program, checked conversion of doubles to 64-bit integers, and a total
// order on doubles for sorting.
#include <cmath>
#include <cstdint>

namespace Numeric {

// Number of representable doubles between a and b along the ordered
// sequence of doubles (0 for equal values; +0 and -0 count as one value, so
// the smallest positive and the smallest negative subnormal are 2 apart).
// Saturates at INT64_MAX; NaN on either side gives INT64_MAX.
std::int64_t UlpDistance(double a, double b);

// True when a and b lie at most maxUlps representable steps apart. NaN is
// never equal to anything; an infinity is equal only to itself; both zeros
// are equal. A negative maxUlps counts as 0.
bool AlmostEqualUlps(double a, double b, std::int64_t maxUlps);

// The program's rounding: to the nearest whole number, halves away from zero
// (2.5 -> 3, -2.5 -> -3). NaN and infinities pass through unchanged.
double Round(double x);

// Truncates toward zero and converts; throws InvalidArgumentException for
// NaN, infinity or a value outside the range of a 64-bit integer, so that no
// such value ever reaches the (undefined) built-in conversion.
std::int64_t ToInt64Checked(double x);

// Round(x), then ToInt64Checked.
std::int64_t RoundToInt64Checked(double x);

// x to the power y for a base in [0, 1] and an exponent above 0, the form
// of every superellipse term of the hull's curves, as 2^(y·log2 x): half the
// time of std::pow, within a few units in the last place of it (the curves
// are stored in hundredths of a millimetre, far coarser). Exact for x = 0,
// x = 1 and y = 1.
inline double PowUnitBase(double x, double y) {
  if (y == 1.0 || x == 0.0 || x == 1.0) return x;
  return std::exp2(y * std::log2(x));
}

// Strict weak (in fact total) order for sorting doubles: ascending, -0 equal
// to +0, every NaN after every number and equal to every other NaN.
bool TotalLess(double a, double b);

}  // namespace Numeric
