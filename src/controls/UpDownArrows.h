#pragma once
// A pair of small arrow buttons, the up arrow over the down arrow. A press
// on either half raises UpPressed or DownPressed at once with the modifier
// keys held for that press; holding the button repeats the press. It never
// takes the keyboard focus.
#include <QTimer>
#include <QWidget>

class UpDownArrows : public QWidget {
  Q_OBJECT
 public:
  explicit UpDownArrows(QWidget* parent = nullptr);

  // Repeat timing while a button is held, in milliseconds.
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 80;

 signals:
  void UpPressed(Qt::KeyboardModifiers modifiers);
  void DownPressed(Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Half { None, Up, Down };
  void fire(Qt::KeyboardModifiers modifiers);
  void repeat();

  Half held_ = Half::None;
  QTimer repeat_;
};
