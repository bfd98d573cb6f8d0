/*
 * Checks how an exception becomes a report text, a log line and a neutral return value. Each test
 * hands CatchAll::run a Where, which names the place, and a lambda that throws, then reads what
 * the recorder, the log capture or a replaced opener received. The openers are state shared
 * through ErrorHandling, so a test that swaps them puts the old ones back before the locals its
 * lambdas refer to go out of scope.
 */
#include <gtest/gtest.h>

#include "support/ReportRecorder.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace {

using CapturedReports = ReportRecorder;

TEST(CatchAll, ControlEventReportHasTheEightLinesAndTheLogLine) {
  CapturedReports captured;
  SysLog::Capture log;
  CatchAll::run(Where::controlEvent("winYesNo", "pbYes", "Pressed"),
                [] { throw OutOfBoundsException(QStringLiteral("index 7"), 42); });
  ASSERT_EQ(captured.reports.size(), 1);
  const QStringList lines = captured.reports.first().split('\n');
  const QStringList expected = {"OutOfBoundsException in winYesNo.pbYes.Pressed",
                                "",
                                "WINDOW: winYesNo",
                                "CONTROL: pbYes",
                                "EVENT: Pressed",
                                "TYPE: OutOfBoundsException",
                                "ERROR CODE: 42",
                                "ERROR MESSAGE: index 7"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(log.lines(), QStringList{"Exception - winYesNo.pbYes.Pressed"});
}

TEST(CatchAll, FunctionReturnsItsNeutralValueAndMenuHandlerHasTwoBlanks) {
  CapturedReports captured;
  SysLog::Capture log;
  // The lambda throws on every path, so the false that comes back can only be the second argument
  // of run.
  const bool handled =
      CatchAll::run(Where::menuHandler("App", "miAbout"), false, []() -> bool { throw RuntimeException(); });
  EXPECT_FALSE(handled);
  ASSERT_EQ(captured.reports.size(), 1);
  const QStringList lines = captured.reports.first().split('\n');
  EXPECT_EQ(lines.at(2), "APP:  miAbout");
  // ERROR CODE stands at index 4 here and at index 6 for a control event, because the menu report
  // has two lines fewer before it. A RuntimeException built without arguments gives code 0 and an
  // empty message.
  EXPECT_EQ(lines.at(4), "ERROR CODE: 0");
  EXPECT_EQ(lines.at(5), "ERROR MESSAGE: ");
}

TEST(CatchAll, AFailingReportWindowFallsBackToAMessageBox) {
  QStringList boxes;
  auto oldBox = ErrorHandling::setMessageBoxOpener([&](const QString& t) { boxes.append(t); });
  // With the opener itself throwing, the message box is the last way left to tell the user. The
  // log line must appear all the same.
  auto oldOpener = ErrorHandling::setReportOpener([](const QString&) { throw RuntimeException("window"); });
  SysLog::Capture log;
  CatchAll::run(Where::classMethod("BezSeg", "DebugProperties"), [] { throw RuntimeException("x"); });
  EXPECT_EQ(boxes, QStringList{"HandleException Error"});
  EXPECT_TRUE(log.contains("Exception - BezSeg.DebugProperties"));
  ErrorHandling::setReportOpener(oldOpener);
  ErrorHandling::setMessageBoxOpener(oldBox);
}

TEST(CatchAll, ReportWindowThatFailsByReportingAgainDoesNotLoop) {
  int opened = 0;
  auto old = ErrorHandling::setReportOpener([&](const QString&) {
    ++opened;
    // This runs while the first report is still being opened. Opening a second one from here would
    // recurse without end, so opened must stay at 1 and a single box takes over.
    CatchAll::run(Where::windowMethod("winReportError", "Constructor"),
                  [] { throw RuntimeException("again"); });
  });
  QStringList boxes;
  auto oldBox = ErrorHandling::setMessageBoxOpener([&](const QString& t) { boxes.append(t); });
  CatchAll::run(Where::moduleMethod("FileTools", "rsViablePath"), [] { throw RuntimeException("first"); });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(boxes, QStringList{"HandleException Error"});
  ErrorHandling::setMessageBoxOpener(oldBox);
  ErrorHandling::setReportOpener(old);
}

TEST(CatchAll, StdExceptionsAreReportedWithTheirDemangledName) {
  CapturedReports captured;
  SysLog::Capture log;
  CatchAll::run(Where::moduleMethod("M", "f"), [] { throw std::out_of_range("range"); });
  ASSERT_EQ(captured.reports.size(), 1);
  EXPECT_TRUE(captured.reports.first().startsWith("std::out_of_range in M.f"));
}

}  // namespace
