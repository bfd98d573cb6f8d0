#pragma once
// Adopting a design: the one road by which a design from outside the
// program (an opened file) or the revert point becomes the open design.
// Checked once here, where it enters: the kinds of the known values, the
// name, every value's range. After a refusal the design is exactly as it
// was; after adoption it holds values every stage allows, and its revert
// point is the adopted design's own text, so it counts as unchanged.
//
// Nothing is shown here and no file is touched: the caller shows the notes
// (or the refusal), records the open design's name and rebuilds the hull
// once.
#include <QString>
#include <QStringList>
#include <functional>

#include "design/DesignDict.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"

class KayakInfo;

struct AdoptOutcome {
  bool adopted = false;
  QString refusal;    // for the user, when not adopted; empty for a silent stop
  QStringList notes;  // to show after adoption: a name corrected; keys given twice and values brought into range (one note)
};

namespace DesignAdoption {

// The check that brings a design's values into range, answering what it
// changed and why. The range table's by default; the hull library adds the
// ties only the hull can measure (DesignTies::OpeningCheck), and the
// program opens every design through that.
using RangeCheck = std::function<DesignRanges::Checked(DesignDict&)>;

// The refusal of a design file that cannot be opened.
inline const QString kCorruptRefusal = QStringLiteral(
    "The selected QuendrelZ4 design file is corrupted or improperly formatted and cannot be opened.");

// A design read from a file (fileName names it in the notes): the kinds of
// the known values checked, an unacceptable name corrected by the naming
// rules (refused when nothing is left of it), the missing hull control
// points supplied, every value brought into range. On adoption the design's
// dictionary, deck points and revert point are the adopted design's, and the
// last-snapshot text is emptied.
AdoptOutcome Adopt(KayakInfo& design, DesignDict dict, const QString& fileName, const RangeCheck& check = {});
// The same for a file as read: the keys the file gives more than once (it
// is opened with the last value of each) are named in the note on the file.
AdoptOutcome Adopt(KayakInfo& design, DesignText::ReadResult read, const QString& fileName,
                   const RangeCheck& check = {});

// The design's revert point made the design again, brought into range like
// an opened file. A silent stop (not adopted, no refusal) when there is no
// revert point; refused when it cannot be read.
AdoptOutcome AdoptRevertPoint(KayakInfo& design, const RangeCheck& check = {});

// The one note naming every value the opening check changed; `source` says
// whose values they were ("\"Kayak.txt\""). Its header says what was done to
// them: brought into range, written in the plain form, given their defaults
// where missing, brought to the deck's rule. Where the values took more than
// one of these, each group follows a heading of its own. An empty check
// gives the header of values brought into range.
QString RangeNote(const QString& source, const DesignRanges::Checked& changes);
// The note naming the keys a file gives more than once.
QString DuplicateNote(const QString& source, const QStringList& keys);

}  // namespace DesignAdoption
