/*
 * Lays out the error dialog, then fills its message and title from the application's globals
 * through the three Opening methods that end the constructor. An opener can overwrite both
 * afterwards, before sizing and running the window. Done reports back by setting the shared
 * fGlobalBoolean, and no other path here writes that flag, so a caller that reads it has to clear
 * it first.
 */
#include "util/widgets/winLogicError.h"

#include <QPushButton>
#include <QTextEdit>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {
// Shared by the base class and the failure reports below, so both carry the same name.
const QString kWin = QStringLiteral("winLogicError");
}

winLogicError::winLogicError()
    : MessageWindowBase(kWin, QStringLiteral("Oops! Logical Error"), QSize(300, 180), QSize(1000, 800),
                        MessageSizing::Constants{}, false, true) {
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  setAutoFillBackground(false);  // the colour is set but not used
  pbDone_ = makeButton(QStringLiteral("pbDone"), QStringLiteral("Done"));
  pbDone_->setDefault(true);
  place(pbDone_, QRect(311, 210, 69, 20), EdgeRight | EdgeBottom);
  cnStop_ = new AlertIconCanvas(QStyle::SP_MessageBoxCritical, this);
  place(cnStop_, QRect(20, 20, 50, 50), EdgeLeft | EdgeTop);
  taMessage_ = makeMessageArea(0, QStringLiteral("Provided Explanation. This area will scroll."));
  place(taMessage_, QRect(90, 20, 285, 170), EdgeAll);
  connect(pbDone_, &QPushButton::clicked, this, &winLogicError::pbDone_Pressed);
  // These calls come last because they use pbDone_ and taMessage_, which must already exist.
  pbDone_Opening();
  taMessage_Opening();
  Event_Opening();
}

void winLogicError::pbDone_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbDone"), QStringLiteral("Opening")), [&] {
    if (AppGlobals::instance().iGlobalInteger == 1) pbDone_->setDefault(true);
  });
}

void winLogicError::pbDone_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbDone"), QStringLiteral("Pressed")), [&] {
    // Written before accept, so the answer is in place when exec returns to the opener.
    AppGlobals::instance().fGlobalBoolean = true;
    accept();
  });
}

void winLogicError::taMessage_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("taMessage"), QStringLiteral("Opening")),
                [&] { taMessage_->setPlainText(AppGlobals::instance().sGlobalMessage); });
}

void winLogicError::Event_Opening() {
  // Replaces the title the constructor gave the base class, even when the global title is empty.
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")),
                [&] { setWindowTitle(AppGlobals::instance().sGlobalWindowTitle); });
}

// Reads the control, so text an opener puts in after construction is what gets measured.
QString winLogicError::measuredText() const { return taMessage_->toPlainText(); }
