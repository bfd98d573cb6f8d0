/*
 * Derives both ends' limits from the hull length: 3000 mm gives 10 to 1000 for Enter, 1980 to 2990
 * for Leave.
 */
#include "hull/WaterlineEnds.h"

#include "util/Numeric.h"

namespace WaterlineEnds {

std::int64_t EnterMin(std::int64_t) { return 10; }
std::int64_t EnterMax(std::int64_t length) { return Numeric::RoundToInt64Checked(double(length) / 3.0); }
std::int64_t LeaveMin(std::int64_t length) { return Numeric::RoundToInt64Checked(double(length) * 0.66); }
std::int64_t LeaveMax(std::int64_t length) { return length - 10; }

}  // namespace WaterlineEnds
