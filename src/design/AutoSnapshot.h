#pragma once
// Dated snapshots of the open design, so that earlier states of a design can
// be found again. A snapshot is the design text, exactly as in a design file,
// written to
//   Documents/QuendrelZ4_Designs/PriorVersions/<yyMM>/<name>_<yyMMdd_HHmm>.txt
// when the design changed since the last snapshot, is not the practice
// design, and more than the given whole minutes have passed since the last
// snapshot (or since Initialize). A taken name has its last two digits raised
// (59 -> 60, 99 -> 00); an existing snapshot is never replaced.
#include <QDateTime>
#include <QString>
#include <cstdint>

class KayakInfo;

namespace AutoSnapshot {

// Starts the interval: the time of the last snapshot becomes now.
void Initialize();

// Writes a snapshot of design, named after CD::activeName, when the rules
// allow. Only a confirmed write is recorded (design.lastAutoSaveJSON and the
// time); a refused or failed write is reported and tried again next time.
// True when a snapshot was written.
bool SaveSnapshot(KayakInfo& design, std::int64_t minutes);

// When the last snapshot was written (or Initialize ran); invalid before.
QDateTime lastSavedSnap();

// The file a snapshot of the named design would take at this moment if the
// month folder were empty (for tests and the developer).
QString FirstFileName(const QString& designName);

}  // namespace AutoSnapshot
