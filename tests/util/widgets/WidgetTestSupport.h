#pragma once
// Helpers for driving the real message windows in tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "util/AppGlobals.h"
#include "util/DialogService.h"
#include "util/widgets/MessageSizing.h"
#include "util/widgets/RealDialogs.h"

namespace WidgetTest {

// Runs the action on the next modal window as soon as it is shown.
inline void whenModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}

// A fixed display and a fixed text height while it lives.
struct FixedDisplay {
  MessageSizing::AvailableSize previousSize;
  MessageSizing::TextMeasurer previousMeasure;
  FixedDisplay(QSize available, double textHeight) {
    previousSize = MessageSizing::setAvailableSize([available] { return available; });
    previousMeasure = MessageSizing::setTextMeasurer(
        [textHeight](const QString&, int, const QFont&) { return textHeight; });
  }
  ~FixedDisplay() {
    MessageSizing::setAvailableSize(previousSize);
    MessageSizing::setTextMeasurer(previousMeasure);
  }
};

// The real windows behind the openers, for one test.
class RealWindows : public ::testing::Test {
 protected:
  std::shared_ptr<DialogService> previous;
  void SetUp() override {
    previous = DialogService::install(std::make_shared<RealDialogService>());
    AppGlobals::instance().reset();
  }
  void TearDown() override {
    DialogService::install(previous);
    AppGlobals::instance().reset();
  }
};

// The window's push button with this caption, as the user finds it.
inline QPushButton* buttonCaptioned(QWidget* window, const QString& caption) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" on " << window->windowTitle().toStdString();
  return nullptr;
}

}  // namespace WidgetTest
