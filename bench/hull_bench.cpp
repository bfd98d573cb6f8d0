// Cost of recomputing the whole hull (every per-millimetre array and the
// five main polylines) for hulls of 2.5, 5 and 10 m: it must grow linearly
// with the length.
#include <benchmark/benchmark.h>

#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"

#include <chrono>
#include <map>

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

namespace {

// Solving every millimetre station of the tutor design from a fresh table.
void BM_SolveAllStations(benchmark::State& state) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("BottomAngleDegree", state.range(0));
  kd.set("SideAngleDegree", state.range(1));
  Pyl::Initialize();
  Hy::FillAll(kd);
  const std::int64_t length = kd.int64("Length");
  for (auto _ : state) {
    UWXS::Initialize_acUWA(kd, true);
    for (std::int64_t k = 0; k <= length; ++k) UWXS::Fill_acUWA(kd, k);
    benchmark::DoNotOptimize(UWXS::acUWA.data());
  }
  state.counters["us_per_station"] = benchmark::Counter(
      double(length + 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Cost of one section by bottom type, over the stations of the tutor design
// with angle limits (every type the design reaches).
void BM_SectionByType(benchmark::State& state) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("BottomAngleDegree", 12);
  kd.set("SideAngleDegree", 20);
  Pyl::Initialize();
  Hy::FillAll(kd);
  std::map<std::int64_t, std::pair<double, int>> byType;
  for (auto _ : state) {
    for (std::int64_t k = kd.int64("Enter") + 1; k < kd.int64("Leave"); ++k) {
      HUWV::CalcValues(kd, k);
      UWArea r;
      const auto t0 = std::chrono::steady_clock::now();
      UWXS::SolveSection(HUWV::cur, r);
      const auto t1 = std::chrono::steady_clock::now();
      auto& [sum, n] = byType[r.bottomType];
      sum += std::chrono::duration<double, std::micro>(t1 - t0).count();
      ++n;
    }
  }
  for (const auto& [type, acc] : byType)
    state.counters["us_type_" + std::to_string(type)] = acc.first / acc.second;
}

}  // namespace

BENCHMARK(BM_SolveAllStations)->Args({0, 0})->Args({12, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionByType)->Iterations(20)->Unit(benchmark::kMillisecond);

namespace {

// The held-displacement check as a window makes it after a change: the hull
// refilled, the table rebuilt and every tenth station solved and integrated.
void BM_CheckHeldDisplacement(benchmark::State& state) {
  DesignDict kd = KayakInfo::defaults();
  Pyl::Initialize();
  if (!Hy::FillAll(kd)) state.SkipWithError("design refused");
  for (auto _ : state) {
    UWXS::MarkOutOfDate();
    benchmark::DoNotOptimize(UWXS::CheckHeldDisplacement(kd));
  }
}

}  // namespace

BENCHMARK(BM_CheckHeldDisplacement)->Unit(benchmark::kMillisecond);
