#pragma once
// Controls placed at their design rectangles on a stage window's board and
// kept, as the board is resized, at their distance from the edges they are
// anchored to; a control anchored to all four edges stretches.
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

class AnchoredLayout {
 public:
  enum Anchor { TopRight, BottomLeft, BottomRight, All };

  // design: the board's size that the rectangles are given for.
  explicit AnchoredLayout(QSize design) : design_(design) {}

  // Puts w on board under name at r (design coordinates).
  void place(QWidget* board, QWidget* w, const char* name, QRect r, Anchor anchor) {
    w->setParent(board);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    placed_.push_back({w, r, anchor});
  }

  // Moves and stretches every placed control for the board's size now.
  void apply(QSize board) const {
    const int dw = board.width() - design_.width(), dh = board.height() - design_.height();
    for (const Placed& p : placed_) {
      QRect r = p.design;
      switch (p.anchor) {
        case TopRight: r.translate(dw, 0); break;
        case BottomLeft: r.translate(0, dh); break;
        case BottomRight: r.translate(dw, dh); break;
        case All: r.setSize({std::max(1, r.width() + dw), std::max(1, r.height() + dh)}); break;
      }
      p.w->setGeometry(r);
    }
  }

 private:
  struct Placed {
    QWidget* w;
    QRect design;
    Anchor anchor;
  };
  QSize design_;
  std::vector<Placed> placed_;
};
