#pragma once
// A filled oval or rectangle drawn as a child control: the discs and the bar
// gauges of the value controls. The border is drawn inside the box.
#include <QColor>
#include <QWidget>

class ShapeBox : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Oval, Rectangle };
  ShapeBox(Kind kind, QColor fill, QColor border, int borderWidth, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  QColor fillColor() const { return fill_; }
  void setFillColor(QColor c);
  QColor borderColor() const { return border_; }
  int borderWidth() const { return borderWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor fill_;
  QColor border_;
  int borderWidth_;
};
