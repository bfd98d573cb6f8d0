// From one shape-value change to the picture in the waterline stage: the
// running program headless, the window opened as a switch opens it, and one
// gauge change timed from the stored values through the redraw of both
// halves (each with its mirror, the superseded curves handed to fading) to
// the rendered canvas image. Target: one 60 Hz frame (16 ms), tutor design.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccGaugeColumns.h"
#include "stages/waterline/winWaterline.h"
#include "util/ScriptedDialogService.h"

namespace {

// The bow and stern end values change together, so both halves are redrawn.
// One fade tick per change keeps the fading layer at its steady size (about
// twelve generations of superseded curves), as a designer stepping once a
// tick would see it.
void BM_WaterlineShapeStep(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::Waterline);
  QApplication::processEvents();
  auto* w = qobject_cast<winWaterline*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w) {
    state.SkipWithError("the waterline window did not open");
    return;
  }
  w->tiFade()->stop();
  ccFourValuesMinimal* gauge = w->cc4Val();
  const std::int64_t bow = gauge->iA, stern = gauge->iD;
  std::int64_t step = 0;
  for (auto _ : state) {
    const std::int64_t d = (step++ % 2 == 0) ? 1 : 0;
    gauge->iA = bow + d;
    gauge->iD = stern + d;
    w->cc4Val_NeedRedraw();
    w->tiFade_Action();
    QImage picture = w->cnvWaterline()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}
BENCHMARK(BM_WaterlineShapeStep)->Unit(benchmark::kMillisecond);

}  // namespace
