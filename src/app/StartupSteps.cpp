#include "app/StartupSteps.h"

#include "design/AutoSnapshot.h"
#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "util/UnitDisplay.h"

namespace StartupSteps {

void LoadHelp() {}

std::unique_ptr<KayakInfo> MakeDesign() {
  auto design = std::make_unique<KayakInfo>();
  design->Fill_KD(QString(), QString(), QString());
  return design;
}

void SetUnitDisplay() { UnitDisplay::InitChoices(); }

void ComputeHull(KayakInfo& design) {
  Pyl::Initialize();
  Hy::FillAll(design.KD);
  Pyl::UpdateAncillaryDataAllPolylines();
}

void TakeFingerprints() {}
void StartSnapshotClock() { AutoSnapshot::Initialize(); }
void ResetSections() {}

void RebuildHull(KayakInfo& design) {
  ComputeHull(design);
  UWXS::MarkOutOfDate();
  TakeFingerprints();
}

bool HasUnsavedChanges(const KayakInfo* design) { return design != nullptr && design->IsMeaningfulRevertingPossible(); }

}  // namespace StartupSteps
