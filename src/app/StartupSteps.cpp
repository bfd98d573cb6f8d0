#include "app/StartupSteps.h"

#include "design/KayakInfo.h"

namespace StartupSteps {

void LoadHelp() {}

std::unique_ptr<KayakInfo> MakeDesign() {
  auto design = std::make_unique<KayakInfo>();
  design->Fill_KD(QString(), QString(), QString());
  return design;
}

void SetUnitDisplay() {}
void ComputeHull() {}
void TakeFingerprints() {}
void StartSnapshotClock() {}
void ResetSections() {}

bool HasUnsavedChanges(const KayakInfo* design) { return design != nullptr && design->IsMeaningfulRevertingPossible(); }

}  // namespace StartupSteps
