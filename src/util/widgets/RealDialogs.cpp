/*
 * Turns each dialog request into a window that is built, filled, sized and run, and hooks these
 * windows into the services that ask for them. Most modal requests pass through runMessage or
 * askQuestion, while the file pickers go straight to Qt. Questions and timed messages exchange
 * values with their windows through the AppGlobals singleton, so the order of writing, building,
 * running and reading matters. The report window alone is created on the heap and shown without
 * waiting.
 */
#include "util/widgets/RealDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTextEdit>

#include "geometry/ListBoxDisplayArrays.h"
#include "util/AppGlobals.h"
#include "util/ErrorHandling.h"
#include "util/widgets/FittedMessageBox.h"
#include "util/widgets/winExplain.h"
#include "util/widgets/winLogicError.h"
#include "util/widgets/winQuestion.h"
#include "util/widgets/winReportError.h"
#include "util/widgets/winShowArrayInt.h"
#include "util/widgets/winShowArrayListBox.h"
#include "util/widgets/winShowText.h"
#include "util/widgets/winTimed.h"

namespace {

QString titleOrName(const QString& title) {
  return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

// Fill, size, run modally with no parent, close again (harmless when closed).
template <typename Window, typename Area>
void runMessage(Window& w, Area* area, const QString& text, const QString& title) {
  // Set after construction, because some windows fill themselves from the globals while they are
  // built, and before AdjustWindowSize, which measures this text.
  area->setPlainText(text);
  w.setWindowTitle(title);
  w.AdjustWindowSize();
  w.exec();
  w.close();
}

// The answer is what the pressed button wrote; it is cleared first, so a
// window closed any other way answers No or Cancel.
bool askQuestion(winQuestion::Face face, const QString& text, int defaultButton, const QString& title) {
  winQuestion w(face);
  w.labMessage()->setText(text);
  w.setWindowTitle(title);
  // Values other than 1 and 2 leave the default button of the face as it was built.
  w.chooseDefaultButton(defaultButton);
  w.AdjustWindowSize();
  AppGlobals::instance().fGlobalBoolean = false;
  w.exec();
  // Read straight after the run, since the flag is shared and a later dialog may overwrite it.
  const bool answer = AppGlobals::instance().fGlobalBoolean;
  w.close();
  return answer;
}

}  // namespace

void RealDialogService::message(const QString& text, const QString& title) {
  FittedMessageBox::Show(std::nullopt, titleOrName(title), text);
}

bool RealDialogService::yesNo(const QString& text, const QString& title) { return askYesNo(text, 2, title); }

bool RealDialogService::okCancel(const QString& text, const QString& title) {
  // 0 is neither 1 nor 2, so OK stays the default button of this face.
  return askOKCancel(text, 0, title);
}

void RealDialogService::timedMessage(const QString& text, const QString& title, int seconds) {
  AppGlobals::instance().iGlobalInteger = seconds;
  AppGlobals::instance().fGlobalBoolean = false;
  // The false is the edge flag, which timed writes to fGlobalBoolean again before it builds the
  // window.
  timed(text, title, false, seconds);
}

QString RealDialogService::saveFileName(const QString& title, const QString& startFolder,
                                        const QString& suggestedName, const QString& filter) {
  // filePath joins the two, so "/docs" and "a.txt" start the picker at "/docs/a.txt"; an absolute
  // suggested name is used as it is and the folder ignored. Cancelling returns a null string,
  // which callers must check for.
  return QFileDialog::getSaveFileName(nullptr, title, QDir(startFolder).filePath(suggestedName), filter);
}

QString RealDialogService::openFileName(const QString& title, const QString& startFolder,
                                        const QString& filter) {
  // Cancelling returns a null string here as well.
  return QFileDialog::getOpenFileName(nullptr, title, startFolder, filter);
}

bool RealDialogService::askYesNo(const QString& text, int defaultButton, const QString& title) {
  return askQuestion(winQuestion::Face::YesNo, text, defaultButton, title);
}

bool RealDialogService::askOKCancel(const QString& text, int defaultButton, const QString& title) {
  return askQuestion(winQuestion::Face::OKCancel, text, defaultButton, title);
}

void RealDialogService::explanation(const QString& text, const QString& title) {
  winExplain w;
  runMessage(w, w.taMessage(), text, title);
}

void RealDialogService::logicError(const QString& text, const QString& title) {
  winLogicError w;
  runMessage(w, w.taMessage(), text, title);
}

void RealDialogService::showText(const QString& text, const QString& title) {
  winShowText w;
  runMessage(w, w.taShow(), text, title);
}

void RealDialogService::timed(const QString& text, const QString& title, bool edge, std::int64_t seconds) {
  // The window reads both while it opens.
  AppGlobals::instance().iGlobalInteger = seconds;
  AppGlobals::instance().fGlobalBoolean = edge;
  // Built only after both globals are written, since values set later would miss its opening.
  winTimed w;
  w.taMessage()->setPlainText(text);
  w.setWindowTitle(title);
  w.AdjustWindowSize();
  w.exec();
}

void openReportWindow(const QString& reportText) {
  auto* window = new winReportError(reportText);  // released when the user closes it
  // show returns at once, so the caller goes on running while the report is open; raise brings it
  // above the program's other windows.
  window->show();
  window->raise();
}

void installRealDialogs() {
  // The service is handed over as a shared pointer, while the hooks below are plain callables that
  // keep no state of their own.
  DialogService::install(std::make_shared<RealDialogService>());
  ErrorHandling::setReportOpener(&openReportWindow);
  ErrorHandling::setMessageBoxOpener([](const QString& text) {
    FittedMessageBox::Show(QStyle::SP_MessageBoxWarning, QApplication::applicationDisplayName(), text);
  });
  // The viewer is called with a third argument, which this lambda accepts and drops; only the
  // title and the info text reach the window.
  ListBoxDisplayArrays::setListViewer(
      [](const QString& title, const QString& info, const auto&) { winShowArrayListBox::Show(title, info); });
  ListBoxDisplayArrays::setIntListViewer(&winShowArrayInt::ShowIntList);
}
