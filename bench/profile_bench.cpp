// From a profile-stage control change to the picture: a seam-height or a
// draft step stored, the seam, deck and keel arrays refilled (seam height),
// both hull ends and the side seam drawn anew and the canvas rendered into an
// image. Target: one 60 Hz frame (16 ms) on the tutor design.
//
// The steps come as from a held arrow (one every 80 ms), so the window's fade
// timer ticks once every 37 steps and the faded copies of earlier steps reach
// the number they reach on screen; the ticks themselves are not timed.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "controls/UpDownArrows.h"
#include "stages/profile/winProfile.h"
#include "util/ScriptedDialogService.h"

namespace {

template <typename Step>
void profileStep(benchmark::State& state, Step step) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::DeckHullProfile);
  QApplication::processEvents();
  auto* w = qobject_cast<winProfile*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w) {
    state.SkipWithError("the profile window did not open");
    return;
  }
  constexpr std::int64_t kStepsPerTick = winProfile::kFadeMs / UpDownArrows::kRepeatIntervalMs;
  std::int64_t n = 0;
  for (auto _ : state) {
    if (n > 0 && n % kStepsPerTick == 0) {
      state.PauseTiming();
      w->tiFade_Action();
      state.ResumeTiming();
    }
    step(*w, (n++ % 2 == 0) ? 1 : -1);
    QImage picture = w->cnvProfile()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}

void BM_ProfileSeamHeightStep(benchmark::State& state) {
  profileStep(state, [](winProfile& w, int sign) {
    w.ccBowSeamHt()->valNow += 10 * sign;
    w.ccBowSeamHt_NeedRedraw();
  });
}
BENCHMARK(BM_ProfileSeamHeightStep)->Unit(benchmark::kMillisecond);

void BM_ProfileDraftStep(benchmark::State& state) {
  profileStep(state, [](winProfile& w, int sign) {
    w.ccDraft()->valNow += 10 * sign;
    w.ccDraft_NeedRedraw();
  });
}
BENCHMARK(BM_ProfileDraftStep)->Unit(benchmark::kMillisecond);

}  // namespace
