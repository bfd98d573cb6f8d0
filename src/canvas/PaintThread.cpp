/*
 * Passes the paint callback to a pool worker and blocks on a semaphore until it ends, carrying any
 * exception back to the caller.
 */
#include "canvas/PaintThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace PaintThread {

void run(const std::function<void()>& paint) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (!pool || pool->contains(QThread::currentThread())) {
    paint();
    return;
  }
  std::exception_ptr failure;
  QSemaphore done;
  const bool started = pool->tryStart([&] {
    try {
      paint();
    } catch (...) {
      failure = std::current_exception();
    }
    done.release();
  });
  if (!started) {
    paint();
    return;
  }
  // The closure holds these locals by reference, so they must outlive it.
  done.acquire();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace PaintThread
