#pragma once
// The Yes/No question window. Yes answers true and No false through the
// application's fGlobalBoolean; its opener clears that before the run, so a
// window closed any other way answers No.
#include "util/widgets/MessageWindowBase.h"

class QFrame;

class winYesNo : public MessageWindowBase {
  Q_OBJECT

 public:
  winYesNo();

  QLabel* labMessage() const { return labMessage_; }
  QPushButton* pbYes() const { return pbYes_; }
  QPushButton* pbNo() const { return pbNo_; }

  void pbYes_Pressed();
  void pbNo_Pressed();
  // 1 makes Yes the default button, 2 No; any other choice sets none.
  void chooseDefaultButton(int choice);

 protected:
  QString measuredText() const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* labMessage_;
  QPushButton* pbYes_;
  QPushButton* pbNo_;
  QFrame* Separator1_;
};
