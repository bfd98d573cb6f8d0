// Painting off the GUI thread: where the work runs, what comes back, and that
// the canvas shows on screen exactly the picture it renders.
#include <gtest/gtest.h>

#include <QPainter>
#include <QThread>
#include <QSemaphore>
#include <QThreadPool>
#include <stdexcept>

#include "CanvasTestSupport.h"
#include "canvas/PaintThread.h"

using namespace CanvasTest;

namespace {

TEST(PaintThread, RunsOnAPoolWorkerAndWaitsForIt) {
  QThread* ranOn = nullptr;
  bool inPool = false;
  PaintThread::run([&] {
    ranOn = QThread::currentThread();
    inPool = QThreadPool::globalInstance()->contains(ranOn);
    QThread::msleep(20);  // the caller must still be waiting afterwards
  });
  EXPECT_NE(ranOn, QThread::currentThread());
  EXPECT_TRUE(inPool);
}

TEST(PaintThread, AnExceptionReachesTheCaller) {
  EXPECT_THROW(PaintThread::run([] { throw std::runtime_error("paint failed"); }), std::runtime_error);
  // The pool is usable again afterwards.
  bool ran = false;
  PaintThread::run([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(PaintThread, FromAPoolWorkerItRunsInPlace) {
  QThread* outer = nullptr;
  QThread* inner = nullptr;
  PaintThread::run([&] {
    outer = QThread::currentThread();
    PaintThread::run([&] { inner = QThread::currentThread(); });
  });
  EXPECT_EQ(inner, outer);
}

TEST(PaintThread, WithNoWorkerFreeItRunsInPlace) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int max = pool->maxThreadCount();
  pool->setMaxThreadCount(1);
  QSemaphore release, busy;
  pool->start([&] {
    busy.release();
    release.acquire();
  });
  busy.acquire();
  QThread* ranOn = nullptr;
  PaintThread::run([&] { ranOn = QThread::currentThread(); });
  release.release();
  pool->waitForDone();
  pool->setMaxThreadCount(max);
  EXPECT_EQ(ranOn, QThread::currentThread());
}

// Translucent fills, antialiased outlines and thin lines: the screen shows
// the rendered picture pixel for pixel, and the picture painted on a worker
// is the one the GUI thread would paint.
TEST(CanvasPaint, ScreenShowsTheRenderedPicture) {
  auto c = opened(300, 200);
  setMapping(*c, 1.0, 0, 199);
  for (int k = 0; k < 12; ++k) {
    const double x = 20 + 15 * k;
    auto figure = std::make_shared<FigureShape>();
    figure->AddLine(x, 10, x + 90, 30);
    figure->AddQuad(x + 90, 30, x + 60, 180, x + 120, 120);
    figure->AddLine(x + 60, 180, x - 10, 120);
    figure->FillColor = Color(0x2040C0);
    figure->FillOpacity = 20;
    figure->BorderOpacity = 80;
    figure->BorderWidth = 1.0;
    c->g2D_Draw->Append(figure);
  }
  for (int k = 0; k < 30; ++k) c->DrawStraightLine(0, k * 6.0, 299, 180 - k * 5.0, 40, Color(0xC02020), 1.0);
  c->backgroundColor = Color(0xF0F0E0);
  const QImage rendered = c->renderImage();
  const QImage shown = c->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_EQ(shown.size(), rendered.size());
  EXPECT_EQ(shown, rendered);
  // The same layers painted here, on the GUI thread, give the same pixels.
  QImage here(c->size(), QImage::Format_ARGB32_Premultiplied);
  here.fill(c->palette().color(QPalette::Window));
  QPainter p(&here);
  c->Event_Paint(p);
  p.end();
  EXPECT_EQ(here, rendered);
  EXPECT_EQ(at(rendered, 1, 1), 0xF0F0E0u);
}

}  // namespace
