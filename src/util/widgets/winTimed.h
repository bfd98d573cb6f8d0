#pragma once
// The self-closing message window. A countdown disk at the top left fills
// clockwise from 12 o'clock in 128 steps while the time runs; a click on the
// disk restarts the countdown with 1.4 times the duration. The seconds and
// the drawing style are read from the application's dialog parameters while
// the window opens.
#include <QTimer>
#include <memory>

#include "geometry/Object2D.h"
#include "util/widgets/MessageWindowBase.h"

class winTimed;

// The countdown disk's canvas.
class TimedDiskCanvas : public QWidget {
 public:
  explicit TimedDiskCanvas(winTimed* owner);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  winTimed* owner_;
  bool pressed_ = false;
};

class winTimed : public MessageWindowBase {
  Q_OBJECT

 public:
  winTimed();

  QPushButton* pbDone() const { return pbDone_; }
  QTextEdit* taMessage() const { return taMessage_; }
  QTimer* tiAutoClose() const { return tiAutoClose_; }
  QTimer* tiChangeCanvas() const { return tiChangeCanvas_; }
  QWidget* cnvDisk() const { return cnvDisk_; }

  void pbDone_Opening();
  void pbDone_Pressed();
  void taMessage_Opening();
  void tiAutoClose_Action();
  void cnvDisk_Paint(QPainter& painter);
  bool cnvDisk_MouseDown();
  void cnvDisk_MouseUp();
  void tiChangeCanvas_Action();
  void Event_Opening();

  // The countdown sector and the ring drawn over it (pixels, radians).
  std::unique_ptr<ArcShape> theArc;
  double deltaCircle = 0.0490875;
  std::unique_ptr<OvalShape> theOvalBoundary;
  double howLongMillisecond = 0.0;  // always whole
  bool edge = false;                // true: outline; false: filled wedge

 protected:
  QString measuredText() const override;
  // Closing ends both timers: no tick or restart follows the close.
  void done(int result) override;

 private:
  QPushButton* pbDone_;
  QTextEdit* taMessage_;
  QTimer* tiAutoClose_;
  TimedDiskCanvas* cnvDisk_;
  QTimer* tiChangeCanvas_;
};
