#pragma once
// The slice stage's half-section outlines and the set-up of its three views:
// the station outlines built once when the stage opens, the world rectangles
// of the views, the heights of the cutting planes and the places of the two
// lower views.
//
// Stations: station j lies step × (j + 1) mm from the bow tip (step 5 when
// the stage opens), so neither the bow nor the stern tip is a station; a hull
// of length L holds L \ 5 − 1 stations. Outline nodes are in the section
// plane: x the lateral offset from the centre plane (the right half has
// x >= 0), y the height above the waterline (negative below), both in mm.
//
// Nothing here opens a window: a refusal is answered as a message text for
// the window to show.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/curves/PolylineG.h"

namespace SliceStations {

inline constexpr std::int64_t kStationStep = 5;

// The four parallel per-station arrays of the slice stage, one index j per
// station. Equal lengths always.
struct Stations {
  std::vector<std::int64_t> iFromBow;       // mm from the bow tip
  std::vector<PolylineGPtr> polyLts;        // deck, then side, then underwater
  std::vector<PolylineGPtr> polyHalfDeck;   // deck alone, ending at the right seam
  std::vector<PolylineGPtr> polyHalfHull;   // side from the seam down, then underwater

  std::int64_t LastIndex() const { return std::int64_t(iFromBow.size()) - 1; }
  // All four to indexes 0..last (none for last < 0): positions 0, no outlines.
  void Size(std::int64_t last);
  // All four emptied.
  void Clear();
};

// Length \ 5 − 2 (the last station index for the stage's step), never below
// −1: a hull shorter than 10 mm has no station.
std::int64_t LastStationIndex(std::int64_t lengthMM);

// Fills every station of st (its size as set by Size) from the computed hull:
// the deck outline of "DeckType", the side outline of "SideType" and the
// solved underwater outline (empty at or beyond "Enter" and "Leave"), joined
// without repeating the node where two pieces meet. step is held to 1..30;
// the caller keeps step × (last + 1) within "Length". The outline builder's
// current outlines and the solver's table are overwritten and filled.
// A "DeckType" or "SideType" outside 0..3 builds nothing and leaves st empty;
// the answer is then the message for the user ("Unexpected result in
// CreateAllLeft Deck: 7"), otherwise empty.
QString CreateAllLeft(const DesignDict& kd, Stations& st, std::int64_t step);

// World rectangles of the three views, whole mm. All three share x; the side
// view's y is the height, the two plan views' y the lateral offset.
struct ViewBounds {
  std::int64_t minSagDeckHull_X = 0, maxSagDeckHull_X = 0;
  std::int64_t minSag_Y = 0, maxSag_Y = 0;
  std::int64_t minDeckHull_Y = 0, maxDeckHull_Y = 0;
};

// x −10 .. Length + 10; side y −Draft − 10 (truncated) .. the highest deck
// point (0 when none is higher) + 10; plan y ± (largest seam half-width + 10),
// truncated, the half-widths in smB being mm × 100.
ViewBounds ComputeViewBounds(std::int64_t lengthMM, double draft, const QString& deckPts,
                             const std::vector<std::int64_t>& smB);
// The highest height of a "DeckPts" text (x,y pairs), never below 0. A piece
// that is no number is passed over.
std::int64_t HighestDeckPoint(const QString& deckPts);

// Places of the two lower views for a window content height H: both are
// (H − 348) / 2 high (truncated, never below 0), the deck view 10 below the
// 300-high side view at the top 20, the under-hull view 10 below it.
struct LowerViews {
  int deckTop = 0;
  int hullTop = 0;
  int height = 0;
};
inline constexpr int kSideTop = 20;
inline constexpr int kSideHeight = 300;
inline constexpr int kGap = 10;
LowerViews LowerViewPlaces(int contentHeight);

// Lateral offsets of the side view's cutting planes: 0, 20, … up to at least
// 4 mm inside the largest seam half-width ("MaxSeamWth" spans both sides).
std::vector<std::int64_t> SidePlaneOffsets(double maxSeamWth);

// The parts − 1 inner division points of lo..hi, each rounded to whole mm
// (halves away from zero), a repeat of the level before dropped.
std::vector<std::int64_t> LevelList(double lo, double hi, int parts);
// Deck view: twelve levels between the lowest seam height and the highest
// deck height (both mm × 100); under-hull view: eight between −"Draft" and
// the highest seam height. None (the view stays empty) when lo >= hi.
std::optional<std::vector<std::int64_t>> DeckLevels(std::int64_t minSeamHt100, std::int64_t maxDeckHt100);
std::optional<std::vector<std::int64_t>> HullLevels(double draft, std::int64_t maxSeamHt100);

}  // namespace SliceStations
