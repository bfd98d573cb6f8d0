// The cross-section stage from a change to the rendered picture: one station
// step of the slider (section rebuilt, read-outs refilled, canvas rendered),
// which a drag repeats for every step it passes, and the body plan "Both" at
// a 10-cm interval. Targets: 8 ms for the step, so a drag keeps up with the
// mouse, and 50 ms for the body plan.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/SliderNoChange.h"
#include "stages/crossx/winCrossX.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

namespace {

winCrossX* openCrossX(App& program) {
  program.quitter = [](int) {};
  program.Event_Opening();
  program.WM->WindowChange(WindowManager::CrossX);
  QApplication::processEvents();
  return qobject_cast<winCrossX*>(program.WM->FrontmostVisibleDocumentWindow());
}

void renderSection(winCrossX* w) {
  QImage picture = w->cnvMainXS()->renderImage();
  benchmark::DoNotOptimize(picture.constBits());
}

void closeAll(App& program) {
  program.WM->CloseAllButForemost(0);
  QApplication::processEvents();
}

// Stations 1000 .. 4000 mm, a new one each step, as a drag visits them.
void BM_CrossXStationStep(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  winCrossX* w = openCrossX(program);
  if (!w) {
    state.SkipWithError("the cross-section window did not open");
    return;
  }
  SliderNoChange* s = w->slChangePosition();
  int v = 100;
  for (auto _ : state) {
    v = v >= 400 ? 100 : v + 1;
    s->setValueSilently(v);
    w->slChangePosition_Instance_ValueChanged();
    renderSection(w);
  }
  closeAll(program);
}
BENCHMARK(BM_CrossXStationStep)->Unit(benchmark::kMillisecond);

void BM_CrossXBodyPlanBoth(benchmark::State& state) {
  BenchApp::app();
  ScriptedDialogService::Scope dialogs;
  App program;
  CD::dctStateMemory.set("DisplayInterval", 100);
  winCrossX* w = openCrossX(program);
  if (!w) {
    state.SkipWithError("the cross-section window did not open");
    return;
  }
  w->rgBowStern()->button(3)->setChecked(true);
  for (auto _ : state) {
    w->DrawMultiPosition();
    renderSection(w);
  }
  closeAll(program);
}
BENCHMARK(BM_CrossXBodyPlanBoth)->Unit(benchmark::kMillisecond);

}  // namespace
