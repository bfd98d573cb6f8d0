#pragma once
// The frameless area a message's word-wrapped text lies in when the text
// may be larger than its window. It scrolls the text down when the text,
// wrapped at the area's whole width, is taller than the area, and across
// when a run of it finds no place to wrap (a long list of numbers joined by
// commas) and is wider than the area; each scroll bar shows exactly then.
// (Qt's own "as needed" judges from the width left beside a bar already
// shown, so a bar shown for one narrow moment stays, and narrows the text
// for good.)
#include <QScrollArea>

class QLabel;

class MessageScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // Takes the label as its content.
  MessageScrollArea(QLabel* label, QWidget* parent);

  struct Scrolling {
    bool down = false;
    bool across = false;
  };
  // Which ways the label scrolls in an area of this size.
  Scrolling ScrollingFor(QSize areaSize) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void chooseScrollBars();

  QLabel* label_;
};
