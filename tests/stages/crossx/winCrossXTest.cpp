// The cross-section stage window on the running program, driven through its
// controls: what it shows when it opens, the station slider and arrows, the
// read-outs, the type choosers and shape sliders (mouse and keyboard), the
// body plan and its interval, the help marks, and the repairs of bad input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/PopUpNoChange.h"
#include "controls/SliderNoChange.h"
#include "controls/UpDownArrows.h"
#include "controls/ccTitleMetricImperial.h"
#include "design/KayakInfo.h"
#include "help/HelpWindowBase.h"
#include "help/labAsk.h"
#include "hull/Hy.h"
#include "hull/SectionShapes.h"
#include "hull/UWXS.h"
#include "stages/crossx/winCrossX.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

// Each test goes through the window manager to the cross-section stage, works its controls with
// simulated mouse and key events, and then compares three places that must agree: the design
// dictionary `kd()`, the session values in `CD::dctStateMemory`, and the shapes on the window's
// canvases. Values a test needs at opening are stored before `open()`, because the window reads
// them while it opens. The fixture also swaps the runner of modal help windows for one that notes
// their titles, so a click on a help mark returns at once. The small static helpers press radio
// buttons, walk pop-ups by keyboard and count or look up shapes.
class CrossXWindow : public AppFixture {
 protected:
  // The base set-up runs first. `setModalRunner` hands back the runner it replaces, which is kept
  // so that `TearDown` can put it back.
  void SetUp() override {
    AppFixture::SetUp();
    oldRunner = HelpWindowBase::setModalRunner([this](HelpWindowBase& w) { helpTitles << w.windowTitle(); });
  }
  // The installed runner holds a pointer to this fixture, so it has to be taken out again before
  // the fixture goes away, or a later help window would write into a destroyed list.
  void TearDown() override {
    HelpWindowBase::setModalRunner(oldRunner);
    AppFixture::TearDown();
  }


  // Uses EXPECT rather than ASSERT because a fatal assertion can't stand in a function that
  // returns a value. The result may therefore be null, and the caller must check it before use.
  winCrossX* open() {
    app->WM->WindowChange(WindowManager::CrossX);
    QApplication::processEvents();
    auto* w = qobject_cast<winCrossX*>(front());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }

  // The press is a real click at the button's centre, so the window's handlers run as they do for
  // a user. The id must exist in the group, since `button` gives null otherwise.
  static void choose(QButtonGroup* group, int id) { WindowCheck::clickAtCentre(group->button(id)); }
  // Chooses a row of a pop-up with the keyboard, as a user may.
  static void chooseRow(PopUpNoChange* pu, int row) {
    // Keys go to the pop-up one row at a time until the wanted row is current, so rows in between
    // are passed through as well: going from 1 to 3 selects 2 on the way. The row must exist,
    // because the loops end only when it is reached.
    pu->setFocus();
    while (pu->currentIndex() < row) QTest::keyClick(pu, Qt::Key_Down);
    while (pu->currentIndex() > row) QTest::keyClick(pu, Qt::Key_Up);
  }
  static QStringList rows(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }
  // Counts the shapes in the drawing group, while `has` looks in the dictionary of names. The two
  // can differ: after `EmptyDrawing` the name "Water" remains although this count is 0.
  static int drawn(winCrossX* w) { return w->cnvMainXS()->g2D_Draw->Count(); }
  static bool has(winCrossX* w, const char* name) { return w->cnvMainXS()->dObject2D->HasKey(name); }

  // Titles in the order in which the pages were opened; the help test relies on that order for its
  // indices.
  QStringList helpTitles;
  HelpWindowBase::ModalRunner oldRunner;
};

TEST_F(CrossXWindow, OpensWithTitleChoosersSlidersAndReadouts) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), CD::activeName + ": Cross-Section");
  EXPECT_EQ(rows(w->puChoseWindow()),
            (QStringList{"CrossX", "EnterExit", "CurveArea", "Profile", "Seamline", "Waterline", "Angle"}));
  EXPECT_EQ(rows(w->puDeck()), (QStringList{"Semi-Ellipse", "Arch", "Bezier", "Circle Arc"}));
  EXPECT_EQ(rows(w->puSide()), (QStringList{"Hollow", "Straight", "Bezier", "Sponson"}));
  EXPECT_EQ(w->puDeck()->currentIndex(), 0);
  EXPECT_EQ(w->puSide()->currentIndex(), 2);
  // Semi-ellipse deck: no deck slider; Bezier side: its control-point row only.
  for (QWidget* c : {(QWidget*)w->slArchFlat(), (QWidget*)w->labFlat(), (QWidget*)w->slDeckCp(),
                     (QWidget*)w->slArchFairCircle(), (QWidget*)w->labArchFairCircle(), (QWidget*)w->slSideHollow(),
                     (QWidget*)w->labShallower()})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  for (QWidget* c : {(QWidget*)w->slSideCp(), (QWidget*)w->labSideCp(), (QWidget*)w->labFullSide()})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  // One row per slider with its label, range and starting value. Hidden sliders are listed too,
  // since they must hold their design value before a chooser brings them into view.
  struct Slider {
    SliderNoChange* s;
    QLabel* l;
    int lo, hi, value;
  } sliders[] = {{w->slArchFlat(), w->labArchFlat(), 0, 30, 15},   {w->slDeckCp(), w->labDeckCp(), 1, 9, 5},
                 {w->slArchFairCircle(), w->labArchFairCircle(), 1, 20, 10},
                 {w->slSideCp(), w->labSideCp(), 1, 9, 5},          {w->slSideHollow(), w->labHollowness(), 20, 45, 40}};
  for (const Slider& s : sliders) {
    EXPECT_EQ(s.s->minimum(), s.lo);
    EXPECT_EQ(s.s->maximum(), s.hi);
    EXPECT_EQ(s.s->value(), s.value);
    EXPECT_EQ(s.l->text(), QString::number(s.value));
  }
  // 10 mm per step on the 5000-mm default design; station 100 at start.
  EXPECT_EQ(w->slChangePosition()->value2Real, 10);
  // 5000 mm at 10 mm a step gives 500 steps, and station 100 is step 10. The label divides the
  // same 100 mm by 10 and reads "10 cm".
  EXPECT_EQ(w->slChangePosition()->maximum(), 500);
  EXPECT_EQ(w->slChangePosition()->value(), 10);
  EXPECT_EQ(w->labPosition()->text(), "10 cm");
  EXPECT_EQ(w->labPosition()->ID, 620);
  EXPECT_EQ(w->labInterval()->text(), "10 cm");
  EXPECT_FALSE(w->labIntrvImperial()->text().isEmpty());
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_EQ(w->rgBowStern()->checkedId(), 0);
  EXPECT_FALSE(w->cbShowHex()->isChecked());
  // Pairs each read-out with its title and help number, which is carried by the title label and
  // goes up by four from one read-out to the next.
  const std::pair<ccTitleMetricImperial*, std::pair<const char*, int>> titles[] = {
      {w->ccDeckHt(), {"Deck Ht", 624}},          {w->ccSeamHt(), {"Seam Height", 628}},
      {w->ccSeamWth(), {"Seam Width", 632}},      {w->ccWaterlineWth(), {"Waterline Width", 636}},
      {w->ccDraft(), {"Draft", 640}},             {w->ccUnderwaterArea(), {"Underwater Area", 644}},
      {w->ccWettedSurface(), {"Wetted Surface", 648}}};
  for (const auto& [c, t] : titles) {
    EXPECT_EQ(c->labTitle()->text(), t.first);
    EXPECT_EQ(c->labTitle()->ID, t.second);
  }
  // Station 100 lies before "Enter": no water, no wetted outline.
  EXPECT_EQ(w->ccWaterlineWth()->labMetric()->text(), "");
  EXPECT_EQ(w->ccWettedSurface()->labMetric()->text(), "");
  // The default section: deck, Bezier side, underwater section, empty hexagon.
  EXPECT_TRUE(w->cnvMainXS()->dGO2D_CurveShape->HasKey("DeckPoints"));
  EXPECT_TRUE(has(w, "BezierRt") && has(w, "BezierLt") && has(w, "Water"));
  // The name "Hex" is present even with "Show Hex" off; only its list of elements is empty. The
  // cast gives null for a missing entry or another kind of shape, so the assertion covers both
  // before `hex` is used.
  auto hex = std::dynamic_pointer_cast<FigureShape>(w->cnvMainXS()->dObject2D->Value("Hex"));
  ASSERT_TRUE(hex);
  EXPECT_TRUE(hex->elements.empty());
  EXPECT_EQ(w->cnvMainXS()->xMin, -290);
  EXPECT_EQ(w->cnvMainXS()->yMin, -98);
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(CrossXWindow, EveryControlIsReachable) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winCrossX::kDesignWidth, winCrossX::kDesignHeight));
  // Showing the arch and hollow rows keeps them reachable too.
  chooseRow(w->puDeck(), 1);
  chooseRow(w->puSide(), 0);
  WindowCheck::expectReachable(w, QSize(winCrossX::kDesignWidth, winCrossX::kDesignHeight));
}

TEST_F(CrossXWindow, ReadoutsAtTheWidestStationInBothUnits) {
  // Stored before `open()` so that the first picture is already the section at the widest station;
  // no control has to be moved.
  CD::dctStateMemory.set("PositionMM", kd().int64("LocMaxSeamWth"));
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // 580 mm: 58.0 cm and 22.8 inches.
  EXPECT_EQ(w->ccSeamWth()->valNow, 580);
  // The metric text drops a zero decimal, so 580 mm reads "58 cm" and not "58.0 cm".
  EXPECT_EQ(w->ccSeamWth()->labMetric()->text(), "58 cm");
  EXPECT_TRUE(w->ccSeamWth()->labUnit()->text().startsWith("22.8")) << w->ccSeamWth()->labUnit()->text().toStdString();
  EXPECT_GT(w->ccDraft()->valNow, 0);
  EXPECT_FALSE(w->ccUnderwaterArea()->labUnit()->text().isEmpty());
  // The wetted surface is the underwater outline's length, not a fixed 10 cm.
  const std::int64_t wet = w->ccWettedSurface()->valNow;
  // The outline under water is curved between the two ends of the waterline, so it must be longer
  // than that straight width. It must also be shorter than the box around it, the width plus twice
  // the draft; 2 is added as slack for rounding.
  EXPECT_GT(wet, w->ccWaterlineWth()->valNow);
  EXPECT_LT(wet, w->ccWaterlineWth()->valNow + 2 * w->ccDraft()->valNow + 2);
  EXPECT_FALSE(w->ccWettedSurface()->labUnit()->text().isEmpty());
}

TEST_F(CrossXWindow, StationArrowsStepByModifierAndStayOnTheHull) {
  // A station between two slider steps shows the two roundings apart: the label cuts 234.5 to 234,
  // while the slider goes to 235.
  CD::dctStateMemory.set("PositionMM", 2345);
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->labPosition()->text(), "234 cm");
  EXPECT_EQ(w->slChangePosition()->value(), 235);  // nearest step at opening
  // `from` is the stored station before the press, `to` the one after it and `thumb` the slider's
  // step. Alt moves 10 mm, no modifier 100 and Shift with Alt 500, and both hull ends stop the
  // move. After a press the thumb is cut down, not rounded: 2355 gives 235 and 2445 gives 244. The
  // station-0 case must stay last, as the checks after the loop look at the state it leaves.
  struct Case {
    bool up;
    Qt::KeyboardModifiers mods;
    std::int64_t from, to;
    int thumb;
  } cases[] = {
      {true, Qt::AltModifier, 2345, 2355, 235},      {true, Qt::NoModifier, 2345, 2445, 244},
      {false, Qt::ShiftModifier, 300, 0, 0},          {true, Qt::ShiftModifier | Qt::AltModifier, 1000, 1500, 150},
      {true, Qt::ShiftModifier, 4970, 5000, 500},     {true, Qt::NoModifier, 5000, 5000, 500},
      {false, Qt::NoModifier, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // Only the stored station is set, so the slider still stands where the previous case left it.
    // The expected results hold only if the arrows start from the stored value.
    CD::dctStateMemory.set("PositionMM", c.from);
    WindowCheck::pressArrow(w->udPosition(), c.up, c.mods);
    EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), c.to);
    EXPECT_EQ(w->slChangePosition()->value(), c.thumb);
    EXPECT_EQ(w->labPosition()->text(), QString::number(c.to / 10) + " cm");
  }
  // At the bow the section is cleared and the imperial label empty.
  EXPECT_EQ(w->labPosImperial()->text(), "");
  EXPECT_EQ(w->cnvMainXS()->dObject2D->Count(), 0);
}

TEST_F(CrossXWindow, SliderDragLeavesExactlyOneUnderwaterSection) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  SliderNoChange* s = w->slChangePosition();
  // A mouse drag of the thumb across the hull: every step it passes rebuilds.
  QStyleOptionSlider opt;
  // The style option is filled by hand from the slider's public values so that the style can tell
  // where the thumb is drawn. The press has to land on the thumb for the moves that follow to drag
  // it.
  opt.initFrom(s);
  opt.orientation = Qt::Horizontal;
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  opt.sliderPosition = opt.sliderValue = s->value();
  opt.subControls = QStyle::SC_All;
  const QPoint thumb = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
  QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, thumb);
  int x = thumb.x();
  // Moves go in 9-pixel steps to 40 pixels short of the right end. `x` is declared outside the
  // loop because the release uses its final value, one step past the last move.
  for (; x < s->width() - 40; x += 9) QTest::mouseMove(s, QPoint(x, thumb.y()));
  QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(x, thumb.y()));
  QApplication::processEvents();
  const std::int64_t at = CD::dctStateMemory.value("PositionMM");
  EXPECT_GT(at, 3500);
  // Away from the ends of the hull the stored station is exactly ten times the slider's step.
  EXPECT_EQ(at, std::int64_t(s->value()) * 10);
  // Taken before the canvas is cleared below. Sections left over from steps passed during the drag
  // would make this count larger than that of a single fresh section.
  const int afterDrag = drawn(w);
  // One fresh section at that station, on an emptied canvas, has as many shapes.
  w->cnvMainXS()->ClearAllVectorDrawings();
  w->UpdateCrossX_View();
  EXPECT_EQ(afterDrag, drawn(w));
  EXPECT_GT(afterDrag, 0);
  // And the locator's line stands at the station.
  auto line = std::dynamic_pointer_cast<CurveShape>(w->cnvPosition()->dObject2D->Value("Position"));
  ASSERT_TRUE(line);
  // Compared in pixels, through the locator's own mapping, because the shape stores its position
  // in canvas coordinates.
  EXPECT_EQ(line->X, w->cnvPosition()->xPixelFromX(double(at)));
}

TEST_F(CrossXWindow, TheSliderTopStepStaysOnTheHull) {
  // Set before opening, since the slider's range comes from the length: 5006 / 10 is 500.6, which
  // rounds up to 501.
  kd().set("Length", 5006);  // top step 501 would be 5010 mm
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  w->slChangePosition()->setFocus();
  QTest::keyClick(w->slChangePosition(), Qt::Key_End);
  EXPECT_EQ(w->slChangePosition()->value(), 501);
  // Only the stored station is held to the length. The slider itself stays on 501, so here ten
  // times its value is not the station.
  EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), 5006);
}

TEST_F(CrossXWindow, TypeChoosersAndShapeSlidersStoreAndRebuild) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // Code sets reach no handler.
  w->slSideCp()->setValue(8);
  // Sets the row without telling the window, so the next two checks must still find the design's
  // old values.
  w->puDeck()->setCurrentIndexSilently(1);
  EXPECT_EQ(kd().value("SideBezierShallow"), KDValue(5));
  EXPECT_EQ(kd().value("DeckType"), KDValue(0));
  // The chooser has to go back to row 0 before the keyboard is used. Left on row 1, `chooseRow`
  // would send no key and the deck type would stay 0.
  w->puDeck()->setCurrentIndexSilently(0);

  chooseRow(w->puDeck(), 1);  // "Arch"
  EXPECT_EQ(kd().value("DeckType"), KDValue(1));
  EXPECT_TRUE(w->slArchFlat()->isVisible() && w->slArchFairCircle()->isVisible() && w->labRound()->isVisible());
  EXPECT_FALSE(w->slDeckCp()->isVisible());
  w->slArchFlat()->setFocus();
  // One key press is one step: 15 becomes 16 in the label and in the design.
  QTest::keyClick(w->slArchFlat(), Qt::Key_Right);
  EXPECT_EQ(w->labArchFlat()->text(), "16");
  EXPECT_EQ(kd().value("ArchFlatness"), KDValue(16));

  // Starting from row 1, this passes "Bezier" in row 2, so the Bezier slider is brought up on the
  // way and must be gone again at the end.
  chooseRow(w->puDeck(), 3);  // "Circle Arc" hides all deck rows
  EXPECT_FALSE(w->slArchFlat()->isVisible() || w->slDeckCp()->isVisible() || w->slArchFairCircle()->isVisible());

  // Two key presses, through "Straight" to "Hollow". What the rows on the way drew must not be
  // left behind.
  chooseRow(w->puSide(), 0);  // "Hollow": the Bezier side's shapes go
  EXPECT_EQ(kd().value("SideType"), KDValue(0));
  EXPECT_TRUE(w->slSideHollow()->isVisible());
  EXPECT_FALSE(w->slSideCp()->isVisible());
  EXPECT_FALSE(has(w, "BezierRt") || has(w, "BezierLt"));
  EXPECT_TRUE(has(w, "HollowUpperRt") && has(w, "HollowLowerLt"));
  w->slSideHollow()->setFocus();
  QTest::keyClick(w->slSideHollow(), Qt::Key_Left);
  EXPECT_EQ(kd().value("Hollowness"), KDValue(39));
  EXPECT_EQ(w->labHollowness()->text(), "39");
  // Goes from "Hollow" down through "Straight" and "Bezier" to "Sponson", so the control-point row
  // shown on the way has to be hidden again too.
  chooseRow(w->puSide(), 3);
  EXPECT_FALSE(w->slSideHollow()->isVisible() || w->slSideCp()->isVisible());
  EXPECT_FALSE(has(w, "HollowUpperRt"));
  EXPECT_TRUE(has(w, "SponsonUpperRt"));
}

TEST_F(CrossXWindow, SideBuildersKeepOneShapePerEntry) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // The builders store shapes under fixed names, so drawing the same kind of side again, even for
  // another station, must replace entries and leave this count as it is.
  const int before = w->cnvMainXS()->dObject2D->Count();
  w->DrawSideBezier(1500);
  w->DrawSideBezier(2500);
  EXPECT_EQ(w->cnvMainXS()->dObject2D->Count(), before);
  // Holding the old shape keeps its memory in use, so the new one can't turn up at the same
  // address and make the comparison below fail by chance.
  auto bezier = std::dynamic_pointer_cast<CurveShape>(w->cnvMainXS()->dObject2D->Value("BezierRt"));
  w->DrawSideBezier(2500);
  EXPECT_NE(w->cnvMainXS()->dObject2D->Value("BezierRt"), bezier);  // the newest replaces it
  w->DrawSideStraight(2500);
  w->DrawSideStraight(2500);
  // Straight sides bring six names of their own beside the Bezier ones. The second call adds
  // nothing, otherwise the count would rise by more than six.
  EXPECT_EQ(w->cnvMainXS()->dObject2D->Count(), before + 6);
  // Emptying removes the names instead of leaving empty entries to skip.
  w->EmptyDrawing();
  EXPECT_FALSE(has(w, "StraightSideRt") || has(w, "Hex") || has(w, "RightSide"));
  EXPECT_TRUE(has(w, "Water"));
  EXPECT_EQ(drawn(w), 0);
}

TEST_F(CrossXWindow, BodyPlanRunsAndTheirClearing) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // Gives the number of outlines expected for a choice. The interval is read from the session
  // values at each call, so the result follows the arrow presses made between calls.
  const auto stations = [&](int choice, bool hex) {
    return int(SectionShapes::BodyPlanStations(kd().int64("LocMaxSeamWth"), kd().int64("Length"),
                                               CD::dctStateMemory.value("DisplayInterval"), choice, hex)
                   .size());
  };
  choose(w->rgBowStern(), 3);  // "Both": half outlines and the centre line
  EXPECT_EQ(drawn(w), stations(3, false) + 1);
  EXPECT_FALSE(has(w, "BezierRt"));
  EXPECT_TRUE(has(w, "Water"));
  // If the outlines of "Both" were still there, the count would exceed the stations of "Bow" plus
  // the centre line.
  choose(w->rgBowStern(), 1);  // "Bow" replaces it
  EXPECT_EQ(drawn(w), stations(1, false) + 1);

  WindowCheck::pressArrow(w->udInterval(), true);  // 150 mm: redrawn at once
  EXPECT_EQ(CD::dctStateMemory.value("DisplayInterval"), 150);
  EXPECT_EQ(w->labInterval()->text(), "15 cm");
  EXPECT_EQ(drawn(w), stations(1, false) + 1);
  // Comes down from 150 to 50, which is the lower limit: the plain press after it changes nothing.
  WindowCheck::pressArrow(w->udInterval(), false, Qt::ShiftModifier);
  EXPECT_EQ(CD::dctStateMemory.value("DisplayInterval"), 50);
  WindowCheck::pressArrow(w->udInterval(), false);
  EXPECT_EQ(CD::dctStateMemory.value("DisplayInterval"), 50);

  // Goes further than a change of plan does: even the name "Water", which the body plan keeps, is
  // removed from the dictionary.
  choose(w->rgBowStern(), 0);  // "Clear" empties everything
  EXPECT_EQ(drawn(w), 0);
  EXPECT_EQ(w->cnvMainXS()->dObject2D->Count(), 0);

  // The next station change brings the single section back; an interval
  // change under "Clear" leaves it on show.
  WindowCheck::pressArrow(w->udPosition(), true);
  EXPECT_TRUE(has(w, "BezierRt"));
  const int single = drawn(w);
  // With "Clear" chosen there is no plan to redraw, so the press may change the stored interval
  // but must leave the single section alone.
  WindowCheck::pressArrow(w->udInterval(), true);
  EXPECT_TRUE(has(w, "BezierRt"));
  EXPECT_EQ(drawn(w), single);

  // Hexagons with "Show Hex"; checking it clears a body plan on show.
  WindowCheck::clickAtCentre(w->cbShowHex());
  EXPECT_TRUE(w->cbShowHex()->isChecked());
  choose(w->rgBowStern(), 2);
  // No extra 1 here, because the hexagon plan has no centre line.
  EXPECT_EQ(drawn(w), stations(2, true));
  // This second click unchecks the box. It clears the plan and moves the choice back to "Clear",
  // just as checking it does.
  WindowCheck::clickAtCentre(w->cbShowHex());
  EXPECT_EQ(w->rgBowStern()->checkedId(), 0);
  EXPECT_EQ(drawn(w), 0);
  // A station change shows the section again, now without the hexagon.
  WindowCheck::pressArrow(w->udPosition(), true);
  EXPECT_EQ(w->rgBowStern()->checkedId(), 0);
  auto hex = std::dynamic_pointer_cast<FigureShape>(w->cnvMainXS()->dObject2D->Value("Hex"));
  ASSERT_TRUE(hex);
  EXPECT_TRUE(hex->elements.empty());
}

TEST_F(CrossXWindow, TheHexagonJoinsTheSectionAtTheNextRebuild) {
  CD::dctStateMemory.set("PositionMM", 2000);
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // Checking the box doesn't draw the hexagon by itself; the arrow press below causes the rebuild
  // that picks up the new setting.
  WindowCheck::clickAtCentre(w->cbShowHex());
  WindowCheck::pressArrow(w->udPosition(), true);
  auto hex = std::dynamic_pointer_cast<FigureShape>(w->cnvMainXS()->dObject2D->Value("Hex"));
  ASSERT_TRUE(hex);
  EXPECT_EQ(hex->elements.size(), 6u);
  EXPECT_EQ(hex->BorderColor, Color(0xF4BC00));
}

TEST_F(CrossXWindow, AResizeSetsTheSectionUpAgainAndClearsABodyPlan) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  choose(w->rgBowStern(), 2);
  // Read before the resize, to show afterwards that the drawing was scaled up and not just given
  // more room.
  const double scale = w->cnvMainXS()->xToPixel;
  w->resize(1600, 1000);
  QApplication::processEvents();
  // A resize drops the plan like "Clear", but draws the single section again at once instead of
  // waiting for the next station change.
  EXPECT_EQ(w->rgBowStern()->checkedId(), 0);
  EXPECT_TRUE(has(w, "BezierRt"));
  EXPECT_GT(w->cnvMainXS()->xToPixel, scale);
  EXPECT_EQ(w->cnvMainXS()->width(), 833 + 320);
}

// Near the bow the underwater arc bends round a centre metres away, below
// the canvas: the picture shows the arc, and nothing along its radii.
TEST_F(CrossXWindow, AHollowBowSectionShowsNoRadiiOfItsArc) {
  CD::dctStateMemory.set("PositionMM", 800);
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  const UWArea& r = UWXS::acUWA.at(800);
  // Confirms that the default design still gives the kind of section this test is about; the arc
  // geometry used below would mean nothing for another kind.
  ASSERT_EQ(r.bottomType, 5);
  cnIsotropic* c = w->cnvMainXS();
  const QImage img = c->renderImage();
  // The arc's centre is turned into pixels with the canvas's own mapping, and the radius with its
  // scale, so both match the picture whatever size the canvas has.
  const double cx = double(c->xPixelFromX(r.pCircleCtr.x)), cy = double(c->yPixelFromY(r.pCircleCtr.y));
  const double rad = c->xToPixel * r.radius;
  ASSERT_GT(cy, img.height() + rad / 2);  // the centre lies far below the picture
  // The would-be radii of the right arc and of its mirror image, from each end
  // of the arc towards the centre, inside the picture and clear of the ends.
  int dark = 0, looked = 0;
  // Side -1 reflects x about the centre line as 2 * `xZeroPix` - x: with the line at 400, an x of
  // 450 becomes 350. The y values need no change.
  for (double side : {1.0, -1.0}) {
    const double x0 = side * cx + (side < 0 ? 2.0 * c->xZeroPix : 0.0);
    // The two ends of the arc are at its start angle and at that angle plus its sweep, both in
    // radians.
    for (double a : {r.arshStartAngle, r.arshStartAngle + r.arshArcAngle}) {
      const double ex = side * (cx + rad * std::cos(a)) + (side < 0 ? 2.0 * c->xZeroPix : 0.0);
      const double ey = cy + rad * std::sin(a);
      // `t` runs from 0 at the arc's end to 1 at its centre. Dividing by the radius makes steps of
      // one pixel, starting 8 pixels in so that the outline itself is not counted: for a radius of
      // 400, from 0.02 in steps of 0.0025.
      for (double t = 8.0 / rad; t < 1.0; t += 1.0 / rad) {
        const int x = int(std::lround(ex + t * (x0 - ex))), y = int(std::lround(ey + t * (cy - ey)));
        // A straight line that has left the rectangle doesn't enter it again, so the rest of the
        // way to the centre can be skipped.
        if (!img.rect().contains(x, y)) break;
        ++looked;
        dark += qGray(img.pixel(x, y)) < 80;
      }
    }
  }
  // Without this, a walk that left the picture at once would find no dark pixel and pass without
  // having looked at anything.
  EXPECT_GT(looked, 100);
  EXPECT_EQ(dark, 0);
}

TEST_F(CrossXWindow, TheLocatorFollowsItsViewAndTheStation) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cnvPosition()->yMax, 290);
  EXPECT_FALSE(w->cnvPosition()->dObject2D->HasKey("Water"));
  choose(w->rgBirdProfile(), 1);
  // The chosen view is kept in the session values, which is how it can outlast the window and be
  // found again on reopening below.
  EXPECT_EQ(CD::dctStateMemory.value("InxRG_BirdProfile"), 1);
  EXPECT_EQ(w->cnvPosition()->yMin, -98);
  EXPECT_TRUE(w->cnvPosition()->dObject2D->HasKey("Water"));
  auto line = std::dynamic_pointer_cast<CurveShape>(w->cnvPosition()->dObject2D->Value("Position"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->X, w->cnvPosition()->xPixelFromX(100.0));
  // Reopened in the profile, with its water band.
  app->WM->WindowChange(WindowManager::EnterExit);
  QApplication::processEvents();
  // The pointer is fetched afresh, as the earlier one belongs to a window that has been left.
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->rgBirdProfile()->checkedId(), 1);
  EXPECT_TRUE(w->cnvPosition()->dObject2D->HasKey("Water"));
}

TEST_F(CrossXWindow, HelpMarksOpenTheirPages) {
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // The order of the rows fixes the order of the noted titles. Index 0 is the hexagon page, 3 and
  // 4 are the two labels that share number 621, and the two clicks after the loop add 6 and 7,
  // eight in all.
  struct Case {
    QWidget* c;
    std::int64_t id;
  } cases[] = {{w->labHelpHex(), 612}, {w->labHelpDeck(), 608}, {w->labHelpSide(), 616},
               {w->labGap(), 621},     {w->labInterval(), 621}, {w->labPosition(), 620}};
  for (const Case& c : cases) EXPECT_EQ(qobject_cast<labAsk*>(c.c)->ID, c.id);
  for (const Case& c : cases) WindowCheck::clickAtCentre(c.c);
  WindowCheck::clickAtCentre(w->pbHelp_winXS_Overview());
  WindowCheck::clickAtCentre(w->ccDraft()->labTitle());
  ASSERT_EQ(helpTitles.size(), 8) << helpTitles.join(" | ").toStdString();
  EXPECT_TRUE(helpTitles[0].contains("Hex")) << helpTitles[0].toStdString();
  EXPECT_EQ(helpTitles[3], helpTitles[4]);
  EXPECT_TRUE(helpTitles[6].contains("Cross")) << helpTitles[6].toStdString();
  // The overview button takes no focus from the Tab key, so keyboard users go from one input to
  // the next without stopping on it.
  EXPECT_FALSE(w->pbHelp_winXS_Overview()->focusPolicy() & Qt::TabFocus);
}

TEST_F(CrossXWindow, BadStoredValuesAreBroughtIntoRangeOnceAtOpening) {
  // Two bad values but one message: the deck type 7 is reported and becomes 3, the last row, while
  // the station is brought back to the hull's end without a word.
  kd().set("DeckType", 7);
  CD::dctStateMemory.set("PositionMM", 9000);  // from a longer design
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  // Fatal, because the next line reads the first request and needs it to exist.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_TRUE(dialogs->requests[0].text.contains("DeckType"));
  EXPECT_EQ(kd().value("DeckType"), KDValue(3));
  EXPECT_EQ(w->puDeck()->currentIndex(), 3);
  EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), 5000);
  EXPECT_EQ(w->labPosition()->text(), "500 cm");
  // Rebuilds and body plans show no further message.
  WindowCheck::pressArrow(w->udPosition(), false);
  choose(w->rgBowStern(), 3);
  EXPECT_EQ(dialogs->requests.size(), 1);
}

TEST_F(CrossXWindow, LeavingWritesNothingBack) {
  // A full copy to compare with at the end. The station and the body-plan choice are view
  // settings, so changing them must leave no trace in the design.
  const DesignDict before = kd();
  winCrossX* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::pressArrow(w->udPosition(), true);
  choose(w->rgBowStern(), 1);
  app->WM->WindowChange(WindowManager::EnterExit);
  QApplication::processEvents();
  EXPECT_TRUE(kd() == before);
}

}  // namespace
