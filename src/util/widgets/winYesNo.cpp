/*
 * Asks a question and returns the answer both as the dialog result and in
 * AppGlobals::fGlobalBoolean. The constructor only puts a placeholder in the label, so the opener
 * sets the question through labMessage() and may pick the default button before running the
 * window. The base class reads the label back through measuredText().
 */
#include "util/widgets/winYesNo.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {
const QString kWin = QStringLiteral("winYesNo");
}

winYesNo::winYesNo()
    : MessageWindowBase(kWin, QStringLiteral("Yes or No?"), QSize(200, 125), QSize(800, 500),
                        MessageSizing::Constants{}, false, false) {
  labMessage_ = new QLabel(QStringLiteral("Message"), this);
  labMessage_->setTextFormat(Qt::PlainText);
  labMessage_->setWordWrap(true);
  labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = labMessage_->font();
  bold.setPointSize(13);
  bold.setBold(true);
  labMessage_->setFont(bold);
  // The label begins at x = 65, which leaves the left margin to the icon that paintEvent draws at
  // x = 10.
  place(labMessage_, QRect(65, 20, 315, 170), EdgeAll);
  pbYes_ = makeButton(QStringLiteral("Yes"));
  place(pbYes_, QRect(311, 210, 69, 20), EdgeRight | EdgeBottom);
  pbNo_ = makeButton(QStringLiteral("No"));
  place(pbNo_, QRect(229, 210, 69, 20), EdgeRight | EdgeBottom);
  Separator1_ = new QFrame(this);
  Separator1_->setFrameShape(QFrame::HLine);
  Separator1_->setFrameShadow(QFrame::Sunken);
  place(Separator1_, QRect(20, 180, 360, 20), EdgeLeft | EdgeTop);
  connect(pbYes_, &QPushButton::clicked, this, &winYesNo::pbYes_Pressed);
  connect(pbNo_, &QPushButton::clicked, this, &winYesNo::pbNo_Pressed);
}

void winYesNo::pbYes_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbYes"), QStringLiteral("Pressed")), [&] {
    // Set before accept(), so the answer is in place by the time the opener gets control back.
    AppGlobals::instance().fGlobalBoolean = true;
    accept();
  });
}

void winYesNo::pbNo_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbNo"), QStringLiteral("Pressed")), [&] {
    AppGlobals::instance().fGlobalBoolean = false;
    reject();
  });
}

void winYesNo::chooseDefaultButton(int choice) {
  if (choice == 1) {
    // The other button is cleared first, so the two are not both marked as default.
    pbNo_->setDefault(false);
    pbYes_->setDefault(true);
  } else if (choice == 2) {
    pbYes_->setDefault(false);
    pbNo_->setDefault(true);
  }
}

QString winYesNo::measuredText() const { return labMessage_->text(); }

void winYesNo::paintEvent(QPaintEvent* event) {
  // The base paints first, so the icon lies on top of whatever it draws.
  MessageWindowBase::paintEvent(event);
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Paint")), [&] {
    QPainter painter(this);
    // The icon size comes from the current style and so follows the platform's own message boxes.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    painter.drawPixmap(10, 5,
                       style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
  });
}
