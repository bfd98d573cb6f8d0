// The angle stage from one arrow press to the picture: the side angle is
// stepped (alternately up and down), which stores it, discards every solved
// section and moves the construction; then the bow sweep at 4.0 cm solves
// and draws its 75 stations and the sweep canvas is rendered. Target: 50 ms
// on the tutor design.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "stages/angle/winAngle.h"
#include "util/ScriptedDialogService.h"

namespace {

void BM_AngleStepAndSweep(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::Angle);
  QApplication::processEvents();
  auto* w = qobject_cast<winAngle*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w) {
    state.SkipWithError("the angle window did not open");
    return;
  }
  std::int64_t step = 0;
  for (auto _ : state) {
    if (step++ % 2 == 0)
      w->udAngSide_UpPressed();
    else
      w->udAngSide_DownPressed();
    w->pbBowInterval_Pressed();
    QImage picture = w->cnvAngleMany()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}
BENCHMARK(BM_AngleStepAndSweep)->Unit(benchmark::kMillisecond);

}  // namespace
