// Every message window answered as a user answers it: shown by its opener
// with a short and a long text, checked by the shared reachability check at
// the size it took, then clicked where its button shows.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "WidgetTestSupport.h"
#include "support/WindowCheck.h"
#include "util/AppGlobals.h"
#include "util/GeneralMethods.h"
#include "util/RtrnBoolean.h"
#include "util/widgets/FittedMessageBox.h"
#include "util/widgets/MessageScrollArea.h"
#include "util/widgets/winReportError.h"
#include "util/widgets/winTimed.h"

namespace {

using WidgetTest::buttonCaptioned;
using WidgetTest::RealWindows;
using WidgetTest::whenModal;

const QString kQuit =
    QStringLiteral("There are unsaved changes which will be lost if you quit. Do you really want to Quit?");

QString longText() {
  QString text;
  for (int i = 1; i <= 60; ++i)
    text += QStringLiteral("Line %1 of a long message that wraps and scrolls in its window. ").arg(i);
  return text;
}

// Runs open(); when its window shows, checks it, clicks the button captioned
// caption and expects that click to have closed the window. A window the
// click could not close is closed here, so a failing test never hangs.
void answerWith(const QString& caption, const std::function<void()>& open, QSize forcedSize = {}) {
  bool stillOpen = false;
  whenModal([&](QWidget* w) {
    if (forcedSize.isValid()) w->resize(forcedSize);
    QApplication::processEvents();
    WindowCheck::expectReachable(w, w->size());
    if (QPushButton* button = buttonCaptioned(w, caption)) WindowCheck::clickAtCentre(button);
    QApplication::processEvents();
    stillOpen = w->isVisible();
    if (stillOpen) w->close();
  });
  open();
  EXPECT_FALSE(stillOpen) << "a click on \"" << caption.toStdString() << "\" left the window open";
}

TEST_F(RealWindows, QuitQuestionIsAnsweredByMouseAtTheSizeItTakes) {
  // 346 x 214 is the size the quit question takes: there the buttons moved up
  // under a separator line that kept its place.
  for (const auto& [caption, expected] : {std::pair{"Yes", true}, std::pair{"No", false}}) {
    bool answer = !expected;
    answerWith(
        caption, [&] { answer = RtrnBoolean::rbYesNo(kQuit, 2, "Yes or No"); }, QSize(346, 214));
    EXPECT_EQ(answer, expected) << caption;
  }
}

TEST_F(RealWindows, EveryMessageWindowIsReachableAndAnswersTheButtonClicked) {
  AppGlobals& app = AppGlobals::instance();
  // Each opener returns what its window answered: the question's answer, or
  // fGlobalBoolean for the windows whose Done may write it.
  using Opener = std::function<bool(const QString&)>;
  auto flagAfter = [&app](std::function<void(const QString&)> show) -> Opener {
    return [&app, show](const QString& t) {
      show(t);
      return app.fGlobalBoolean;
    };
  };
  const struct {
    const char* window;
    const char* caption;
    bool expected;
    Opener open;
  } cases[] = {
      {"Yes/No", "Yes", true, [](const QString& t) { return RtrnBoolean::rbYesNo(t, 2, "Yes or No"); }},
      {"Yes/No", "No", false, [](const QString& t) { return RtrnBoolean::rbYesNo(t, 1, "Yes or No"); }},
      {"OK/Cancel", "OK", true,
       [](const QString& t) { return RtrnBoolean::rbOKCancel(t, 0, "OK or Cancel"); }},
      {"OK/Cancel", "Cancel", false,
       [](const QString& t) { return RtrnBoolean::rbOKCancel(t, 0, "OK or Cancel"); }},
      {"explanation", "Done", false,
       flagAfter([](const QString& t) { GeneralMethods::ShowExplanation(t, "Explanation"); })},
      {"logical error", "Done", true,
       flagAfter([](const QString& t) { GeneralMethods::ShowLogicError(t, "Logical Error"); })},
      {"show text", "OK", false,
       flagAfter([](const QString& t) { GeneralMethods::ShowText(t, "Int2Array: rows"); })},
      {"timed", "Done", true,
       flagAfter([](const QString& t) { GeneralMethods::ShowTimed(t, "Keys", false, 60); })},
      {"message", "OK", false,
       flagAfter([](const QString& t) { DialogService::instance().message(t, "Brought along"); })},
  };
  for (const auto& c : cases)
    for (const QString& text : {kQuit, longText()}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.caption + (text == kQuit ? " short" : " long"));
      app.fGlobalBoolean = false;
      bool answer = !c.expected;
      answerWith(c.caption, [&] { answer = c.open(text); });
      EXPECT_EQ(answer, c.expected);
    }
}

// A message far taller than the screen (a leave message naming a dense
// deck point by point): every box fits the screen's available area, its
// button lies on the screen, and the text scrolls inside the box, whole.
TEST_F(RealWindows, EveryMessageBoxFitsTheScreenWithItsButtonOnIt) {
  QString tall;
  for (int i = 1; i <= 800; ++i)
    tall += QStringLiteral("DeckPts: deck point at %1 cm: 30 \u2192 30.4 cm high\n").arg(i);
  const struct {
    const char* box;
    const char* caption;
    std::function<void()> open;
  } cases[] = {
      {"message", "OK", [&] { DialogService::instance().message(tall, "Brought along"); }},
      {"warning", "OK", [&] { FittedMessageBox::Show(QStyle::SP_MessageBoxWarning, "Failure", tall); }},
      {"explanation", "Done", [&] { GeneralMethods::ShowExplanation(tall, "Explanation"); }},
      {"logical error", "Done", [&] { GeneralMethods::ShowLogicError(tall, "Logical Error"); }},
      {"show text", "OK", [&] { GeneralMethods::ShowText(tall, "Text"); }},
      {"timed", "Done", [&] { GeneralMethods::ShowTimed(tall, "Keys", false, 60); }},
      {"Yes/No", "Yes", [&] { RtrnBoolean::rbYesNo(tall, 2, "Yes or No"); }},
      {"OK/Cancel", "OK", [&] { RtrnBoolean::rbOKCancel(tall, 0, "OK or Cancel"); }},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    bool seen = false, stillOpen = false;
    whenModal([&](QWidget* w) {
      seen = true;
      QApplication::processEvents();
      EXPECT_LE(w->frameGeometry().height(), screen.height());
      EXPECT_TRUE(screen.contains(w->frameGeometry()))
          << w->frameGeometry().y() << " + " << w->frameGeometry().height();
      // The whole text is there, in an area that scrolls it.
      bool holdsIt = false;
      for (QLabel* l : w->findChildren<QLabel*>()) holdsIt |= l->text() == tall;
      for (QTextEdit* t : w->findChildren<QTextEdit*>()) holdsIt |= t->toPlainText() == tall;
      EXPECT_TRUE(holdsIt);
      bool scrolls = false;
      for (QAbstractScrollArea* a : w->findChildren<QAbstractScrollArea*>())
        scrolls |= a->isVisible() && a->verticalScrollBar()->maximum() > 0;
      EXPECT_TRUE(scrolls);
      if (QPushButton* button = buttonCaptioned(w, c.caption)) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(screen.contains(onScreen)) << onScreen.y() << " below " << screen.bottom();
        WindowCheck::clickAtCentre(button);
      }
      QApplication::processEvents();
      stillOpen = w->isVisible();
      if (stillOpen) w->close();
    });
    c.open();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(stillOpen);
  }
}

// A message that fits the screen takes the box its text needs, with no
// scroll bar beside it: one line a small box, forty lines a tall one.
TEST_F(RealWindows, AMessageThatFitsTakesItsOwnSizeAndNoScrollBar) {
  QString forty;
  for (int i = 1; i <= 40; ++i) forty += QStringLiteral("Line %1 of a message that fits\n").arg(i);
  for (const QString& text : {QStringLiteral("The design was saved."), forty}) {
    SCOPED_TRACE(text.size());
    QSize size;
    bool scrollBarShown = true;
    whenModal([&](QWidget* w) {
      QApplication::processEvents();
      size = w->size();
      scrollBarShown = static_cast<FittedMessageBox*>(w)->saMessage()->verticalScrollBar()->isVisible();
      WindowCheck::clickAtCentre(buttonCaptioned(w, "OK"));
    });
    DialogService::instance().message(text, "Saved");
    const int lines = int(text.count('\n')) + 1;
    EXPECT_GT(size.height(), lines * 10);
    EXPECT_LT(size.height(), lines * 30 + 100);
    EXPECT_FALSE(scrollBarShown);
  }
}

TEST_F(RealWindows, TimedDiskRestartsTheCountdownWhereItShows) {
  int period = 0;
  whenModal([&](QWidget* w) {
    auto* timed = static_cast<winTimed*>(w);
    WindowCheck::clickAtCentre(timed->cnvDisk());
    period = timed->tiAutoClose()->interval();
    WindowCheck::clickAtCentre(timed->pbDone());
    if (w->isVisible()) w->close();
  });
  GeneralMethods::ShowTimed("Keys written", "Keys", true, 5);
  EXPECT_EQ(period, 7000);  // 1.4 times the five seconds, from the release
}

TEST(ReportWindow, HasNothingCoveredAtAnySize) {
  for (const QString& text : {kQuit, longText()}) {
    winReportError w(text);
    WindowCheck::expectReachable(&w, QSize(424, 200));
  }
}

}  // namespace
