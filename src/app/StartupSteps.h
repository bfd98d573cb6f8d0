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
// The main polylines, every per-millimetre curve and the polylines' data.
void ComputeHull(KayakInfo& design);
// The last-seen fingerprints of the six parameter groups.
void TakeFingerprints();
void StartSnapshotClock();
// Underwater sections out of date, solver points new.
void ResetSections();
// The whole computed hull rebuilt from the design, as at start-up: every
// per-millimetre curve and main polyline, the underwater sections marked out
// of date and the fingerprints retaken. Run whenever the design is replaced
// (opened, reverted, begun anew), so no stage shows an earlier design's hull.
void RebuildHull(KayakInfo& design);
// Does the design differ from its revert point?
bool HasUnsavedChanges(const KayakInfo* design);

}  // namespace StartupSteps
