#pragma once

#include <functional>

// Painting a picture off the GUI thread.
//
// Qt's raster engine hands every large run of blended spans (a translucent
// fill, a long antialiased outline) to its shared thread pool in slices and
// waits for them, unless the painting thread is itself one of that pool's
// workers. On a machine where waking a thread is dear, those hand-offs cost
// several times the pixel work: a frame of fifty translucent sections takes
// 15 ms on the GUI thread and 4 ms on a pool worker. A canvas therefore
// paints its picture (a QImage, which any thread may paint) through `run`
// and only shows the finished picture on the GUI thread.
namespace PaintThread {

// Runs `paint` on a worker of the shared thread pool and returns once it is
// done; an exception it throws is thrown again here. `paint` runs on the
// calling thread instead when that thread is a pool worker already or no
// worker is free. The caller is blocked meanwhile, so `paint` may read the
// caller's data as it stands; it must not touch widgets or emit signals.
void run(const std::function<void()>& paint);

}  // namespace PaintThread
