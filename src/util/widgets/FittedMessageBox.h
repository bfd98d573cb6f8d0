#pragma once
// The plain message box behind DialogService::message and the failure
// message of ErrorHandling: an optional alert icon, the text as plain text
// and one OK button. The box takes the size its text needs, never more than
// the main display's available area (its frame included): a longer text
// scrolls down inside the box, and a line that finds no place to wrap (a
// long list of numbers joined by commas) scrolls across, so every line can
// be read and OK is always on the screen. Pixels throughout.
//
// It answers the keyboard and assistive tools as the platform's message box
// does: OK has the focus when it opens (Space, Return and Enter close it),
// Copy with OK focused puts the whole text on the clipboard, the text can
// be selected with the keys once tabbed to, and the box reports itself as an
// alert whose description is its text.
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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What the window system adds around the box, across and down, as far as
  // it is known: measured once the box is shown, estimated before.
  QSize frameSize() const;

  QLabel* icon_ = nullptr;
  QLabel* labMessage_;
  MessageScrollArea* saMessage_;
  QPushButton* pbOK_;
};
