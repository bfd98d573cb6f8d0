#pragma once
// The question window: a question in bold beside the caution icon and two
// answer buttons at the bottom right. One button answers true and writes true
// into the application's fGlobalBoolean, the other writes false; the opener
// clears it before the run, so a window closed any other way answers false.
// There is no close box and Escape presses neither button.
//
// Its two faces keep the layouts, titles and report names the program has
// always shown:
//   YesNo     "Yes or No?"    No left of Yes, neither the default button,
//                             a separator line between question and buttons
//   OKCancel  "OK or Cancel"  OK left of Cancel, OK the default button
#include "util/widgets/MessageWindowBase.h"

class QFrame;
class MessageScrollArea;

class winQuestion : public MessageWindowBase {
  Q_OBJECT

 public:
  enum class Face { YesNo, OKCancel };

  explicit winQuestion(Face face);

  Face face() const { return face_; }
  QLabel* labMessage() const { return labMessage_; }
  // The area the question lies in: it scrolls a question taller than the window.
  MessageScrollArea* saMessage() const { return saMessage_; }
  AlertIconCanvas* cnCaution() const { return cnCaution_; }
  // Yes or OK: answers true.
  QPushButton* pbTrue() const { return pbTrue_; }
  // No or Cancel: answers false.
  QPushButton* pbFalse() const { return pbFalse_; }

  void pbTrue_Pressed();
  void pbFalse_Pressed();
  // 1 makes the true button the default, 2 the false one; any other choice
  // keeps the face's own (none for YesNo, OK for OKCancel). The default
  // button has the focus when the window opens.
  void chooseDefaultButton(int choice);

 protected:
  QString measuredText() const override;

 private:
  void answer(QPushButton* button, bool value);
  void focusDefaultButton();

  Face face_;
  QLabel* labMessage_;
  MessageScrollArea* saMessage_;
  AlertIconCanvas* cnCaution_;
  QFrame* Separator1_ = nullptr;
  QPushButton* pbTrue_;
  QPushButton* pbFalse_;
};
