// The three-dimensional view on the tutor design (5 m): building the stack
// of sections when the view opens (target 50 ms), and one frame after an
// arrow press, from the new yaw to the rendered canvas image (target 4 ms):
// turn, project, order and paint 49 translucent sections.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QElapsedTimer>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/UpDownCircle.h"
#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/ThreeDView.h"
#include "hull/UWXS.h"
#include "stages/threed/win3D.h"
#include "util/ScriptedDialogService.h"

namespace {

// Runs the event loop until the start timer's tick has built the stack.
bool waitForStack(win3D* w) {
  QElapsedTimer t;
  t.start();
  while (!w->isStackBuilt() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return w->isStackBuilt();
}

// cold: every underwater section is solved afresh, as on the first visit
// after a change of the hull; warm: the table still holds them.
void stackBuild(benchmark::State& state, bool cold) {
  Hy::ClearAll();
  Pyl::Initialize();
  DesignDict kd = KayakInfo::defaults();
  if (!Hy::FillAll(kd)) {
    state.SkipWithError("the tutor hull did not fill");
    return;
  }
  ScriptedDialogService::Scope dialogs;
  UWXS::MarkOutOfDate();
  for (auto _ : state) {
    if (cold) UWXS::MarkOutOfDate();
    auto stack = ThreeDView::BuildSectionStack(kd);
    benchmark::DoNotOptimize(stack.data());
  }
}
void BM_ThreeDStackBuildCold(benchmark::State& state) { stackBuild(state, true); }
void BM_ThreeDStackBuildWarm(benchmark::State& state) { stackBuild(state, false); }
BENCHMARK(BM_ThreeDStackBuildCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeDStackBuildWarm)->Unit(benchmark::kMillisecond);

void BM_ThreeDFrame(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::ThreeD);
  auto* w = qobject_cast<win3D*>(program.WM->FrontmostVisibleDocumentWindow());
  if (!w || !waitForStack(w)) {
    state.SkipWithError("the three-dimensional view did not open");
    return;
  }
  // An oblique view, turned 5 degrees of yaw per frame.
  w->udPitch_X()->valueNow = 20;
  emit w->udPitch_X()->PostClick();
  UpDownCircle* yaw = w->udYaw_Y();
  for (auto _ : state) {
    yaw->valueNow = (yaw->valueNow + 5) % 360;
    emit yaw->PostClick();
    QImage picture = w->cnv3D()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["canvas_w"] = w->cnv3D()->width();
  state.counters["canvas_h"] = w->cnv3D()->height();
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}
BENCHMARK(BM_ThreeDFrame)->Unit(benchmark::kMillisecond);

}  // namespace
