#pragma once
// The slice stage's earlier ways of cutting side-view contours from its
// station outlines, kept for comparison with the current cut
// (SliceContours::GenerateSideContourExact). The program itself calls none of
// them.
//
// Units mm; outline nodes x lateral (right half positive), y the height.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Object2D.h"
#include "geometry/Point.h"
#include "hull/SliceContours.h"
#include "hull/SliceStations.h"

namespace SliceSuperseded {

using Figures = std::vector<std::shared_ptr<FigureShape>>;

// ---- lines followed from station to station by nearest height ----

// Cut heights of one outline taken as closed (the last node joins the first)
// at x = lateral, in edge order, a height within 0.001 of one already found
// left out. An edge spanning 1e-6 or less in x gives the mean of its heights.
std::vector<double> GetHeightsAtLateralDist(const std::vector<Point>& points, double lateral);
// True when some value lies strictly closer than tolerance to value.
bool ArrayContainsRoughly(const std::vector<double>& values, double value, double tolerance);
// A figure at the first point, its segments from there (no closing segment).
std::shared_ptr<FigureShape> CreateContourFigure(const std::vector<Point>& points);
// Cuts the plane x = −lateralDist of stations 1 onward (x of station k is
// k × stationSpacing) and chains each station's heights to the open lines by
// nearest height (closer than 1000 × stationSpacing). Figures of the lines
// that ended, in order, then of those open at the stern; a one-point line
// gives none. In development mode only, the open lines are written to the
// Desktop ("activeLines", and one "finalPts_CurrD<d>" file per line in
// "PelmExport").
Figures GenerateSideContours(const SliceStations::Stations& st, double stationSpacing, double lateralDist);

// ---- closed outlines per run of stations ----

// As the current cut, but visiting stations s, 2s, 3s, … (s held to 1..30;
// _1 visits every station) and drawing each run as a closed figure through
// toPixel. Points lie at the station's distance from the bow.
Figures GenerateSideContour_1(const SliceStations::Stations& st, std::int64_t d,
                              const SliceContours::ToPixel& toPixel);
Figures GenerateSideContour(const SliceStations::Stations& st, std::int64_t d, std::int64_t s,
                            const SliceContours::ToPixel& toPixel);

// The first points in order, then the second in reverse, as one open chain
// (n points, n − 1 segments: no closing segment), placed at the first point.
std::shared_ptr<FigureShape> CreateClosedFigure_(const std::vector<Point>& first, const std::vector<Point>& second,
                                                 const SliceContours::ToPixel& toPixel);

// Empties the four station arrays.
void PropertiesRestart(SliceStations::Stations& st);
// Has no effect.
inline void UpdateBulkheadDisplaySlice() {}

}  // namespace SliceSuperseded
