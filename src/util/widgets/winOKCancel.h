#pragma once
// The OK or Cancel question window. OK answers true and Cancel false through
// the application's fGlobalBoolean; its opener clears that before the run, so
// a window closed any other way answers Cancel.
#include "util/widgets/MessageWindowBase.h"

class winOKCancel : public MessageWindowBase {
  Q_OBJECT

 public:
  winOKCancel();

  QPushButton* pbOK() const { return pbOK_; }
  QPushButton* pbCancel() const { return pbCancel_; }
  AlertIconCanvas* cnCaution() const { return cnCaution_; }
  QLabel* labMessage() const { return labMessage_; }

  void pbOK_Pressed();
  void pbCancel_Pressed();
  // 1 makes OK the default button, 2 Cancel; any other choice leaves the layout's OK.
  void chooseDefaultButton(int choice);

 protected:
  QString measuredText() const override;

 private:
  QPushButton* pbOK_;
  QPushButton* pbCancel_;
  AlertIconCanvas* cnCaution_;
  QLabel* labMessage_;
};
