#include "hull/ProfileStage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "design/KayakInfo.h"
#include "hull/ChangeDetector.h"
#include "hull/DeckRule.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "util/CatchAll.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace ProfileStage {

namespace {

using ChangeDetector::Group;

Where at(const char* method) {
  return Where::moduleMethod(QStringLiteral("ProfileStage"), QString::fromLatin1(method));
}

std::int64_t readWhole(const DesignDict& kd, const char* key) {
  return Numeric::RoundToInt64Checked(kd.dbl(QString::fromLatin1(key)));
}

// One pair of neighbours (i, i + 1); the first and last points carry no
// weight and so never move.
void correctPair(std::vector<Point>& p, size_t i, double minXStep, double maxSlope, double tolerance,
                 bool& settled) {
  const size_t j = i + 1, last = p.size() - 1;
  const double wi = (i == 0 || i == last) ? 0.0 : 1.0;
  const double wj = (j == 0 || j == last) ? 0.0 : 1.0;
  const double w = wi + wj;
  if (w == 0.0) return;

  const double deficit = minXStep - (p[j].x - p[i].x);
  if (deficit > tolerance) {
    settled = false;
    p[i].x -= wi / w * deficit;
    p[j].x += wj / w * deficit;
  }

  double dx = p[j].x - p[i].x;
  if (dx <= 0.0) dx = 0.000001;
  // The deck rule's own correction, so the profile's curve and the rule even
  // a steep pair out alike.
  if (DeckRule::EvenPair(dx, {p[i].y, wi == 0.0}, {p[j].y, wj == 0.0}, maxSlope, tolerance)) settled = false;
}

}  // namespace

// ---- limits ----

Range FlatStartLimits(const DesignDict& kd) {
  return DesignRanges::FlatStartArrowLimits(readWhole(kd, "Enter"), readWhole(kd, "Leave"));
}
Range FlatEndLimits(const DesignDict& kd) {
  return DesignRanges::FlatEndArrowLimits(readWhole(kd, "Enter"), readWhole(kd, "Leave"));
}
Range EnterLimits(const DesignDict& kd) { return DesignRanges::EnterRange(readWhole(kd, "Length")); }
Range LeaveLimits(const DesignDict& kd) { return DesignRanges::LeaveRange(readWhole(kd, "Length")); }

Range FlatStartRange(const DesignDict& kd) {
  const std::int64_t lo = readWhole(kd, "Enter") + kFlatInsideWaterline;
  return {lo, std::max(lo, readWhole(kd, "HullEndFlat") - DesignRanges::kFlatGap)};
}
Range FlatEndRange(const DesignDict& kd) {
  const std::int64_t hi = readWhole(kd, "Leave") - kFlatInsideWaterline;
  return {std::min(hi, readWhole(kd, "HullStartFlat") + DesignRanges::kFlatGap), hi};
}
Range EnterRange(const DesignDict& kd) {
  return DesignRanges::EnterRange(readWhole(kd, "Length"), readWhole(kd, "SeamHtBow"), readWhole(kd, "HullStartFlat"));
}
Range LeaveRange(const DesignDict& kd) {
  return DesignRanges::LeaveRange(readWhole(kd, "Length"), readWhole(kd, "SeamHtStern"), readWhole(kd, "HullEndFlat"));
}

namespace {
std::int64_t press(DesignDict& kd, const char* key, std::int64_t value, std::int64_t grid,
                   DesignTies::BroughtAlong* noted) {
  return DesignTies::Press(kd, QString::fromLatin1(key), value, grid, noted);
}
}  // namespace

std::int64_t ApplyFlatStart(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, "HullStartFlat", FlatStartRange(kd).clamp(pressed), 10, noted);
}
std::int64_t ApplyFlatEnd(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, "HullEndFlat", FlatEndRange(kd).clamp(pressed), 10, noted);
}
std::int64_t ApplyEnter(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, "Enter", EnterRange(kd).clamp(pressed), 10, noted);
}
std::int64_t ApplyLeave(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, "Leave", LeaveRange(kd).clamp(pressed), 10, noted);
}
std::int64_t ApplyDraft(DesignDict& kd, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, "Draft", kDraft.clamp(pressed), 10, noted);
}
std::int64_t ApplySeamHeight(DesignDict& kd, bool bow, std::int64_t pressed, DesignTies::BroughtAlong* noted) {
  return press(kd, bow ? "SeamHtBow" : "SeamHtStern", kSeamHeight.clamp(pressed), 10, noted);
}
void FillSeamCurves(DesignDict& kd) {
  Hy::FillBirdSideSeamline(kd);
  Hy::FillDeckProfile(kd);
  Hy::FillHullProfile(kd);
  // These arrays now stand for the design of this press, which a later press
  // may take back to the one the fingerprints were stored for: forgotten,
  // they are refilled from the design the stage leaves.
  for (Group g : {Group::smB, Group::smS, Group::htDP, Group::htHP}) ChangeDetector::LastStored(g).clear();
}

void ApplyHullShapes(DesignDict& kd, bool bow, std::int64_t a, std::int64_t b, DesignTies::BroughtAlong* noted) {
  // Both columns are written whichever was pressed.
  const QString first = QString::fromLatin1(bow ? "HP_B" : "HP_MS");
  const QString second = QString::fromLatin1(bow ? "HP_MB" : "HP_S");
  a = kHullProfileShape.clamp(a);
  b = kHullProfileShape.clamp(b);
  // A press at a gauge's limit changes nothing and places nothing.
  const KDValue *nowA = kd.find(first), *nowB = kd.find(second);
  if (nowA && nowB && nowA->isInt64() && nowB->isInt64() && nowA->toInt64() == a && nowB->toInt64() == b) return;
  const auto apply = [&](DesignDict& d, std::int64_t) {
    d.set(first, KDValue(static_cast<long long>(a)));
    d.set(second, KDValue(static_cast<long long>(b)));
  };
  DesignTies::Hold(kd, 0, 0, 1, apply, {first, second}, noted);
}

std::int64_t StepHullShape(std::int64_t value, std::int64_t step) { return kHullProfileShape.clamp(value + step); }

// ---- deck points ----

std::vector<Point> ParseDeckPts(const QString& text, bool* oddCount) {
  if (oddCount) *oddCount = !text.trimmed().isEmpty() && text.count(QLatin1Char(',')) % 2 == 0;
  return KayakInfo::parseDeckPts(text);
}

QString DeckPtsText(const std::vector<Point>& pts) {
  QStringList pieces;
  pieces.reserve(qsizetype(pts.size() * 2));
  for (const Point& p : pts)
    pieces << QString::number(Numeric::RoundToInt64Checked(p.x)) << QString::number(Numeric::RoundToInt64Checked(p.y));
  return pieces.join(QLatin1Char(','));
}

bool OptimizeCurve(std::vector<Point>& pts, double minXStep, double maxSlope, std::int64_t maxSweeps,
                   double tolerance) {
  return CatchAll::run(at("OptimizeCurve"), false, [&] {
    if (pts.size() < 3) return true;
    const size_t n = pts.size() - 1;
    if (double(n) * minXStep > pts[n].x - pts[0].x)
      throw RuntimeException(QStringLiteral("Impossible to satisfy deltaX constraint with the given fixed endpoints."));
    bool settled = false;
    for (std::int64_t sweep = 0; !settled && sweep < maxSweeps; ++sweep) {
      settled = true;
      for (size_t i = 0; i < n; ++i) correctPair(pts, i, minXStep, maxSlope, tolerance, settled);
      for (size_t i = n; i-- > 0;) correctPair(pts, i, minXStep, maxSlope, tolerance, settled);
    }
    return true;
  });
}

// ---- write-back ----

QString PeculiarDeckMessage() {
  return QStringLiteral(
      "You have created a peculiar deck profile that, in some areas, is lower than the seamline in the same area. "
      "Your deck points will be altered to correct this.");
}

QString OddDeckPtsLogLine() {
  return QStringLiteral("winProfile Closing: DeckPts string contains malformed/odd coordinate count.");
}

WriteBackResult WriteBack(DesignDict& kd, const QString& deckPtsText, bool userMadeChange) {
  WriteBackResult r;
  if (!userMadeChange) return r;
  CatchAll::run(at("WriteBack"), [&] {
    bool odd = false;
    ParseDeckPts(deckPtsText, &odd);
    if (odd) {
      // Reading the pairs would drop the last x, and writing them back would
      // lose the point: the design keeps the deck it had.
      r.deckPtsOdd = true;
      SysLog::write(OddDeckPtsLogLine());
    } else {
      if (kd.text(QStringLiteral("DeckPts")) != deckPtsText) kd.set(QStringLiteral("DeckPts"), KDValue(deckPtsText));
      // The deck's one rule, before the deck is refilled, so the refilled
      // deck and its fingerprint are those of the points the design keeps.
      // It accepts the deck the stage found as it stands: only the
      // designer's own edits and seam presses give it anything to do. A
      // failure in it is reported and leaves the deck as written; the arrays
      // below are refilled all the same.
      CatchAll::run(at("WriteBack"), [&] {
        if (const std::optional<DeckRule::Outcome> settled = DesignTies::SettleDeck(kd))
          r.deckWasBelowSeam = settled->curveLifted;
      });
    }

    bool refilled = false;
    if (!odd && ChangeDetector::IsGroupChanged(kd, Group::htDP)) {
      refilled = true;
      if (Hy::FillDeckProfile(kd)) {
        Hy::PolyDeckProfile(kd, 50);
        ChangeDetector::StoreGroup(kd, Group::htDP);
      }
    }
    if (ChangeDetector::IsGroupChanged(kd, Group::htHP)) {
      // The keel strip and the section areas follow the keel line; refilled
      // together they stay in step with the design the next stage reads.
      Hy::StoreKeelControlPoints(kd);
      if (Hy::FillCurveArea(kd)) {
        Hy::PolyHullProfile(kd, 20);
        ChangeDetector::StoreGroup(kd, Group::htHP);
        ChangeDetector::StoreGroup(kd, Group::uwA);
      }
      refilled = true;
    }
    if (ChangeDetector::IsGroupChanged(kd, Group::smB) || ChangeDetector::IsGroupChanged(kd, Group::smS)) {
      if (Hy::FillBirdSideSeamline(kd)) {
        Hy::PolySeamBird(20);
        Hy::PolySeamSide(100);
        ChangeDetector::StoreGroup(kd, Group::smB);
        ChangeDetector::StoreGroup(kd, Group::smS);
      }
      refilled = true;
    }
    if (ChangeDetector::IsGroupChanged(kd, Group::waL)) {
      if (Hy::FillWaterline(kd)) {
        Hy::PolyWaterline(kd, 100);
        ChangeDetector::StoreGroup(kd, Group::waL);
      }
      refilled = true;
    }
    if (refilled) {
      Pyl::UpdateAncillaryDataAllPolylines();
      UWXS::MarkOutOfDateAndCheckHeld(kd);
      r.anythingRefilled = true;
    }
  });
  return r;
}

}  // namespace ProfileStage
