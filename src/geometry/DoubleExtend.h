#pragma once
// Rounding a double to a 64-bit integer, as an extension of double. The rule
// is the program's one rounding (Numeric::Round: halves away from zero).
// NaN, infinity or a value beyond the 64-bit range throw
// InvalidArgumentException to the caller, whose catch-all reports it.
#include <cstdint>

#include "util/Numeric.h"

namespace DoubleExtend {

inline std::int64_t RoundInt(double x) { return Numeric::RoundToInt64Checked(x); }
inline std::int64_t ToInteger(double x) { return Numeric::RoundToInt64Checked(x); }

}  // namespace DoubleExtend
