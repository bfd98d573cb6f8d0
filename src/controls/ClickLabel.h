#pragma once
// A label that claims a press so that the release reaches it, and raises
// MouseUp on the release wherever the pointer is by then (the help glyphs
// and the station caption).
#include <QLabel>

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void MouseUp();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
