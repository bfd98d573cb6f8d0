// From one control change to the picture: the path every stage window takes
// when the designer steps a value. The running program is started headless
// (offscreen), the stage window opened as a switch opens it, and one step is
// timed from the stored value to the rendered canvas image. Target: one
// 60 Hz frame (16 ms) on the tutor design.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccGaugeColumns.h"
#include "stages/curvearea/winCurveArea.h"
#include "util/ScriptedDialogService.h"

namespace {

// One gauge step of the curve-of-areas stage: the bow shape value is
// stepped (alternately up and down), stored, the coefficients and the curve
// recomputed, the superseded curve faded, and the canvas rendered.
void BM_CurveAreaGaugeStep(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::CurveArea);
  QApplication::processEvents();
  auto* w = qobject_cast<winCurveArea*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w) {
    state.SkipWithError("the curve-of-areas window did not open");
    return;
  }
  ccFourValuesMinimal* gauge = w->cc4Val();
  const std::int64_t start = gauge->iA;
  std::int64_t step = 0;
  for (auto _ : state) {
    gauge->iA = start + ((step++ % 2 == 0) ? 1 : 0);
    w->cc4Val_NeedRedraw();
    QImage picture = w->cnvCA()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}
BENCHMARK(BM_CurveAreaGaugeStep)->Unit(benchmark::kMillisecond);

}  // namespace
