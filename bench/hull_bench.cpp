// Cost of recomputing the whole hull (every per-millimetre array and the
// five main polylines) for hulls of 2.5, 5 and 10 m: it must grow linearly
// with the length.
#include <benchmark/benchmark.h>

#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"

namespace {

// The tutor design stretched along its length by factor (stations and
// displacement scale, heights and widths stay).
DesignDict stretched(double factor) {
  DesignDict kd = KayakInfo::defaults();
  for (const char* key : {"Length", "Enter", "Leave", "LocMaxWtrWth", "LocMaxSeamWth", "HullStartFlat", "HullEndFlat",
                          "LocMaxArea", "CP_HullSternX", "Displacement_cm3"})
    kd.set(key, static_cast<long long>(std::llround(double(kd.int64(key)) * factor)));
  const double length = double(kd.int64("Length"));
  kd.set("CP_HullBowX", kd.dbl("CP_HullBowX") * factor);
  kd.set("CP_HullEnterX", kd.dbl("CP_HullEnterX") * factor);
  kd.set("CP_HullLeaveX", length - (5000.0 - kd.dbl("CP_HullLeaveX")) * factor);
  QStringList pts;
  const auto v = KayakInfo::parseDeckPts(kd.text("DeckPts"));
  for (const Point& p : v) pts << QString::number(std::llround(p.x * factor)) << QString::number(std::llround(p.y));
  kd.set("DeckPts", pts.join(','));
  return kd;
}

void BM_FillAll(benchmark::State& state) {
  DesignDict kd = stretched(double(state.range(0)) / 5000.0);
  Pyl::Initialize();
  if (!Hy::FillAll(kd)) state.SkipWithError("design refused");
  for (auto _ : state) {
    Hy::FillAll(kd);
    Pyl::UpdateAncillaryDataAllPolylines();
    benchmark::DoNotOptimize(Hy::uwA.data());
  }
  state.counters["ns_per_mm"] =
      benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_FillAll)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
