#pragma once
// Rebuilding the whole computed hull from a design, as one operation: every
// per-millimetre curve (Hy), the five main polylines with their mirrors and
// derived data (Pyl), the underwater section table marked out of date (UWXS)
// and the parameter-group fingerprints retaken (ChangeDetector).
#include "design/DesignDict.h"

namespace HullRebuild {

// Answers Hy::FillAll's verdict. The polylines are created on the first
// rebuild. A design that FillAll refuses leaves the arrays and polylines as
// they were (their derived data is refreshed all the same) and the
// fingerprints untaken, so the change tests still see the design as new.
// The design is not const: the seam fill writes "SeamHtLow" into it.
bool FromDesign(DesignDict& kd);

}  // namespace HullRebuild
