#include "controls/PopUpNoChange.h"

#include <QSignalBlocker>

#include "controls/ccContainer.h"

namespace {
const QString kPopUp = QStringLiteral("PopUpNoChange");
Where gateWhere(const QString& event) {
  return controlWhere(kPopUp + '.' + event,
                      {QStringLiteral("CUSTOM CONTROL NAME: ") + kPopUp, QStringLiteral("EVENT HANDLER: ") + event});
}
}  // namespace

PopUpNoChange::PopUpNoChange(QWidget* parent) : QComboBox(parent) {
  // activated comes only from the user (a row chosen from the list, or the
  // keyboard); code that calls setCurrentIndex does not raise it.
  connect(this, &QComboBox::activated, this, &PopUpNoChange::onActivated);
}

void PopUpNoChange::setCurrentIndexSilently(int index) {
  const QSignalBlocker block(this);
  setCurrentIndex(index);
}

// Each way the user starts a choice notes the row it starts from, so that
// choosing the row already shown is no change.
void PopUpNoChange::showPopup() {
  lastIndex_ = currentIndex();
  QComboBox::showPopup();
}

void PopUpNoChange::keyPressEvent(QKeyEvent* event) {
  lastIndex_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void PopUpNoChange::wheelEvent(QWheelEvent* event) {
  lastIndex_ = currentIndex();
  QComboBox::wheelEvent(event);
}

void PopUpNoChange::onActivated(int index) {
  const bool changed = index != lastIndex_;
  lastIndex_ = index;
  if (!changed) return;
  CatchAll::run(gateWhere(QStringLiteral("SelectionChanged")), [&] { emit Instance_ValueChanged(); });
}

void PopUpNoChange::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (opened_) return;
  opened_ = true;
  respondToChange_ = false;
  CatchAll::run(gateWhere(QStringLiteral("Opening")), [&] { emit Instance_Opening(); });
}

void PopUpNoChange::enterEvent(QEnterEvent* event) {
  QComboBox::enterEvent(event);
  respondToChange_ = true;
}

void PopUpNoChange::leaveEvent(QEvent* event) {
  QComboBox::leaveEvent(event);
  respondToChange_ = false;
}
