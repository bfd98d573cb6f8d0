#include "help/labInfo.h"

#include <QMouseEvent>

#include "help/Help.h"
#include "util/CatchAll.h"

labInfo::labInfo(QWidget* parent) : QLabel(QStringLiteral("ⓘ"), parent) { resize(20, 20); }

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
