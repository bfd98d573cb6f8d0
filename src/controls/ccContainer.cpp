#include "controls/ccContainer.h"

#include <QMetaMethod>
#include <QResizeEvent>
#include <QShowEvent>

ccContainer::ccContainer(QWidget* parent, int designWidth, int designHeight)
    : QWidget(parent), design_(designWidth, designHeight) {
  // Transparent: the host's background shows between the children.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  resize(design_);
}

bool ccContainer::IsEventImplemented(const QString& eventName) const {
  const QMetaObject* meta = metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod m = meta->method(i);
    if (m.methodType() == QMetaMethod::Signal && QString::fromLatin1(m.name()) == eventName)
      return isSignalConnected(m);
  }
  return false;
}

void ccContainer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened_) return;
  opened_ = true;
  Event_Opening();
}

void ccContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void ccContainer::relayout() {
  const int dw = width() - design_.width();
  const int dh = height() - design_.height();
  for (const Entry& e : entries_) {
    QRect r = e.designRect;
    const bool left = e.anchors & AnchorLeft, right = e.anchors & AnchorRight;
    const bool top = e.anchors & AnchorTop, bottom = e.anchors & AnchorBottom;
    if (left && right)
      r.setWidth(r.width() + dw);
    else if (right)
      r.moveLeft(r.left() + dw);
    if (top && bottom)
      r.setHeight(r.height() + dh);
    else if (bottom)
      r.moveTop(r.top() + dh);
    e.widget->setGeometry(r);
  }
}
