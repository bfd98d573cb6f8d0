#pragma once
// One design across every stage. Values edited in one stage are tied to
// values another stage edits (the waterline's ends and widest point to the
// length, the displacement to what the keel strip holds at the draft, the
// deck points to the seam, the angles to the draft and the waterline's
// width). The opening check keeps those ties for a design from outside; the
// press rules here keep them for every press of every stage, by the same
// rules in the same order, so the open design is always one the opening
// check accepts unchanged and the hull fills without a failure report.
//
// A press stores its value and brings the tied values along (the opening
// check run on the design). Where the waterline would then cross the seam,
// or the hull could not be built, the press is held instead at the last
// value, stepping from the value before the press toward the pressed one,
// that keeps the design sound: bringing the waterline or the seam along
// would rewrite the designer's own curves.
//
// What was brought along during a stage visit is named once, when the stage
// is left (BroughtAlong, LeaveStage).
//
// Units as stored in the design: mm from the bow, cm³, whole degrees.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "design/DesignDict.h"

namespace DesignTies {

// The values tied to others that one stage visit brought along, each named
// once: the value it had before the first press that moved it, and the
// value the design holds when the stage is left. A value that is back
// where it was is not named.
class BroughtAlong {
 public:
  // A value about to move, as DesignRanges::Shown shows it; a key noted
  // before keeps its first value.
  void Note(const QString& key, const QString& before);
  // Lines as the opening check gives them: "key: found → set".
  void Note(const QStringList& lines);
  bool empty() const { return noted_.empty(); }
  void Clear();
  // One line per value still changed, "key: before → now", now read from kd.
  QStringList Lines(const DesignDict& kd) const;
  // The one message for the user; empty when nothing is to be named.
  QString Message(const DesignDict& kd) const;

 private:
  struct Moved {
    QString key, before;
  };
  std::vector<Moved> noted_;
};

// The opening check in full: the range table (DesignRanges::BringIntoRange)
// and then the ties only the hull can measure, in dependency order:
// "Displacement_cm3" raised to the least the curve of areas accepts (more
// than the keel strip holds at the design's draft, the figure the fill
// refuses at), and every deck point lifted to 6 mm above the seam at its
// station. One line per value changed; a design every rule allows is left
// exactly as it is.
QStringList BringIntoRange(DesignDict& kd);

// The least displacement, cm³, the curve of areas accepts for the design:
// the keel strip's volume rounded down, plus one. Throws where the keel line
// cannot be built.
std::int64_t LeastDisplacement(const DesignDict& kd);

// The waterline's largest excess over the seam at any station, both sampled
// from the design as the hull samples them (mm × 100); 0 when it stays
// inside. Throws where either cannot be sampled.
std::int64_t SeamExcess(const DesignDict& kd);

// Whether the hull can be built from the design without a failure report,
// and where the waterline crosses the seam no more than `excessBefore`.
bool IsSound(const DesignDict& kd, std::int64_t excessBefore);

// Writes the press of candidate value v into a design.
using Apply = std::function<void(DesignDict&, std::int64_t)>;

// A press: apply(pressed) with the tied values brought along, when the
// design is then sound (the waterline crossing the seam no more than
// before); otherwise the last candidate, stepping from `from` toward
// pressed by grid, that keeps it sound; otherwise nothing is written. Every
// value that moved but those the press itself sets (pressedKeys) is noted
// as brought along, when noted is given. Answers the candidate stored, or
// `from` when none was.
std::int64_t Hold(DesignDict& kd, std::int64_t from, std::int64_t pressed, std::int64_t grid, const Apply& apply,
                  const QStringList& pressedKeys, BroughtAlong* noted);

// The common press: one key, stored as a whole number. Answers the value the
// design holds under key afterwards (what the read-out shows).
std::int64_t Press(DesignDict& kd, const QString& key, std::int64_t pressed, std::int64_t grid,
                   BroughtAlong* noted);

// What leaving a stage adds to the stage's own closing rule: the opening
// check once more (a closing correction may have moved a tied value), the
// hull rebuilt when it changed anything, and the one message naming every
// value the visit brought along (empty when none). noted is cleared.
QString LeaveStage(DesignDict& kd, BroughtAlong& noted);

}  // namespace DesignTies
