#pragma once
// Drives the value controls as a user would: real mouse presses with
// modifier keys on the arrow pairs, captured failure reports and log lines.
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include "controls/UpDownArrows.h"
#include "support/ReportRecorder.h"

namespace ControlTest {

// Press and release on the upper or lower half of an arrow pair.
inline void pressUp(UpDownArrows* ud, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::mouseClick(ud, Qt::LeftButton, m, QPoint(ud->width() / 2, 2));
}
inline void pressDown(UpDownArrows* ud, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::mouseClick(ud, Qt::LeftButton, m, QPoint(ud->width() / 2, ud->height() - 3));
}

// Reports shown by the central failure report while it lives.
using CapturedReports = ReportRecorder;

// Point for decimals, comma for grouping, for the life of a test.
struct UsLocale {
  QLocale saved;
  UsLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~UsLocale() { QLocale::setDefault(saved); }
};

inline QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace ControlTest
