#pragma once
// The frameless area a message's word-wrapped text lies in when the text
// may be taller than its window: it scrolls the text up and down, never
// across, and shows its scroll bar exactly when the text, wrapped at the
// area's whole width, is taller than the area. (Qt's own "as needed" judges
// from the width left beside a bar already shown, so a bar shown for one
// narrow moment stays, and narrows the text for good.)
#include <QScrollArea>

class QLabel;

class MessageScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // Takes the label as its content.
  MessageScrollArea(QLabel* label, QWidget* parent);

  // Whether the label, wrapped at this width of the area, is taller than
  // this height.
  bool NeedsScrolling(QSize areaSize) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void chooseScrollBar();

  QLabel* label_;
};
