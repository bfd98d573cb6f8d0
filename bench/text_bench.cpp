// Text helpers on the largest inputs their callers hand them, and the debug
// digest's append, which computations call inside their loops.
#include <benchmark/benchmark.h>

#include "util/Dbug.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

namespace {

// Repeats a 16-unit pattern until at least n UTF-16 units are there, then cuts to exactly n; for
// 50000 that is 3125 whole copies, so nothing is cut.
QString typedText(int n) {
  const QString pattern = QString::fromUtf8("Sea Kayak_2! é° ");
  QString s;
  while (s.size() < n) s += pattern;
  return s.left(n);
}

void BM_OnlyAlphanumeric50k(benchmark::State& state) {
  // Built before the loop, so making the text is not timed.
  const QString text = typedText(50000);
  for (auto _ : state) benchmark::DoNotOptimize(RtrnString::rsOnlyAlphanumeric(text, QStringLiteral("_")));
}
BENCHMARK(BM_OnlyAlphanumeric50k);

void BM_AsciiPrintable50k(benchmark::State& state) {
  const QString text = typedText(50000);
  // Of these only ° occurs in the typed text; é is neither ASCII nor listed here.
  const QString keep = QString::fromUtf8("\n§•£¢∞°");
  for (auto _ : state) benchmark::DoNotOptimize(RtrnString::ASCII_Printable(text, QString(), keep));
}
BENCHMARK(BM_AsciiPrintable50k);

void BM_DateStamp15(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RtrnDateString::AlphaDateTime(15));
}
BENCHMARK(BM_DateStamp15);

void BM_DigestAdd(benchmark::State& state) {
  // The library may call this function several times while settling the iteration count, so the
  // digest is reset on entry as well as after the loop.
  Dbug::ResetForTests();
  for (auto _ : state) Dbug::DigestAdd(QStringLiteral("positionMM: 2731"));
  Dbug::ResetForTests();
}
BENCHMARK(BM_DigestAdd);

}  // namespace
