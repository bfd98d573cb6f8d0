#pragma once
// The logical-error window: stop icon, a read-only message and Done, which
// answers true. It takes the dialog message and title while it opens; its
// opener then puts its own over them.
#include "util/widgets/MessageWindowBase.h"

class winLogicError : public MessageWindowBase {
  Q_OBJECT

 public:
  winLogicError();

  QPushButton* pbDone() const { return pbDone_; }
  AlertIconCanvas* cnStop() const { return cnStop_; }
  QTextEdit* taMessage() const { return taMessage_; }

  void pbDone_Opening();
  void pbDone_Pressed();
  void taMessage_Opening();
  void Event_Opening();

 protected:
  QString measuredText() const override;

 private:
  QPushButton* pbDone_;
  AlertIconCanvas* cnStop_;
  QTextEdit* taMessage_;
};
