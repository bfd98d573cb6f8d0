#pragma once
// The seven main polylines of the hull, shared by every view: deck profile,
// keel line and seam height (side view), seam and waterline half-widths (plan
// view) with their mirror images on the other side of the centre line.
// Nodes are in design millimetres: x the station, y the height or half-width.
//
// The derived data (segment lengths, total length, extreme nodes) is brought
// up to date only by UpdateAncillaryDataAllPolylines (and, for the keel line's
// extremes, by its own sampling); sampling leaves it as it was.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/curves/PolylinePix.h"

namespace Pyl {

using ::PolylinePix;

enum Symmetric : std::int64_t { SeamBird = 0, Waterline = 1 };

// Absent (null) until Initialize.
extern std::unique_ptr<PolylinePix> deckProfile, hullProfile, seamBird, seamBirdMirror, seamSide, waterline,
    waterlineMirror;

void Initialize();
// Rebuilds the mirror of the named pair from its source (new nodes, y
// negated); any other value changes nothing.
void MirrorY(std::int64_t which);
void UpdateAncillaryDataAllPolylines();

}  // namespace Pyl
