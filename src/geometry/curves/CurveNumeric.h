#pragma once
// The numeric primitives the curve layer needs: near-equality counted in
// units in the last place, the program's rounding and a total order for
// sorting (the shared ones of util/Numeric), and two helpers on point runs.
#include <cmath>
#include <cstdint>
#include <vector>

#include "util/Numeric.h"

namespace CurveNumeric {

inline bool AlmostEqualUlps(double a, double b, std::int64_t maxUlps) { return Numeric::AlmostEqualUlps(a, b, maxUlps); }
inline double Round(double x) { return Numeric::Round(x); }
inline bool TotalLess(double a, double b) { return Numeric::TotalLess(a, b); }

// (distance / length) raised to p / 100, with both the ratio and the power
// kept in [0, 1], so that the arc cosine or arc sine taken of it is always
// real: a point beyond a half's end, a half length of 0 or below, or a
// negative exponent parameter answers as the end of the half would.
inline double UnitRatioPower(double distance, double length, std::int64_t p) {
  double r = length > 0.0 ? distance / length : 1.0;
  r = r > 0.0 ? (r < 1.0 ? r : 1.0) : 0.0;  // a not-a-number ratio counts as 0
  const double power = std::pow(r, double(p) / 100.0);
  return power > 0.0 ? (power < 1.0 ? power : 1.0) : 0.0;
}

// Two points whose X and Y are each equal within n units in the last place.
template <typename P>
bool PointsNearlyEqual(const P& a, const P& b, std::int64_t n) {
  return AlmostEqualUlps(a.x, b.x, n) && AlmostEqualUlps(a.y, b.y, n);
}

// Removes, in one pass, every element for which same(element, the element
// that stood before it originally) holds; the first of each run stays.
template <typename T, typename Same>
void RemoveAdjacentRepeats(std::vector<T>& v, Same same) {
  if (v.size() < 2) return;
  size_t kept = 1;
  for (size_t i = 1; i < v.size(); ++i) {
    if (same(v[i], v[i - 1])) continue;  // v[i - 1] is still the original: writes trail behind i
    if (kept != i) v[kept] = v[i];
    ++kept;
  }
  v.resize(kept);
}

}  // namespace CurveNumeric
