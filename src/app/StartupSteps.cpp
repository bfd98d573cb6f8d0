/*
 * Wraps each start-up call into another subsystem in a plain function, holding no state of its
 * own.
 */
#include "app/StartupSteps.h"

#include "controls/ccPositionInfo.h"
#include "design/AutoSnapshot.h"
#include "help/Help.h"
#include "design/KayakInfo.h"
#include "util/UnitDisplay.h"

namespace StartupSteps {

void LoadHelp() { Help::FillDictionaryFromHELP_TEXT(); }

std::unique_ptr<KayakInfo> MakeDesign() {
  auto design = std::make_unique<KayakInfo>();
  design->Fill_KD(QString(), QString(), QString());
  return design;
}

void SetUnitDisplay() { UnitDisplay::InitChoices(); }

void ConnectStationReadout(KayakInfo& design) {
  // The current source is copied and put back with one function replaced, so its other settings
  // survive. The lambda holds a reference and reads Length at each call: later edits show, and the
  // design must outlive the source.
  ccPositionInfo::HullSource source = ccPositionInfo::hullSource();
  source.designLength = [&design] { return design.KD.int64(QStringLiteral("Length")); };
  ccPositionInfo::setHullSource(source);
}

void StartSnapshotClock() { AutoSnapshot::Initialize(); }

bool HasUnsavedChanges(const KayakInfo* design) { return design != nullptr && design->IsMeaningfulRevertingPossible(); }

}  // namespace StartupSteps
