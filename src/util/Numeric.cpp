#include "util/Numeric.h"

#include <bit>
#include <cmath>
#include <limits>

#include "util/RuntimeException.h"

namespace Numeric {

namespace {

// Maps a finite double onto a signed integer line where consecutive doubles
// are consecutive integers and both zeros map to 0.
std::int64_t orderedKey(double d) {
  const auto bits = std::bit_cast<std::int64_t>(d);
  if (bits >= 0) return bits;
  // Negative: mirror the magnitude below zero. -0.0 has bits == INT64_MIN,
  // whose magnitude part is 0.
  return -(bits & std::numeric_limits<std::int64_t>::max());
}

}  // namespace

std::int64_t UlpDistance(double a, double b) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  if (std::isnan(a) || std::isnan(b)) return kMax;
  const std::int64_t ka = orderedKey(a);
  const std::int64_t kb = orderedKey(b);
  // Both keys lie in [-(2^63-1), 2^63-1]; their difference may overflow.
  const std::int64_t hi = ka > kb ? ka : kb;
  const std::int64_t lo = ka > kb ? kb : ka;
  if (lo < 0 && hi > kMax + lo) return kMax;
  return hi - lo;
}

bool AlmostEqualUlps(double a, double b, std::int64_t maxUlps) {
  if (std::isnan(a) || std::isnan(b)) return false;
  if (std::isinf(a) || std::isinf(b)) return a == b;
  if (maxUlps < 0) maxUlps = 0;
  return UlpDistance(a, b) <= maxUlps;
}

double Round(double x) { return std::round(x); }

std::int64_t ToInt64Checked(double x) {
  // 2^63 is exactly representable; every double below it (and at or above
  // -2^63) converts without overflow after truncation.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (std::isnan(x)) throw InvalidArgumentException(QStringLiteral("Cannot convert NaN to a 64-bit integer."));
  if (std::isinf(x)) throw InvalidArgumentException(QStringLiteral("Cannot convert infinity to a 64-bit integer."));
  const double t = std::trunc(x);
  if (t >= kTwo63 || t < -kTwo63) {
    throw InvalidArgumentException(QStringLiteral("Value %1 is outside the range of a 64-bit integer.").arg(x, 0, 'g', 17));
  }
  return static_cast<std::int64_t>(t);
}

std::int64_t RoundToInt64Checked(double x) { return ToInt64Checked(Round(x)); }

bool TotalLess(double a, double b) {
  const bool na = std::isnan(a);
  const bool nb = std::isnan(b);
  if (na || nb) return !na && nb;
  return a < b;
}

}  // namespace Numeric
