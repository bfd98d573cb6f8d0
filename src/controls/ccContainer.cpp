#include "controls/ccContainer.h"

#include <QLabel>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTextDocument>

#include "controls/ControlFaces.h"

ccContainer::ccContainer(QWidget* parent, int designWidth, int designHeight)
    : QWidget(parent), design_(designWidth, designHeight), laidOutFor_(design_) {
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

bool ccContainer::event(QEvent* event) {
  // A child label whose text or font changed while the control is shown
  // asks its parent for a new layout.
  if (event->type() == QEvent::LayoutRequest) fitLabels();
  return QWidget::event(event);
}

void ccContainer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitLabels();
  if (opened_) return;
  opened_ = true;
  Event_Opening();
  fitLabels();
}

void ccContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
  fitLabels();
}

void ccContainer::fitLabels() {
  for (Entry& e : entries_) {
    auto* label = qobject_cast<QLabel*>(e.widget);
    if (!label || label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
    // A font set since the last fitting is the label's new given font.
    if (!e.fittedOnce || label->font() != e.fitted) e.given = label->font();
    e.fitted = Faces::fittedFont(e.given, label->text(), Faces::textRoom(label));
    e.fittedOnce = true;
    if (label->font() != e.fitted) label->setFont(e.fitted);
  }
}

void ccContainer::relayout() {
  // Moves each child by the change since the last size, so geometry a
  // control set itself (a gauge's bar) survives a new placement.
  const int dw = width() - laidOutFor_.width();
  const int dh = height() - laidOutFor_.height();
  laidOutFor_ = size();
  if (dw == 0 && dh == 0) return;
  for (Entry& e : entries_) {
    // The placement kept for the child, unless code has placed it since.
    if (e.widget->geometry() != e.applied) e.placed = e.widget->geometry();
    QRect& r = e.placed;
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
    // A host narrower than the design shrinks a stretching child to nothing
    // for now; the kept placement brings it back when the host grows again.
    e.applied = QRect(r.topLeft(), r.size().expandedTo({0, 0}));
    e.widget->setGeometry(e.applied);
  }
}
