/*
 * Displays the application's message text in a window closed by OK. The constructor creates the
 * text area and the button first, then the opening methods copy the text and the title from
 * AppGlobals, so both must be set before the window is built. The base class gets its margins
 * through sizing() and the displayed text through measuredText().
 */
#include "util/widgets/winShowText.h"

#include <QPushButton>
#include <QTextEdit>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {
const QString kWin = QStringLiteral("winShowText");
}

// Static because the constructor calls it for the base class argument, before this object's own
// members exist.
MessageSizing::Constants winShowText::sizing() {
  MessageSizing::Constants c;
  c.firstTrial = 200;
  c.horizontal = 10;
  c.vertical = 87;
  c.slack = 1.03;
  return c;
}

winShowText::winShowText()
    : MessageWindowBase(kWin, QStringLiteral("Show Some Text"), QSize(200, 125), QSize(1000, 800), sizing(),
                        true, false) {
  taShow_ = makeMessageArea(0, QString());
  // Shown, not worked in: the user can neither edit nor select the text.
  taShow_->setTextInteractionFlags(Qt::NoTextInteraction);
  taShow_->setFocusPolicy(Qt::NoFocus);
  place(taShow_, QRect(5, 5, 390, 190), EdgeAll);
  pbOK_ = makeButton(QStringLiteral("pbOK"), QStringLiteral("OK"));
  place(pbOK_, QRect(300, 210, 80, 20), EdgeRight | EdgeBottom);
  connect(pbOK_, &QPushButton::clicked, this, &winShowText::pbOK_Pressed);
  // Needs taShow_, so it runs after the area is made.
  taShow_Opening();
  Event_Opening();
}

void winShowText::taShow_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("taShow"), QStringLiteral("Opening")),
                [&] { taShow_->setPlainText(AppGlobals::instance().sGlobalMessage); });
}

void winShowText::pbOK_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbOK"), QStringLiteral("Pressed")),
                [&] { accept(); });
}

void winShowText::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")),
                [&] { setWindowTitle(AppGlobals::instance().sGlobalWindowTitle); });
}

QString winShowText::measuredText() const { return taShow_->toPlainText(); }
