/*
 * Checks what a user gets when an exception reaches CatchAll::run: a log line and a modeless
 * window holding the report. The fixture puts openReportWindow in place as the report opener, each
 * test throws inside CatchAll::run, and the windows are then found among the application's
 * top-level widgets. Since they don't block, several can be open together, and the fixture closes
 * what a test leaves behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "support/TestSupport.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"
#include "util/widgets/RealDialogs.h"
#include "util/widgets/winReportError.h"

namespace {

QList<winReportError*> reportWindows() {
  QList<winReportError*> out;
  // The visibility test leaves out windows that are closed but not yet deleted, as Qt still lists
  // those.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* r = qobject_cast<winReportError*>(w); r && r->isVisible()) out.append(r);
  return out;
}

struct ReportWindows : ::testing::Test {
  ErrorHandling::ReportOpener previous;
  void SetUp() override { previous = ErrorHandling::setReportOpener(&openReportWindow); }
  // Leftover windows are closed first, so the next test counts from zero; the earlier opener goes
  // back last.
  void TearDown() override {
    for (winReportError* w : reportWindows()) w->close();
    QApplication::processEvents();
    ErrorHandling::setReportOpener(previous);
  }
};

TEST_F(ReportWindows, EachFailureOpensItsOwnModelessWindowWithTheReport) {
  SysLog::Capture log;
  CatchAll::run(Where::controlEvent("winShowText", "pbOK", "Pressed"), [] { throw NilObjectException(); });
  // The tags and quotes in the message must come out literally, which is why the label has to be
  // plain text.
  CatchAll::run(Where::classMethod("KayakInfo", "TextualizeKD_Label"),
                [] { throw OutOfBoundsException("key \"<b>DeckPts</b>\" missing", -7); });
  const QList<winReportError*> windows = reportWindows();
  // An assertion that stops the test, because texts.at(1) below needs two entries.
  ASSERT_EQ(windows.size(), 2);
  for (winReportError* w : windows) {
    EXPECT_EQ(w->windowTitle(), "Oops! Error Message");
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->size(), QSize(424, 200));
    EXPECT_EQ(w->maximumSize(), QSize(600, 600));
    EXPECT_EQ(w->labMessage()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w->labMessage()->textInteractionFlags() & Qt::TextSelectableByMouse);
  }
  QStringList texts;
  for (winReportError* w : windows) texts.append(w->labMessage()->text());
  // Qt promises no order for top-level widgets, so the texts are sorted: NilObjectException comes
  // before OutOfBoundsException. The log keeps the order of the throws.
  texts.sort();
  EXPECT_EQ(
      texts.at(0),
      "NilObjectException in winShowText.pbOK.Pressed\n\nWINDOW: winShowText\nCONTROL: pbOK\nEVENT: Pressed\n"
      "TYPE: NilObjectException\nERROR CODE: 0\nERROR MESSAGE: ");
  EXPECT_EQ(
      texts.at(1),
      "OutOfBoundsException in KayakInfo.TextualizeKD_Label\n\nCLASS: KayakInfo\nMETHOD: TextualizeKD_Label\n"
      "TYPE: OutOfBoundsException\nERROR CODE: -7\nERROR MESSAGE: key \"<b>DeckPts</b>\" missing");
  EXPECT_EQ(log.lines(), QStringList({"Exception - winShowText.pbOK.Pressed",
                                      "Exception - KayakInfo.TextualizeKD_Label"}));
}

// A keyboard user copies the report as a mouse user does: the text has the
// keys when the window opens, and selecting all of it and copying puts the
// report on the clipboard.
TEST_F(ReportWindows, TheReportIsSelectedAndCopiedWithTheKeys) {
  CatchAll::run(Where::moduleMethod("Dbug", "DataAdd"), [] { throw RuntimeException("x"); });
  ASSERT_EQ(reportWindows().size(), 1);
  winReportError* w = reportWindows().first();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget(), w->labMessage());
  // Emptied first, so text from an earlier copy can't pass for the report.
  QGuiApplication::clipboard()->clear();
  if (QWidget* focused = QApplication::focusWidget()) {
    QTest::keySequence(focused, QKeySequence::SelectAll);
    QTest::keySequence(focused, QKeySequence::Copy);
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), w->labMessage()->text());
}

TEST_F(ReportWindows, AReportWindowIsReleasedWhenClosed) {
  CatchAll::run(Where::moduleMethod("Dbug", "DataAdd"), [] { throw RuntimeException("x"); });
  ASSERT_EQ(reportWindows().size(), 1);
  // A QPointer turns null when its object is destroyed, where a plain pointer would dangle.
  QPointer<winReportError> w = reportWindows().first();
  w->close();
  // Deferred deletions normally wait for the event loop; none runs here, so the posted ones are
  // delivered by hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

}  // namespace
