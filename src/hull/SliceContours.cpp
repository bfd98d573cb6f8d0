/*
 * Cuts a hull, given as one outline per station, lengthwise at a fixed offset or level at a fixed
 * height, and strings the crossings into runs or contour lines. Each generator walks the stations
 * once in the order given, adds to the current run while the cut is met, ends it at a station that
 * misses, and closes what is still open after the loop. The stations must therefore come in order
 * along the hull. Deck and hull contours run inside CatchAll::run with an empty optional as the
 * fallback, so an empty list means that nothing was cut, not that the work failed.
 */
#include "hull/SliceContours.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace SliceContours {

namespace {

const QString kModule = QStringLiteral("SliceContours");

// Below this X span a crossing segment is vertical: its first node's height.
constexpr double kVerticalSpan = 1e-6;
// Deck: a segment rising less than this is level; ends of a line closer
// than this in height share the midpoint.
constexpr double kDeckLevel = 1e-4;
// Deck: a height this close to the crown or the seam takes that station's
// point when no segment holds it.
constexpr double kDeckNear = 0.1;

// Null stands for both an index past the end and a missing outline, so callers need a single test.
const std::vector<Point>* nodesOf(const std::vector<PolylineGPtr>& a, size_t j) {
  return (j < a.size() && a[j]) ? &a[j]->apNuck : nullptr;
}

// The arrays hold hundredths, and the fraction is kept: 12345 gives 123.45. The range is tested
// first because operator[] does not check it.
double perMM(const std::vector<std::int64_t>& a, std::int64_t pos, const char* name) {
  if (pos < 0 || pos >= std::int64_t(a.size()))
    throw OutOfBoundsException(QStringLiteral("Station %1 lies outside %2").arg(pos).arg(QLatin1String(name)));
  return double(a[size_t(pos)]) / 100.0;
}

}  // namespace

SideCrossing CrossAtOffset(const std::vector<Point>& n, double d) {
  SideCrossing c;
  double best = -1.0;
  size_t w = 0;
  // The strict comparison keeps the first of several equally wide nodes, so a vertical stretch at
  // full width belongs to the lower search.
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i].x > best) {
      best = n[i].x;
      w = i;
    }
  // An offset equal to the greatest width still counts as reached.
  if (n.size() < 2 || d > best) return c;
  c.reaches = true;
  for (size_t i = 0; i < w; ++i) {
    const Point &p = n[i], &q = n[i + 1];
    if (p.x <= d && d <= q.x) {
      c.upper = (q.x - p.x > kVerticalSpan) ? p.y + (d - p.x) / (q.x - p.x) * (q.y - p.y) : p.y;
      break;
    }
  }
  for (size_t j = w; j + 1 < n.size(); ++j) {
    const Point &p = n[j], &q = n[j + 1];
    if (p.x >= d && d >= q.x) {
      c.lower = (p.x - q.x > kVerticalSpan) ? p.y + (d - p.x) / (q.x - p.x) * (q.y - p.y) : p.y;
      break;
    }
  }
  return c;
}

// A station without a usable outline is passed over and the run bridges it, whereas a station too
// narrow for the offset ends the run. upper and lower gain one point each per station, so they
// stay equally long.
std::vector<SideRun> GenerateSideContourExact(const SliceStations::Stations& st, std::int64_t offset) {
  std::vector<SideRun> runs;
  if (st.polyLts.empty() || st.polyLts.size() != st.iFromBow.size()) return runs;
  const double d = double(offset);
  SideRun run;
  auto close = [&] {
    // Two misses in a row would otherwise give empty runs. The reset that follows matters because
    // run has been moved from.
    if (!run.upper.empty()) runs.push_back(std::move(run));
    run = SideRun();
  };
  for (size_t k = 0; k < st.polyLts.size(); ++k) {
    const std::vector<Point>* nodes = nodesOf(st.polyLts, k);
    if (!nodes || nodes->size() < 2) continue;
    const SideCrossing c = CrossAtOffset(*nodes, d);
    if (!c.reaches) {
      close();
      continue;
    }
    const double x = double(st.iFromBow[k]);
    run.upper.push_back({x, c.upper});
    run.lower.push_back({x, c.lower});
  }
  close();
  return runs;
}

// Goes along upper and back along lower, so both lists must run in the same direction. The modulo
// joins the last point to the first. Fewer than two points give a figure without lines, not a null
// pointer.
std::shared_ptr<FigureShape> CreateClosedFigure(const std::vector<Point>& upper, const std::vector<Point>& lower,
                                                const ToPixel& toPixel) {
  auto fig = std::make_shared<FigureShape>();
  std::vector<Point> path(upper);
  path.insert(path.end(), lower.rbegin(), lower.rend());
  if (path.size() < 2) return fig;
  std::vector<Point> px;
  px.reserve(path.size());
  for (const Point& p : path) px.push_back(toPixel(p));
  fig->X = px.front().x;
  fig->Y = px.front().y;
  // Line ends are stored relative to the figure's X and Y, which are the first pixel point, so the
  // first line starts at (0, 0).
  const double ox = fig->X, oy = fig->Y;
  for (size_t i = 0; i < px.size(); ++i) {
    const Point& a = px[i];
    const Point& b = px[(i + 1) % px.size()];
    fig->AddLine(float(a.x - ox), float(a.y - oy), float(b.x - ox), float(b.y - oy));
  }
  return fig;
}

// ---- deck ----

namespace {

// The lateral offset of the deck at height h on one outline, -1 for none.
double deckHalfWidth(const std::vector<Point>& n, double h, double crown, double seam, double seamHalf) {
  // The first segment that holds h decides, with both of its ends included. From (0,10) to (4,8),
  // h = 9 gives an offset of 2. A nearly level segment returns its first node's offset, since
  // dividing by its rise would blow up.
  for (size_t k = 0; k + 1 < n.size(); ++k) {
    const Point &a = n[k], &b = n[k + 1];
    const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    if (h < lo || h > hi) continue;
    if (std::fabs(hi - lo) < kDeckLevel) return std::fabs(a.x);
    return std::fabs((h - a.y) / (b.y - a.y) * (b.x - a.x) + a.x);
  }
  // The seam height comes from smS and not from the outline, so h can pass the caller's range test
  // and still miss every segment.
  if (std::fabs(h - crown) < kDeckNear) return 0.0;
  if (std::fabs(h - seam) < kDeckNear) return std::fabs(seamHalf);
  return -1.0;
}

// The share of the way from the previous station at which h is reached: from 100 to 110, a height
// of 104 gives 0.4.
double between(double prev, double now, double h) {
  return std::fabs(now - prev) > kDeckLevel ? (h - prev) / (now - prev) : 0.5;
}

// Joins the two sides at the end where they lie nearer to each other.
std::vector<Point> joinSides(const std::vector<Point>& pos, const std::vector<Point>& neg) {
  std::vector<Point> out;
  if (pos.empty() || neg.empty()) return out;
  const double startGap = std::fabs(pos.front().y - neg.front().y);
  const double endGap = std::fabs(pos.back().y - neg.back().y);
  // The nearer ends become the middle of the list. With offsets 0, 5, 8 and -5, -8 the gaps are 5
  // and 16, so the result runs -8, -5, 0, 5, 8.
  if (startGap <= endGap) {
    out.assign(neg.rbegin(), neg.rend());
    out.insert(out.end(), pos.begin(), pos.end());
  } else {
    out.assign(neg.begin(), neg.end());
    out.insert(out.end(), pos.rbegin(), pos.rend());
  }
  return out;
}

}  // namespace

// A station is in while h lies between its seam and its crown. When that changes from one station
// to the next, the line's end falls between them and is interpolated: crownEnd where the crown
// passes h, seamEnd where the seam does.
std::optional<std::vector<ContourLine>> GenerateDeckContour(const SliceStations::Stations& st, double h,
                                                            const std::vector<std::int64_t>& smS,
                                                            const std::vector<std::int64_t>& smB) {
  using Result = std::optional<std::vector<ContourLine>>;
  return CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("GenerateDeckContour")), Result(), [&]() -> Result {
    std::vector<ContourLine> lines;
    if (st.polyHalfDeck.empty() || st.iFromBow.size() != st.polyHalfDeck.size()) return lines;
    double prevPos = 0, prevSeam = 0, prevCrown = 0;
    bool prevIn = false, open = false;
    std::vector<Point> pos, neg;

    auto crownEnd = [&](double at, double crown) {
      const double x = prevPos + (at - prevPos) * between(prevCrown, crown, h);
      // At the crown the deck has no width, so a single centre point goes to pos and none to neg.
      // Crowns of 90 at 1000 and 110 at 1100 put h = 100 at 1050.
      pos.push_back({x, 0.0});
    };
    auto seamEnd = [&](double at, double seam) {
      const double f = between(prevSeam, seam, h);
      const double x = prevPos + (at - prevPos) * f;
      const double sPrev = perMM(smB, std::int64_t(prevPos), "smB"), sNow = perMM(smB, std::int64_t(at), "smB");
      const double w = sPrev + (sNow - sPrev) * f;
      pos.push_back({x, w});
      neg.push_back({x, -w});
    };
    auto closeLine = [&] {
      ContourLine line;
      line.dHt = h;
      line.apConLine = joinSides(pos, neg);
      lines.push_back(std::move(line));
      pos.clear();
      neg.clear();
      open = false;
    };

    for (size_t i = 0; i < st.polyHalfDeck.size(); ++i) {
      const std::int64_t at = st.iFromBow[i];
      const double position = double(at);
      const double seam = perMM(smS, at, "smS");
      if (!st.polyHalfDeck[i]) throw NilObjectException(QStringLiteral("Station %1 has no deck outline").arg(i));
      const std::vector<Point>& n = st.polyHalfDeck[i]->apNuck;
      // An empty outline is skipped without touching the prev values, so the next interpolation
      // starts from the last station that had nodes. A null outline throws instead.
      if (n.empty()) continue;
      double crown = -1000000.0;
      for (const Point& p : n) crown = std::max(crown, p.y);
      const bool in = seam <= h && h <= crown;
      if (in) {
        if (!prevIn && i > 0) {
          if (h > prevCrown) crownEnd(position, crown);
          else if (h < prevSeam) seamEnd(position, seam);
        }
        const double w = deckHalfWidth(n, h, crown, seam, perMM(smB, at, "smB"));
        if (w >= 0.0) {
          pos.push_back({position, w});
          // A point on the centre line is its own mirror image and is entered once.
          if (w > kDeckLevel) neg.push_back({position, -w});
        }
        open = true;
      } else if (prevIn && i > 0) {
        if (h > crown) crownEnd(position, crown);
        else if (h < seam) seamEnd(position, seam);
        closeLine();
      }
      // Updated last, because crownEnd and seamEnd above still need the previous station's values.
      prevPos = position;
      prevSeam = seam;
      prevCrown = crown;
      prevIn = in;
    }
    if (open) closeLine();  // open on the stern side
    return lines;
  });
}

// ---- hull ----

namespace {

// Where the outline first crosses height h from its seam end; exact
// comparisons, a node at h belonging to the segment that starts at it.
std::optional<double> hullCrossing(const std::vector<Point>& n, double h) {
  for (size_t k = 0; k + 1 < n.size(); ++k) {
    const Point &a = n[k], &b = n[k + 1];
    // Half-open ranges keep a node shared by two segments from counting twice, and level segments
    // hold nothing, which rules out a division by zero. The last node starts no segment, hence the
    // separate test after the loop.
    const bool holds = (a.y < b.y) ? (a.y <= h && h < b.y) : (a.y > b.y) ? (b.y < h && h <= a.y) : false;
    if (holds) return (h - a.y) / (b.y - a.y) * (b.x - a.x) + a.x;
  }
  if (!n.empty() && n.back().y == h) return n.back().x;
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ContourLine>> GenerateHullContour(const SliceStations::Stations& st, double h,
                                                            const std::vector<std::int64_t>& smS) {
  using Result = std::optional<std::vector<ContourLine>>;
  return CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("GenerateHullContour")), Result(), [&]() -> Result {
    std::vector<ContourLine> lines;
    std::vector<double> P, W;
    auto emitLine = [&] {
      if (P.empty()) return;
      ContourLine line;
      line.dHt = h;
      const size_t n = P.size();
      // Start on the negative side at the wider end (the bow end on a tie).
      if (W.front() >= W.back()) {
        for (size_t k = 0; k < n; ++k) line.apConLine.push_back({P[k], -W[k]});
        for (size_t k = n; k-- > 0;) line.apConLine.push_back({P[k], W[k]});
      } else {
        // With widths 3 and 5 the line runs -5, -3, 3, 5, so the open side of the list is at the
        // wider end.
        for (size_t k = n; k-- > 0;) line.apConLine.push_back({P[k], -W[k]});
        for (size_t k = 0; k < n; ++k) line.apConLine.push_back({P[k], W[k]});
      }
      lines.push_back(std::move(line));
      P.clear();
      W.clear();
    };
    if (!st.iFromBow.empty() && st.polyHalfHull.size() < st.iFromBow.size())
      throw OutOfBoundsException(QStringLiteral("Fewer hull outlines than stations"));
    for (size_t j = 0; j < st.iFromBow.size(); ++j) {
      const std::int64_t at = st.iFromBow[j];
      const double seam = perMM(smS, at, "smS");
      std::optional<double> w;
      // A missing outline or a seam below h counts as a miss and ends the current line, so a gap
      // is not bridged here as it is in the side contour.
      if (st.polyHalfHull[j] && seam >= h) w = hullCrossing(st.polyHalfHull[j]->apNuck, h);
      if (w) {
        P.push_back(double(at));
        W.push_back(*w);
      } else {
        emitLine();
      }
    }
    emitLine();
    return lines;
  });
}

std::vector<Point> PointsToDraw(const ContourLine& line) {
  std::vector<Point> pts;
  if (line.apConLine.empty()) return pts;
  // A deck line with a crown at both ends finishes on a centre point that neg lacks; repeating it
  // in front draws the closing stretch. The exact comparison works because crownEnd stores a
  // literal 0.0.
  if (line.apConLine.back().y == 0.0) pts.push_back(line.apConLine.back());
  pts.insert(pts.end(), line.apConLine.begin(), line.apConLine.end());
  return pts;
}

}  // namespace SliceContours
