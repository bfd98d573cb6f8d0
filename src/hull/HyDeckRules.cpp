// Rules that keep the deck points above the seam and apart.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <set>

#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace Hy {

std::vector<std::int64_t> readDeckNumbers(const DesignDict& d);  // Hy.cpp

namespace {

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Hy"), QString::fromLatin1(method)); }

void writeDeckNumbers(DesignDict& d, const std::vector<std::int64_t>& v) {
  QStringList pieces;
  pieces.reserve(qsizetype(v.size()));
  for (std::int64_t n : v) pieces << QString::number(n);
  d.set(QStringLiteral("DeckPts"), KDValue(pieces.join(QLatin1Char(','))));
}

void requirePairs(const std::vector<std::int64_t>& v) {
  if (v.size() % 2 != 0)
    throw OutOfBoundsException(QStringLiteral("The deck points end with a station that has no height."));
}

std::int64_t clampMargin(std::int64_t margin) { return std::min<std::int64_t>(std::max<std::int64_t>(margin, 4), 20); }

}  // namespace

void EnforceDeckAerated(DesignDict& design) {
  CatchAll::run(at("EnforceDeckAerated"), [&] {
    const std::vector<std::int64_t> v = readDeckNumbers(design);
    requirePairs(v);
    std::vector<Point> pts;
    for (size_t j = 0; j + 1 < v.size(); j += 2) pts.push_back({double(v[j]), double(v[j + 1])});
    bool removed = false;
    for (size_t i = 1; i + 1 < pts.size();) {
      const double a = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
      const double b = std::hypot(pts[i].x - pts[i + 1].x, pts[i].y - pts[i + 1].y);
      if (a < 100.0 && b < 100.0) {
        pts.erase(pts.begin() + std::ptrdiff_t(i));
        removed = true;
        i = 1;
      } else {
        ++i;
      }
    }
    if (!removed) return;
    std::vector<std::int64_t> out;
    for (const Point& p : pts) {
      out.push_back(std::int64_t(std::trunc(p.x)));
      out.push_back(std::int64_t(std::trunc(p.y)));
    }
    writeDeckNumbers(design, out);
  });
}

bool LiftDeckPtsOverSeam(DesignDict& design, const std::vector<std::int64_t>& seamSide) {
  std::vector<std::int64_t> v = readDeckNumbers(design);
  requirePairs(v);
  bool changed = false;
  for (size_t j = 0; j + 1 < v.size(); j += 2) {
    const std::int64_t x = v[j];
    if (x < 0 || x >= std::int64_t(seamSide.size()))
      throw OutOfBoundsException(QStringLiteral("The deck point at station %1 lies outside the seam line (0 to %2).")
                                     .arg(x)
                                     .arg(std::int64_t(seamSide.size()) - 1));
    // Whole mm, the fraction dropped toward zero.
    const std::int64_t floor = seamSide[size_t(x)] / TO_FROM_INTEGER + kDeckOverSeam;
    if (v[j + 1] < floor) {
      v[j + 1] = floor;
      changed = true;
    }
  }
  if (changed) writeDeckNumbers(design, v);
  return changed;
}

void EnforceDeckPtsAboveSeam(DesignDict& design) {
  CatchAll::run(at("EnforceDeckPtsAboveSeam"), [&] { LiftDeckPtsOverSeam(design, smS); });
}

bool IsDeckProfileBelowSeamline() {
  // The deck's end points sit on the straight seam heights while the seam's
  // own ends carry the tilt term; comparing them would call every deck with
  // an upward tilt "below". Only stations inside the ends count.
  const auto last = std::int64_t(std::min(htDP.size(), smS.size())) - 1;
  bool below = false;
  for (std::int64_t k = 1; k < last; ++k)
    if (htDP[size_t(k)] < smS[size_t(k)]) below = true;
  return below;
}

void EnforceDeckAllAboveSeam(DesignDict& design, std::int64_t margin) {
  CatchAll::run(at("EnforceDeckAllAboveSeam"), [&] {
    const std::int64_t m = clampMargin(margin);
    std::vector<std::int64_t> v = readDeckNumbers(design);
    for (size_t j = 1; j < v.size(); j += 2) v[j] += m;
    writeDeckNumbers(design, v);
  });
}

bool IsWaterlineWiderThanSeam() {
  const size_t n = std::min(waL.size(), smB.size());
  for (size_t k = 0; k < n; ++k)
    if (waL[k] > smB[k]) return true;
  return false;
}

std::vector<int> LiftDeckPointsBelowSeam(DesignDict& design, std::int64_t margin) {
  return CatchAll::run(at("LiftDeckPointsBelowSeam"), std::vector<int>{}, [&] {
    const std::int64_t m = clampMargin(margin);
    std::vector<std::int64_t> v = readDeckNumbers(design);
    requirePairs(v);
    const int count = int(v.size() / 2);
    std::set<int> lift;
    const auto last = std::int64_t(std::min(htDP.size(), smS.size())) - 1;
    for (std::int64_t k = 1; k < last; ++k) {
      if (htDP[size_t(k)] >= smS[size_t(k)]) continue;
      // The deck points on either side of the dip carry the spline there.
      int before = -1, after = -1;
      for (int i = 0; i < count; ++i) {
        if (v[size_t(2 * i)] <= k) before = i;
        if (v[size_t(2 * i)] >= k && after < 0) after = i;
      }
      if (before >= 0) lift.insert(before);
      if (after >= 0) lift.insert(after);
    }
    for (int i : lift) v[size_t(2 * i + 1)] += m;
    if (!lift.empty()) writeDeckNumbers(design, v);
    return std::vector<int>(lift.begin(), lift.end());
  });
}

DeckClearance RaiseDeckAboveSeam(DesignDict& design) {
  DeckClearance r;
  if (!FillDeckProfile(design)) return r;
  r.wasBelow = IsDeckProfileBelowSeamline();
  if (!r.wasBelow) {
    r.cleared = true;
    return r;
  }
  std::set<int> lifted;
  while (r.passes <= 20) {
    const std::vector<int> now = LiftDeckPointsBelowSeam(design, 10);
    if (now.empty()) break;  // nothing a deck point could change
    lifted.insert(now.begin(), now.end());
    ++r.passes;
    if (!FillDeckProfile(design)) break;
    if (!IsDeckProfileBelowSeamline()) {
      r.cleared = true;
      break;
    }
  }
  if (r.cleared && !lifted.empty()) {
    // A last 5 mm of clearance for the points that had to move.
    CatchAll::run(at("RaiseDeckAboveSeam"), [&] {
      std::vector<std::int64_t> v = readDeckNumbers(design);
      for (int i : lifted)
        if (size_t(2 * i + 1) < v.size()) v[size_t(2 * i + 1)] += 5;
      writeDeckNumbers(design, v);
    });
    FillDeckProfile(design);
  }
  return r;
}

}  // namespace Hy
