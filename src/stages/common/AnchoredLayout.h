#pragma once
// Controls placed at their design rectangles on a stage window's board and
// kept, as the board is resized, at their distance from the edges they are
// anchored to. A control anchored to both Left and Right stretches with the
// board's width, to Right alone it moves with the right edge, and to
// neither (or Left alone) it stays; Top and Bottom act the same on the
// height. A stretched side never shrinks below one pixel.
#include <QEvent>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

class AnchoredLayout : public QObject {
 public:
  // The board edges a control keeps its distance from; combined with |.
  enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
  // Named corners, kept for the windows that place by corner.
  enum Anchor {
    TopLeft = Left | Top,
    TopRight = Top | Right,
    BottomLeft = Left | Bottom,
    BottomRight = Right | Bottom,
    All = Left | Top | Right | Bottom,
  };

  // design: the board's size that the rectangles are given for.
  explicit AnchoredLayout(QSize design) : design_(design) {}

  // Puts w on board under name at r (design coordinates), anchored to the
  // Edge bits in edges (an Anchor is such a set).
  void place(QWidget* board, QWidget* w, const char* name, QRect r, int edges) {
    w->setParent(board);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    placed_.push_back({w, r, edges});
  }

  // Moves and stretches every placed control for the board's size now.
  void apply(QSize board) const {
    const int dw = board.width() - design_.width(), dh = board.height() - design_.height();
    for (const Placed& p : placed_) p.w->setGeometry(rectFor(p.design, p.edges, dw, dh));
  }

  // Applies the layout whenever board is resized, for as long as both live.
  void follow(QWidget* board) {
    board_ = board;
    board->installEventFilter(this);
  }

  // Where a control at design, anchored to edges, goes on a board dw wider
  // and dh taller than the design.
  static QRect rectFor(QRect design, int edges, int dw, int dh) {
    QRect r = design;
    if (edges & Right) {
      if (edges & Left) r.setWidth(std::max(1, r.width() + dw));
      else r.translate(dw, 0);
    }
    if (edges & Bottom) {
      if (edges & Top) r.setHeight(std::max(1, r.height() + dh));
      else r.translate(0, dh);
    }
    return r;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == board_ && event->type() == QEvent::Resize) apply(board_->size());
    return false;
  }

 private:
  struct Placed {
    QWidget* w;
    QRect design;
    int edges;
  };
  QSize design_;
  QWidget* board_ = nullptr;
  std::vector<Placed> placed_;
};
