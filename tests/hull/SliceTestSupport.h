#pragma once
// Small hand-made station sets for the slice stage's cuts.
#include <memory>
#include <optional>
#include <vector>

#include "geometry/Point.h"
#include "hull/SliceStations.h"

namespace SliceTestSupport {

using Pts = std::vector<Point>;

// Stations 10 mm apart from 10 mm; a null entry is a station without an
// outline. The three outline arrays share each station's outline.
inline SliceStations::Stations stationsOf(const std::vector<std::optional<Pts>>& outlines) {
  SliceStations::Stations st;
  st.Size(std::int64_t(outlines.size()) - 1);
  for (size_t j = 0; j < outlines.size(); ++j) {
    st.iFromBow[j] = 10 * std::int64_t(j + 1);
    if (!outlines[j]) continue;
    auto p = std::make_shared<PolylineG>();
    p->apNuck = *outlines[j];
    st.polyLts[j] = st.polyHalfDeck[j] = st.polyHalfHull[j] = p;
  }
  return st;
}

// A half section widest at the seam: deck from the centre plane at crown
// height out to (w, 0), then down to the keel on the centre plane.
inline Pts section(double w, double crown = 10.0, double keel = -5.0) { return {{0, crown}, {w, 0}, {0, keel}}; }

}  // namespace SliceTestSupport
