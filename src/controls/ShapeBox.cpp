/*
 * Paints one flat shape over its whole area and lets mouse events pass through to whatever lies
 * beneath.
 */
#include "controls/ShapeBox.h"

#include <QPainter>

ShapeBox::ShapeBox(Kind kind, QColor fill, QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), fill_(fill), border_(border), borderWidth_(borderWidth) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeBox::setFillColor(QColor c) {
  fill_ = c;
  update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  if (kind_ == Kind::Oval) p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill_);
  const QRect r = rect();
  if (kind_ == Kind::Oval) {
    p.drawEllipse(r);
  } else {
    p.fillRect(r, border_);
    // The border is what stays uncovered: width 1 on a 10 by 10 box leaves an 8 by 8 fill.
    p.fillRect(r.adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
  }
  if (kind_ == Kind::Oval && borderWidth_ > 0) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border_, borderWidth_));
    // A pen straddles its path, so insetting by half its width keeps the outer edge inside the
    // box.
    const qreal h = borderWidth_ / 2.0;
    p.drawEllipse(QRectF(r).adjusted(h, h, -h, -h));
  }
}
