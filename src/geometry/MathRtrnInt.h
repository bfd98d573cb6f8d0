#pragma once
// Helpers that answer a 64-bit integer, and the evenness test.
#include <cstdint>
#include <vector>

namespace MathRtrnInt {

// Rounds halves away from zero (the same rule as DoubleExtend::RoundInt).
// A value that cannot be converted (NaN, infinity, beyond 64 bits) is
// reported through the catch-all and gives 0.
std::int64_t RoundDoubleToInteger(double x);

// The smallest distance |value - target| over the values (a distance, not
// an index). An empty array writes a log line and gives -1; `found`, when
// given, tells a real answer from that -1. Distances beyond the 64-bit range
// saturate at its maximum.
std::int64_t SmallestDelta(const std::vector<std::int64_t>& values, std::int64_t target, bool* found = nullptr);

}  // namespace MathRtrnInt

// The evenness test lives with the integer helpers; the question helpers of
// the same family are in the message-window module.
namespace RtrnBoolean {

// The remainder takes the sign of n, so -4 is even and -3 is not.
inline bool IsEven(std::int64_t n) { return n % 2 == 0; }

}  // namespace RtrnBoolean
