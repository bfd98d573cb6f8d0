/*
 * Makes a label behave as a link by changing its text colour on mouse events and opening the
 * address on release. The colour lives in the palette, not in a member, so every state change goes
 * through setTextColor. The host is signalled once, at the first showing, which is its chance to
 * set text and address before a click.
 */
#include "help/StaticURL.h"

#include <QMouseEvent>
#include <QUrl>

#include "help/WebLink.h"
#include "util/CatchAll.h"

namespace {
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

Where urlEvent(const QString& event) { return Where::customControlEvent(QStringLiteral("StaticURL"), event); }
}  // namespace

StaticURL::StaticURL(QWidget* parent) : QLabel(parent) {
  setTextColor(kBlue);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
}

QColor StaticURL::textColor() const { return palette().color(QPalette::WindowText); }

void StaticURL::setTextColor(const QColor& c) {
  // Works on a copy of the palette, so the other colour roles stay as they are.
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, c);
  setPalette(pal);
}

void StaticURL::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (!opened_) {
    // Set before Opening() runs, so hiding and showing the label again does not raise the signal a
    // second time.
    opened_ = true;
    Opening();
  }
}

void StaticURL::Opening() {
  CatchAll::run(urlEvent(QStringLiteral("Opening")), [&] {
    setTextColor(kBlue);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // Emitted last, so that styling done by a connected slot is not overwritten here.
    emit OpenStaticURL();
  });
}

void StaticURL::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  CatchAll::run(urlEvent(QStringLiteral("MouseEnter")), [&] { setTextColor(kPurple); });
}

void StaticURL::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  CatchAll::run(urlEvent(QStringLiteral("MouseExit")), [&] { setTextColor(kBlue); });
}

void StaticURL::mousePressEvent(QMouseEvent* event) {
  const bool claimed = CatchAll::run(urlEvent(QStringLiteral("MouseDown")), false, [&] {
    setTextColor(kRed);
    return true;
  });
  // If the handler fails, the fallback false leaves the press unclaimed and Qt offers it to the
  // parent widget.
  claimed ? event->accept() : event->ignore();
}

void StaticURL::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  CatchAll::run(urlEvent(QStringLiteral("MouseUp")), [&] {
    const QPoint p = event->position().toPoint();
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // dragging off cancels the click. The edges are strict: on a 100 x 20 label x must be 1 to 99
    // and y 1 to 19.
    const bool inside = p.x() > 0 && p.y() > 0 && p.x() < width() && p.y() < height();
    if (inside) WebLink::open(QUrl(url_.isEmpty() ? text() : url_));
    setTextColor(kBlue);
  });
}
