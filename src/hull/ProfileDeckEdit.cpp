/*
 * Decides what hand edits of the deck line may do: which nodes move, where a dropped or dragged
 * node lands, which one is selected or deleted, and how the ends follow the seam heights. A node
 * list runs guide, end, movable nodes, end, guide, and every index rule here rests on that order.
 * Nothing is remembered between calls; DragBox::clamp and FollowSeamHeight change their arguments
 * in place, while the others hand back a value or verdict. For a drop, JudgeDrop answers whether a
 * node may be added and PlaceDrop where it goes. Drop places are in pixels, node heights and seam
 * lookups in millimetres.
 */
#include "hull/ProfileDeckEdit.h"

#include <algorithm>
#include <cmath>

#include "hull/ProfileStage.h"
#include "util/NumberFormat.h"
#include "util/Numeric.h"

namespace ProfileDeckEdit {

namespace {
// Signed, so that subtracting from a short list's size goes negative instead of wrapping round.
std::int64_t count(const std::vector<Point>& v) { return std::int64_t(v.size()); }
// Outer guide under the seam height, and the least rise of the nearest
// movable node over it (mm).
constexpr double kGuideBelowSeam = 50.0;
constexpr double kMovableAboveSeam = 10.0;
}  // namespace

// Two nodes at each end are fixed: of 7 nodes, 2, 3 and 4 can move; with 4 or fewer the range is
// empty.
bool IsMovable(std::int64_t index, std::int64_t nodeCount) { return index >= 2 && index <= nodeCount - 3; }
bool HasMovable(std::int64_t nodeCount) { return nodeCount >= kLeastNodesWithMovable; }

// Leaves out the guide and end at both sides, so just the movable nodes become text. The guard
// comes first because the two iterators would cross in a very short list.
QString DeckNodesText(const std::vector<Point>& nodes) {
  if (!HasMovable(count(nodes))) return {};
  return ProfileStage::DeckPtsText(std::vector<Point>(nodes.begin() + 2, nodes.end() - 2));
}

QString CentimetreText(double mm) {
  const double cm = mm * 0.1;
  // Whole centimetres show no decimal: 1200 mm gives 120, 1234 mm gives 123.4.
  return NumberFormat::Format(cm, cm == std::floor(cm) ? QStringLiteral("0") : QStringLiteral("0.0"));
}

// Rounds to whole millimetres before converting, so 1234.6 mm reads as 123.5.
QString StoredCentimetreText(double mm) { return CentimetreText(double(Numeric::RoundToInt64Checked(mm))); }

// The edges themselves are allowed. Right and bottom are tested last, so they win if the box is
// narrower than nothing.
void DragBox::clamp(std::int64_t& x, std::int64_t& y) const {
  if (x < left) x = left;
  if (x > right) x = right;
  if (y < top) y = top;
  if (y > bottom) y = bottom;
}

std::optional<double> SeamHeightAt(const std::vector<std::int64_t>& smS, double x) {
  if (smS.empty() || !std::isfinite(x)) return std::nullopt;
  const double last = double(smS.size() - 1);
  // Clamped before the cast, since a negative or huge double has no valid index: -5 reads station
  // 0, 12.9 reads station 12, and a position past the end reads the last one.
  const auto i = std::size_t(std::clamp(std::trunc(x), 0.0, last));
  return double(smS[i]) / 100.0;
}

Point HoldMovedNode(Point p, const std::vector<std::int64_t>& smS) {
  if (smS.empty()) return p;
  // The station is held first, because the seam height below is looked up at the held position.
  // Without a sampled seam the point is returned untouched.
  p.x = std::clamp(p.x, 0.0, double(smS.size() - 1));
  if (const auto seam = SeamHeightAt(smS, p.x)) p.y = std::max(*seam + kAboveSeam, p.y);
  return p;
}

// The tests run in order and the first failure decides: a drop off the band is OutsideZone even
// when the list is full. All limits are strict, so a drop exactly on one is refused.
DropVerdict JudgeDrop(std::int64_t dropRowPix, std::int64_t bandTopPix, std::int64_t bandBottomPix,
                      std::int64_t stationMm, std::int64_t lengthMm, std::int64_t nodeCount) {
  if (!(bandTopPix - kDropZonePix < dropRowPix && dropRowPix < bandBottomPix + kDropZonePix))
    return DropVerdict::OutsideZone;
  if (!(kDropEndMargin < stationMm && stationMm < lengthMm - kDropEndMargin)) return DropVerdict::OutsideHull;
  if (nodeCount >= kMostNodes) return DropVerdict::TooMany;
  return DropVerdict::Add;
}

QString TooManyPointsMessage() { return QStringLiteral("The number of allowed specified points has been exceeded."); }

// Needs nodes in ascending x. The new node goes between the neighbours of the drop position, and
// its height is the middle of theirs, not the row of the drop.
DropPlace PlaceDrop(const std::vector<Point>& nodesPix, std::int64_t dropXPix) {
  DropPlace place;
  const std::int64_t n = count(nodesPix);
  if (n < 2) return place;
  std::int64_t left = 0;
  // Stops at n - 2 so that a right neighbour always exists. A node exactly at the drop position
  // counts as the right one.
  for (std::int64_t i = 1; i <= n - 2; ++i) {
    if (nodesPix[size_t(i)].x < double(dropXPix))
      left = i;
    else
      break;
  }
  const Point& l = nodesPix[size_t(left)];
  const Point& r = nodesPix[size_t(left + 1)];
  const auto xL = std::int64_t(l.x), xR = std::int64_t(r.x);
  std::int64_t x = std::min(std::max(dropXPix, xL + kDropGapPix), xR - kDropGapPix);
  // When the neighbours stand closer than two gaps, no place keeps both distances, so the node
  // goes midway.
  if (xR - x < kDropGapPix || x - xL < kDropGapPix) x = Numeric::RoundToInt64Checked((l.x + r.x) / 2.0);
  place.insertAt = left + 1;
  place.xPix = x;
  place.yPix = Numeric::RoundToInt64Checked((l.y + r.y) / 2.0);
  return place;
}

HeightBand DeckHeightBand(const std::vector<Point>& nodes) {
  HeightBand band;
  // Skips the outer guides but counts the two ends. The band's starting values take part too, so
  // it can only widen from them, apart from the cut to whole numbers.
  for (std::int64_t i = 1; i <= count(nodes) - 2; ++i) {
    band.lowest = std::trunc(std::min(band.lowest, nodes[size_t(i)].y));
    band.highest = std::trunc(std::max(band.highest, nodes[size_t(i)].y));
  }
  return band;
}

std::int64_t FirstSelection(std::int64_t nodeCount) {
  if (!HasMovable(nodeCount)) return -1;
  const std::int64_t last = nodeCount - 1;
  // Picks the middle movable node: 7 nodes give 3, and 6 nodes give 3, the later of the two. The
  // guard above keeps the clamp's limits in order.
  return std::clamp<std::int64_t>((last + 1) / 2, 2, last - 2);
}

// Stops at the first and last movable node instead of wrapping round. If the current index is not
// movable, such as -1, the step is ignored and the middle node is chosen.
std::int64_t StepSelection(std::int64_t current, std::int64_t step, std::int64_t nodeCount) {
  if (!HasMovable(nodeCount)) return -1;
  if (!IsMovable(current, nodeCount)) return FirstSelection(nodeCount);
  return std::clamp<std::int64_t>(current + step, 2, nodeCount - 3);
}

// A fixed node counts as nothing selected, and this is tested before the minimum count.
DeleteVerdict JudgeDelete(std::int64_t selected, std::int64_t nodeCount) {
  if (!IsMovable(selected, nodeCount)) return DeleteVerdict::NothingSelected;
  if (nodeCount <= kLeastNodesWithMovable) return DeleteVerdict::LastMovable;
  return DeleteVerdict::Ask;
}

QString NothingSelectedMessage() {
  return QStringLiteral("A deck node dot has to be selected for it to be considered for removal.");
}
QString LastMovableMessage() { return QStringLiteral("Last dot can not be deleted. A single mobile dot is the minimum."); }
QString DeleteQuestion() { return QStringLiteral("Proceed with deleting the selected dot?"); }

// Moves one end to seam height h: at 300 the guide goes to 250, the end to 300, and the nearest
// movable node is raised to 310 if lower. A higher one stays.
void FollowSeamHeight(std::vector<Point>& nodes, double h, bool bow) {
  const std::int64_t n = count(nodes);
  // With fewer than four nodes the guide and end of one side would overlap those of the other.
  if (n < 4) return;
  const size_t guide = bow ? 0 : size_t(n - 1), end = bow ? 1 : size_t(n - 2), movable = bow ? 2 : size_t(n - 3);
  nodes[guide].y = h - kGuideBelowSeam;
  nodes[end].y = h;
  // With no movable node the index would reach the other end's fixed node.
  if (HasMovable(n) && nodes[movable].y < h + kMovableAboveSeam) nodes[movable].y = h + kMovableAboveSeam;
}

// Touches an end only when its seam height differs from the one found earlier, so nodes at an
// unchanged end keep their places. The list is taken by value and returned.
std::vector<Point> FollowSeams(std::vector<Point> placed, double seamBow, double foundBow, double seamStern,
                               double foundStern) {
  if (seamBow != foundBow) FollowSeamHeight(placed, seamBow, true);
  if (seamStern != foundStern) FollowSeamHeight(placed, seamStern, false);
  return placed;
}

}  // namespace ProfileDeckEdit
