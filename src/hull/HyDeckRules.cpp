// Rules that keep the deck points above the seam and apart.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace Hy {

namespace {

// Names the module and method a report is filed under; the CatchAll wrappers below pass it along.
Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Hy"), QString::fromLatin1(method)); }

// The list alternates station and height, so an odd count means the last station has no partner.
// The loops that step by two would otherwise drop it without a word.
void requirePairs(const std::vector<std::int64_t>& v) {
  if (v.size() % 2 != 0)
    throw OutOfBoundsException(QStringLiteral("The deck points end with a station that has no height."));
}

// Holds the margin to 4 .. 20 mm: 0 or a negative value becomes 4, 50 becomes 20.
std::int64_t clampMargin(std::int64_t margin) { return std::min<std::int64_t>(std::max<std::int64_t>(margin, 4), 20); }

}  // namespace

void WriteDeckNumbers(DesignDict& design, const std::vector<std::int64_t>& numbers) {
  QStringList pieces;
  pieces.reserve(qsizetype(numbers.size()));
  for (std::int64_t n : numbers) pieces << QString::number(n);
  design.set(QStringLiteral("DeckPts"), KDValue(pieces.join(QLatin1Char(','))));
}

// Drops crowded deck points: an inner point goes when both its neighbours lie nearer than 100 mm
// in a straight line. The first and last points are never candidates, so a list of one or two
// points stays as it is.
void EnforceDeckAerated(DesignDict& design) {
  CatchAll::run(at("EnforceDeckAerated"), [&] {
    const std::vector<std::int64_t> v = ReadDeckNumbers(design);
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
        // A removal gives the neighbours new distances, so the scan starts again. Points at 0, 60,
        // 120 and 180 of equal height lose 60 first; then 120 stands 120 mm from 0 and stays. Each
        // restart has one point fewer, so the loop ends.
        i = 1;
      } else {
        ++i;
      }
    }
    // With nothing removed the stored text is left exactly as it was written.
    if (!removed) return;
    std::vector<std::int64_t> out;
    for (const Point& p : pts) {
      out.push_back(std::int64_t(std::trunc(p.x)));
      out.push_back(std::int64_t(std::trunc(p.y)));
    }
    WriteDeckNumbers(design, out);
  });
}

// All lifting happens in a local list, so a throw part way leaves "DeckPts" unchanged.
bool LiftDeckPtsOverSeam(DesignDict& design, const std::vector<std::int64_t>& seamSide) {
  std::vector<std::int64_t> v = ReadDeckNumbers(design);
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
    // A seam value of 12345 gives 123 + 6 = 129: a deck height of 125 is raised to 129, while 129
    // or more stays.
    if (v[j + 1] < floor) {
      v[j + 1] = floor;
      changed = true;
    }
  }
  if (changed) WriteDeckNumbers(design, v);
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
  // The comparison is strict, so a deck touching the seam does not count. The signed bound makes
  // empty or very short arrays skip the loop and answer false.
  bool below = false;
  for (std::int64_t k = 1; k < last; ++k)
    if (htDP[size_t(k)] < smS[size_t(k)]) below = true;
  return below;
}

// Raises every deck height by the same clamped margin without reading the seam, so each further
// call raises the deck again.
void EnforceDeckAllAboveSeam(DesignDict& design, std::int64_t margin) {
  CatchAll::run(at("EnforceDeckAllAboveSeam"), [&] {
    const std::int64_t m = clampMargin(margin);
    std::vector<std::int64_t> v = ReadDeckNumbers(design);
    for (size_t j = 1; j < v.size(); j += 2) v[j] += m;
    WriteDeckNumbers(design, v);
  });
}

// Both arrays hold half-widths in the same scale, so the raw integers compare directly. Equal
// widths do not count, and an empty array gives false.
bool IsWaterlineWiderThanSeam() {
  const size_t n = std::min(waL.size(), smB.size());
  for (size_t k = 0; k < n; ++k)
    if (waL[k] > smB[k]) return true;
  return false;
}

}  // namespace Hy
