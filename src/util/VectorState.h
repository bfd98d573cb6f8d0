#pragma once

// The per-millimetre loops are compiled for the x86-64 baseline, so their
// arithmetic is legacy SSE. Library code that uses the wide AVX registers
// (reached through the design's key lookups) can return with the upper
// halves of those registers still marked in use; until they are cleared,
// every legacy SSE instruction on some x86 cores waits on them, and a hull
// fill took twice its time. A loop that follows such calls clears them first.
namespace VectorState {

// Marks the upper halves of the AVX registers as free (vzeroupper) on an x86
// processor that has them; does nothing elsewhere. Costs a few cycles: call
// it once before a loop, not inside one.
void ClearUpperHalves();

// True when the upper halves are marked in use (x86 with AVX only; false
// elsewhere). For tests.
bool UpperHalvesInUse();

}  // namespace VectorState
