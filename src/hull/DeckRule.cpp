#include "hull/DeckRule.h"

#include <algorithm>
#include <cmath>

#include "design/DesignRanges.h"
#include "hull/Hy.h"
#include "util/RuntimeException.h"

namespace DeckRule {

namespace {

using Whole = std::int64_t;

constexpr Whole kSpacing = DesignRanges::kDeckPointSpacing;
constexpr Whole kHighest = DesignRanges::kMaxDeckHeight;
constexpr int kSweeps = 1000;
constexpr double kTolerance = 0.001;

// The deck between its two fixed ends: inner points x, y (whole mm) and the
// floor under each (whole mm).
// lift: where the deck line's lift holds a point (whole mm; none below 0),
// a floor that, unlike the clearance, gives way to the slope from the ends.
struct Deck {
  std::vector<Whole> x, y, floor, lift;
  size_t size() const { return x.size(); }
  void erase(size_t i) {
    x.erase(x.begin() + std::ptrdiff_t(i));
    y.erase(y.begin() + std::ptrdiff_t(i));
    floor.erase(floor.begin() + std::ptrdiff_t(i));
    if (i < lift.size()) lift.erase(lift.begin() + std::ptrdiff_t(i));
  }
  friend bool operator==(const Deck&, const Deck&) = default;
};

struct Frame {
  Whole length;
  double bow, stern;  // the deck's end heights, at stations 0 and length
  const std::vector<std::int64_t>& seamSide;

  // Whole mm over the seam every point keeps, the seam's hundredths dropped.
  Whole clearanceAt(Whole x) const {
    if (x < 0 || x >= Whole(seamSide.size()))
      throw OutOfBoundsException(QStringLiteral("The deck point at station %1 lies outside the seam line (0 to %2).")
                                     .arg(x)
                                     .arg(Whole(seamSide.size()) - 1));
    return seamSide[size_t(x)] / Hy::TO_FROM_INTEGER + Hy::kDeckOverSeam;
  }
};

// The steepest rise in whole mm over dx whole mm: 3.7 × dx, rounded down
// (exact: 37 × dx / 10), so a whole-mm rise within it is never steeper.
Whole slopeCap(Whole dx) { return dx <= 0 ? 0 : 37 * dx / 10; }

// Stations of every node, the fixed ends included (node 0 the bow end,
// node size + 1 the stern end).
std::vector<Whole> nodesX(const Deck& d, const Frame& f) {
  std::vector<Whole> out;
  out.reserve(d.size() + 2);
  out.push_back(0);
  out.insert(out.end(), d.x.begin(), d.x.end());
  out.push_back(f.length);
  return out;
}

// ---- spacing and thinning ----

bool spaced(const Deck& d, const Frame& f) {
  Whole previous = 0;
  for (Whole x : d.x) {
    if (x < previous + kSpacing) return false;
    previous = x;
  }
  return d.size() == 0 || previous <= f.length - kSpacing;
}

// Every point kSpacing from the one before and short of the stern: pushed
// aft from the bow, then forward from the stern; a point that still cannot
// be spaced (more points than the hull holds) is dropped, as the range
// table drops it.
void space(Deck& d, const Frame& f) {
  Whole previous = 0;
  for (Whole& x : d.x) {
    x = std::max(x, previous + kSpacing);
    previous = x;
  }
  Whole next = f.length;
  for (size_t i = d.size(); i-- > 0;) {
    d.x[i] = std::min(d.x[i], next - kSpacing);
    next = d.x[i];
  }
  previous = 0;
  for (size_t i = 0; i < d.size();) {
    if (d.x[i] < previous + kSpacing || d.x[i] > f.length - kSpacing) {
      d.erase(i);
      continue;
    }
    previous = d.x[i++];
  }
}

double distance(const Deck& d, size_t i, size_t j) {
  return std::hypot(double(d.x[i] - d.x[j]), double(d.y[i] - d.y[j]));
}
bool crowded(const Deck& d, size_t i) {
  return distance(d, i, i - 1) < kCrowding && distance(d, i, i + 1) < kCrowding;
}

bool thinned(const Deck& d) {
  for (size_t i = 1; i + 1 < d.size(); ++i)
    if (crowded(d, i)) return false;
  return true;
}

// The first crowded point from the bow goes, and the scan starts again; the
// points before the one removed kept their neighbours, so it goes on from
// the point before it.
void thin(Deck& d) {
  for (size_t i = 1; i + 1 < d.size();) {
    if (crowded(d, i)) {
      d.erase(i);
      i = std::max<size_t>(1, i - 1);
    } else {
      ++i;
    }
  }
}

// ---- heights ----

// The evening-out of the profile: each pair of neighbours steeper than the
// slope shares the correction, the ends never move and a point at its floor
// is never lowered (its neighbour takes the whole correction). Sweeps
// forward and back until nothing moves more than the tolerance.
void evenOut(Deck& d, const Frame& f) {
  const std::vector<Whole> xs = nodesX(d, f);
  const size_t last = xs.size() - 1;
  std::vector<double> y(xs.size());
  y.front() = f.bow;
  y.back() = f.stern;
  for (size_t i = 0; i < d.size(); ++i) y[i + 1] = double(d.y[i]);
  const auto end = [&](size_t k) {
    if (k == 0 || k == last) return PairEnd{y[k], true};
    return PairEnd{y[k], false, double(d.floor[k - 1])};
  };
  bool settled = false;
  const auto pair = [&](size_t i) {
    if (EvenPair(double(xs[i + 1] - xs[i]), end(i), end(i + 1), kMaxSlope, kTolerance)) settled = false;
  };
  for (int sweep = 0; !settled && sweep < kSweeps; ++sweep) {
    settled = true;
    for (size_t i = 0; i < last; ++i) pair(i);
    for (size_t i = last; i-- > 0;) pair(i);
  }
  for (size_t i = 0; i < d.size(); ++i) d.y[i] = Whole(std::llround(y[i + 1]));
}

// The whole-mm finish of the heights, exact and stable: every point (and
// where the line's lift holds it, at least that high) held within the slope
// of both ends and the highest deck point allowed, unless its floor is
// higher (the clearance wins); raised to its floor; and every point raised
// to within the slope of its neighbours. A deck this leaves as it is is one
// it always leaves.
Deck holdHeights(Deck d, const Frame& f) {
  const std::vector<Whole> xs = nodesX(d, f);
  const size_t n = d.size();
  std::vector<Whole> cap(xs.size() - 1);
  for (size_t k = 0; k + 1 < xs.size(); ++k) cap[k] = slopeCap(xs[k + 1] - xs[k]);
  // Within the slope of both ends, along the hull.
  std::vector<Whole> fromStern(n + 1, 0);
  for (size_t k = n; k-- > 0;) fromStern[k] = fromStern[k + 1] + cap[k + 1];
  Whole fromBow = 0;
  for (size_t i = 0; i < n; ++i) {
    fromBow += cap[i];
    const auto slopeTop =
        Whole(std::floor(std::min(f.bow + double(fromBow), f.stern + double(fromStern[i]))));
    const Whole top = std::min(kHighest, slopeTop);
    const Whole lifted = i < d.lift.size() ? std::max(d.y[i], d.lift[i]) : d.y[i];
    d.y[i] = std::max(std::min(lifted, top), d.floor[i]);
  }
  // Valleys raised to within the slope of their neighbours, the ends included.
  for (size_t i = 0; i < n; ++i) {
    const double before = i == 0 ? f.bow : double(d.y[i - 1]);
    d.y[i] = std::max(d.y[i], Whole(std::ceil(before - double(cap[i]))));
  }
  for (size_t i = n; i-- > 0;) {
    const double after = i + 1 == n ? f.stern : double(d.y[i + 1]);
    d.y[i] = std::max(d.y[i], Whole(std::ceil(after - double(cap[i + 1]))));
  }
  return d;
}

// The clearance over the seam, within the heights the range table allows a
// deck point (a seam pressed under the waterline still leaves the deck
// above it).
void setFloors(Deck& d, const Frame& f) {
  d.floor.resize(d.size());
  for (size_t i = 0; i < d.size(); ++i) d.floor[i] = std::clamp<Whole>(f.clearanceAt(d.x[i]), 1, kHighest);
}

// Spaced, thinned and held: the deck every part but the curve's accepts.
bool holds(const Deck& d, const Frame& f) { return spaced(d, f) && thinned(d) && holdHeights(d, f) == d; }

// The deck every part but the curve's accepts; nothing where the last
// steps do not end on one within their bound (the deck is then left as
// given, which settles the same way every time).
std::optional<Deck> settlePoints(Deck d, const Frame& f) {
  setFloors(d, f);
  if (holds(d, f)) return d;
  space(d, f);
  setFloors(d, f);
  thin(d);
  evenOut(d, f);
  // The evening-out changed heights, and with them which points crowd; a
  // point thinned may have held a neighbour up, which the finish then
  // lowers. The finish leaves a deck it finished as it is, so a pass that
  // thins nothing ends on a deck that holds, and every other pass drops a
  // point.
  for (size_t pass = 0, passes = d.size() + 1; pass < passes; ++pass) {
    d = holdHeights(std::move(d), f);
    thin(d);
    if (holds(d, f)) return d;
  }
  return std::nullopt;
}

// ---- the curve between points ----

std::vector<Point> pointsOf(const Deck& d) {
  std::vector<Point> out;
  out.reserve(d.size());
  for (size_t i = 0; i < d.size(); ++i) out.push_back({double(d.x[i]), double(d.y[i])});
  return out;
}

// Where the deck line lies under the seam at a station inside the ends, and
// the points around each such station (the last point at or before it and
// the first at or after it).
struct Dips {
  bool any = false;
  std::vector<size_t> around;
};
Dips dipsOf(const DesignDict& kd, const Deck& d, const Frame& f) {
  const std::vector<std::int64_t> line = Hy::SampleDeckLine(kd, pointsOf(d));
  const auto last = std::int64_t(std::min(line.size(), f.seamSide.size())) - 1;
  std::vector<bool> lift(d.size(), false);
  Dips out;
  size_t next = 0;  // the first point at or after the station
  for (std::int64_t k = 1; k < last; ++k) {
    while (next < d.size() && d.x[next] < k) ++next;
    if (line[size_t(k)] >= f.seamSide[size_t(k)]) continue;
    out.any = true;
    if (next < d.size()) lift[next] = true;
    if (next > 0 && !(next < d.size() && d.x[next] == k)) lift[next - 1] = true;
  }
  for (size_t i = 0; i < lift.size(); ++i)
    if (lift[i]) out.around.push_back(i);
  return out;
}

// Lifts the points around the dips 10 mm a pass, each lifted point held
// there by the heights' finish, though never steeper than the slope from
// the deck's ends, and gives the lifted points 5 mm more once the line is
// clear. Nothing when the passes run out with a dip left, or when no point
// could lift one.
std::optional<Deck> liftCurve(const DesignDict& kd, Deck d, const Frame& f) {
  std::vector<bool> lifted(d.size(), false);
  d.lift.assign(d.size(), 0);
  bool lastGiven = false;
  for (int lifts = 0;;) {
    const Dips dips = dipsOf(kd, d, f);
    if (!dips.any) {
      if (lastGiven) return d;
      lastGiven = true;
      for (size_t i = 0; i < d.size(); ++i)
        if (lifted[i]) d.lift[i] = d.y[i] + kCurveLiftLast;
      d = holdHeights(std::move(d), f);
      continue;
    }
    if (dips.around.empty() || lifts == kCurveLiftPasses) return std::nullopt;
    for (size_t i : dips.around) {
      lifted[i] = true;
      d.lift[i] = d.y[i] + kCurveLift;
    }
    d = holdHeights(std::move(d), f);
    ++lifts;
  }
}

Deck deckOf(const std::vector<Point>& pts) {
  Deck d;
  for (const Point& p : pts) {
    d.x.push_back(Whole(std::llround(p.x)));
    d.y.push_back(Whole(std::llround(p.y)));
  }
  return d;
}

}  // namespace

bool EvenPair(double dx, PairEnd i, PairEnd j, double maxSlope, double tolerance) {
  const double dy = j.y - i.y;
  if (std::fabs(dy) / dx <= maxSlope) return false;
  const double allowed = dx * maxSlope;
  const double excess = dy > 0.0 ? dy - allowed : dy + allowed;  // signed as dy
  if (std::fabs(excess) <= tolerance) return false;
  // excess > 0: i rises and j falls; excess < 0 the other way round.
  const double wi = (i.fixed || (excess < 0.0 && i.y <= i.floor)) ? 0.0 : 1.0;
  const double wj = (j.fixed || (excess > 0.0 && j.y <= j.floor)) ? 0.0 : 1.0;
  if (wi + wj == 0.0) return false;
  i.y += wi / (wi + wj) * excess;
  j.y -= wj / (wi + wj) * excess;
  if (!i.fixed) i.y = std::max(i.y, i.floor);
  if (!j.fixed) j.y = std::max(j.y, j.floor);
  return true;
}

Outcome Settle(const DesignDict& kd, const std::vector<Point>& pts, const std::vector<std::int64_t>& seamSide) {
  const Frame f{kd.int64(QStringLiteral("Length")), kd.dbl(QStringLiteral("SeamHtBow")),
                kd.dbl(QStringLiteral("SeamHtStern")), seamSide};
  // Points at or past the stern shape no deck of this hull.
  const auto firstPast = std::find_if(pts.begin(), pts.end(), [&](const Point& p) { return p.x >= double(f.length); });
  const Deck given = deckOf({pts.begin(), firstPast});

  Outcome out;
  std::optional<Deck> points = settlePoints(given, f);
  if (!points) {
    out.points = pts;
    return out;
  }
  Deck settled = std::move(*points);
  if (dipsOf(kd, settled, f).any) {
    // The lift is kept only where it ends on a deck the other parts accept
    // as it stands; otherwise the deck stays as they leave it.
    if (std::optional<Deck> lifted = liftCurve(kd, settled, f); lifted) {
      Deck plain = *lifted;
      plain.lift.clear();
      setFloors(plain, f);
      if (holds(plain, f)) {
        settled = std::move(plain);
        out.curveLifted = true;
      }
    }
  }
  out.points = pointsOf(settled);
  out.points.insert(out.points.end(), firstPast, pts.end());
  out.changed = settled.x != given.x || settled.y != given.y;
  return out;
}

std::optional<Outcome> SettleDesign(DesignDict& kd, const std::vector<std::int64_t>& seamSide) {
  const KDValue* found = kd.find(QStringLiteral("DeckPts"));
  if (!found || !found->isText()) return std::nullopt;
  std::vector<std::int64_t> numbers;
  try {
    numbers = Hy::ReadDeckNumbers(kd);
  } catch (const InvalidFormatException&) {
    return std::nullopt;
  }
  if (numbers.size() % 2 != 0) return std::nullopt;
  std::vector<Point> pts;
  pts.reserve(numbers.size() / 2);
  for (size_t i = 0; i + 1 < numbers.size(); i += 2)
    pts.push_back({double(numbers[i]), double(numbers[i + 1])});
  Outcome out = Settle(kd, pts, seamSide);
  if (out.changed) {
    numbers.clear();
    for (const Point& p : out.points) {
      numbers.push_back(std::llround(p.x));
      numbers.push_back(std::llround(p.y));
    }
    Hy::WriteDeckNumbers(kd, numbers);
  }
  return out;
}

}  // namespace DeckRule
