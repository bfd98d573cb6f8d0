#pragma once
// The roads by which a design becomes the open design, each one use case
// with the hull rebuilt once at its end: a design file opened, the revert
// point taken back, the tutor design practised on, a new design begun by
// name. They record the open design's name and how it began (CD), so that
// the start window only asks (dialogs) and shows (messages, the next stage).
//
// The hull comes before the revert point wherever one is taken: the fill
// writes back what it derives (the keel's control points, "SeamHtLow"),
// which is no change of the designer's.
#include <QString>

#include "design/DesignAdoption.h"

class KayakInfo;

namespace DesignOpening {

// Where the open dialog starts: the designs folder when it exists, else the
// Documents folder.
QString DialogFolder();

// Opens the design file at path: read (refused when it is no design text or
// cannot be parsed), adopted (kinds, name and ranges checked once, here
// where it enters), the name and StartStateOpened recorded, the hull rebuilt
// and the adopted design made the revert point. A path that is not a
// readable file is a silent stop. After a refusal nothing has changed.
AdoptOutcome FromFile(KayakInfo& design, const QString& path);

// The revert point made the design again, its name recorded and the hull
// rebuilt. A silent stop when there is no revert point.
AdoptOutcome FromRevertPoint(KayakInfo& design);

// The tutor design, with StartStateTutor; no revert point is taken: nothing
// of the tutor design is ever saved.
void Tutor(KayakInfo& design);

// A new design of the record's defaults under name, with StartStateNamed;
// it is its own revert point and has no snapshot text yet.
void NewNamed(KayakInfo& design, const QString& name);

}  // namespace DesignOpening
