/*
 * Converts a double to an integer through the checked rounding, with 0 as the catch-all's
 * fallback, and finds the smallest distance between a target and a list of integers.
 */
#include "geometry/MathRtrnInt.h"

#include <limits>

#include "util/CatchAll.h"
#include "util/Numeric.h"

namespace MathRtrnInt {

std::int64_t RoundDoubleToInteger(double x) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("MathRtrnInt"), QStringLiteral("RoundDoubleToInteger")),
                       std::int64_t{0}, [&] { return Numeric::RoundToInt64Checked(x); });
}

std::int64_t SmallestDelta(const std::vector<std::int64_t>& values, std::int64_t target, bool* found) {
  if (found) *found = !values.empty();
  if (values.empty()) {
    SysLog::write(QStringLiteral("MathRtrnInt: SmallestDelta was passed an empty array."));
    return -1;
  }
  // The difference of two 64-bit values can need 64 bits of magnitude:
  // it is taken in unsigned arithmetic, where it cannot overflow.
  auto distance = [target](std::int64_t v) -> std::int64_t {
    const auto uv = static_cast<std::uint64_t>(v);
    const auto ut = static_cast<std::uint64_t>(target);
    // Subtracting the smaller from the larger leaves the true distance even across zero: v = -3
    // and target 5 give 5 - (2^64 - 3), which wraps to 8.
    const std::uint64_t d = v >= target ? uv - ut : ut - uv;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(d > kMax ? kMax : d);
  };
  // Needs the empty check above, since front() requires an element.
  std::int64_t smallest = distance(values.front());
  for (std::int64_t v : values) {
    // No distance is below 0, so an exact match ends the scan.
    if (smallest == 0) break;
    const std::int64_t d = distance(v);
    if (d < smallest) smallest = d;
  }
  return smallest;
}

}  // namespace MathRtrnInt
