#pragma once
// The cross-section view as shape-model data: the frame of the view, the
// reference lines and water of a station, the topside curves of each side
// type, the key-point hexagon, the whole section as one filled figure or as
// half outlines, and the shapes of a body plan of many stations.
//
// World frame, mm: x across from the centre line (the right half has x > 0
// and is drawn on the right), y up from the waterline (negative under
// water). Every curve is built for the right half and mirrored in world
// units (x to -x) before it is turned into pixels, never after.
//
// Pixels: a PixelFrame carries the section canvas's mapping; every shape here
// is made in whole pixels of the mapping it was given and does not follow a
// later change of scale. Hull values come from the per-millimetre arrays of
// Hy, read at one station and cut toward zero to whole millimetres; a station
// outside the arrays throws (the callers end in their catch-all).
//
// Nothing here opens a window: a deck or side type outside 0..3 gives no
// shape (a null pointer), which every caller skips.
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/Object2D.h"
#include "geometry/Point.h"

namespace SectionShapes {

// A canvas's world-to-pixel mapping and size:
//   column = xZeroPix + Round(xToPixel * x), row = yZeroPix + Round(yToPixel * y),
// halves rounded away from zero.
struct PixelFrame {
  std::int64_t xZeroPix = 0;
  std::int64_t yZeroPix = 0;
  double xToPixel = 1.0;
  double yToPixel = -1.0;
  std::int64_t width = 0;   // canvas size, pixels
  std::int64_t height = 0;

  double xPix(double x) const;
  double yPix(double y) const;
  Point pix(const Point& world) const { return {xPix(world.x), yPix(world.y)}; }
  std::vector<Point> pix(const std::vector<Point>& world, bool reverse = false) const;
};

// World bounds of the section view: half the seam width each side (cut, not
// rounded), from minus the draft up to deckTop (the deck profile's highest
// node, cut to whole mm).
struct WorldBox {
  std::int64_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
WorldBox SectionWorldBox(const DesignDict& kd, double deckTop);
// As above with the top taken from Pyl::deckProfile.
WorldBox SectionWorldBox(const DesignDict& kd);

// The five hull values at a station, whole mm.
struct StationValues {
  std::int64_t deck = 0;       // Hy::htDP
  std::int64_t waterHalf = 0;  // Hy::waL (0 out of the water)
  std::int64_t keel = 0;       // Hy::htHP
  std::int64_t seamHalf = 0;   // Hy::smB
  std::int64_t seam = 0;       // Hy::smS
};
StationValues ReadStation(std::int64_t station);

using NamedShape = std::pair<QString, Object2DPtr>;

// "SeamlineHorizontal", "MidlineVertical" and, only when "Enter" < station <
// "Leave", "WaterlineHorizontal", in that order. Empty at or beyond the ends.
std::vector<NamedShape> ReferenceLines(const PixelFrame& f, const DesignDict& kd, std::int64_t station);

// The water: the canvas's whole width from the waterline row to the bottom.
std::shared_ptr<RectShape> WaterRect(const PixelFrame& f);

// Every named entry the single-station view may hold, but "Water".
const std::vector<QString>& StationEntryNames();

// The topside of "SideType" sideType at the station, right halves then their
// mirrors, under the names "<Stem>Rt" / "<Stem>Lt". The outline builder's
// records are refilled for the station. developer marks the upper curves.
std::vector<NamedShape> SideCurves(const PixelFrame& f, const DesignDict& kd, std::int64_t station,
                                   std::int64_t sideType, bool developer);

// The key-point outline (deck, seams, waterline edges, keel) of a station:
// mode 0 whole and closed, 1 the right half, 2 the left half (clamped); at
// the hull ends (pos clamped to 0..Length) the small end marker at the seam
// height of that end.
std::shared_ptr<FigureShape> HexShape(const PixelFrame& f, const DesignDict& kd, std::int64_t pos,
                                      std::int64_t mode);

// The whole section at pos as one filled figure; the station's underwater
// half-section is solved first when it is not. Null for a bad type.
std::shared_ptr<FigureShape> CrossSectionFilled(const PixelFrame& f, const DesignDict& kd, std::int64_t pos,
                                                bool developer);
// The section's outline as straight segments, coloured by the side of
// "LocMaxSeamWth" the station lies on: mode 0 whole, 1 right half, 2 left
// half (others 0). Solves the station first. Null for a bad type.
Group2DPtr CrossSectionG2D(const PixelFrame& f, const DesignDict& kd, std::int64_t pos, std::int64_t mode);

// Body plan: choice 0 "Clear", 1 "Bow", 2 "Stern", 3 "Both".
enum class StationForm { Filled, HalfOutline, Hex };
struct BodyPlanStation {
  std::int64_t station = 0;
  StationForm form = StationForm::Filled;
  std::int64_t mode = 0;
};
// Stations from locMax every interval toward the bow, the stern or both.
// Outlines stop at 10 mm from the bow and Length - 20 from the stern, hexagons
// at the ends themselves. An interval below 1 gives no station.
std::vector<BodyPlanStation> BodyPlanStations(std::int64_t locMax, std::int64_t length, std::int64_t interval,
                                              std::int64_t choice, bool hexagons);
// The shapes of a body plan for the design's "LocMaxSeamWth" and "Length",
// in paint order, the centre line last when outlines are drawn. A station
// whose figure could not be built is left out.
std::vector<Object2DPtr> BodyPlanShapes(const PixelFrame& f, const DesignDict& kd, std::int64_t interval,
                                        std::int64_t choice, bool hexagons, bool developer);

// The earlier sponson construction from the seam point high, the lower end
// low and the exit angle (radians from the vertical): the junction, the four
// control points and the caps on the lower curve's second control point.
struct SponsonConstruction {
  Point high, low, third, cp1Upper, cp2Upper, cp1Lower, cp2Lower;
  Point cp2LowerUncapped;
  double distanceToTip = 0.0;
  double biggestX = 0.0, biggestY = 0.0;
  bool cappedX = false, cappedY = false;
};
SponsonConstruction SponsonBezier(const Point& high, const Point& low, double exitAngle);
// Its two right-half curves, "SponsonUpperRt" and "SponsonLowerRt", at the
// station, with the construction written to the developer digest.
std::vector<NamedShape> SponsonBezierCurves(const PixelFrame& f, const DesignDict& kd, std::int64_t station,
                                            bool developer);

}  // namespace SectionShapes
