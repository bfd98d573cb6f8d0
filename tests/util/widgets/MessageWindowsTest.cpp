/*
 * Drives the real message windows through their layout, sizing, keyboard and mouse answers, and
 * the timed window's countdown. Windows built directly read their text, title, seconds or style
 * from AppGlobals while being constructed, so a test sets those values first. Windows shown
 * through an opener block until they close, so the action that answers them is queued with
 * whenModal before the opener is called. The fixture resets AppGlobals around each test, and
 * answers are read from the opener's result or from fGlobalBoolean.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "WidgetTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowCheck.h"
#include "util/AppGlobals.h"
#include "util/GeneralMethods.h"
#include "util/RtrnBoolean.h"
#include "util/widgets/MessageScrollArea.h"
#include "util/widgets/RealDialogs.h"
#include "util/widgets/winExplain.h"
#include "util/widgets/winLogicError.h"
#include "util/widgets/winQuestion.h"
#include "util/widgets/winShowText.h"
#include "util/widgets/winTimed.h"

namespace {

using WidgetTest::whenModal;

using WidgetTest::RealWindows;

TEST_F(RealWindows, FamilyLayoutsTitlesButtonsAndIcons) {
  // Both globals are set before any window is built, which shows who reads them: winExplain takes
  // the message but keeps its own title, winLogicError and winShowText take the title, and
  // winQuestion takes neither.
  AppGlobals::instance().sGlobalMessage = "left by another window";
  AppGlobals::instance().sGlobalWindowTitle = "another title";
  winExplain explain;
  EXPECT_EQ(explain.windowTitle(), "Explanation");
  EXPECT_EQ(explain.taMessage()->toPlainText(), "left by another window");  // taken while opening
  EXPECT_TRUE(explain.pbDone()->isDefault());
  EXPECT_EQ(explain.cnNote()->icon(), QStyle::SP_MessageBoxInformation);
  EXPECT_EQ(explain.minimumSize(), QSize(200, 125));
  EXPECT_FALSE(explain.windowFlags() & Qt::WindowCloseButtonHint);

  winLogicError logic;
  EXPECT_EQ(logic.windowTitle(), "another title");  // its opening takes the dialog title
  EXPECT_EQ(logic.cnStop()->icon(), QStyle::SP_MessageBoxCritical);
  EXPECT_EQ(logic.minimumSize(), QSize(300, 180));
  EXPECT_TRUE(logic.windowFlags() & Qt::WindowMinimizeButtonHint);

  winQuestion ok(winQuestion::Face::OKCancel);
  EXPECT_EQ(ok.windowTitle(), "OK or Cancel");
  EXPECT_EQ(ok.className(), "winOKCancel");
  EXPECT_EQ(ok.labMessage()->text(), "Message");
  EXPECT_EQ(ok.pbTrue()->text(), "OK");
  EXPECT_EQ(ok.pbFalse()->text(), "Cancel");
  // OK/Cancel comes with OK as its default, while Yes/No below starts with none; the choice given
  // to the opener decides from there.
  EXPECT_TRUE(ok.pbTrue()->isDefault());
  EXPECT_FALSE(ok.pbFalse()->isDefault());
  EXPECT_EQ(ok.maximumSize(), QSize(800, 500));
  EXPECT_EQ(ok.cnCaution()->icon(), QStyle::SP_MessageBoxWarning);
  EXPECT_FALSE(ok.windowFlags() & Qt::WindowCloseButtonHint);

  winShowText show;
  EXPECT_EQ(show.windowTitle(), "another title");
  EXPECT_TRUE(show.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(show.pbOK()->isDefault());
  EXPECT_TRUE(show.taShow()->isReadOnly());

  winQuestion yn(winQuestion::Face::YesNo);
  EXPECT_EQ(yn.windowTitle(), "Yes or No?");
  EXPECT_EQ(yn.className(), "winYesNo");
  EXPECT_EQ(yn.pbTrue()->text(), "Yes");
  EXPECT_EQ(yn.pbFalse()->text(), "No");
  EXPECT_FALSE(yn.pbTrue()->isDefault());
  EXPECT_FALSE(yn.pbFalse()->isDefault());
  EXPECT_EQ(yn.cnCaution()->icon(), QStyle::SP_MessageBoxWarning);
  EXPECT_EQ(yn.minimumSize(), QSize(200, 125));
  EXPECT_EQ(yn.maximumSize(), QSize(800, 500));
  EXPECT_FALSE(yn.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(RealWindows, ControlsKeepTheirDistancesWhenTheWindowGrows) {
  winQuestion w(winQuestion::Face::OKCancel);
  w.show();
  w.resize(600, 400);
  // The right edge is 511 + 69 = 580 of 600 and the bottom edge 360 + 20 = 380 of 400.
  EXPECT_EQ(w.pbFalse()->geometry(), QRect(511, 360, 69, 20));  // 20 from right and bottom
  EXPECT_EQ(w.pbTrue()->geometry(), QRect(430, 360, 69, 20));
  EXPECT_EQ(w.cnCaution()->geometry(), QRect(20, 20, 55, 49));
  // The area ends at 90 + 485 = 575 and 20 + 320 = 340, which leaves 25 to the right and 20 above
  // the buttons at 360.
  EXPECT_EQ(w.saMessage()->geometry(), QRect(90, 20, 485, 320));  // follows all four edges
}

TEST_F(RealWindows, SizingUsesTheSizeTheWindowReallyTook) {
  // Replaces the display size and the text height, so the numbers below hold on any screen and
  // with any font. It is declared before the windows and therefore outlives them.
  WidgetTest::FixedDisplay display(QSize(1440, 875), 17);
  winQuestion ok(winQuestion::Face::OKCancel);
  ok.labMessage()->setText("Proceed with deleting the selected dot?");
  ok.AdjustWindowSize();
  EXPECT_EQ(ok.size(), QSize(291, 164));
  EXPECT_EQ(ok.pos(), QPoint(574, 237));
  winLogicError logic;  // a one-line message asks for 164 high, below its minimum of 180
  logic.AdjustWindowSize();
  EXPECT_EQ(logic.size(), QSize(300, 180));
  // The place follows from the enlarged size: (1440 - 300) / 2 = 570 and (875 - 180) / 3 = 231,
  // rounded down. Working from the 291 x 164 asked for would give 574, 237 and put the window off
  // centre.
  EXPECT_EQ(logic.pos(), QPoint(570, 231));
}

TEST_F(RealWindows, EscapeClosesNoneAndReturnPressesTheDefaultButton) {
  // Shown without an opener, so nothing blocks and the keys can be sent in a straight line.
  winExplain w;
  w.show();
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(RealWindows, YesNoDefaultButtonsAndTheNeverStaleAnswer) {
  // Default 2: Return answers No.
  whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_FALSE(
      RtrnBoolean::rbYesNo("There are unsaved changes which will be lost if you quit. Do you really want "
                           "to Quit?",
                           2, "Yes or No"));
  whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  // Default 1 makes Return answer Yes. This also leaves fGlobalBoolean true, which sets up the
  // stale value for the next question.
  EXPECT_TRUE(RtrnBoolean::rbYesNo("Quit?", 1, "Yes or No"));
  EXPECT_TRUE(AppGlobals::instance().fGlobalBoolean);
  // Closed some other way right after a Yes: the answer is No, not the stale Yes.
  whenModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Yes or No");
    w->close();
  });
  EXPECT_FALSE(RtrnBoolean::rbYesNo("Quit?", 1, "Yes or No"));
  // Choice 0 gives Yes/No no default button, so this one is answered with a click.
  whenModal([](QWidget* w) { WindowCheck::clickAtCentre(static_cast<winQuestion*>(w)->pbTrue()); });
  EXPECT_TRUE(RtrnBoolean::rbYesNo("Quit?", 0, "Yes or No"));
}

TEST_F(RealWindows, OkCancelAnswersAndEscapeDoesNothing) {
  whenModal([](QWidget* w) {
    auto* win = static_cast<winQuestion*>(w);
    EXPECT_EQ(win->labMessage()->text(), "Proceed with deleting the selected dot?");
    // Escape must leave the question open, or the Return that follows would have no window to
    // answer.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_Return);  // choice 0: OK stays the default
  });
  EXPECT_TRUE(RtrnBoolean::rbOKCancel("Proceed with deleting the selected dot?", 0, "OK or Cancel"));
  whenModal([](QWidget* w) { WindowCheck::clickAtCentre(static_cast<winQuestion*>(w)->pbFalse()); });
  EXPECT_FALSE(RtrnBoolean::rbOKCancel("Proceed?", 0, "OK or Cancel"));
  EXPECT_FALSE(AppGlobals::instance().fGlobalBoolean);
  whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_FALSE(RtrnBoolean::rbOKCancel("Proceed?", 2, "OK or Cancel"));  // Cancel made the default
}

// The button Return presses has the focus as the question opens, so Space,
// typed as a user types it, gives the same answer.
TEST_F(RealWindows, TheDefaultAnswerHasTheFocusAndSpaceGivesIt) {
  // Both openers share one signature, so a plain function pointer lets a single loop run all four
  // cases.
  const struct {
    const char* question;
    std::int64_t choice;
    bool answer;
    bool (*open)(const QString&, std::int64_t, const QString&);
  } cases[] = {
      {"Yes/No, No default", 2, false, &RtrnBoolean::rbYesNo},
      {"Yes/No, Yes default", 1, true, &RtrnBoolean::rbYesNo},
      {"OK/Cancel, OK its own default", 0, true, &RtrnBoolean::rbOKCancel},
      {"OK/Cancel, Cancel default", 2, false, &RtrnBoolean::rbOKCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    whenModal([&](QWidget* w) {
      // A window has no focus widget until it is active, so the focus is looked at only after this
      // wait.
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      QWidget* focused = QApplication::focusWidget();
      auto* button = qobject_cast<QPushButton*>(focused);
      EXPECT_TRUE(button && button->isDefault())
          << (focused ? focused->metaObject()->className() : "nothing");
      // The key goes to the focused widget rather than to the window, so the test fails if the
      // focus sits anywhere but on the default button.
      if (focused) QTest::keyClick(focused, Qt::Key_Space);
      QApplication::processEvents();
      if (w->isVisible()) {
        ADD_FAILURE() << "Space left the question open";
        // The opener blocks until its window closes; without this a failing case would hang the
        // whole run.
        w->close();
      }
    });
    EXPECT_EQ(c.open("Proceed?", c.choice, "Question"), c.answer);
  }
}

TEST_F(RealWindows, OpenersShowTheirOwnTextAndTitleNotTheLeftOverParameters) {
  AppGlobals& app = AppGlobals::instance();
  // Leftovers that no window below may show, since each opener is given its own text and title.
  app.sGlobalMessage = "A list of values";
  app.sGlobalWindowTitle = "Title Window List";
  QString seenText, seenTitle;
  whenModal([&](QWidget* w) {
    auto* win = static_cast<winLogicError*>(w);
    // Text and title are copied out while the window is up and compared once the opener has
    // returned.
    seenText = win->taMessage()->toPlainText();
    seenTitle = win->windowTitle();
    WindowCheck::clickAtCentre(win->pbDone());
  });
  GeneralMethods::ShowLogicError("index 12 is past the last row", "Logical Error");
  EXPECT_EQ(seenText, "index 12 is past the last row");
  EXPECT_EQ(seenTitle, "Logical Error");
  EXPECT_TRUE(app.fGlobalBoolean);  // Done answers true

  whenModal([&](QWidget* w) {
    auto* win = static_cast<winShowText*>(w);
    seenText = win->taShow()->toPlainText();
    seenTitle = win->windowTitle();
    w->close();  // the title bar's close button ends it as OK does
  });
  GeneralMethods::ShowText("", "");
  EXPECT_EQ(seenText, "");
  EXPECT_EQ(seenTitle, "");

  whenModal([&](QWidget* w) {
    seenText = static_cast<winExplain*>(w)->taMessage()->toPlainText();
    QTest::keyClick(w, Qt::Key_Return);
  });
  GeneralMethods::ShowExplanation("Column 3 does not exist.", "Explanation");
  EXPECT_EQ(seenText, "Column 3 does not exist.");
  // The openers leave the global message as they found it, so a caller's own value survives
  // showing a window.
  EXPECT_EQ(app.sGlobalMessage, "A list of values");
}

TEST_F(RealWindows, TimedWindowClosesItselfOnTime) {
  QElapsedTimer clock;
  clock.start();
  // No action is queued here: only the window's own timer can end this call.
  GeneralMethods::ShowTimed("Keys written", "Keys", true, 1);
  const qint64 ms = clock.elapsed();
  // Qt's coarse timers may fire up to 5 percent early, hence 950 for a one-second period. The wide
  // upper limit allows for a slow machine.
  EXPECT_GE(ms, 950);
  EXPECT_LT(ms, 5000);
  EXPECT_TRUE(AppGlobals::instance().fGlobalBoolean);  // the style flag stays when the timer closes it
}

TEST_F(RealWindows, TimedWindowDoneAnswersTrue) {
  whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  // The flag goes in as false and the 60 seconds are far off, so a true afterwards can only come
  // from the Done button.
  GeneralMethods::ShowTimed("Keys written", "Keys", false, 60);
  EXPECT_TRUE(AppGlobals::instance().fGlobalBoolean);
}

TEST_F(RealWindows, TimedDiskStepsRestartsAndPeriods) {
  AppGlobals::instance().iGlobalInteger = 5;
  AppGlobals::instance().fGlobalBoolean = false;
  winTimed w;
  EXPECT_EQ(w.tiAutoClose()->interval(), 5000);
  // A tick is the period divided by 128, rounded down: 5000 / 128 = 39. The same rule gives 7000 /
  // 128 = 54 after the first click and 1000 / 128 = 7 for one second.
  EXPECT_EQ(w.tiChangeCanvas()->interval(), 39);
  EXPECT_TRUE(w.tiAutoClose()->isSingleShot());
  EXPECT_FALSE(w.edge);
  EXPECT_DOUBLE_EQ(w.theArc->ArcAngle, w.deltaCircle);
  // Ticks are called directly instead of waited for. The arc starts at one step, so 124 ticks
  // bring it to 125 steps, about 6.136.
  for (int i = 0; i < 124; ++i) w.tiChangeCanvas_Action();
  EXPECT_NEAR(w.theArc->ArcAngle, 125 * 0.0490875, 1e-9);
  w.tiChangeCanvas_Action();  // the 125th tick
  // One more step would give about 6.185, but the arc jumps to 6.2732, just short of a full turn,
  // and stays there on later ticks.
  EXPECT_DOUBLE_EQ(w.theArc->ArcAngle, 6.2732);
  w.tiChangeCanvas_Action();
  EXPECT_DOUBLE_EQ(w.theArc->ArcAngle, 6.2732);

  QTest::mousePress(w.cnvDisk(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_DOUBLE_EQ(w.howLongMillisecond, 5000);  // a press alone changes nothing
  QTest::mouseRelease(w.cnvDisk(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_DOUBLE_EQ(w.theArc->ArcAngle, w.deltaCircle);
  // Each click multiplies the period by 1.4: 5000, 7000, 9800, 13720, 19208, then 26891.2 cut to
  // 26891. The second number is the tick belonging to that period.
  const std::pair<int, int> expected[] = {{7000, 54}, {9800, 76}, {13720, 107}, {19208, 150}, {26891, 210}};
  EXPECT_EQ(w.tiAutoClose()->interval(), expected[0].first);
  EXPECT_EQ(w.tiChangeCanvas()->interval(), expected[0].second);
  for (int i = 1; i < 5; ++i) {
    QTest::mouseClick(w.cnvDisk(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w.tiAutoClose()->interval(), expected[i].first) << i;
    EXPECT_EQ(w.tiChangeCanvas()->interval(), expected[i].second) << i;
  }
  EXPECT_TRUE(w.tiAutoClose()->isActive());
  w.tiAutoClose_Action();  // the countdown ran out: closed, and nothing ticks on
  EXPECT_FALSE(w.tiAutoClose()->isActive());
  EXPECT_FALSE(w.tiChangeCanvas()->isActive());

  AppGlobals::instance().iGlobalInteger = 1;
  winTimed oneSecond;
  EXPECT_EQ(oneSecond.tiChangeCanvas()->interval(), 7);
}

TEST_F(RealWindows, TimedDiskDrawsAFilledWedgeOrAnOutline) {
  // The style and seconds must be set before winTimed is built. 130 ticks are more than the 125
  // that bring the arc to its end, so both styles are compared with the disk at its fullest.
  auto diskAfterFullTurn = [](bool edge) {
    AppGlobals::instance().iGlobalInteger = 5;
    AppGlobals::instance().fGlobalBoolean = edge;
    winTimed w;
    for (int i = 0; i < 130; ++i) w.tiChangeCanvas_Action();
    return w.cnvDisk()->grab().toImage();
  };
  const QImage filled = diskAfterFullTurn(false);
  const QColor inside = filled.pixelColor(27, 24);  // inside the wedge, off the ring
  EXPECT_EQ(inside.red(), 255);
  // Green gets a small tolerance for colour rounding while drawing.
  EXPECT_NEAR(inside.green(), 147, 2);
  EXPECT_EQ(inside.blue(), 0);
  const QImage outline = diskAfterFullTurn(true);
  EXPECT_LT(outline.pixelColor(27, 24).alpha(), 10);  // nothing filled
  EXPECT_EQ(outline.pixelColor(37, 20).red(), 255);   // the 4-pixel rim on the right
}

}  // namespace
