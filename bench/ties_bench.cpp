// The price of keeping the design valid at every press: a press tries its
// value with the tied values brought along and checks that the hull can
// still be built (twice the work of sampling the hull, before and after),
// so it must stay well inside a frame.
#include <benchmark/benchmark.h>

#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/ProfileStage.h"

namespace {

// One Length press on the new design, alternately 50 mm down and back, with
// everything tied to the length brought along.
void BM_TiedLengthPress(benchmark::State& state) {
  DesignDict kd = KayakInfo::defaults();
  DesignTies::BroughtAlong noted;
  std::int64_t step = -50;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CurveAreaStage::ApplyLength(kd, kd.int64("Length") + step, &noted));
    step = -step;
  }
}

// One draft press, which brings along the displacement floor and the angles.
void BM_TiedDraftPress(benchmark::State& state) {
  DesignDict kd = KayakInfo::defaults();
  std::int64_t step = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProfileStage::ApplyDraft(kd, kd.int64("Draft") + step));
    step = -step;
  }
}

// The whole opening check on a design that needs nothing.
void BM_OpeningCheck(benchmark::State& state) {
  const DesignDict kd = KayakInfo::defaults();
  for (auto _ : state) {
    DesignDict d = kd;
    benchmark::DoNotOptimize(DesignTies::BringIntoRange(d));
  }
}

}  // namespace

BENCHMARK(BM_TiedLengthPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiedDraftPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningCheck)->Unit(benchmark::kMillisecond);
