#pragma once
// The limits of the waterline's ends, "Enter" and "Leave" (mm from the bow),
// for a hull of a given length. One rule for every stage that edits or
// checks them, so no stage rewrites a value another stage allows.
#include <cstdint>

namespace WaterlineEnds {

std::int64_t EnterMin(std::int64_t length);  // 10
std::int64_t EnterMax(std::int64_t length);  // a third of the length, rounded
std::int64_t LeaveMin(std::int64_t length);  // 0.66 of the length, rounded (not two thirds)
std::int64_t LeaveMax(std::int64_t length);  // 10 short of the stern

}  // namespace WaterlineEnds
