#include "util/widgets/MessageScrollArea.h"

#include <QLabel>

MessageScrollArea::MessageScrollArea(QLabel* label, QWidget* parent) : QScrollArea(parent), label_(label) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundRole(QPalette::Window);  // the window's own ground, as a plain label has
  setWidget(label);
}

bool MessageScrollArea::NeedsScrolling(QSize areaSize) const {
  const int frame = 2 * frameWidth();
  return label_->heightForWidth(areaSize.width() - frame) > areaSize.height() - frame;
}

void MessageScrollArea::chooseScrollBar() {
  setVerticalScrollBarPolicy(NeedsScrolling(size()) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MessageScrollArea::resizeEvent(QResizeEvent* event) {
  chooseScrollBar();
  QScrollArea::resizeEvent(event);
}

void MessageScrollArea::showEvent(QShowEvent* event) {
  chooseScrollBar();  // the text may have changed since the last resize
  QScrollArea::showEvent(event);
}
