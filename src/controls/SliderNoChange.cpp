/*
 * Filters valueChanged down to the user's own changes. onAction notes that the user acted and
 * which value is coming; onValueChanged reports only a change that matches that note, then drops
 * it.
 */
#include "controls/SliderNoChange.h"

#include <QSignalBlocker>

#include "controls/ccContainer.h"

namespace {
Where gateWhere(const QString& cls, const QString& event) {
  return controlWhere(cls + '.' + event,
                      {QStringLiteral("CUSTOM CONTROL NAME: ") + cls, QStringLiteral("EVENT HANDLER: ") + event});
}
const QString kSlider = QStringLiteral("SliderNoChange");
}  // namespace

SliderNoChange::SliderNoChange(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  // Every user action on a slider (drag, release, page click, keys, wheel)
  // comes through actionTriggered just before the value it sets; code that
  // calls setValue does not.
  connect(this, &QAbstractSlider::actionTriggered, this, &SliderNoChange::onAction);
  connect(this, &QAbstractSlider::valueChanged, this, &SliderNoChange::onValueChanged);
}

void SliderNoChange::setValueSilently(int value) {
  const QSignalBlocker block(this);
  // The blocked signal keeps onValueChanged from running, so a leftover user flag has to be
  // cleared here.
  userAction_ = false;
  setValue(value);
}

void SliderNoChange::onAction(int action) {
  if (action == QAbstractSlider::SliderNoAction) return;
  userAction_ = true;
  // At this point sliderPosition is already the new position while value is still the old one.
  userTarget_ = sliderPosition();
}

void SliderNoChange::onValueChanged(int value) {
  // An arrow key at a maximum of 100 sets the flag but changes no value; if code then calls
  // setValue(40), 40 differs from the target 100 and nothing is reported.
  const bool fromUser = userAction_ && value == userTarget_;
  userAction_ = false;
  if (!fromUser) return;
  CatchAll::run(gateWhere(kSlider, QStringLiteral("ValueChanged")), [&] { emit Instance_ValueChanged(); });
}

void SliderNoChange::showEvent(QShowEvent* event) {
  QSlider::showEvent(event);
  if (opened_) return;
  opened_ = true;
  respondToChange = false;
  CatchAll::run(gateWhere(kSlider, QStringLiteral("Opening")), [&] { emit Instance_Open(); });
}

void SliderNoChange::enterEvent(QEnterEvent* event) {
  QSlider::enterEvent(event);
  respondToChange = true;
}

void SliderNoChange::leaveEvent(QEvent* event) {
  QSlider::leaveEvent(event);
  respondToChange = false;
}
