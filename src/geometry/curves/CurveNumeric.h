#pragma once
// The numeric primitives the curve layer needs: near-equality counted in
// units in the last place, the program's rounding and a total order for
// sorting. They are the shared ones of util/Numeric when that is present.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if __has_include("util/Numeric.h")
#include "util/Numeric.h"
#define QUENDREL_CURVES_SHARED_NUMERIC 1
#endif

namespace CurveNumeric {

#ifdef QUENDREL_CURVES_SHARED_NUMERIC
inline bool AlmostEqualUlps(double a, double b, std::int64_t maxUlps) { return Numeric::AlmostEqualUlps(a, b, maxUlps); }
inline double Round(double x) { return Numeric::Round(x); }
inline bool TotalLess(double a, double b) { return Numeric::TotalLess(a, b); }
#else
// Maps a double onto a signed integer line on which neighbouring doubles are
// neighbouring integers (both zeros map to 0).
inline std::int64_t orderedBits(double d) {
  std::int64_t i;
  std::memcpy(&i, &d, sizeof i);
  return i < 0 ? std::int64_t(0x8000000000000000ull - std::uint64_t(i)) : i;
}
inline bool AlmostEqualUlps(double a, double b, std::int64_t maxUlps) {
  if (std::isnan(a) || std::isnan(b)) return false;
  if (a == b) return true;
  if (std::isinf(a) || std::isinf(b)) return false;
  const std::int64_t ia = orderedBits(a), ib = orderedBits(b);
  const std::uint64_t dist = ia > ib ? std::uint64_t(ia) - std::uint64_t(ib) : std::uint64_t(ib) - std::uint64_t(ia);
  return dist <= std::uint64_t(maxUlps < 0 ? 0 : maxUlps);
}
// Nearest whole number, halves away from zero.
inline double Round(double x) { return std::round(x); }
inline bool TotalLess(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}
#endif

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
