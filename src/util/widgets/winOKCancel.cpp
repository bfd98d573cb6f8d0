/*
 * Lays out a question with two answer buttons and passes the answer back through the shared
 * fGlobalBoolean as well as the dialog result. The question goes into labMessage() and the default
 * button is chosen after construction, both before the window is sized and run.
 */
#include "util/widgets/winOKCancel.h"

#include <QLabel>
#include <QPushButton>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {
const QString kWin = QStringLiteral("winOKCancel");
}

winOKCancel::winOKCancel()
    : MessageWindowBase(kWin, QStringLiteral("OK or Cancel"), QSize(200, 125), QSize(800, 500),
                        MessageSizing::Constants{}, false, false) {
  pbOK_ = makeButton(QStringLiteral("OK"));
  pbOK_->setDefault(true);
  place(pbOK_, QRect(230, 210, 69, 20), EdgeRight | EdgeBottom);
  pbCancel_ = makeButton(QStringLiteral("Cancel"));
  place(pbCancel_, QRect(311, 210, 69, 20), EdgeRight | EdgeBottom);
  cnCaution_ = new AlertIconCanvas(QStyle::SP_MessageBoxWarning, this);
  place(cnCaution_, QRect(20, 20, 55, 49), EdgeLeft | EdgeTop);
  labMessage_ = new QLabel(QStringLiteral("Message"), this);
  // Plain text shows characters such as < literally, so the string that is measured is also the
  // string that is displayed.
  labMessage_->setTextFormat(Qt::PlainText);
  labMessage_->setWordWrap(true);
  labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = labMessage_->font();
  bold.setPointSize(13);
  bold.setBold(true);
  labMessage_->setFont(bold);
  // The label grows with the window on both axes, while the buttons keep their size and stay in
  // the bottom right corner.
  place(labMessage_, QRect(90, 20, 285, 170), EdgeAll);
  connect(pbOK_, &QPushButton::clicked, this, &winOKCancel::pbOK_Pressed);
  connect(pbCancel_, &QPushButton::clicked, this, &winOKCancel::pbCancel_Pressed);
}

void winOKCancel::pbOK_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbOK"), QStringLiteral("Pressed")), [&] {
    // The flag is set before accept ends the run, so the opener finds it ready.
    AppGlobals::instance().fGlobalBoolean = true;
    accept();
  });
}

void winOKCancel::pbCancel_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbCancel"), QStringLiteral("Pressed")), [&] {
    // Written explicitly, so Cancel answers false whatever the flag held before.
    AppGlobals::instance().fGlobalBoolean = false;
    reject();
  });
}

void winOKCancel::chooseDefaultButton(int choice) {
  // With choice 2 Cancel becomes the one default button, so Return answers Cancel.
  if (choice == 1) {
    pbCancel_->setDefault(false);
    pbOK_->setDefault(true);
  } else if (choice == 2) {
    pbOK_->setDefault(false);
    pbCancel_->setDefault(true);
  }
}

// Returns the label's current text, so sizing follows any question set after construction.
QString winOKCancel::measuredText() const { return labMessage_->text(); }
