// Every message window answered as a user answers it: shown by its opener
// with a short and a long text, checked by the shared reachability check at
// the size it took, then clicked where its button shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "WidgetTestSupport.h"
#include "support/WindowCheck.h"
#include "util/AppGlobals.h"
#include "util/GeneralMethods.h"
#include "util/RtrnBoolean.h"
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
