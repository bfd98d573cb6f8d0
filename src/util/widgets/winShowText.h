#pragma once
// The text display window: a read-only text of any length under a title,
// closed by OK or by the title bar's close button.
#include "util/widgets/MessageWindowBase.h"

class winShowText : public MessageWindowBase {
  Q_OBJECT

 public:
  winShowText();

  QTextEdit* taShow() const { return taShow_; }
  QPushButton* pbOK() const { return pbOK_; }

  void taShow_Opening();
  void pbOK_Pressed();
  void Event_Opening();

  // The family's sizing with this window's own margins.
  static MessageSizing::Constants sizing();

 protected:
  QString measuredText() const override;

 private:
  QTextEdit* taShow_;
  QPushButton* pbOK_;
};
