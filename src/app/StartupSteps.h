#pragma once
// The start-up sequence's calls into the other subsystems, one function per
// step, so the sequence in App reads as its order and nothing else.
#include <memory>

class KayakInfo;

namespace StartupSteps {

void LoadHelp();
// A new design record filled with the defaults under "NoNameYet".
std::unique_ptr<KayakInfo> MakeDesign();
// Lengths also in feet and inches, areas also in square inches.
void SetUnitDisplay();
// The profile window's station read-out reads the open design's length.
void ConnectStationReadout(KayakInfo& design);
void StartSnapshotClock();
// Does the design differ from its revert point?
bool HasUnsavedChanges(const KayakInfo* design);

}  // namespace StartupSteps
