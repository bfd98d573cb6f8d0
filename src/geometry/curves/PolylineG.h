#pragma once
// The polyline of the section outlines, with the transformations the section,
// three-dimensional and slice views use: copies, mirror images, reversal,
// joining with a chosen orientation, sorting by height, duplicate removal,
// interpolation, equal-segment resampling, vertex angles and shapes.
//
// None of the transformations recomputes the derived data (lenSeg,
// lenPolyline, the extreme indices) unless it says so; run CalcAncillaryData.
#include <memory>
#include <vector>

#include "geometry/curves/PolylineCore.h"

class PolylineG;
using PolylineGPtr = std::shared_ptr<PolylineG>;

class PolylineG : public PolylineCore {
 public:
  PolylineG() : PolylineCore(kTraits) {}
  PolylineG(const PolylineG&) = default;
  PolylineG& operator=(const PolylineG&) = default;

  // Appends the nodes of other (copies). checkEvery false: only other's first
  // node is left out when it nearly equals this polyline's last node; true:
  // every node of other that nearly equals the node then last is left out.
  void AddPolyline(const PolylineG& other, bool checkEvery);

  // Reverses the node order in place (the two do the same).
  void ReverseInPlace();
  void ReversePoints();
  // Appends other, taking it back to front when its last node lies nearer
  // (strictly) to this polyline's last node than its first node does. Other
  // is not changed.
  void AddPolylineSmart(const PolylineG& other, bool checkEvery);
  // The mirror image about the vertical line X = x, optionally back to front;
  // no derived data. Null after a failure.
  PolylineGPtr MirrorVertX(double x, bool reverse) const;
  // A copy with the nodes back to front; no derived data.
  PolylineGPtr ReverseToAnother() const;
  // One line per segment, in single precision (no closing line).
  void FigureShapeAddLines(FigureShape& figure) const;
  // One straight curve shape per segment, in the given style.
  void Group2D_AddLines(Group2D& group, const Color& colour, double width, double opacity) const;
  // Puts the nodes in ascending order of Y (equal Y keep their order).
  void SortY();
  // Removes every node that lies on the node before it: within 10000 units
  // in the last place when tolerance <= 0, else closer than tolerance on
  // both axes.
  void DuplicateAdjacentRemove(double tolerance);
  // The X where the path from node iStartIdx to node iEndIdx reaches the
  // height xVal, and the Y at X = xVal; -999999.0 for no nodes or a span of
  // one node.
  double InterpolateX(std::int64_t iStartIdx, std::int64_t iEndIdx, double xVal) const;
  double InterpolateY(std::int64_t iStartIdx, std::int64_t iEndIdx, double xVal) const;
  // Replaces the nodes by n nodes equally spaced along the path, the two end
  // nodes kept; lenSeg then holds the lengths of the old segments.
  void ResamplePolylineEqualSegments(std::int64_t n);
  // The turn at every interior node, radians in [-pi, pi], positive to the
  // left (counter-clockwise with y up).
  std::vector<double> AngularChangesAtVertices() const;
  // Deep copy, derived data included.
  PolylineGPtr Clone() const;
  // Deep copy with every X negated; the X extreme indices trade places.
  PolylineGPtr CloneMirrored() const;
  // Deprecated: DuplicateAdjacentRemove(tolerance); the integer is ignored.
  [[deprecated("use DuplicateAdjacentRemove")]] void DuplicateAdjacentRemoveIntervalDelta(double tolerance,
                                                                                          std::int64_t unused);

  // Sizes the array to indexes 0..n, every element empty (null).
  static void PrepareArray(std::vector<PolylineGPtr>& array, std::int64_t n);
  // Sizes the array to indexes 0..n, each element a new empty polyline.
  static void InitializeArray(std::vector<PolylineGPtr>& array, std::int64_t n);

  static constexpr double kNoValue = -999999.0;

 private:
  static constexpr Traits kTraits{"PolylineG", "Polyline", true, 15};
  double interpolate(std::int64_t s, std::int64_t e, double v, bool onY) const;
};
