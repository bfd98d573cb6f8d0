#include "app/StartupSteps.h"

#if __has_include("design/KayakInfo.h")
#include "design/KayakInfo.h"
#define QUENDREL_HAVE_DESIGN 1
#else
class KayakInfo {};
#endif

namespace StartupSteps {

void LoadHelp() {}

std::unique_ptr<KayakInfo> MakeDesign() {
  auto design = std::make_unique<KayakInfo>();
  return design;
}

void SetUnitDisplay() {}
void ComputeHull() {}
void TakeFingerprints() {}
void StartSnapshotClock() {}
void ResetSections() {}

bool HasUnsavedChanges(const KayakInfo* design) { return design != nullptr && false; }

}  // namespace StartupSteps
