#pragma once
// The polyline of the main hull curves (module Pyl keeps seven of them).
#include <memory>
#include <vector>

#include "geometry/curves/PolylineCore.h"

class PolylinePix : public PolylineCore {
 public:
  PolylinePix() : PolylineCore(kTraits) {}
  PolylinePix(const PolylinePix&) = default;
  PolylinePix& operator=(const PolylinePix&) = default;

  // Appends a copy of every node of other, with no test at the joint.
  void AddPolyline(const PolylinePix& other);

  // Deprecated: a thinned copy of the nodes (first three, a spread, last
  // three), the polyline left as it is; all the nodes when n is out of range.
  [[deprecated("use ReduceNodeNum")]] std::vector<Point> reduceNodeNumNoUse(std::int64_t n) const;

 private:
  static constexpr Traits kTraits{"PolylinePix", "PolylinePix", false, 4};
};

using PolylinePixPtr = std::shared_ptr<PolylinePix>;
