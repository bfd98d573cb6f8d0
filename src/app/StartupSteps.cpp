#include "app/StartupSteps.h"

#include "app/App.h"
#include "controls/ccPositionInfo.h"
#include "design/AutoSnapshot.h"
#include "help/Help.h"
#include "design/KayakInfo.h"
#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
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
  ccPositionInfo::HullSource source = ccPositionInfo::hullSource();
  source.designLength = [&design] { return design.KD.int64(QStringLiteral("Length")); };
  ccPositionInfo::setHullSource(source);
}

void ComputeHull(KayakInfo& design) {
  Pyl::Initialize();
  Hy::FillAll(design.KD);
  Pyl::UpdateAncillaryDataAllPolylines();
}

void TakeFingerprints() {
  if (App::exists() && App::instance().Vesk != nullptr) ChangeDetector::StoreAll(App::instance().Vesk->KD);
}
void StartSnapshotClock() { AutoSnapshot::Initialize(); }
void ResetSections() { UWXS::MarkOutOfDate(); }

void RebuildHull(KayakInfo& design) {
  ComputeHull(design);
  UWXS::MarkOutOfDate();
  TakeFingerprints();
}

bool HasUnsavedChanges(const KayakInfo* design) { return design != nullptr && design->IsMeaningfulRevertingPossible(); }

}  // namespace StartupSteps
