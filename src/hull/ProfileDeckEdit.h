#pragma once
// The rules of editing the deck line with the mouse in the profile stage, for
// its window to call: which nodes are movable, where a dragged or dropped
// dot may go, which dot the selection arrows reach, when a deletion is
// refused, and the texts of the node list.
//
// The deck nodes: design millimetres, x from the bow tip, y height above the
// waterline, ascending in x. Nodes 0 and L (the last) are the outer guides of
// the spline, 1 and L − 1 the deck's ends at the seam heights; 2 .. L − 2 are
// the movable nodes, the only ones the designer touches and the only ones
// written into "DeckPts".
//
// Pixel rules work in canvas pixels (rows grow downwards); the window maps
// between pixels and millimetres. Nothing here draws or opens a window.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Point.h"

namespace ProfileDeckEdit {

// Least number of nodes for one movable node: the four fixed ones and it.
inline constexpr std::int64_t kLeastNodesWithMovable = 5;
// The mouse adds nodes while fewer than this many are present.
inline constexpr std::int64_t kMostNodes = 15;
// A dragged dot keeps this many pixels from its neighbours' dots.
inline constexpr std::int64_t kNeighbourGapPix = 10;
// A dropped dot keeps this many pixels from its neighbours' dots.
inline constexpr std::int64_t kDropGapPix = 6;
// The drop zone reaches this many pixels above and below the deck's band.
inline constexpr std::int64_t kDropZonePix = 20;
// A drop is refused within this many mm of the bow or the stern.
inline constexpr std::int64_t kDropEndMargin = 8;
// A deck node stays at least this far (mm) above the side seam.
inline constexpr double kAboveSeam = 6.0;

bool IsMovable(std::int64_t index, std::int64_t nodeCount);
bool HasMovable(std::int64_t nodeCount);

// "DeckPts" of the movable nodes, x,y pairs rounded to whole millimetres.
QString DeckNodesText(const std::vector<Point>& nodes);

// One row of the deck-point list: position and height in centimetres, a
// whole number without decimals, else one decimal ("6", "234.5").
QString CentimetreText(double mm);
// A row of the deck-point list for a node coordinate: the value as "DeckPts"
// stores it (whole millimetres, DeckNodesText), so a dragged dot reads as
// the message, the file and the next visit read it ("11", not "11.0").
QString StoredCentimetreText(double mm);

// Pixel limits of a drag; a point is brought inside them with the right and
// bottom limits applied last, so they win where the limits cross.
struct DragBox {
  std::int64_t left = 0, right = 0, top = 0, bottom = 0;
  void clamp(std::int64_t& x, std::int64_t& y) const;
};

// The side seam's height (mm) at the station x (mm), from the per-millimetre
// seam heights in hundredths of a millimetre; the station is cut to a whole
// millimetre and held inside the array, which may be shorter than the design
// when it was filled for another one. nullopt for an empty array.
std::optional<double> SeamHeightAt(const std::vector<std::int64_t>& smS, double x);

// A moved node's world point: its station held within the hull (0 .. last
// index of smS) and its height at least kAboveSeam over the seam there.
Point HoldMovedNode(Point p, const std::vector<std::int64_t>& smS);

// The drop of the supply dot.
enum class DropVerdict { Add, OutsideZone, OutsideHull, TooMany };
// bandTopPix / bandBottomPix: the rows of the highest and lowest of nodes
// 1 .. L − 1; stationMm the drop's station cut to whole millimetres.
DropVerdict JudgeDrop(std::int64_t dropRowPix, std::int64_t bandTopPix, std::int64_t bandBottomPix,
                      std::int64_t stationMm, std::int64_t lengthMm, std::int64_t nodeCount);
QString TooManyPointsMessage();

// Where a drop at column dropXPix lands among nodes whose pixel centres are
// nodesPix: between the last of nodes 1 .. L − 1 left of the drop and the
// node after it, at least kDropGapPix from both (their midpoint where they
// lie closer), at the middle row of the two. insertAt is the index the new
// node takes. Needs at least two nodes.
struct DropPlace {
  std::int64_t insertAt = 1;
  std::int64_t xPix = 0, yPix = 0;
};
DropPlace PlaceDrop(const std::vector<Point>& nodesPix, std::int64_t dropXPix);

// The rows of the highest (top) and lowest (bottom) height among nodes
// 1 .. L − 1, in millimetres with fractions cut; (−9999, 9999) without such
// nodes, a band no drop falls in.
struct HeightBand {
  double highest = -9999.0, lowest = 9999.0;
};
HeightBand DeckHeightBand(const std::vector<Point>& nodes);

// The selection: the first selection is the middle node (L ÷ 2, halves
// rounded up); a step (down −1 toward the bow, up +1 toward the stern) stays
// within the movable nodes. −1 when there is no movable node.
std::int64_t FirstSelection(std::int64_t nodeCount);
std::int64_t StepSelection(std::int64_t current, std::int64_t step, std::int64_t nodeCount);

// A deletion request.
enum class DeleteVerdict { Ask, NothingSelected, LastMovable };
DeleteVerdict JudgeDelete(std::int64_t selected, std::int64_t nodeCount);
QString NothingSelectedMessage();
QString LastMovableMessage();
QString DeleteQuestion();

// After a new seam height h at one end: the outer guide 50 mm under it, the
// deck's end at h, and the nearest movable node (when there is one) at least
// 10 mm above it.
void FollowSeamHeight(std::vector<Point>& nodes, double h, bool bow);
// The nodes a window shows from those the designer placed (read, added,
// dragged, deleted): each end whose seam height differs from the one the
// stage found follows its seam (FollowSeamHeight), the other keeps its nodes
// as read. Worked out afresh from the placed nodes at every change, so a
// seam pressed away and back gives the nodes back.
std::vector<Point> FollowSeams(std::vector<Point> placed, double seamBow, double foundBow, double seamStern,
                               double foundStern);

}  // namespace ProfileDeckEdit
