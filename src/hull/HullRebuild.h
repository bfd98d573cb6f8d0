#pragma once
// The whole computed hull rebuilt from a design.
#include "design/DesignDict.h"

namespace HullRebuild {
// Every per-millimetre curve and main polyline with their derived data, the
// underwater sections marked out of date and the fingerprints retaken.
// Answers whether the hull was filled.
bool FromDesign(DesignDict& kd);
}  // namespace HullRebuild
