// Painting a canvas layer of 100,000 one-pixel segments into a picture: a
// hull curve sampled at every millimetre is drawn this way, and the paint
// must fit in one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cmath>

#include "BenchApp.h"

#include "canvas/cnIsotropic.h"

namespace {

// state.range(0): 1 when the segments join end to start (a sampled curve),
// 0 when every segment stands alone (one pixel gap between them).
void BM_PaintHundredThousandSegments(benchmark::State& state) {
  BenchApp::app();
  const bool joined = state.range(0) == 1;
  cnIsotropic canvas;
  canvas.resize(1200, 700);
  canvas.Event_Opening();
  // 100 curves of 1,000 one-pixel steps each, one group per curve, as the
  // curve layers hold them.
  for (int row = 0; row < 100; ++row) {
    for (int i = 0; i < 1000; ++i) {
      const double y0 = 20 + row * 6 + 3 * std::sin(i * 0.05);
      const double y1 = 20 + row * 6 + 3 * std::sin((i + 1) * 0.05);
      const qint64 x0 = joined ? 100 + i : 100 + (i % 500) * 2;
      const qint64 r = joined ? row : row * 2 + i / 500;
      canvas.AddLineSeg_LUC(x0, qint64(std::lround(y0 + (r - row) * 3)), x0 + 1,
                            qint64(std::lround(y1 + (r - row) * 3)), 100.0, Color(0x000000), 1.0);
    }
    canvas.LineUnderConstructAdd(1);
  }
  QImage img(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&img);
    canvas.Event_Paint(g);
    g.end();
    benchmark::DoNotOptimize(img.bits());
  }
  state.counters["segments"] = 100000;
}
BENCHMARK(BM_PaintHundredThousandSegments)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
