// The price of keeping the design valid at every press: a press tries its
// value with the tied values brought along from the visit's base and checks
// that the hull can still be built, sampling only the parts whose keys the
// candidate changes; a held press halves its way to the last sound value.
// Every press must fit in a frame (16 ms) on the longest hull the length
// control allows, held or not: each press is measured on the 5 m design and
// on the same design stretched to 15 m.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "design/KayakInfo.h"
#include "hull/ChangeLines.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "hull/ProfileStage.h"
#include "hull/SeamlineStage.h"
#include "hull/WaterlineStage.h"

namespace {

// The new design at its own 5 m, or lengthened to 15 m by the length
// control's own rule (everything tied to the length brought along).
DesignDict DesignOf(std::int64_t length) {
  DesignDict kd = KayakInfo::defaults();
  if (length != kd.int64("Length")) CurveAreaStage::ApplyLength(kd, length);
  HullRebuild::FromDesign(kd);
  return kd;
}

// One press of a visit, alternately one step away and back, as a designer's
// arrow clicks come: every press moves its value.
template <class PressFn>
void Alternate(benchmark::State& state, std::int64_t step, PressFn press) {
  DesignDict kd = DesignOf(state.range(0));
  DesignTies::BroughtAlong visit;
  visit.Begin(kd);
  for (auto _ : state) {
    benchmark::DoNotOptimize(press(kd, step, visit));
    step = -step;
  }
}

void BM_PressLength(benchmark::State& state) {
  Alternate(state, -50, [](DesignDict& kd, std::int64_t step, DesignTies::BroughtAlong& v) {
    return CurveAreaStage::ApplyLength(kd, kd.int64("Length") + step, &v);
  });
}

void BM_PressDraft(benchmark::State& state) {
  Alternate(state, 50, [](DesignDict& kd, std::int64_t step, DesignTies::BroughtAlong& v) {
    return ProfileStage::ApplyDraft(kd, kd.int64("Draft") + step, &v);
  });
}

void BM_PressSternSeamHeight(benchmark::State& state) {
  Alternate(state, 50, [](DesignDict& kd, std::int64_t step, DesignTies::BroughtAlong& v) {
    return ProfileStage::ApplySeamHeight(kd, false, kd.int64("SeamHtStern") + step, &v);
  });
}

void BM_PressWaterlineWidth(benchmark::State& state) {
  Alternate(state, 10, [](DesignDict& kd, std::int64_t step, DesignTies::BroughtAlong& v) {
    return WaterlineStage::ApplyMaxWidth(kd, kd.int64("MaxWtrWth") + step, &v);
  });
}

// A held press: the waterline as wide as the seam allows, and the seam's
// widest point moved aft by Shift presses (50 mm) until one is held short of
// its value; that press, from the same design every time, halves its way
// among its grid steps to the last one that keeps the waterline inside.
void BM_PressHeldSeamLocation(benchmark::State& state) {
  DesignDict kd = DesignOf(state.range(0));
  WaterlineStage::ApplyMaxWidth(kd, kd.int64("MaxSeamWth"));
  DesignTies::BroughtAlong visit;
  visit.Begin(kd);
  const std::int64_t far = SeamlineStage::LocMaxSeamWidthLimits(kd).max;
  DesignDict before = kd;
  for (std::int64_t at = kd.int64("LocMaxSeamWth"); at + 50 <= far;) {
    before = kd;
    const std::int64_t held = SeamlineStage::ApplyLocMaxSeamWidth(kd, at + 50, &visit);
    if (held != at + 50) break;
    at = held;
  }
  const std::int64_t pressed = before.int64("LocMaxSeamWth") + 50;
  for (auto _ : state) {
    kd = before;
    benchmark::DoNotOptimize(SeamlineStage::ApplyLocMaxSeamWidth(kd, pressed, &visit));
  }
}

// The whole opening check on a design that needs nothing and that the check
// has not seen: the press rules keep the parts of the hull they sampled
// between tries, so the design changes every iteration. The stern's seam
// height, a key of both the keel line and the seam, alternates between the
// design's and one millimetre lower (brought into range once, beforehand),
// so every iteration samples the keel strip and the seam afresh.
void BM_OpeningCheck(benchmark::State& state) {
  const DesignDict a = DesignOf(state.range(0));
  DesignDict b = a;
  b.set(QStringLiteral("SeamHtStern"), KDValue(static_cast<long long>(a.int64("SeamHtStern") - 1)));
  DesignTies::BringIntoRange(b);
  DesignDict again = b;
  if (!DesignTies::BringIntoRange(again).isEmpty()) {
    state.SkipWithError("the lowered seam needs more than one check");
    return;
  }
  bool other = false;
  for (auto _ : state) {
    DesignDict d = other ? b : a;
    other = !other;
    benchmark::DoNotOptimize(DesignTies::BringIntoRange(d));
  }
}

// The same check on the design it checked last, its parts kept: what a
// stage's leave pays after a press has tried the design it leaves.
void BM_OpeningCheckSeen(benchmark::State& state) {
  const DesignDict kd = DesignOf(state.range(0));
  for (auto _ : state) {
    DesignDict d = kd;
    benchmark::DoNotOptimize(DesignTies::BringIntoRange(d));
  }
}

// The leave message's deck lines for the densest deck the longest hull
// holds: 2,499 points 6 mm apart along 15 m against the same deck with every
// third point lifted by 4 mm and every hundredth dropped. The lines are built
// once per leave, inside the message's frame.
void BM_DeckChangeLines(benchmark::State& state) {
  QStringList before, now;
  for (int k = 0; k < 2499; ++k) {
    const QString x = QString::number(6 + 6 * k);
    before << x << QStringLiteral("300");
    if (k % 100 != 50) now << x << QString::number(k % 3 == 0 ? 304 : 300);
  }
  const KDValue a(before.join(QLatin1Char(','))), b(now.join(QLatin1Char(',')));
  for (auto _ : state) benchmark::DoNotOptimize(ChangeLines::Deck(QStringLiteral("DeckPts"), &a, &b, 15000));
}

// The same deck with every point moved 60 mm aft: each point has some
// thirty within reach on the other side, and the pairing weighs them all
// before it finds ten points dropped at the bow and ten added at the stern
// cheaper than 2,499 moves.
void BM_DeckChangeLinesShifted(benchmark::State& state) {
  QStringList before, now;
  for (int k = 0; k < 2499; ++k) {
    before << QString::number(6 + 6 * k) << QStringLiteral("300");
    now << QString::number(6 + 6 * k + 60) << QStringLiteral("300");
  }
  const KDValue a(before.join(QLatin1Char(','))), b(now.join(QLatin1Char(',')));
  for (auto _ : state) benchmark::DoNotOptimize(ChangeLines::Deck(QStringLiteral("DeckPts"), &a, &b, 15000));
}

// The opening check of a design file with the densest deck the longest hull
// holds (2,499 points 6 mm apart, all well over the seam): the deck's rule
// thins it and the message names it, its first points and a count of the
// rest. Two such files in turn, so the rule runs at every check.
void BM_OpeningCheckDenseDeck(benchmark::State& state) {
  DesignDict a = DesignOf(15000);
  const auto dense = [](int lift) {
    QStringList pieces;
    for (int k = 0; k < 2499; ++k) pieces << QString::number(6 + 6 * k) << QString::number(k == 1000 ? 700 + lift : 700);
    return pieces.join(QLatin1Char(','));
  };
  a.set(QStringLiteral("DeckPts"), KDValue(dense(0)));
  DesignDict b = a;
  b.set(QStringLiteral("DeckPts"), KDValue(dense(1)));
  bool other = false;
  for (auto _ : state) {
    DesignDict d = other ? b : a;
    other = !other;
    benchmark::DoNotOptimize(DesignTies::BringIntoRange(d));
  }
}

}  // namespace

BENCHMARK(BM_OpeningCheckDenseDeck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckChangeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckChangeLinesShifted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressLength)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressDraft)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressSternSeamHeight)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressWaterlineWidth)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressHeldSeamLocation)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningCheck)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningCheckSeen)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
