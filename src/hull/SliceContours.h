#pragma once
// The contour lines of the slice stage, cut from its station outlines
// (SliceStations): the side view's cut by a vertical plane at a lateral
// offset, and the plan views' cuts of the deck and of the hull by a
// horizontal plane at a height.
//
// Units mm. Side view: x along the hull from the bow tip, y the height above
// the waterline. Plan views: x along the hull, y the lateral offset from the
// centre line, positive on one side and negative on the other. The per-
// millimetre seam arrays (smS height, smB half-width) hold mm × 100, indexed
// by mm from the bow.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/Object2D.h"
#include "geometry/Point.h"
#include "hull/SliceStations.h"

namespace SliceContours {

// One contour line of a plan view at one height.
struct ContourLine {
  double dHt = 0.0;                // the plane's height, mm
  std::vector<Point> apConLine;    // once along the line, from one free end to the other
  QString instanceName;            // not used by the program
  // Kept for the record's old interface; writes nothing.
  void DiskInfoConLine() const {}
};

// World (mm) to canvas pixels.
using ToPixel = std::function<Point(const Point&)>;

// ---- side view ----

// One run of consecutive stations a vertical plane cuts: per station the
// deck-side (upper) and hull-side (lower) crossing heights, x the station's
// distance from the bow. Stations without a usable outline do not break a
// run.
struct SideRun {
  std::vector<Point> upper;
  std::vector<Point> lower;
};
// Where the plane at d cuts one outline (at least two nodes): it reaches
// the plane when its first widest node does (x >= d); the nodes up to that
// node are searched for the upper crossing, the nodes from it for the lower,
// the first qualifying segment counting; 0 on a side with no crossing.
struct SideCrossing {
  bool reaches = false;
  double upper = 0.0;
  double lower = 0.0;
};
SideCrossing CrossAtOffset(const std::vector<Point>& nodes, double d);

// Every run the plane at offset (mm from the centre plane) cuts, bow first. A
// station is cut when its widest node reaches the offset; each outline is
// split at its first widest node, the deck side searched for the upper
// crossing and the hull side for the lower (0 where a side has none). None
// when the station arrays are empty or of different lengths.
std::vector<SideRun> GenerateSideContourExact(const SliceStations::Stations& st, std::int64_t offset);

// The closed figure of one run: the upper points bow to stern, then the
// lower points stern to bow, and a closing segment back to the start. The
// figure sits at the first point's pixel and its segments are given from
// there, so the painter places every point once. An empty figure for fewer
// than two points.
std::shared_ptr<FigureShape> CreateClosedFigure(const std::vector<Point>& upper, const std::vector<Point>& lower,
                                                const ToPixel& toPixel);

// ---- plan views ----

// The deck at height h between the seam and the crown, mirrored to both
// sides; lines bow to stern. None when a station lies outside smS or smB.
std::optional<std::vector<ContourLine>> GenerateDeckContour(const SliceStations::Stations& st, double h,
                                                            const std::vector<std::int64_t>& smS,
                                                            const std::vector<std::int64_t>& smB);
// The hull at height h below the seam, one line per run of crossed stations.
// None when a station lies outside smS.
std::optional<std::vector<ContourLine>> GenerateHullContour(const SliceStations::Stations& st, double h,
                                                            const std::vector<std::int64_t>& smS);

// The points a plan view draws for one line: the line's own, with its last
// point put in front as well when that point lies on the centre line, so a
// line whose free ends meet there is drawn closed. Empty for no point.
std::vector<Point> PointsToDraw(const ContourLine& line);

}  // namespace SliceContours
