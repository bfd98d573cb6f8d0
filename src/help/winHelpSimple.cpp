/*
 * Shows one plain-text help page in a modal window. PrepareAndShowWindowSimple stores the body in
 * contentSimpleText first, because AdjustWindowSizeHelpSimple measures that member and takes no
 * text of its own. The title and the text area are then filled before showModal holds the caller
 * until the window closes.
 */
#include "help/winHelpSimple.h"

#include <QFontDatabase>

#include "util/CatchAll.h"

namespace {
const QString kWindow = QStringLiteral("winHelpSimple");
}

winHelpSimple::winHelpSimple()
    : HelpWindowBase(kWindow, QStringLiteral("Show Text Help")), taHelp_(new QPlainTextEdit(this)) {
  taHelp_->setObjectName(QStringLiteral("taHelp"));
  // Enabled and read-only, so that long pages scroll and can be copied from.
  taHelp_->setReadOnly(true);
  // Tab leaves the text area, so the keyboard can reach pbDone, the next widget in the tab order.
  taHelp_->setTabChangesFocus(true);
  taHelp_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  taHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  taHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette pal = taHelp_->palette();
  // Both colours are set together, so a dark system palette cannot leave light text on the white
  // page.
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  taHelp_->setPalette(pal);
  setTabOrder(taHelp_, pbDone());
  layoutChildren();
}

QFont winHelpSimple::measureFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(14);
  return f;
}

void winHelpSimple::PrepareAndShowWindowSimple(const QString& body, const QString& title, qint64 width,
                                               qint64 height, qint64 id) {
  CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("PrepareAndShowWindowSimple")), [&] {
    contentSimpleText = body;
    AdjustWindowSizeHelpSimple(width, height);
    setTitleForPage(title, id);
    taHelp_->setPlainText(contentSimpleText);
    showModal();
  });
}

void winHelpSimple::AdjustWindowSizeHelpSimple(qint64 width, qint64 height) {
  CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("AdjustWindowSizeHelpSimple")),
                [&] { sizeForPage(width, height, contentSimpleText, measureFont()); });
}
