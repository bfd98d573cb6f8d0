/*
 * Checks behaviour that the value controls share: arrows that repeat while held, titles that open
 * help, and the reporting of exceptions thrown by a host's handler. Mouse input and hover events
 * are sent to the widgets directly, while dialogs, failure reports and log lines are captured so
 * that they can be compared as text.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/ccGaugeColumns.h"
#include "help/Help.h"
#include "util/ScriptedDialogService.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

using namespace ControlTest;

namespace {

TEST(ControlParts, HoldingAnArrowRepeatsThePressUntilRelease) {
  UpDownArrows ud;
  ud.resize(15, 23);
  ud.show();
  QSignalSpy ups(&ud, &UpDownArrows::UpPressed);
  // y = 3 is in the upper half of the 23-pixel pair, so this is the up arrow.
  QTest::mousePress(&ud, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 3));
  ASSERT_EQ(ups.count(), 1);
  EXPECT_EQ(ups.at(0).at(0).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  // Three signals mean the press itself plus at least two repeats from the timer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ups.count() >= 3; }, 3000));
  QTest::mouseRelease(&ud, Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
  const int after = ups.count();
  // Long enough for the first delay and two further repeats, so a timer that survived the release
  // would show up in the count.
  QTest::qWait(UpDownArrows::kRepeatDelayMs + 2 * UpDownArrows::kRepeatIntervalMs);
  EXPECT_EQ(ups.count(), after);
}

TEST(ControlParts, HelpTitlesTakeTheirHoverColoursAndOpenTheirPage) {
  ScriptedDialogService::Scope dialogs;
  // One page is loaded, enough for the lookup of 212 to miss. The dictionary outlives the test,
  // hence the clearing at the end.
  Help::FillDictionaryFromText(QString::fromUtf8("1\u241FTitle\u241FBody\u241F300\u241F200\u2403"));
  SysLog::Capture log;
  ccTitleAskIntUpDown c;
  c.show();
  labAsk* title = c.labTitle();
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
  QApplication::sendEvent(title, &enter);
  EXPECT_EQ(textColor(title), QColor(0x04, 0x33, 0xFF));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(title, &leave);
  EXPECT_EQ(textColor(title), QColor(Qt::black));

  QTest::mouseClick(title, Qt::LeftButton);  // no page yet
  EXPECT_TRUE(dialogs->requests.isEmpty());
  EXPECT_TRUE(log.contains("labAsk.MouseUp no specific help has been assigned"));
  title->ID = 212;  // a page this dictionary lacks
  QTest::mouseClick(title, Qt::LeftButton);
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "No Help Found for ID: 212");
  Help::ClearDictionary();
}

TEST(ControlParts, AFailingHostHandlerIsReportedWithTheArrowsPlaceAndTheStepStays) {
  CapturedReports reports;
  SysLog::Capture log;
  ccFourValuesMinimal g;
  g.iA = 100, g.iMinA = 10, g.iMaxA = 300;
  // NeedRedraw comes after the step has been stored, so the throw cannot undo it: 100 + 5 stays
  // 105.
  QObject::connect(&g, &ccGaugeColumns::NeedRedraw, [] { throw RuntimeException("redraw failed", 9); });
  g.show();
  pressUp(g.arrows("udA"));
  EXPECT_EQ(g.iA, 105);
  ASSERT_EQ(reports.reports.size(), 1);
  EXPECT_TRUE(reports.reports[0].contains(
      "ccFourValuesMinimal.udA.UpPressed\n\nCONTAINER_CONTROL_NAMEccFourValuesMinimal\n"
      "CONTAINER_CONTROL_INSIDE: udA\nEVENT HANDLER: UpPressed"));
  EXPECT_TRUE(log.contains("Exception - ccFourValuesMinimal.udA.UpPressed"));

  // The stepper's press wears the window-control labels.
  ccTitleAskIntUpDown s;
  // Without room up to maxValue the jump from 0 to 10 would be cut short.
  s.maxValue = 100, s.jump = 10;
  QObject::connect(&s, &ccTitleAskIntUpDown::NeedRedraw, [] { throw RuntimeException("redraw failed", 9); });
  s.show();
  pressUp(s.udChangeVal());
  EXPECT_EQ(s.valNow, 10);
  // The recorder keeps the gauge's report, so the stepper's is the second.
  ASSERT_EQ(reports.reports.size(), 2);
  EXPECT_TRUE(reports.reports[1].contains(
      "ccTitleAskIntUpDown.udChangeVal.UpPressed\n\nWINDOW: ccTitleAskIntUpDown\nCONTROL: udChangeVal\nEVENT: UpPressed"));
}

}  // namespace
