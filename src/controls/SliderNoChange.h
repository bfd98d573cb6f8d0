#pragma once
// A slider and a pop-up menu that tell their host about the user's changes
// only: a value the host sets from code (when it opens, from neighbouring
// arrows) raises nothing, so the host's change handler never writes a value
// straight back or rebuilds its view for its own write.
//
// The user's changes are told apart from code directly: the slider passes on
// a change that comes from a user action (drag, release, page click, arrow
// keys, wheel), the pop-up a choice the user made from its list or with the
// keyboard. Where the pointer rests plays no part, so a choice made while
// the list is open, a drag that leaves the control, or a keyboard change is
// never dropped.
#include <QSlider>
#include <cstdint>

class SliderNoChange : public QSlider {
  Q_OBJECT
 public:
  explicit SliderNoChange(QWidget* parent = nullptr);

  // True while the pointer is over the control (kept for hosts that look
  // at it; it no longer decides what reaches the host).
  bool respondToChange = false;
  // The host's millimetres per slider step; the slider never reads it.
  std::int64_t value2Real = 0;

  // Sets the value from code with no report, whatever the pointer does.
  void setValueSilently(int value);

 signals:
  void Instance_ValueChanged();
  void Instance_Open();

 protected:
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void onAction(int action);
  void onValueChanged(int value);

  bool opened_ = false;
  bool userAction_ = false;
  int userTarget_ = 0;
};
