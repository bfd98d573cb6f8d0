#pragma once
// The explanation window: note icon, a read-only message and one Done button.
#include "util/widgets/MessageWindowBase.h"

class winExplain : public MessageWindowBase {
  Q_OBJECT

 public:
  winExplain();

  QPushButton* pbDone() const { return pbDone_; }
  AlertIconCanvas* cnNote() const { return cnNote_; }
  QTextEdit* taMessage() const { return taMessage_; }

  void pbDone_Pressed();
  void taMessage_Opening();

 protected:
  QString measuredText() const override;

 private:
  QPushButton* pbDone_;
  AlertIconCanvas* cnNote_;
  QTextEdit* taMessage_;
};
