/*
 * Gives the help windows their frame, layout, sizing, title and modal run; a derived window
 * supplies the view. In development mode the title shows the window's current size, so a page must
 * be sized before its title is set, and both come before showing. Sizing goes through the shared
 * geometry rule and then lays out the children itself. The modal runner is one static setting that
 * applies to all these windows.
 */
#include "help/HelpWindowBase.h"

#include <QGuiApplication>

#include "help/HelpWindowGeometry.h"
#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/FileTools.h"

namespace {

HelpWindowBase::ModalRunner& modalRunner() {
  static HelpWindowBase::ModalRunner runner;
  return runner;
}

}  // namespace

// Hands back the previous runner so that the caller can restore it later. Setting an empty runner
// brings exec() back.
HelpWindowBase::ModalRunner HelpWindowBase::setModalRunner(ModalRunner runner) {
  ModalRunner old = modalRunner();
  modalRunner() = std::move(runner);
  return old;
}

HelpWindowBase::HelpWindowBase(const QString& className, const QString& layoutTitle)
    : QDialog(nullptr), className_(className), pbDone_(new QPushButton(QStringLiteral("Done"), this)) {
  setObjectName(className);
  setWindowTitle(layoutTitle);
  // CustomizeWindowHint turns off the default title bar buttons, so only the hints listed here
  // take effect.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setMinimumSize(200, 200);
  setMaximumSize(1500, 3000);
  pbDone_->setObjectName(QStringLiteral("pbDone"));
  pbDone_->setDefault(true);
  pbDone_->setAutoDefault(true);
  connect(pbDone_, &QPushButton::clicked, this, &HelpWindowBase::pbDone_Pressed);
  // The window is still hidden, so no resize event follows. One arriving now would reach the pure
  // virtual view() before the derived class is constructed.
  resize(414, 446);
}

void HelpWindowBase::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutChildren();
}

void HelpWindowBase::layoutChildren() {
  // The view keeps 20-pixel margins and 47 at the bottom; Done sits 20 from
  // the right and 15 from the bottom.
  if (QWidget* v = view()) v->setGeometry(20, 20, width() - 40, height() - 67);
  // At 414 x 446 the view is 374 x 379 and ends at y = 399; Done starts at (314, 411), its right
  // edge level with the view's.
  pbDone_->setGeometry(width() - 100, height() - 35, 80, 20);
}

void HelpWindowBase::sizeForPage(qint64 width, qint64 height, const QString& measuredText,
                                 const QFont& measureFont) {
  const QRect area = HelpWindowGeometry::availableArea();
  const QSize size = HelpWindowGeometry::windowSize(
      width, height, [&] { return HelpWindowGeometry::measure(measuredText, measureFont); }, area);
  // The order matters: layoutChildren reads width() and height(), which resize() has just set.
  resize(size);
  layoutChildren();
  move(HelpWindowGeometry::windowPosition(size, area));
}

void HelpWindowBase::setTitleForPage(const QString& title, qint64 id) {
  if (AppGlobals::instance().developMode == 1) {
    // An id of -1 stands for a page without an id and is left out of the title.
    const QString idText = id == -1 ? QString() : QString::number(id) + QLatin1Char(' ');
    setWindowTitle(idText + title + QLatin1Char(' ') + QString::number(this->width()) +
                   QStringLiteral(" by ") + QString::number(this->height()));
  } else {
    setWindowTitle(title);
  }
}

void HelpWindowBase::showModal() {
  setModal(true);
  if (modalRunner())
    modalRunner()(*this);
  else
    exec();
}

void HelpWindowBase::pbDone_Pressed() {
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("pbDone"), QStringLiteral("Pressed")), [&] {
    // Option is Alt, or Ctrl, since window managers keep Alt+click for themselves.
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (mods & (Qt::AltModifier | Qt::ControlModifier))
      // The note goes to the Desktop as <yyMMdd_HHmmss>WindowSizeInfo.txt; the
      // writer reports a failure itself.
      FileTools::StringToFile(
          QStringLiteral("Width: ") + QString::number(width()) + QStringLiteral("   Height: ") +
              QString::number(height()) + QStringLiteral("  Title: ") + windowTitle(),
          QStringLiteral("WindowSizeInfo"), QStringLiteral("Desktop"), 4, QStringLiteral(".txt"));
    // Closes the window whether or not a note was written; done() also ends the event loop that
    // exec() runs.
    done(QDialog::Accepted);
  });
}
