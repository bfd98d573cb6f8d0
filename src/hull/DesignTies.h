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
// value, on the grid from the value before the press toward the pressed one,
// that keeps the design sound: bringing the waterline or the seam along
// would rewrite the designer's own curves. The held value is searched by
// halving, and a candidate samples only the parts of the hull whose keys it
// changes, so every press fits in a frame on the longest hull.
//
// Within one stage visit every press starts from the design as the stage
// found it: the values the designer pressed in the visit are taken as they
// placed them, and every other value is brought along afresh from its value
// at the stage's entry. So a press and the opposite presses that bring its
// control back give the design back, tied values and deck points included.
//
// What the visit changed beyond the designer's own presses is named once,
// when the stage is left (BroughtAlong, LeaveStage).
//
// Units as stored in the design: mm from the bow, cm³, whole degrees.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "hull/DeckRule.h"

namespace DesignTies {

// One stage visit: the design as the stage found it, the values the
// designer placed in it, and what is named when the stage is left.
class BroughtAlong {
 public:
  // The stage entered: presses from here on start from kd as it is now.
  // A press, or a leave, made before Begin begins the visit on the design
  // it finds.
  void Begin(const DesignDict& kd);
  bool begun() const { return entry_.has_value(); }
  // A value the designer set (a press that moved it, a typed text): theirs
  // from now on, taken as placed by every later press and never named.
  void Place(const QString& key, const KDValue& value);
  // Values a press's own rule set beside its keys (the length press moves
  // "Leave" with the stern): taken as carried by later presses of other
  // controls, set afresh by the next press of the same control, and named
  // when they differ from the entry. owner: the press's first key.
  void Carry(const QString& owner, const std::vector<std::pair<QString, KDValue>>& values);
  // The deck as the designer left it in the profile window: the points the
  // stage found with the designer's own dot edits. "DeckPts" is named when
  // the design holds other points, and its line starts from these.
  void SetDesignerDeck(const QString& deckPts);

  // The design a press that sets pressKeys starts from: kd with every value
  // the designer did not place put back to the stage's entry (a key the entry
  // lacked removed), the placed ones at the values placed, the carried ones
  // at the values carried (but those the same control's press carried),
  // pressKeys at their entry values for the press to set, and the values
  // the hull derives for itself as kd holds them. kd itself before Begin.
  DesignDict Base(const DesignDict& kd, const QStringList& pressKeys) const;

  void Clear();

  // The lines that name the values to name, in the design's order: every
  // stored value whose whole value differs from the stage's entry but those
  // the designer placed, the free texts and the values the hull derives for
  // itself ("SeamHtLow", "CP_Hull…"). Values are compared whole; each line
  // shows what differs (ChangeLines): "key: before → now", a long value from
  // its first difference to its last, and the deck one line per point that
  // went, moved or came, each line beginning with its key.
  QStringList Lines(const DesignDict& kd) const;
  // The one message for the user; empty when nothing is to be named.
  QString Message(const DesignDict& kd) const;
  // The same from lines Lines made.
  static QString MessageOf(const QStringList& lines);
  // The message's first line.
  static QString Header();

 private:
  struct Carried {
    QString owner;
    KDValue value;
  };
  // The value the visit's base takes for key, when not the entry's.
  const KDValue* Held(const QString& key, const QStringList& pressKeys) const;

  std::optional<DesignDict> entry_;
  DesignDict placed_;
  std::vector<std::pair<QString, Carried>> carried_;
  std::optional<QString> designerDeck_;
};

// Keys whose values the hull writes for itself from the others.
bool IsDerived(const QString& key);
// Values that are stored whole-equal: the same text, or the same number in
// either numeric kind.
bool SameValue(const KDValue* a, const KDValue* b);

// The opening check in full: the range table (DesignRanges::BringIntoRange)
// and then the ties only the hull can measure, in dependency order:
// "Displacement_cm3" raised to the least the curve of areas accepts (more
// than the keel strip holds at the design's draft, the figure the fill
// refuses at), and the deck brought to its one rule over the seam
// (DeckRule: spaced, thinned, every point 6 mm over the seam, evened out to
// the slope, the line between points clear of the seam). One line per value
// changed; a design every rule allows is left exactly as it is. The deck,
// whoever changed it, is named point by point from the deck found to the
// deck it now holds (ChangeLines::Deck), a missing deck or one that is no
// list of points in order in one line showing the deck now held.
QStringList BringIntoRange(DesignDict& kd);
// The same, answering what was done to each value (brought into range,
// written in its plain form, brought to the deck's rule), for the note that
// names them.
DesignRanges::Checked OpeningCheck(DesignDict& kd);

// The deck's one rule on the design's "DeckPts", over the seam the design
// gives; "DeckPts" rewritten only when a point changed. Nothing where the
// text is no list of whole-number pairs (the range table mends it). Throws
// where the seam or the deck cannot be sampled.
std::optional<DeckRule::Outcome> SettleDeck(DesignDict& kd);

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

// A press: apply(pressed) on the visit's base (BroughtAlong::Base) with the
// tied values brought along, when the design is then sound (the waterline
// crossing the seam no more than before); otherwise the last candidate on
// the grid from `from` toward pressed that keeps it sound (the candidates
// are taken to turn unsound once, past some value); otherwise nothing is
// written. What the press stores under pressedKeys is placed in the visit,
// when noted is given. Answers the candidate stored, or `from` when none
// was.
std::int64_t Hold(DesignDict& kd, std::int64_t from, std::int64_t pressed, std::int64_t grid, const Apply& apply,
                  const QStringList& pressedKeys, BroughtAlong* noted);

// The common press: one key, stored as a whole number. Answers the value the
// design holds under key afterwards (what the read-out shows).
std::int64_t Press(DesignDict& kd, const QString& key, std::int64_t pressed, std::int64_t grid,
                   BroughtAlong* noted);

// What leaving a stage adds to the stage's own closing rule: the opening
// check once more (a closing correction may have moved a tied value), the
// hull rebuilt when a value the stage does not refill changed, and the one
// message naming what the visit changed beyond the designer's own presses
// (empty when nothing). noted is cleared.
QString LeaveStage(DesignDict& kd, BroughtAlong& noted);

}  // namespace DesignTies
