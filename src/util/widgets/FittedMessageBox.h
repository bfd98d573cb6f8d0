#pragma once
// The plain message box behind DialogService::message and the failure
// message of ErrorHandling: an optional alert icon, the text as plain text
// and one OK button. The box takes the size its text needs, never more than
// the main display's available area (its title bar included): a longer text
// scrolls inside the box, so every line can be read and OK is always on the
// screen. Pixels throughout.
#include <QDialog>
#include <QStyle>
#include <optional>

class QLabel;
class QPushButton;
class MessageScrollArea;

class FittedMessageBox : public QDialog {
  Q_OBJECT

 public:
  FittedMessageBox(std::optional<QStyle::StandardPixmap> icon, const QString& title, const QString& text);

  QLabel* labMessage() const { return labMessage_; }
  MessageScrollArea* saMessage() const { return saMessage_; }
  QPushButton* pbOK() const { return pbOK_; }

  // Sizes the box to its text within the available area and centres it
  // there (MessageSizing::availableArea, so a test can fix the display).
  void FitToScreen();

  // Opens a box modally and waits for OK (or the close box, or Escape).
  static void Show(std::optional<QStyle::StandardPixmap> icon, const QString& title, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The height the window system adds above and below the box, as far as
  // it is known: measured once the box is shown, estimated before.
  int frameHeight() const;

  QLabel* icon_ = nullptr;
  QLabel* labMessage_;
  MessageScrollArea* saMessage_;
  QPushButton* pbOK_;
};
