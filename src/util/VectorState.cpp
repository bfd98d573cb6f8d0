#include "util/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

// The processor has AVX and the system saves its registers: both are needed
// before an AVX instruction may run.
bool hasAvx() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }();
  return has;
}

// Compiled for AVX on its own, so the rest of the code stays baseline.
__attribute__((target("avx"), noinline)) void zeroUpper() { _mm256_zeroupper(); }

// XGETBV with ECX = 1 reads which register states are in use; bit 2 is the
// AVX upper halves.
__attribute__((target("xsave"), noinline)) bool avxInUse() {
  unsigned lo = 0, hi = 0;
  __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return (lo & 0x4u) != 0;
}

// XGETBV with ECX = 1 needs the XGETBV_ECX1 feature (CPUID 0Dh, sub-leaf 1,
// EAX bit 2).
bool canReadInUse() {
  static const bool can = [] {
    if (!hasAvx()) return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    __asm__ volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0xD), "c"(1));
    return (a & 0x4u) != 0;
  }();
  return can;
}

}  // namespace

namespace VectorState {

void ClearUpperHalves() {
  if (hasAvx()) zeroUpper();
}

bool UpperHalvesInUse() { return canReadInUse() && avxInUse(); }

}  // namespace VectorState

#else

namespace VectorState {
void ClearUpperHalves() {}
bool UpperHalvesInUse() { return false; }
}  // namespace VectorState

#endif
