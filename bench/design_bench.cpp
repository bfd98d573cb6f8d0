// The design text is made afresh at every change test (quit, revert, the
// start window's state rules) and every snapshot request.
#include <benchmark/benchmark.h>

#include "design/DesignText.h"
#include "design/KayakInfo.h"

static void BM_DesignTextPretty(benchmark::State& state) {
  const DesignDict& kd = KayakInfo::defaults();
  for (auto _ : state) benchmark::DoNotOptimize(DesignText::pretty(kd));
}
BENCHMARK(BM_DesignTextPretty);

static void BM_DesignTextRead(benchmark::State& state) {
  const QString text = DesignText::pretty(KayakInfo::defaults());
  for (auto _ : state) benchmark::DoNotOptimize(DesignText::read(text));
}
BENCHMARK(BM_DesignTextRead);

static void BM_IsThereChangeSinceRevert(benchmark::State& state) {
  KayakInfo k;
  k.Fill_KD(QStringLiteral("Kayak"), QString(), QString());
  k.revertJSON = DesignText::pretty(k.KD);
  k.KD.set(QStringLiteral("CP_HullBowY"), 165.0);
  for (auto _ : state) benchmark::DoNotOptimize(k.IsThereChangeSinceRevert());
}
BENCHMARK(BM_IsThereChangeSinceRevert);
