#include "util/widgets/winReportError.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "util/CatchAll.h"
#include "util/ErrorHandling.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"
#include "util/widgets/MessageScrollArea.h"

winReportError::winReportError(const QString& reportText) : QWidget(nullptr, Qt::Window) {
  try {
    setObjectName(QStringLiteral("winReportError"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Oops! Error Message"));
    setMinimumSize(200, 100);
    setMaximumSize(600, 600);
    resize(424, 200);
    labMessage_ = new QLabel(QStringLiteral("The error message"), this);
    // A report quotes messages from anywhere; it is shown as plain text.
    labMessage_->setTextFormat(Qt::PlainText);
    labMessage_->setWordWrap(true);
    labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Qt lets a click give a selectable label the focus but not Tab; the
    // report is what a keyboard user comes to select and copy, so it has the
    // keys from the start.
    labMessage_->setFocusPolicy(Qt::StrongFocus);
    labMessage_->setFocus();
    labMessage_->setText(reportText);
    // A report longer than the window scrolls, so none of it is lost.
    saMessage_ = new MessageScrollArea(labMessage_, this);
    saMessage_->setGeometry(20, 20, 384, 160);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect free = screen->availableGeometry();
      move(free.center() - QPoint(width() / 2, height() / 2));
    }
    show();
  } catch (const std::exception& e) {
    // Its own type, number and message go into the location text as well, so
    // a report of a failure here lists them twice.
    qint64 number = 0;
    QString message = QString::fromUtf8(e.what());
    if (auto* own = dynamic_cast<const RuntimeException*>(&e)) {
      number = own->errorNumber();
      message = own->message();
    }
    const Where where = Where::windowMethod(QStringLiteral("winReportError"), QStringLiteral("Constructor"));
    const QString location = where.text() + QStringLiteral("\nTYPE: ") + RuntimeExceptionExtension::Type(e) +
                             QStringLiteral("\nERROR CODE: ") + QString::number(number) +
                             QStringLiteral("\nERROR MESSAGE: ") + message;
    if (!ErrorHandling::HandleException(e, location)) throw;
    SysLog::write(QStringLiteral("Exception - winReportError.Constructor"));
  }
}

void winReportError::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (saMessage_) saMessage_->setGeometry(20, 20, std::max(0, width() - 40), std::max(0, height() - 40));
}
