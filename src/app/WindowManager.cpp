/*
 * Shows one stage window at a time and remembers which stage came before it. WindowChange closes
 * the old window before opening the new one, then carries position and size across. The list
 * order_ holds the tracked windows front to back; opening and activation move a window to its
 * head, and destruction removes it. The entries are QPointers, so a window that deletes itself on
 * closing never leaves a dangling entry.
 */
#include "app/WindowManager.h"

#include <QEvent>

#include "app/App.h"
#include "app/StageWindows.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/MsgCtr.h"
#include "util/RuntimeException.h"

namespace {
const QString kWM = QStringLiteral("WindowManager");
const QString kUnexpected = QStringLiteral("Unexpected result: WindowManager.WindowChange");
}  // namespace

WindowManager::WindowManager(WindowFactory factory, QObject* parent)
    : QObject(parent), factory_(std::move(factory)) {
  CatchAll::run(Where::classMethod(kWM, QStringLiteral("Constructor")), [&] {
    QWidget* start = openStage(EnterExit);
    nowWindow_ = start;
    now_ = EnterExit;
    prior_ = None;
  });
}

// The windows are not closed here; they only lose the filter that points to this manager.
WindowManager::~WindowManager() {
  for (const QPointer<QWidget>& w : order_)
    if (w) w->removeEventFilter(this);
}

bool WindowManager::HasWindow(std::int64_t n) { return StageWindows::HasWindow(n); }

QWidget* WindowManager::openStage(std::int64_t n) {
  QWidget* w = factory_ ? factory_(n) : nullptr;
  if (!w) throw NilObjectException(QStringLiteral("no window for stage ") + QString::number(n));
  w->setAttribute(Qt::WA_DeleteOnClose, true);
  // Tracking comes before show, so the activation that showing may cause already passes through
  // the filter.
  track(w);
  w->show();
  w->raise();
  w->activateWindow();
  bringToFront(w);
  return w;
}

void WindowManager::track(QWidget* w) {
  w->installEventFilter(this);
  connect(w, &QObject::destroyed, this, [this](QObject* o) { forget(o); });
  order_.insert(order_.begin(), QPointer<QWidget>(w));
}

// Removing before inserting keeps one entry per window, even right after track has added it.
void WindowManager::bringToFront(QWidget* w) {
  for (auto it = order_.begin(); it != order_.end(); ++it)
    if (*it == w) {
      order_.erase(it);
      break;
    }
  order_.insert(order_.begin(), QPointer<QWidget>(w));
}

void WindowManager::forget(QObject* w) {
  // A QPointer may already read null when destroyed is emitted, so null entries go as well as an
  // exact match.
  std::erase_if(order_, [w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; });
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
  if (auto* w = qobject_cast<QWidget*>(watched)) {
    if (event->type() == QEvent::WindowActivate) bringToFront(w);
  }
  // Activation is only observed; the event still goes on to the window.
  return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> WindowManager::stageWindows() const {
  std::vector<QWidget*> out;
  for (const QPointer<QWidget>& w : order_)
    if (w) out.push_back(w.data());
  return out;
}

QWidget* WindowManager::FrontmostVisibleDocumentWindow() const {
  for (const QPointer<QWidget>& w : order_)
    if (w && w->isVisible()) return w.data();
  return nullptr;
}

void WindowManager::WindowChange(std::int64_t n) {
  CatchAll::run(Where::classMethod(kWM, QStringLiteral("WindowChange")), [&] {
    if (!HasWindow(n)) {
      // A stage without a window: say so and stop. (Asking to quit here, as
      // an unknown stage once did, could end the session over a bad value.)
      DialogService::instance().message(kUnexpected, QString());
      return;
    }
    QWidget* old = FrontmostVisibleDocumentWindow();
    if (!old) throw NilObjectException(QStringLiteral("no visible stage window"));
    // Position and size are read before the close, since the window deletes itself afterwards.
    const QPoint keptPos = old->pos();
    CD::winHt = old->height();
    CD::winWth = old->width();

    // The flag is up only during the close, so isSwitching can tell a stage change from a user
    // closing the window.
    switching_ = true;
    const bool closed = old->close();
    switching_ = false;
    if (!closed) return;  // the window refused to close: no switch

    QWidget* fresh = openStage(n);
    nowWindow_ = FrontmostVisibleDocumentWindow();
    if (!nowWindow_) nowWindow_ = fresh;
    if (AppGlobals::instance().developMode == 1)
      nowWindow_->setWindowTitle(nowWindow_->windowTitle() + App::instance().appDevelopmentStatus);
    // This runs only after a successful switch, so a refused close leaves both stages as they
    // were. Going from EnterExit to Waterline gives prior_ EnterExit and now_ Waterline.
    prior_ = now_;
    now_ = n;

    nowWindow_->move(keptPos);
    const bool heightDiffers = nowWindow_->height() != CD::winHt;
    const bool widthDiffers = nowWindow_->width() != CD::winWth;
    MsgCtr::SetTrueFalse(QStringLiteral("WindowSizeChanged"), heightDiffers || widthDiffers);
    if (heightDiffers && widthDiffers) {
      // With both sizes off, only the first of two resizes runs under IgnoreResize. If the old
      // window was 1280 by 768 and the new one opens at 1000 by 700, it goes to 1000 by 768 with
      // the flag up, then to 1280 by 768 with it down.
      MsgCtr::SetTrueFalse(QStringLiteral("IgnoreResize"), true);
      nowWindow_->resize(nowWindow_->width(), int(CD::winHt));
      MsgCtr::SetTrueFalse(QStringLiteral("IgnoreResize"), false);
      nowWindow_->resize(int(CD::winWth), nowWindow_->height());
    } else if (widthDiffers) {
      nowWindow_->resize(int(CD::winWth), nowWindow_->height());
    } else if (heightDiffers) {
      nowWindow_->resize(nowWindow_->width(), int(CD::winHt));
    }
  });
}

void WindowManager::WindowChangeToPrior() {
  CatchAll::run(Where::classMethod(kWM, QStringLiteral("WindowChangeToPrior")), [&] {
    if (prior_ == None) {
      DialogService::instance().message(QStringLiteral("There is no prior window"), QString());
      return;
    }
    // WindowChange swaps the two stages, so repeating this command goes back and forth between
    // them.
    WindowChange(prior_);
  });
}

void WindowManager::CloseAllButForemost(std::int64_t n) {
  CatchAll::run(Where::classMethod(kWM, QStringLiteral("CloseAllButForemost")), [&] {
    // The loop works on a copy because closing can change order_. It runs from the back and spares
    // the first n: with four windows and n of 1, it closes indices 3, 2 and 1. The test against
    // zero stops a negative n from running past the front.
    const std::vector<QWidget*> windows = stageWindows();
    const std::int64_t count = std::int64_t(windows.size());
    switching_ = true;
    for (std::int64_t i = count - 1; i >= n && i >= 0; --i) windows[size_t(i)]->close();
    switching_ = false;
  });
}
