// The curve-of-areas stage window, driven through its real controls: the
// default design's coefficients, each control with each modifier, the drawn
// curve, the clamps, the note and name rules, closing and the menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskData.h"
#include "controls/ccTitleAskInt.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/ProfileStage.h"
#include "hull/HullRebuild.h"
#include "stages/curvearea/winCurveArea.h"
#include "util/CD.h"
#include "util/MsgCtr.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

// The tests open the curve-of-areas stage through the window manager, press its real controls and
// compare the design `kd()` with the read-outs, the computed coefficients and the pixels of the
// rendered canvas. Design values set straight into `kd()` must be in place before `open()`, since
// opening clamps them and computes the first picture from them. Some results appear only on the
// way out: the note, the designer's name and the tidied flats are stored when the window closes,
// so those tests call `leave()` before they look.
class CurveAreaWindow : public AppFixture {
 protected:


  // A fatal assertion can't be used in a function with a return value, so failures are only
  // recorded here and null may be returned. Callers assert on the pointer themselves.
  winCurveArea* open() {
    app->WM->WindowChange(WindowManager::CurveArea);
    QApplication::processEvents();
    auto* w = qobject_cast<winCurveArea*>(app->WM->FrontmostVisibleDocumentWindow());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }
  // Switching to the start window closes the stage, and closing is what stores its text fields.
  // The events are processed so that the change is finished before the design is checked.
  void leave(winCurveArea*) {
    app->WM->WindowChange(WindowManager::EnterExit);
    QApplication::processEvents();
  }

  static QString row(ccTitleAskData* r) { return r->labData()->text(); }

};

TEST_F(CurveAreaWindow, DefaultDesignShowsItsCoefficientsAndReadouts) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), CD::activeName + ": Curve of Areas");
  // Coefficients below 1 are shown without a leading zero.
  EXPECT_EQ(row(w->ccPrismaticCoef()), ".567");
  EXPECT_EQ(row(w->ccMidShipCoef()), ".931");
  EXPECT_EQ(row(w->ccBlockCoef()), ".528");
  EXPECT_EQ(row(w->ccCenterBuoy()), "281 cm");
  // The displacement over the waterline length in centimetres: 130000 / 473.8 is 274.4, shown as
  // 274.
  EXPECT_EQ(row(w->ccDisplaceLengthRatio()), "274");
  EXPECT_EQ(w->ccPrismaticCoef()->labTitle()->text(), "Prismatic Coefficient");
  EXPECT_EQ(w->ccCenterBuoy()->labTitle()->ID, 258);
  EXPECT_EQ(w->ccEnter()->labMetric()->text(), "22.9");
  EXPECT_EQ(w->ccLeave()->labMetric()->text(), "496.7");
  // The waterline length is "Leave" less "Enter": 496.7 - 22.9 = 473.8.
  EXPECT_EQ(w->ccWaterlineLength()->labMetric()->text(), "473.8");
  EXPECT_EQ(w->ccDisplacement()->labMetric()->text(), "130");
  // The largest section must stay 10 mm inside both ends of the waterline: 229 + 10 = 239 and 4967
  // - 10 = 4957.
  EXPECT_EQ(w->ccLocMaxArea()->minValue, 239);
  EXPECT_EQ(w->ccLocMaxArea()->maxValue, 4957);
  // The limits lie a fifth below and above the displacement of 130000 that the design has at
  // opening.
  EXPECT_EQ(w->ccDisplacement()->minValue, 104000);
  EXPECT_EQ(w->ccDisplacement()->maxValue, 156000);
  EXPECT_EQ(w->cc4Val()->iA, 36);
  EXPECT_EQ(w->cc4Val()->iD, 38);
  EXPECT_EQ(w->cc4Val()->label("labMaxB")->text(), "200");
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_TRUE(w->tiRefresh()->isActive());
  EXPECT_EQ(w->tiRefresh()->interval(), 3000);
  QStringList rows;
  for (int i = 0; i < w->puChoseWindow()->count(); ++i) rows << w->puChoseWindow()->itemText(i);
  EXPECT_EQ(rows, (QStringList{"Curve Area", "EnterExit", "Profile", "Seamline", "Waterline", "CrossX", "Angle"}));
  // The canvas measures in centimetres with a margin of 5 at each end, so a 5000-mm hull runs from
  // -5 to 505.
  EXPECT_EQ(w->cnvCA()->xMin, -5);
  EXPECT_EQ(w->cnvCA()->xMax, 505);
  // Filling the controls at opening must not count as a user's change, because closing treats an
  // edited session differently.
  EXPECT_FALSE(w->userChangedValueDuringSession);
}

TEST_F(CurveAreaWindow, EveryControlIsReachable) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winCurveArea::kDesignWidth, winCurveArea::kDesignHeight));
}

TEST_F(CurveAreaWindow, EveryControlStepsByItsModifier) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // The rows build on each other: each press starts from what the one before left. The length goes
  // 5000, 5010, 5060, 5050, and the location ends at 3251 after steps of 10, 50, 1 and back 10. A
  // row moved or removed changes the expected values of those after it.
  expectArrowSteps({
      {"length up", [&] { return w->ccLength()->udChangeVal(); }, true, Qt::NoModifier, "Length", 5010},
      {"length shift", [&] { return w->ccLength()->udChangeVal(); }, true, Qt::ShiftModifier, "Length", 5060},
      {"length down", [&] { return w->ccLength()->udChangeVal(); }, false, Qt::NoModifier, "Length", 5050},
      {"loc up", [&] { return w->ccLocMaxArea()->udChangeVal(); }, true, Qt::NoModifier, "LocMaxArea", 3210},
      {"loc shift", [&] { return w->ccLocMaxArea()->udChangeVal(); }, true, Qt::ShiftModifier, "LocMaxArea", 3260},
      {"loc option", [&] { return w->ccLocMaxArea()->udChangeVal(); }, true, Qt::AltModifier, "LocMaxArea", 3261},
      {"loc down", [&] { return w->ccLocMaxArea()->udChangeVal(); }, false, Qt::NoModifier, "LocMaxArea", 3251},
      {"disp up", [&] { return w->ccDisplacement()->udChangeVal(); }, true, Qt::NoModifier, "Displacement_cm3",
       131000},
      {"disp shift", [&] { return w->ccDisplacement()->udChangeVal(); }, true, Qt::ShiftModifier,
       "Displacement_cm3", 136000},
      {"bow-mid up", [&] { return w->cc4Val()->arrows("udB"); }, true, Qt::NoModifier, "CA_MB", 87},
      {"bow-mid shift", [&] { return w->cc4Val()->arrows("udB"); }, true, Qt::ShiftModifier, "CA_MB", 91},
      {"bow-mid option", [&] { return w->cc4Val()->arrows("udB"); }, true, Qt::AltModifier, "CA_MB", 92},
      {"stern down", [&] { return w->cc4Val()->arrows("udD"); }, false, Qt::NoModifier, "CA_S", 36},
  });
  // The length moved "Leave" with it; the read-outs and every row follow.
  EXPECT_EQ(kd().int64("Leave"), 5017);
  // The presses added 50 mm to the length in all, so "Leave" went from 4967 to 5017. "Enter"
  // stayed at 229, which makes the waterline 5017 - 229 = 4788 mm.
  EXPECT_EQ(w->ccLeave()->labMetric()->text(), "501.7");
  EXPECT_EQ(w->ccWaterlineLength()->labMetric()->text(), "478.8");
  EXPECT_EQ(row(w->ccDisplaceLengthRatio()), "284");  // 136000 / 478.8
  EXPECT_TRUE(w->userChangedValueDuringSession);
  EXPECT_TRUE(w->lengthHasChanged);
}

TEST_F(CurveAreaWindow, LengthChangeMatchesTheWorkedExample) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::pressArrow(w->ccLength()->udChangeVal(), true);
  EXPECT_EQ(kd().int64("Length"), 5010);
  EXPECT_EQ(kd().int64("Leave"), 4977);
  // "Leave" moves by the same 10 mm as the length, to 4977, and 4977 - 229 is 4748.
  EXPECT_EQ(w->ccWaterlineLength()->valNow, 4748);
  // The length grew but the rounded ratio is the same as before: 130000 / 474.8 is 273.8, which
  // still shows as 274.
  EXPECT_EQ(row(w->ccDisplaceLengthRatio()), "274");
  // The upper limit of the location follows "Leave": 4977 - 10.
  EXPECT_EQ(w->ccLocMaxArea()->maxValue, 4967);
}

TEST_F(CurveAreaWindow, ShorteningKeepsTheWaterlineAndTheLargestSectionInside) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // At 50 mm a press the length gets from 5000 to its lower limit of 300 in 94 presses, and the
  // remaining ones push against that limit.
  for (int i = 0; i < 100; ++i) WindowCheck::pressArrow(w->ccLength()->udChangeVal(), false, Qt::ShiftModifier);
  EXPECT_EQ(kd().int64("Length"), 300);
  const auto e = kd().int64("Enter"), l = kd().int64("Leave"), m = kd().int64("LocMaxArea");
  // More than 20 mm of waterline must be left, or there would be no place 10 mm from both ends for
  // the largest section.
  EXPECT_GT(l - e, 20);
  EXPECT_TRUE(e + 10 <= m && m <= l - 10) << e << " " << m << " " << l;
  EXPECT_EQ(w->ccWaterlineLength()->valNow, l - e);
  // A waterline shrunk to nothing would make the coefficients divide by zero, and that would show
  // up in this text.
  EXPECT_FALSE(row(w->ccPrismaticCoef()).contains("NaN"));
  // The location cannot be pushed past the waterline's end.
  for (int i = 0; i < 10; ++i) WindowCheck::pressArrow(w->ccLocMaxArea()->udChangeVal(), true, Qt::ShiftModifier);
  EXPECT_EQ(kd().int64("LocMaxArea"), l - 10);
}

TEST_F(CurveAreaWindow, OpeningClampsWhatNoStageAllowsBeforeTheFirstPicture) {
  // The length has to be clamped before "Enter", whose limit depends on it: a third of 300 gives
  // the 100 expected below, whereas a third of the unclamped 200 would give 66.
  kd().set("Length", 200);
  kd().set("Displacement_cm3", 5000);
  kd().set("Enter", 1500);  // within a third of 5000, but not of 300
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(kd().int64("Length"), 300);
  EXPECT_EQ(kd().int64("Enter"), 100);
  EXPECT_EQ(kd().int64("Displacement_cm3"), 10000);
  EXPECT_EQ(w->ccLength()->valNow, 300);
  EXPECT_EQ(w->ccEnter()->valNow, 100);
  // With the displacement raised to its lower limit, the range made around it must still be the
  // right way round, or the arrows would have no valid value.
  EXPECT_LE(w->ccDisplacement()->minValue, w->ccDisplacement()->maxValue);
  // 300 mm are 30 cm, plus the margin of 5.
  EXPECT_EQ(w->cnvCA()->xMax, 35);
}

TEST_F(CurveAreaWindow, OpeningKeepsValuesTheProfileStageAllows) {
  // Pressed in the profile stage, with what is tied to them: the flat first,
  // which the waterline's ends keep clear of.
  ProfileStage::ApplyFlatEnd(kd(), 3200);
  ProfileStage::ApplyFlatStart(kd(), 1800);
  ProfileStage::ApplyEnter(kd(), 1600);  // above a quarter, below a third of 5000
  ProfileStage::ApplyLeave(kd(), 3400);  // below three quarters, above 0.66
  // Makes sure the profile stage really accepted these values. Had it clamped them, the comparison
  // at the end would pass without testing the wider limits.
  ASSERT_EQ(kd().int64("Enter"), 1600);
  ASSERT_EQ(kd().int64("Leave"), 3400);
  // Copied after the profile edits, so only what opening and leaving this stage do can make a
  // difference.
  const DesignDict before = kd();
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  leave(w);
  EXPECT_TRUE(kd() == before);
}

TEST_F(CurveAreaWindow, CanvasShowsTheNewCurveAndFadesTheOldOne) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvCA();
  const int W = c->width(), H = c->height();
  // Turns a position on the hull into a pixel column: 5 pixels of margin, then the remaining width
  // less 10 for 5000 mm. On a canvas 1010 pixels wide, 2500 mm falls on column 505.
  auto column = [&](std::int64_t mm) { return int(5 + std::llround(double(mm) * (W - 10) / 5000.0)); };
  // Takes the darkest of the nine pixels around a point, because rounding and smoothing may put
  // the line one pixel to the side. The point must not lie on the picture's edge.
  auto darkest = [&](const QImage& img, int x, int y) {
    int best = 255;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) best = std::min(best, qGray(img.pixel(x + dx, y + dy)));
    return best;
  };
  QImage img = c->renderImage();
  EXPECT_LT(darkest(img, column(3200), 5), 60) << "peak of the first curve";
  EXPECT_LT(darkest(img, column(229), H - 5), 60) << "curve meets the base at Enter";
  EXPECT_EQ(c->g2D_CurveLines1->Count(), 1);
  WindowCheck::pressArrow(w->ccLocMaxArea()->udChangeVal(), true, Qt::ShiftModifier);  // 3250
  // The old curve isn't dropped when the new one is drawn; both are in the group until the fading
  // is over.
  EXPECT_EQ(c->g2D_CurveLines1->Count(), 2);
  img = c->renderImage();
  EXPECT_LT(darkest(img, column(3250), 5), 60) << "new peak, black";
  // Midway up the old curve's bow quarter, where the new one runs ~6 px aft.
  auto oldGroup = std::dynamic_pointer_cast<Group2D>(c->g2D_CurveLines1->Item(0));
  ASSERT_TRUE(oldGroup);
  auto seg = std::dynamic_pointer_cast<CurveShape>(oldGroup->Item(2 * 11));
  ASSERT_TRUE(seg);
  // Samples the middle of one stored segment of the old curve, so the test looks exactly where
  // that line was drawn.
  const int old = darkest(img, int((seg->X + seg->X2) / 2), int((seg->Y + seg->Y2) / 2));
  // The two bounds together mean grey: lighter than the black of a current curve, yet darker than
  // the bare background.
  EXPECT_GT(old, 60) << "old curve greyed";
  EXPECT_LT(old, 230) << "old curve still shown";
  // Timer ticks fade it away completely.
  for (int i = 0; i < 25; ++i) w->tiRefresh_Action();
  // The 25 ticks were called directly, since waiting for the timer at 3000 ms each would take 75
  // seconds. Fading removes only the old curve; the current one stays however many ticks pass.
  EXPECT_EQ(c->g2D_CurveLines1->Count(), 1);
}

TEST_F(CurveAreaWindow, ResizeRedrawsUnlessIgnored) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // While this flag is set the window takes no notice of a new size, so the stored window height
  // must keep its value through the first resize.
  MsgCtr::SetTrueFalse("IgnoreResize", true);
  const auto ht = CD::winHt;
  w->resize(1500, 900);
  QApplication::processEvents();
  EXPECT_EQ(CD::winHt, ht);
  // The flag is shared by the program and doesn't reset itself; left on, the second resize would
  // be ignored as well.
  MsgCtr::SetTrueFalse("IgnoreResize", false);
  w->resize(1600, 1000);
  QApplication::processEvents();
  EXPECT_EQ(CD::winWth, 1600);
  // The canvas spans the window's width less 40 pixels.
  EXPECT_EQ(w->cnvCA()->width(), 1600 - 40);
  ASSERT_EQ(w->cnvCA()->g2D_Rectangles->Count(), 2);
  EXPECT_EQ(w->cnvCA()->g2D_Rectangles->Item(0)->FillColor, Color(0x20B2AA));
  // A resize starts the drawing afresh, with no faded curve from the earlier size beside the new
  // one.
  EXPECT_EQ(w->cnvCA()->g2D_CurveLines1->Count(), 1);
  // The controls keep their distance below the canvas when it grows: 510 - 340, or 170 pixels.
  EXPECT_EQ(w->ccLength()->y() - (w->cnvCA()->y() + w->cnvCA()->height()), 510 - 340);
}

TEST_F(CurveAreaWindow, AnUneditedVisitLeavesTheDesignUnchanged) {
  // The note's last line break and the name's lower-case start and closing blank are things the
  // clean-up at closing would alter. They stay only if text the user didn't touch is left out of
  // it.
  kd().set("DesignNote", "ends with a line\n");
  kd().set("Designer", "lowercase name ");
  // Comes after the two texts are set, so that they count as saved and only what the visit itself
  // changes could be reported.
  app->Vesk->revertJSON = DesignText::pretty(kd());  // as a save records it
  const DesignDict before = kd();
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  leave(w);
  EXPECT_TRUE(kd() == before);
  EXPECT_FALSE(app->Vesk->IsThereChangeSinceRevert());
}

TEST_F(CurveAreaWindow, ClosingStoresTheCleanedNoteAndName) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // Covers both sides of the clean-up. Tabs, carriage returns and the blanks and empty lines
  // around the text go, while the inner line break, accents, symbols and the emoji stay.
  w->taDesignNote()->setPlainText(QString::fromUtf8("  a\tb\r\nc café ∞ 10° 😀 \n\n"));
  w->tfDesigner()->clear();
  // Typed key by key because the name is corrected while it is entered: leading blanks and the
  // blank before the hyphen are dropped and the first letter becomes a capital. The letter after
  // the hyphen is left as typed.
  QTest::keyClicks(w->tfDesigner(), "  o'neil -smith");
  EXPECT_EQ(w->tfDesigner()->text(), "O'neil-smith");
  EXPECT_EQ(kd().text("Designer"), KayakInfo::defaults().text("Designer"));  // not until closing
  leave(w);
  EXPECT_EQ(kd().text("DesignNote"), QString::fromUtf8("ab\nc café ∞ 10° 😀"));
  EXPECT_EQ(kd().text("Designer"), "O'neil-smith");
}

TEST_F(CurveAreaWindow, NoteIsCappedAt6000Characters) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // Exactly 6000 characters are still accepted whole; the next text is one longer and loses its
  // last character.
  w->taDesignNote()->setPlainText(QString(6000, 'x'));
  EXPECT_EQ(w->taDesignNote()->toPlainText().size(), 6000);
  w->taDesignNote()->setPlainText(QString(6001, 'x'));
  EXPECT_EQ(w->taDesignNote()->toPlainText().size(), 6000);
}

TEST_F(CurveAreaWindow, ParameterChangeRefillsTheHullAndClampsTheFlatsBeforeTheSnapshot) {
  // A flat starting at 200 lies ahead of "Enter" at 229, which no finished design may keep.
  kd().set("HullStartFlat", 200);
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  // The press is what makes closing tidy the hull. After a visit without a change, the design
  // would be left as it was.
  WindowCheck::pressArrow(w->ccDisplacement()->udChangeVal(), true);
  leave(w);
  // The flat is moved to 100 mm behind "Enter": 229 + 100.
  EXPECT_EQ(kd().int64("HullStartFlat"), 329);
  EXPECT_EQ(kd().int64("Displacement_cm3"), 131000);
}

TEST_F(CurveAreaWindow, MenusAndChooser) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  QMenuBar* bar = w->menuBar();
  for (const char* id : {"FileNew", "FileOpen", "FileSave"})
    EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  EXPECT_TRUE(MainMenuBar::Item(bar, "FileQuit")->isEnabled());
  // Choosing the stage that is already open must leave the same window in front, not build
  // another.
  MainMenuBar::Item(bar, "DesignCurveAreas")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->FrontmostVisibleDocumentWindow(), w);

  // A change since the revert point: Quit goes to the start window and says so.
  WindowCheck::pressArrow(w->ccLength()->udChangeVal(), true);
  MainMenuBar::Item(bar, "FileQuit")->trigger();
  QApplication::processEvents();
  // With unsaved changes, Quit only leads to the start window. The empty list of quit codes below
  // shows that the program was not ended.
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  // Fatal, as `back()` on an empty list is undefined.
  ASSERT_FALSE(dialogs->requests.isEmpty());
  EXPECT_EQ(dialogs->requests.back().text, "Decide how to handle unsaved changes.");
  EXPECT_TRUE(quitCodes.empty());

  // The first window was left by Quit, so the chooser has to be taken from a newly opened one.
  winCurveArea* again = open();
  ASSERT_NE(again, nullptr);
  QComboBox* pu = again->puChoseWindow();
  pu->setCurrentIndex(2);
  // Setting the row from code doesn't send `activated`, which Qt keeps for choices by the user, so
  // the signal is sent by hand. Row 2 is "Profile" in this chooser.
  emit pu->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::DeckHullProfile);
}

TEST_F(CurveAreaWindow, AMidshipCoefficientReachingOneIsMarkedRed) {
  // A midship section that fills the whole box of waterline width and draft
  // is marked, as is any above it; just short of 1 reads "1" in black.
  // The draft at which the tutor design's midship coefficient is exactly 1:
  // from the coefficient's inverse proportion to the draft, then stepped by
  // the last place until the model gives 1 itself.
  double draft = kd().dbl("Draft");
  CurveArea ca;
  ca.CalcFundamental(kd());
  // As the coefficient falls when the draft grows, multiplying the draft by it brings it to 1
  // apart from rounding: at .931 the draft shrinks to .931 of itself.
  draft *= ca.midshipCoef;
  // Each round moves the draft by the smallest possible amount, deeper when the coefficient is
  // above 1 and shallower when below. The limit of 64 keeps the loop from going on for ever if no
  // draft gives exactly 1; the assertion after it then reports that.
  for (int step = 0; step < 64; ++step) {
    kd().set("Draft", draft);
    ca.CalcFundamental(kd());
    if (ca.midshipCoef == 1.0) break;
    draft = std::nextafter(draft, ca.midshipCoef > 1.0 ? 1e9 : 0.0);
  }
  ASSERT_EQ(ca.midshipCoef, 1.0);
  // The draft was written straight into the design, so the hull data has to be built again from it
  // before the window opens.
  HullRebuild::FromDesign(kd());
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->CA.midshipCoef, 1.0);
  QLabel* readout = w->ccMidShipCoef()->labData();
  EXPECT_EQ(readout->text(), "1.000");
  EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
  // The result is changed in the window itself and only the display is refreshed. A new
  // calculation would put the exact 1 back.
  w->CA.midshipCoef = std::nextafter(1.0, 0.0);
  w->DisplayCalculatedValues();
  EXPECT_EQ(readout->text(), "1");
  EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(CurveAreaWindow, ResizedCanvasShowsItsShadesBackgroundAndCurve) {
  winCurveArea* w = open();
  ASSERT_NE(w, nullptr);
  w->resize(1400, 900);
  QApplication::processEvents();
  cnIsotropic* c = w->cnvCA();
  const int W = c->width(), H = c->height();
  auto column = [&](std::int64_t mm) { return int(5 + std::llround(double(mm) * (W - 10) / 5000.0)); };
  const QImage img = c->renderImage();
  ASSERT_EQ(img.size(), QSize(W, H));
  // Ahead of "Enter" the light sea green shade, behind "Leave" the dark
  // orange one, over the waterline only the pale background; outside the
  // 5-pixel margin nothing.
  const QColor bow = img.pixelColor(column(100), H / 2), stern = img.pixelColor(column(4990), H / 2);
  EXPECT_GT(bow.green(), bow.red());
  EXPECT_GT(bow.blue(), bow.red());
  EXPECT_GT(stern.red(), stern.green());
  EXPECT_GT(stern.green(), stern.blue());
  // Near the base at 1500 mm, well below the curve, so neither the line nor a shade is hit. Equal
  // channels mean a neutral grey, and the bounds of 230 and 255 keep it pale without being white.
  const QColor middle = img.pixelColor(column(1500), H - 20);
  EXPECT_EQ(middle.red(), middle.green());
  EXPECT_EQ(middle.green(), middle.blue());
  EXPECT_LT(middle.red(), 255);
  EXPECT_GT(middle.red(), 230);
  EXPECT_EQ(img.pixelColor(2, H / 2), QColor(Qt::white));
  // The curve's peak at "LocMaxArea" on the top row of the margin.
  int peak = 255;
  // The nine pixels around the peak are searched for the darkest, which allows for the line being
  // one pixel off.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) peak = std::min(peak, qGray(img.pixel(column(3200) + dx, 5 + dy)));
  EXPECT_LT(peak, 60);
}

TEST_F(CurveAreaWindow, ImpossibleResultsAreMarkedRed) {
  const QColor red(0xFF, 0x00, 0x00);
  // The read-outs take their text colour from the label's palette, so it can be checked without
  // rendering.
  auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
  {
    // The tutor design: everything sound, nothing red, no tooltip.
    winCurveArea* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(colour(w->ccBlockCoef()->labData()), red);
    EXPECT_NE(colour(w->ccDisplacement()->labMetric()), red);
    EXPECT_TRUE(w->ccDisplacement()->labMetric()->toolTip().isEmpty());
    // Each block opens and leaves its own window, so the next can change the design while none is
    // showing it. The sound design comes first because the later blocks alter `kd()`.
    leave(w);
  }
  {
    // The keel on the waterline over the bow and stern runs: the sections
    // hold less than asked, and the read-out says how much they hold.
    for (const auto& [key, value] : {std::pair<const char*, long long>{"HP_B", 10}, {"HP_MB", 10}, {"HP_S", 10},
                                     {"HP_MS", 10}, {"HullStartFlat", 2400}, {"HullEndFlat", 2600}})
      kd().set(key, KDValue(value));
    // These depths and flats bypassed the controls, so the hull must be rebuilt for the window to
    // see how little its sections hold.
    HullRebuild::FromDesign(kd());
    winCurveArea* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(colour(w->ccDisplacement()->labMetric()), red);
    EXPECT_TRUE(w->ccDisplacement()->labMetric()->toolTip().contains("can hold only"))
        << w->ccDisplacement()->labMetric()->toolTip().toStdString();
    leave(w);
  }
  {
    // A short hull with the tutor's displacement: a block coefficient above
    // 1, shown whole ("9.1…", not ".1…") and in red.
    kd() = KayakInfo::defaults();
    // Applied to fresh defaults, since the raised keel of the block before would otherwise still
    // be in the design and mix the two causes.
    CurveAreaStage::ApplyLength(kd(), 1000);
    HullRebuild::FromDesign(kd());
    winCurveArea* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->CA.blockCoef, 1.0);
    EXPECT_EQ(colour(w->ccBlockCoef()->labData()), red);
    // Only values below 1 lose the figure before the point. Above 1 the text has to begin with a
    // digit, or a coefficient of 9.1 would read as a harmless .1.
    EXPECT_TRUE(w->ccBlockCoef()->labData()->text().front().isDigit()) << w->ccBlockCoef()->labData()->text().toStdString();
    leave(w);
  }
}

}  // namespace
