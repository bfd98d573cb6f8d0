#pragma once
// Helpers for driving the real message windows in tests.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "util/widgets/MessageSizing.h"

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

}  // namespace WidgetTest
