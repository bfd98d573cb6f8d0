#pragma once
// The seven main polylines of the hull, shared by every view: deck profile,
// keel line and seam height (side view), seam and waterline half-widths (plan
// view) with their mirror images on the other side of the centre line.
// Nodes are in design millimetres: x the station, y the height or half-width.
//
// The derived data (segment lengths, total length, extreme nodes) is brought
// up to date only by UpdateAncillaryDataAllPolylines (and, for the keel line's
// extremes, by its own sampling); sampling and mirroring leave it as it was.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Object2D.h"
#include "geometry/Point.h"

namespace Pyl {

// The node store the hull polylines need. Kept here until the shared
// polyline classes can take its place.
class PolylinePix {
 public:
  std::vector<Point> apNuck;
  std::vector<double> lenSeg;
  double lenPolyline = 0.0;
  std::int64_t minX_Index = 0, maxX_Index = 0, minY_Index = 0, maxY_Index = 0;
  std::shared_ptr<Group2D> g2D_Nuck;

  // Empties the nodes and gives a new, empty drawing group; the derived data
  // keeps its values.
  void EmptyAll();
  void CalcAncillaryData();
  void CalcAllSegLength();
  void CalcMaxMinXY_Point();
};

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
