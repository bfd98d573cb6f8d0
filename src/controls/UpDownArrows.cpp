/*
 * Draws two stacked buttons and turns a held mouse button into a stream of presses. held_ links
 * the parts: the press sets it, fire picks the signal from it, painting shows that half as
 * pressed, and the release clears it. One timer serves both the first delay and the faster
 * repeats.
 */
#include "controls/UpDownArrows.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  repeat_.setSingleShot(false);
  connect(&repeat_, &QTimer::timeout, this, &UpDownArrows::repeat);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in, the one-pixel outline falls on pixel centres and is not clipped at the edge.
  const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal mid = all.center().y();
  const QRectF up(all.left(), all.top(), all.width(), mid - all.top());
  const QRectF down(all.left(), mid, all.width(), all.bottom() - mid);
  const QPalette pal = palette();
  for (const auto& [r, isUp] : {std::pair{up, true}, std::pair{down, false}}) {
    const bool pressed = held_ == (isUp ? Half::Up : Half::Down);
    p.setPen(pal.color(QPalette::Mid));
    p.setBrush(pressed ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
    p.drawRoundedRect(r, 2, 2);
    // In a 13 by 23 control each half is 12 by 11, so the triangle is 6 wide and 3 high.
    const qreal w = std::min(r.width() * 0.5, r.height() * 0.9);
    const qreal h = w * 0.5;
    const QPointF c = r.center();
    QPainterPath tri;
    if (isUp) {
      tri.moveTo(c.x() - w / 2, c.y() + h / 2);
      tri.lineTo(c.x() + w / 2, c.y() + h / 2);
      tri.lineTo(c.x(), c.y() - h / 2);
    } else {
      tri.moveTo(c.x() - w / 2, c.y() - h / 2);
      tri.lineTo(c.x() + w / 2, c.y() - h / 2);
      tri.lineTo(c.x(), c.y() + h / 2);
    }
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(QPalette::ButtonText));
    p.drawPath(tri);
  }
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  held_ = event->position().y() < height() / 2.0 ? Half::Up : Half::Down;
  update();
  // start also sets the interval back to 400 ms, which an earlier hold may have left at 80.
  repeat_.start(kRepeatDelayMs);
  fire(event->modifiers());
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  held_ = Half::None;
  repeat_.stop();
  update();
}

void UpDownArrows::repeat() {
  // A timeout that comes with no half held ends the repeat without raising a signal.
  if (held_ == Half::None) {
    repeat_.stop();
    return;
  }
  repeat_.setInterval(kRepeatIntervalMs);
  // A repeated press takes the keys held now.
  fire(QGuiApplication::queryKeyboardModifiers());
}

void UpDownArrows::fire(Qt::KeyboardModifiers modifiers) {
  if (held_ == Half::Up)
    emit UpPressed(modifiers);
  else if (held_ == Half::Down)
    emit DownPressed(modifiers);
}
