// From one control change to the picture: the path every stage window takes
// when the designer steps a value. The running program is started headless
// (offscreen), the stage window opened as a switch opens it, and one step is
// timed from the stored value to the rendered canvas image. Target: one
// 60 Hz frame (16 ms) on the tutor design.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "BenchApp.h"

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/UpDownArrows.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/HullRebuild.h"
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

// A Length press of the curve-of-areas stage, on the design at its own 5 m
// or lengthened to 15 m by the length control's own rule before the stage
// opens: the mouse pressed and released on the arrow where a user clicks
// it, the press rule, the window's recomputation (coefficients, read-outs,
// the held-displacement check over the refilled hull) and drawing (the
// waterline's shades and the new curve, the old one fading), and the
// canvas rendered into an image. Presses alternate down and up (10 mm), so
// every press moves the length and the design stays near its own.
//
// The first press of a visit is timed on a stage just entered (every
// iteration leaves the stage and enters it again, untimed); later presses
// follow one another within one visit. Target: one 60 Hz frame (16 ms) on
// the longest hull.
class CurveAreaLengthPress {
 public:
  explicit CurveAreaLengthPress(benchmark::State& state) : state_(state) {
    // A private home while the program runs: a leave may take the automatic
    // snapshot.
    for (const char* name : kHomeVariables) saved_.emplace_back(name, qgetenv(name));
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (home_.path() + QStringLiteral("/Documents")).toUtf8());
    QDir(home_.path()).mkpath(QStringLiteral("Documents"));
    BenchApp::app();
    program_.quitter = [](int) {};
    program_.Event_Opening();
    DesignDict& kd = program_.design().KD;
    const std::int64_t length = state.range(0);
    if (kd.int64("Length") != length) {
      CurveAreaStage::ApplyLength(kd, length);
      HullRebuild::FromDesign(kd);
    }
    if (kd.int64("Length") != length) state.SkipWithError("the design does not take that length");
  }
  ~CurveAreaLengthPress() {
    program_.WM->CloseAllButForemost(0);
    QApplication::processEvents();
    for (const auto& [name, value] : saved_)
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
  }

  // The stage entered afresh, as a switch from another stage enters it, and
  // the picture it shows on entry painted before the designer can press
  // anything. Null, the benchmark skipped, when the window did not open.
  winCurveArea* Enter() {
    program_.WM->WindowChange(WindowManager::Waterline);
    QApplication::processEvents();
    program_.WM->WindowChange(WindowManager::CurveArea);
    QApplication::processEvents();
    auto* w = qobject_cast<winCurveArea*>(program_.WM->FrontmostVisibleDocumentWindow());
    if (!w) {
      state_.SkipWithError("the curve-of-areas window did not open");
      return nullptr;
    }
    benchmark::DoNotOptimize(w->cnvCA()->renderImage().constBits());
    return w;
  }

  // One click on the length's down or up arrow, delivered to the widget
  // under the arrow's point on the window, and the picture it leaves. False,
  // the benchmark skipped, when another widget covers the arrow.
  bool Press(winCurveArea& w, bool up) {
    UpDownArrows* arrows = w.ccLength()->udChangeVal();
    const QPoint onWindow =
        arrows->mapTo(&w, QPoint(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4));
    if (w.childAt(onWindow) != arrows) {
      state_.SkipWithError("the length's arrows are covered");
      return false;
    }
    const QPointF at = arrows->mapFrom(&w, onWindow);
    const QPointF global = arrows->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(arrows, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(arrows, &release);
    QImage picture = w.cnvCA()->renderImage();
    benchmark::DoNotOptimize(picture.constBits());
    return true;
  }

 private:
  static constexpr const char* kHomeVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"};
  benchmark::State& state_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
  QTemporaryDir home_;
  ScriptedDialogService::Scope dialogs_;
  App program_;
};

void BM_CurveAreaLengthFirstPress(benchmark::State& state) {
  CurveAreaLengthPress bench(state);
  bool up = false;
  for (auto _ : state) {
    state.PauseTiming();
    winCurveArea* w = bench.Enter();
    state.ResumeTiming();
    if (!w || !bench.Press(*w, up)) break;
    up = !up;
  }
}
// Each visit's entry and leave take far longer than its press: a fixed count
// keeps the run short.
BENCHMARK(BM_CurveAreaLengthFirstPress)->Arg(5000)->Arg(15000)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CurveAreaLengthPress(benchmark::State& state) {
  CurveAreaLengthPress bench(state);
  winCurveArea* w = bench.Enter();
  if (!w || !bench.Press(*w, false)) return;  // the visit's first press, not timed
  bool up = true;
  for (auto _ : state) {
    if (!bench.Press(*w, up)) break;
    up = !up;
  }
}
BENCHMARK(BM_CurveAreaLengthPress)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace
