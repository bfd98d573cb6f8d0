/*
 * Draws an info mark on a label and opens the help page of its ID when the mouse button is
 * released.
 */
#include "help/labInfo.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

#include "help/Help.h"
#include "util/CatchAll.h"

labInfo::labInfo(QWidget* parent) : QLabel(parent) {
  // The size comes first because the fallback in ShowInfoMark derives its circle from the label's
  // width and height.
  resize(20, 20);
  ShowInfoMark(this);
}

void labInfo::ShowInfoMark(QLabel* label) {
  if (!label) return;
  const QChar mark(0x24D8);
  if (QFontMetrics(label->font()).inFontUcs4(mark.unicode())) {
    label->setText(QString(mark));
    return;
  }
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setText(QStringLiteral("i"));
  label->setAlignment(Qt::AlignCenter);
  // A 20 by 20 label gives 20 - 2 = 18 and a radius of 9; the floor of 8 keeps the radius at 4 or
  // more.
  const int side = std::max(8, std::min(label->width(), label->height()) - 2);
  label->setStyleSheet(QStringLiteral("border: 1px solid palette(window-text); border-radius: %1px;").arg(side / 2));
}

void labInfo::mousePressEvent(QMouseEvent* event) {
  const bool claimed =
      CatchAll::run(Where::customControlEvent(QStringLiteral("labInfo"), QStringLiteral("MouseDown")), false,
                    [] { return true; });
  claimed ? event->accept() : event->ignore();
}

void labInfo::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  CatchAll::run(Where::customControlEvent(QStringLiteral("labInfo"), QStringLiteral("MouseUp")),
                [&] { Help::ShowHelp(ID); });
}
