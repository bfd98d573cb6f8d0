#pragma once

// Leaves the upper halves of the AVX registers marked in use, as library
// code that returns without clearing them does. False where the processor
// cannot show that mark (no AVX, or no XGETBV with ECX = 1), so a test skips.
#include "util/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"), noinline)) inline void markWideRegistersInUse() {
  // All ones into ymm1, behind the compiler's back so that it adds no
  // vzeroupper of its own.
  __asm__ volatile("vcmptrueps %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
}
inline bool leaveWideRegistersInUse() {
  if (!__builtin_cpu_supports("avx")) return false;
  markWideRegistersInUse();
  return VectorState::UpperHalvesInUse();
}
#else
inline bool leaveWideRegistersInUse() { return false; }
#endif
