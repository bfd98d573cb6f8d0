#include "util/widgets/MessageScrollArea.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>

MessageScrollArea::MessageScrollArea(QLabel* label, QWidget* parent) : QScrollArea(parent), label_(label) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundRole(QPalette::Window);  // the window's own ground, as a plain label has
  setWidget(label);
}

MessageScrollArea::Scrolling MessageScrollArea::ScrollingFor(QSize areaSize) const {
  const int frame = 2 * frameWidth();
  int across = areaSize.width() - frame;
  int down = areaSize.height() - frame;
  // A word-wrapped label's least width is its longest run with no place to
  // wrap; the area never lays the label out narrower.
  const int longestRun = label_->minimumSizeHint().width();
  Scrolling s;
  s.across = longestRun > across;
  if (s.across) down -= horizontalScrollBar()->sizeHint().height();
  s.down = label_->heightForWidth(std::max(across, longestRun)) > down;
  if (s.down) across -= verticalScrollBar()->sizeHint().width();
  s.across = longestRun > across;  // the bar beside the text may leave a run no room
  return s;
}

void MessageScrollArea::chooseScrollBars() {
  const Scrolling s = ScrollingFor(size());
  setVerticalScrollBarPolicy(s.down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(s.across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MessageScrollArea::resizeEvent(QResizeEvent* event) {
  chooseScrollBars();
  QScrollArea::resizeEvent(event);
}

void MessageScrollArea::showEvent(QShowEvent* event) {
  chooseScrollBars();  // the text may have changed since the last resize
  QScrollArea::showEvent(event);
}
