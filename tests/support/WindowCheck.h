#pragma once
// The shared window check: clicks land where a user's would.
//
// A control counts as reachable when the widget the top-level window finds
// under the control's centre point (QWidget::childAt, as Qt routes a real
// click) is the control itself or one of its parts. A separator, a label or
// a panel lying on top of a button makes the button unreachable even though
// calling click() on the button object would still work; this check sees it.
//
// clickAtCentre() is the click a window test should use: it finds the
// widget under the control's centre on the window and sends a real
// QTest::mouseClick there, with the modifiers the control reads.
//
// The same check looks at what the window shows: no value control (a
// ccContainer, transparent over the window) may come out mostly black in the
// rendered window, and no label of one may hold more text than its box
// shows at the fonts installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <QTextDocument>
#include <algorithm>

namespace WindowCheck {

// Is w something a user clicks? Standard input widgets, and our own
// clickable labels, arrows and canvases. A widget may also opt in with the
// dynamic property "control" set to true.
inline bool isControl(const QWidget* w) {
  if (w->property("control").toBool()) return true;
  if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
      qobject_cast<const QTabBar*>(w))
    return true;
  static const char* const ours[] = {"labAsk", "labInfo", "ClickLabel", "StaticURL", "UpDownArrows",
                                     "cnIsotropic", "cnGraph"};
  for (const char* name : ours)
    if (w->inherits(name)) return true;
  return w->cursor().shape() == Qt::PointingHandCursor && w->testAttribute(Qt::WA_SetCursor);
}

// The visible controls of window, outermost only: the line edit inside a
// combo box or the viewport of a text area is part of its control.
inline QList<QWidget*> visibleControls(QWidget* window) {
  QList<QWidget*> out;
  const QList<QWidget*> all = window->findChildren<QWidget*>();
  for (QWidget* w : all) {
    if (!w->isVisibleTo(window) || w->isWindow() || !isControl(w)) continue;
    if (w->width() <= 0 || w->height() <= 0) continue;
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
      if (isControl(p)) {
        inner = true;
        break;
      }
    // Scroll bars belong to their scroll area.
    if (!inner && qobject_cast<QAbstractSlider*>(w)) {
      for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) inner = true;
    }
    if (!inner) out.push_back(w);
  }
  return out;
}

inline QString describe(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = QStringLiteral(" \"") + b->text() + QStringLiteral("\"");
  return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + name + text;
}

// The problems of window at its current size: controls that lie outside the
// window, and controls whose centre point another widget covers.
inline QStringList problemsNow(QWidget* window) {
  QStringList problems;
  const QRect inside = window->rect();
  for (QWidget* control : visibleControls(window)) {
    const QRect onWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    if (!inside.contains(onWindow)) {
      problems << describe(control) + QStringLiteral(" lies outside the window (%1,%2 %3x%4 in %5x%6)")
                                          .arg(onWindow.x())
                                          .arg(onWindow.y())
                                          .arg(onWindow.width())
                                          .arg(onWindow.height())
                                          .arg(inside.width())
                                          .arg(inside.height());
      continue;
    }
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* hit = window->childAt(centre);
    if (hit != control && !(hit && control->isAncestorOf(hit)))
      problems << describe(control) + QStringLiteral(" is covered at its centre by ") +
                      (hit ? describe(hit) : QStringLiteral("nothing"));
  }
  return problems;
}

// The shared value controls of window that the user can see.
inline QList<QWidget*> visibleValueControls(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->inherits("ccContainer") && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0) out.push_back(w);
  return out;
}

// Share of pure black pixels in rect of image.
inline double blackShare(const QImage& image, const QRect& rect) {
  const QRect r = rect.intersected(image.rect());
  if (r.isEmpty()) return 0.0;
  qint64 black = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == 0u) ++black;
  return double(black) / double(qint64(r.width()) * r.height());
}

// Value controls that the rendered window shows more than half black: a
// transparent panel nothing paints behind comes out as a black box.
inline QStringList blackValueControls(QWidget* window) {
  QStringList problems;
  const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QWidget* c : visibleValueControls(window)) {
    const QRect onWindow(c->mapTo(window, QPoint(0, 0)), c->size());
    const double share = blackShare(shown, onWindow);
    if (share > 0.5)
      problems << describe(c) + QStringLiteral(" is painted %1% black").arg(qRound(share * 100.0));
  }
  return problems;
}

// Labels of value controls whose one-line text is wider than the room their
// box leaves it: the user sees it cut at one end.
inline QStringList cutCaptions(QWidget* window) {
  QStringList problems;
  for (QWidget* c : visibleValueControls(window))
    for (QLabel* l : c->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text())) continue;
      const qreal advance = QFontMetricsF(l->font()).horizontalAdvance(l->text());
      const qreal room = qreal(l->contentsRect().width() - 2 * l->margin());
      if (advance > room)
        problems << describe(c) + QStringLiteral(": \"") + l->text() + QStringLiteral("\" of ") + l->objectName() +
                        QStringLiteral(" needs %1 px and has %2").arg(advance, 0, 'f', 1).arg(room);
    }
  return problems;
}

// The three sizes a window is checked at: the size it is designed for, the
// smallest it allows, and a large one.
inline QList<QSize> threeSizes(QWidget* window, QSize design) {
  QSize smallest = window->minimumSize();
  if (smallest.isEmpty()) smallest = window->minimumSizeHint();
  if (smallest.isEmpty()) smallest = design;
  QSize large = design * 3 / 2;
  large = large.boundedTo(window->maximumSize());
  return {design, smallest, large};
}

// Shows window and runs the check at its design, smallest and a large size;
// every problem is a test failure naming the control and the size.
// Besides reachability, it checks what the value controls show.
inline void expectReachable(QWidget* window, QSize design) {
  ASSERT_NE(window, nullptr);
  if (!window->isVisible()) window->show();
  const QSize original = window->size();
  for (const QSize& size : threeSizes(window, design)) {
    window->resize(size);
    QApplication::processEvents();
    const QStringList problems = problemsNow(window);
    EXPECT_TRUE(problems.isEmpty()) << "at " << size.width() << "x" << size.height() << " (window "
                                    << window->width() << "x" << window->height() << "):\n  "
                                    << problems.join(QStringLiteral("\n  ")).toStdString();
    const QStringList shown = blackValueControls(window) + cutCaptions(window);
    EXPECT_TRUE(shown.isEmpty()) << "at " << size.width() << "x" << size.height() << ":\n  "
                                 << shown.join(QStringLiteral("\n  ")).toStdString();
  }
  window->resize(original);
  QApplication::processEvents();
}

// A real click at pos in control (its own coordinates), delivered to
// whatever widget the window has there, as a user's click would be.
// Answers the widget hit.
inline QWidget* clickAt(QWidget* control, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = control->window();
  const QPoint onWindow = control->mapTo(window, pos);
  QWidget* hit = window->childAt(onWindow);
  if (!hit) hit = window;
  QTest::mouseClick(hit, button, modifiers, hit->mapFrom(window, onWindow));
  return hit;
}

// A real click at the centre of control, the way clickAt delivers it.
inline QWidget* clickAtCentre(QWidget* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                              Qt::MouseButton button = Qt::LeftButton) {
  return clickAt(control, control->rect().center(), modifiers, button);
}

// A click on the up arrow (upper half) or the down arrow (lower half) of a
// pair of stepping arrows, with the keys held.
inline void pressArrow(QWidget* arrows, bool up, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPoint at(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4);
  clickAt(arrows, at, mods);
}

}  // namespace WindowCheck
