/*
 * Builds side view figures from the station outlines in two ways. One traces separate height lines
 * on the negative lateral side, pairing each station's crossings with the lines still open, and
 * leaves the points in mm. The other takes one upper and one lower crossing per station, gathers
 * consecutive cut stations into a run and joins each run into a single figure in pixels. Both only
 * read the stations, which must be filled beforehand, and carry nothing over between calls.
 */
#include "hull/SliceSuperseded.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "util/AppGlobals.h"
#include "util/FileTools.h"

namespace SliceSuperseded {

namespace {

constexpr double kVerticalSpan = 1e-6;  // an edge this narrow gives its mean height
constexpr double kSameHeight = 0.001;
constexpr double kMatchFactor = 1000.0;

// Development runs only: the lines still open after the last station.
void exportOpenLines(const std::map<std::int64_t, std::vector<Point>>& active, double d) {
  if (AppGlobals::instance().developMode != 1) return;
  std::vector<FileTools::DumpEntry> entries;
  for (const auto& [key, pts] : active) entries.push_back({QString::number(key), pts});
  FileTools::DictionaryToFileItem(entries, QStringLiteral("activeLines"), QStringLiteral("Desktop"), 16);
  for (const auto& [key, pts] : active)
    FileTools::ArrayPointFolderDesktop(pts, QStringLiteral("finalPts_CurrD") + QString::number(d), 4,
                                       QStringLiteral("Desktop"), QStringLiteral("PelmExport"), true);
}

// Visits stations first, first + step and so on; step must be positive or the loop would not end.
// top and bottom grow together, so each run holds one upper and one lower point per station.
Figures perStation(const SliceStations::Stations& st, std::int64_t d, std::int64_t first, std::int64_t step,
                   const SliceContours::ToPixel& toPixel) {
  Figures out;
  if (st.polyLts.empty()) return out;
  std::vector<Point> top, bottom;
  auto close = [&] {
    if (top.empty()) return;
    out.push_back(CreateClosedFigure_(top, bottom, toPixel));
    top.clear();
    bottom.clear();
  };
  for (std::int64_t k = first; k <= std::int64_t(st.polyLts.size()) - 1; k += step) {
    const PolylineGPtr& poly = st.polyLts[size_t(k)];
    // A station without a usable outline is passed over and the run goes on across it; only an
    // outline that falls short of the plane ends the run.
    if (!poly || poly->apNuck.size() < 2 || size_t(k) >= st.iFromBow.size()) continue;
    const SliceContours::SideCrossing c = SliceContours::CrossAtOffset(poly->apNuck, double(d));
    if (!c.reaches) {
      close();
      continue;
    }
    const double x = double(st.iFromBow[size_t(k)]);
    top.push_back({x, c.upper});
    bottom.push_back({x, c.lower});
  }
  // A run that reaches the last visited station has nothing after it to end it.
  close();
  return out;
}

}  // namespace

bool ArrayContainsRoughly(const std::vector<double>& values, double value, double tolerance) {
  return std::any_of(values.begin(), values.end(), [&](double v) { return std::fabs(v - value) < tolerance; });
}

// Treats the points as a closed loop, so the edge from the last point to the first is searched
// too. For the edge (-10, 4) to (-30, 0) and lateral -20 the height is 4 + 0.5 × (-4) = 2.
std::vector<double> GetHeightsAtLateralDist(const std::vector<Point>& points, double lateral) {
  std::vector<double> heights;
  if (points.size() < 2) return heights;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    // Both ends count as inside, so a node exactly on the plane is met by both its edges; the
    // kSameHeight test below keeps its height once.
    if (lateral < lo || lateral > hi) continue;
    const double h = (hi - lo > kVerticalSpan) ? a.y + (lateral - a.x) / (b.x - a.x) * (b.y - a.y) : (a.y + b.y) / 2.0;
    if (!ArrayContainsRoughly(heights, h, kSameHeight)) heights.push_back(h);
  }
  return heights;
}

// Applies no pixel conversion: the figure sits at the first point and its segments are offsets
// from there. A single point gives a placed figure without segments.
std::shared_ptr<FigureShape> CreateContourFigure(const std::vector<Point>& points) {
  auto fig = std::make_shared<FigureShape>();
  if (points.empty()) return fig;
  fig->X = points.front().x;
  fig->Y = points.front().y;
  Point prev{0.0, 0.0};
  for (size_t i = 1; i < points.size(); ++i) {
    const Point off{points[i].x - points.front().x, points[i].y - points.front().y};
    fig->AddLine(float(prev.x), float(prev.y), float(off.x), float(off.y));
    prev = off;
  }
  return fig;
}

// Station 0 is not read, and x comes from the index times stationSpacing, not from iFromBow. Lines
// that ended earlier come first in the result, then those still open at the last station, oldest
// first.
Figures GenerateSideContours(const SliceStations::Stations& st, double stationSpacing, double lateralDist) {
  Figures out;
  if (st.polyLts.size() < 2 || !(lateralDist > 0.0)) return out;
  const double d = lateralDist;
  const double limit = kMatchFactor * stationSpacing;
  // Keys rise with each new line, so the map lists lines oldest first.
  std::map<std::int64_t, std::vector<Point>> active;
  std::int64_t nextLine = 0;
  for (size_t k = 1; k < st.polyLts.size(); ++k) {
    // Open lines survive a missing outline, while an outline without crossings ends them all.
    if (!st.polyLts[k]) continue;
    const double x = double(k) * stationSpacing;
    const std::vector<double> hs = GetHeightsAtLateralDist(st.polyLts[k]->apNuck, -d);
    std::set<size_t> taken;
    std::set<std::int64_t> continued;
    // Each pass joins the closest remaining pair of height and line, and neither is used again at
    // this station. With lines ending at 6 and 20 and new heights 5 and 9, 5 joins 6 first
    // (distance 1), then 9 joins 20 (distance 11). Equal distances go to the earlier height, then
    // the older line.
    for (;;) {
      double best = limit;
      std::optional<std::pair<size_t, std::int64_t>> pick;
      for (size_t h = 0; h < hs.size(); ++h) {
        if (taken.count(h)) continue;
        for (const auto& [key, pts] : active) {
          if (continued.count(key)) continue;
          const double dist = std::fabs(hs[h] - pts.back().y);
          if (dist < best) {
            best = dist;
            pick = std::make_pair(h, key);
          }
        }
      }
      if (!pick) break;
      taken.insert(pick->first);
      continued.insert(pick->second);
      active[pick->second].push_back({x, hs[pick->first]});
    }
    for (auto it = active.begin(); it != active.end();) {
      if (continued.count(it->first)) {
        ++it;
        continue;
      }
      // A line of one point has no segment to draw and is dropped.
      if (it->second.size() >= 2) out.push_back(CreateContourFigure(it->second));
      it = active.erase(it);
    }
    // Runs after the unmatched lines are removed, since a line started here is not in continued
    // and would be erased at once.
    for (size_t h = 0; h < hs.size(); ++h)
      if (!taken.count(h)) active[nextLine++] = {Point{x, hs[h]}};
  }
  exportOpenLines(active, d);
  for (const auto& [key, pts] : active)
    if (pts.size() >= 2) out.push_back(CreateContourFigure(pts));
  return out;
}

Figures GenerateSideContour_1(const SliceStations::Stations& st, std::int64_t d,
                              const SliceContours::ToPixel& toPixel) {
  return perStation(st, d, 0, 1, toPixel);
}

// Holds s to 1..30 and also starts at that index: s = 5 visits stations 5, 10, 15, and s = 0 acts
// as 1.
Figures GenerateSideContour(const SliceStations::Stations& st, std::int64_t d, std::int64_t s,
                            const SliceContours::ToPixel& toPixel) {
  const std::int64_t step = std::int64_t(std::min(std::max(double(s), 1.0), 30.0));
  return perStation(st, d, step, step, toPixel);
}

std::shared_ptr<FigureShape> CreateClosedFigure_(const std::vector<Point>& first, const std::vector<Point>& second,
                                                 const SliceContours::ToPixel& toPixel) {
  auto fig = std::make_shared<FigureShape>();
  std::vector<Point> seq(first);
  // second is taken backwards so the path turns at the stern end and returns towards the bow; n
  // points in all give n - 1 segments.
  seq.insert(seq.end(), second.rbegin(), second.rend());
  if (seq.size() < 2) return fig;
  const Point origin = toPixel(seq.front());
  fig->X = origin.x;
  fig->Y = origin.y;
  for (size_t i = 0; i + 1 < seq.size(); ++i) {
    const Point a = toPixel(seq[i]), b = toPixel(seq[i + 1]);
    fig->AddLine(float(a.x - origin.x), float(a.y - origin.y), float(b.x - origin.x), float(b.y - origin.y));
  }
  return fig;
}

void PropertiesRestart(SliceStations::Stations& st) { st.Clear(); }

}  // namespace SliceSuperseded
