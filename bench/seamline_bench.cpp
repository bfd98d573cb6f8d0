// One seam-angle step of the seamline stage, from the dial's new angle to
// the rendered side view: the angle stored, both side halves recomputed from
// the plan caches, the superseded side curves handed to fading, and the side
// canvas rendered. Target: one 60 Hz frame (16 ms) on the tutor design.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccAngle60.h"
#include "stages/seamline/winSeamline.h"
#include "util/ScriptedDialogService.h"

namespace {

void BM_SeamlineAngleStep(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::Seamline);
  QApplication::processEvents();
  auto* w = qobject_cast<winSeamline*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w) {
    state.SkipWithError("the seamline window did not open");
    return;
  }
  ccAngle60* dial = w->ccSeamAngle();
  const std::int64_t start = dial->angleDeg;
  std::int64_t step = 0;
  for (auto _ : state) {
    dial->angleDeg = start + ((step++ % 2 == 0) ? 1 : 0);
    dial->AngleChangedUpdate();
    QImage picture = w->cnvSide()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
    // At most a burst of 30 presses fading at once, as within one fade
    // period; beyond that the layer would grow only because the loop runs
    // faster than a hand.
    if (w->cnvSide()->g2D_FadeG2D_Lines->Count() >= 60) {
      state.PauseTiming();
      w->cnvSide()->ClearGroup2D(cnIsotropic::enGroup2D_Property::FadeG2D_Lines);
      state.ResumeTiming();
    }
  }
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}
BENCHMARK(BM_SeamlineAngleStep)->Unit(benchmark::kMillisecond);

}  // namespace
