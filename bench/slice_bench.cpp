// The slice stage on the tutor design (5 m, 999 stations), headless: opening
// the window (every station outline built, the three views cut, drawn and
// rendered) and one resize redraw (the views re-fitted, cut again from the
// outlines already built, and rendered). Targets: 150 ms and 30 ms.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "hull/UWXS.h"
#include "stages/slice/winSlice.h"
#include "util/ScriptedDialogService.h"

namespace {

struct Program {
  Program() {
    BenchApp::app();
    app.quitter = [](int) {};
    app.Event_Opening();
    app.WM->WindowChange(WindowManager::CurveArea);
    QApplication::processEvents();
  }
  ~Program() {
    app.WM->CloseAllButForemost(0);
    QApplication::processEvents();
  }
  winSlice* openSlice() {
    app.WM->WindowChange(WindowManager::Slice);
    QApplication::processEvents();
    return qobject_cast<winSlice*>(app.WM->FrontmostVisibleDocumentWindow());
  }
  ScriptedDialogService::Scope dialogs;
  App app;
};

void renderAll(winSlice* w) {
  for (cnIsotropic* c : {w->cnvSag(), w->cnvDeck(), w->cnvHull()}) {
    QImage picture = c->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
}

// The underwater sections are solved afresh each time, as on the first
// entry after a change of the hull.
void BM_SliceOpening(benchmark::State& state) {
  Program p;
  for (auto _ : state) {
    state.PauseTiming();
    p.app.WM->WindowChange(WindowManager::CurveArea);
    QApplication::processEvents();
    UWXS::MarkOutOfDate();
    state.ResumeTiming();
    winSlice* w = p.openSlice();
    if (!w) {
      state.SkipWithError("the slice window did not open");
      return;
    }
    renderAll(w);
  }
}
BENCHMARK(BM_SliceOpening)->Unit(benchmark::kMillisecond);

void BM_SliceResizeRedraw(benchmark::State& state) {
  Program p;
  winSlice* w = p.openSlice();
  if (!w) {
    state.SkipWithError("the slice window did not open");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    w->resize(1400, 900 + (step++ % 2));
    QApplication::processEvents();
    renderAll(w);
  }
}
BENCHMARK(BM_SliceResizeRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
