#pragma once
// Section outlines as canvas shapes: a solved underwater half-section (lines
// and its arc, right half and mirror twin) and the elliptic deck as a group
// of line segments. The geometry comes from the hull library; this only maps
// it to pixels and styles it.
#include <cstdint>

#include "geometry/Object2D.h"

class cnIsotropic;

namespace SectionDrawing {

// Adds the shapes of the section table's record at station to the canvas's
// drawing layer: mode 0 both halves, 1 the left half only, 2 the right half
// only, anything else nothing. Solves nothing and repaints nothing.
void DrawUW(cnIsotropic& canvas, std::int64_t station, std::int64_t mode);

// The elliptic deck of the station as 40 line segments in the canvas's
// pixels, right seam to left seam; not added to the canvas. Null after a
// reported failure.
Group2DPtr CreateDeck_g2D(const cnIsotropic& canvas, std::int64_t station);

}  // namespace SectionDrawing
