#pragma once
// A pop-up menu that tells its host only about the user's choices: a row
// chosen from its list or with the keyboard raises Instance_ValueChanged, a
// row the host selects from code raises nothing. See SliderNoChange.
#include <QComboBox>

class PopUpNoChange : public QComboBox {
  Q_OBJECT
 public:
  explicit PopUpNoChange(QWidget* parent = nullptr);

  bool respondToChange() const { return respondToChange_; }
  // Selects a row from code with no report.
  void setCurrentIndexSilently(int index);
  void showPopup() override;

 signals:
  void Instance_ValueChanged();
  void Instance_Opening();

 protected:
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void onActivated(int index);

  bool opened_ = false;
  bool respondToChange_ = false;
  // The row the user's last choice started from; a choice of that same row
  // is no change.
  int lastIndex_ = -1;
};
