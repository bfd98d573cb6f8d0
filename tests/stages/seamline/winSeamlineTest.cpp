// The seamline stage window, driven through its real controls: the opened
// window and its default seam, each control with each modifier, the seam
// rule, the dial, the fading, resizing, leaving the stage, menus and help.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <tuple>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "canvas/FadeSteps.h"
#include "canvas/cnGraph.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccAngle60.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "help/HelpWindowBase.h"
#include "hull/SeamlineStage.h"
#include "hull/UWXS.h"
#include "stages/seamline/winSeamline.h"
#include "util/CD.h"
#include "util/Dbug.h"
#include "util/MsgCtr.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

// Fixture for tests that work on a live stage window. Design values are written through kd()
// before open(), so that opening draws from them. Control presses then change the same design, and
// leave() runs whatever the stage does on the way out. A test that needs several starting designs
// pairs each open() with a leave().
class SeamlineWindow : public AppFixture {
 protected:

  // Switches to the stage and lets pending events run before looking for the front window. The
  // cast gives null when some other window is in front. The checks are EXPECT because gtest's
  // ASSERT macros work only in functions returning void, so callers that use the pointer must
  // assert it themselves.
  winSeamline* open() {
    app->WM->WindowChange(WindowManager::Seamline);
    QApplication::processEvents();
    auto* w = qobject_cast<winSeamline*>(app->WM->FrontmostVisibleDocumentWindow());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }
  // Goes to the start window, which makes the seamline stage carry out its leaving work; the
  // events are processed so that tests can look at the results straight away.
  void leave() {
    app->WM->WindowChange(WindowManager::EnterExit);
    QApplication::processEvents();
  }
  // A missing layer counts as -1, not 0, so a check for an empty layer fails when the layer was
  // never created.
  static int count(const Group2DPtr& g) { return g ? g->Count() : -1; }
  // Gives null when the item is not a CurveShape, so the caller asserts the result before reading
  // coordinates.
  static std::shared_ptr<CurveShape> line(cnGraph* c, int i) {
    return std::dynamic_pointer_cast<CurveShape>(c->g2D_StraightLines->Item(i));
  }
};

TEST_F(SeamlineWindow, OpensWithTheDefaultSeamInBothViews) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), CD::activeName + ": Seamline");
  QStringList rows;
  for (int i = 0; i < w->puChoseWindow()->count(); ++i) rows << w->puChoseWindow()->itemText(i);
  EXPECT_EQ(rows, (QStringList{"Seamline", "EnterExit", "CurveArea", "Profile", "Waterline", "CrossX", "Angle"}));
  // The chooser stands on the row of the stage it belongs to, which is row 0 in this window's own
  // list.
  EXPECT_EQ(w->puChoseWindow()->currentIndex(), 0);
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_TRUE(w->tiFade()->isActive());
  EXPECT_EQ(w->tiFade()->interval(), 3000);

  // Plan view: -10 .. 5010 by -390 .. 390, both captions at the top right.
  cnIsotropic* plan = w->cnvOverhead();
  EXPECT_EQ(plan->xMin, -10);
  EXPECT_EQ(plan->xMax, 5010);
  EXPECT_EQ(plan->yMin, -390);
  EXPECT_EQ(plan->yMax, 390);
  for (auto [canvas, name, text] : {std::tuple{plan, "OverheadView", "Overhead View"},
                                    std::tuple{w->cnvSide(), "SideView", "Side View"}}) {
    auto cap = std::dynamic_pointer_cast<TextShape>(canvas->dObject2D->Value(name));
    ASSERT_TRUE(cap) << name;
    EXPECT_EQ(cap->Text, text);
    // The caption's X follows the canvas width, so it has to be set again whenever the canvas is
    // resized.
    EXPECT_EQ(cap->X, canvas->width() - 10);
  }
  // Side view: the seam chord and the waterline once each, keel and deck once each.
  EXPECT_EQ(count(w->cnvSide()->g2D_StraightLines), 2);
  EXPECT_EQ(count(w->cnvSide()->g2D_Polylines), 2);
  EXPECT_EQ(count(plan->g2D_Polylines), 2);
  // The lower edge lies 30 units beyond the design's draft, read from the design here so that the
  // check holds for whatever draft it carries.
  EXPECT_EQ(w->cnvSide()->yMin, -kd().int64("Draft") - 30);

  // The default seam: 26 points a half, both ending at (3200, 290).
  const auto& c = w->caches();
  for (const auto* pts : {&c.cacheOverheadBow, &c.cacheOverheadStern, &c.cacheSideBow, &c.cacheSideStern})
    EXPECT_EQ(pts->size(), 26u);
  // The meeting point comes from two design values: x is the location 3200 and y is half the
  // maximum width, 580 / 2 = 290. Bow and stern must share it or the seam would have a gap.
  EXPECT_EQ(c.cacheOverheadBow.back(), Point(3200, 290));
  EXPECT_EQ(c.cacheOverheadStern.back(), Point(3200, 290));
  // Neighbouring points are joined by separate lines, so 26 points make 25 items in each curve
  // group.
  for (const char* name : {"BowOverheadOri", "BowOverheadMir", "SternOverheadOri", "SternOverheadMir"})
    EXPECT_EQ(count(plan->dGO2D_CurveShape->Value(name)), 25) << name;
  EXPECT_EQ(count(w->cnvSide()->dGO2D_CurveShape->Value("BowSide")), 25);
  // Fading layers hold curves that a newer one has replaced; the first drawing replaces nothing,
  // so both start empty.
  EXPECT_EQ(count(plan->g2D_FadeG2D_Lines), 0);
  EXPECT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 0);

  // Controls, as the design holds them.
  struct Ctl {
    // One row per up-down control: its texts and help number, the value with its limits, then the
    // step for a plain press, with Shift and with Option.
    ccTitleAskIntUpDown* c;
    const char* title;
    qint64 help;
    std::int64_t value, min, max, jump, shift, option;
  };
  for (const Ctl& t : {Ctl{w->ccMaxSeam(), "Maximum Width", 408, 580, 300, 3000, 2, 10, 2},
                       Ctl{w->ccLocMaxSeam(), "Location Maximum Width", 412, 3200, 239, 4957, 10, 50, 10}}) {
    EXPECT_EQ(t.c->labTitle()->text(), t.title);
    EXPECT_EQ(t.c->labTitle()->ID, t.help);
    EXPECT_EQ(t.c->valNow, t.value) << t.title;
    EXPECT_EQ(t.c->minValue, t.min) << t.title;
    EXPECT_EQ(t.c->maxValue, t.max) << t.title;
    EXPECT_EQ(std::tuple(t.c->jump, t.c->jumpShift, t.c->jumpOption), std::tuple(t.jump, t.shift, t.option));
  }
  // The read-out shows a tenth of the stored value, so 580 reads 58, without a trailing decimal
  // zero.
  EXPECT_EQ(w->ccMaxSeam()->labMetric()->text(), "58");
  EXPECT_EQ(w->ccSeamAngle()->labTitle()->text(), "Seam Angle");
  EXPECT_EQ(w->ccSeamAngle()->labTitle()->ID, 420);
  EXPECT_EQ(w->cc4Val()->helpID, 416);
  ccFourValues* g = w->cc4Val();
  // The four gauge columns A to D hold the design values SW_B, SW_MB, SW_MS and SW_S in that
  // order; the arrow tests below press udA to udD and look at those keys.
  EXPECT_EQ(std::tuple(g->iA, g->iB, g->iC, g->iD), std::tuple(50, 170, 90, 85));
  EXPECT_EQ(std::tuple(g->iMinC, g->iMaxC), std::tuple(10, 300));
  EXPECT_EQ(g->label("labMaxD")->text(), "300");
  EXPECT_EQ(g->label("labMinA")->text(), "10");
}

TEST_F(SeamlineWindow, EveryControlIsReachable) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winSeamline::kDesignWidth, winSeamline::kDesignHeight));
}

TEST_F(SeamlineWindow, PlanBoundsTruncateTowardZero) {
  // The bound is half the width plus 100. For 580 that is 290 + 100 = 390. For 581 the half is
  // 290.5, and dropping the fraction keeps both sides at 390; rounding down would put the lower
  // edge at -391 and make the view lopsided.
  for (auto [width, bound] : {std::pair{580, 390}, std::pair{581, 390}, std::pair{800, 500}}) {
    kd().set("MaxSeamWth", width);
    winSeamline* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cnvOverhead()->yMin, -bound) << width;
    EXPECT_EQ(w->cnvOverhead()->yMax, bound) << width;
    // Leaving lets the next pass enter the stage afresh and draw from its own width.
    leave();
  }
}

TEST_F(SeamlineWindow, EveryControlStepsByItsModifier) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // The rows run in order and build on each other, so changing one step shifts the later results
  // for the same key. Width goes 580, 582, 592, 590; location 3200, 3210, 3160, 3170; the angle
  // -8, -7, -11. The gauge moves by 5 plain, 10 with Shift and 1 with Option. The final width 590
  // and location 3170 give the meeting point (3170, 295) checked afterwards.
  expectArrowSteps({
      {"width up", [&] { return w->ccMaxSeam()->udChangeVal(); }, true, Qt::NoModifier, "MaxSeamWth", 582},
      {"width shift", [&] { return w->ccMaxSeam()->udChangeVal(); }, true, Qt::ShiftModifier, "MaxSeamWth", 592},
      {"width option", [&] { return w->ccMaxSeam()->udChangeVal(); }, false, Qt::AltModifier, "MaxSeamWth", 590},
      {"loc up", [&] { return w->ccLocMaxSeam()->udChangeVal(); }, true, Qt::NoModifier, "LocMaxSeamWth", 3210},
      {"loc shift", [&] { return w->ccLocMaxSeam()->udChangeVal(); }, false, Qt::ShiftModifier, "LocMaxSeamWth",
       3160},
      {"loc option", [&] { return w->ccLocMaxSeam()->udChangeVal(); }, true, Qt::AltModifier, "LocMaxSeamWth",
       3170},
      {"angle up", [&] { return w->ccSeamAngle()->udAngle(); }, true, Qt::NoModifier, "SeamAngleDeg", -7},
      {"angle shift", [&] { return w->ccSeamAngle()->udAngle(); }, false, Qt::ShiftModifier, "SeamAngleDeg", -11},
      {"bow end up", [&] { return w->cc4Val()->arrows("udA"); }, true, Qt::NoModifier, "SW_B", 55},
      {"bow end shift", [&] { return w->cc4Val()->arrows("udA"); }, true, Qt::ShiftModifier, "SW_B", 65},
      {"stern mid option", [&] { return w->cc4Val()->arrows("udC"); }, false, Qt::AltModifier, "SW_MS", 89},
      {"stern end down", [&] { return w->cc4Val()->arrows("udD"); }, false, Qt::NoModifier, "SW_S", 80},
  });
  // The location moved the meeting point of both halves; the width is untouched by it.
  EXPECT_EQ(w->caches().cacheOverheadBow.back(), Point(3170, 295));
  EXPECT_EQ(w->caches().cacheOverheadStern.back(), Point(3170, 295));
}

// A width press may not bring the seam closer than 2 to the waterline width. From 534 a Shift
// press asks for 524, but with a waterline of 530 the result is 532, and with 531 it is 533. At
// the upper end, 3000 is the control's maximum and an upward press leaves it there.
TEST_F(SeamlineWindow, SeamWidthStaysAboveTheWaterline) {
  struct Case {
    const char* what;
    std::int64_t waterline, seam;
    bool up;
    Qt::KeyboardModifiers mods;
    std::int64_t expected;
    const char* metric;
  };
  for (const Case& c : {Case{"shift down under the waterline", 530, 534, false, Qt::ShiftModifier, 532, "53.2"},
                        Case{"an odd waterline", 531, 534, false, Qt::ShiftModifier, 533, "53.3"},
                        Case{"down to the waterline", 530, 532, false, Qt::NoModifier, 532, "53.2"},
                        Case{"up at the limit", 530, 3000, true, Qt::NoModifier, 3000, "300"}}) {
    // Both widths are set before opening, so the press is judged against this row's waterline.
    kd().set("MaxWtrWth", c.waterline);
    kd().set("MaxSeamWth", c.seam);
    winSeamline* w = open();
    ASSERT_NE(w, nullptr);
    WindowCheck::pressArrow(w->ccMaxSeam()->udChangeVal(), c.up, c.mods);
    // The design and the control are checked separately: the corrected value must reach the
    // control too, or its next step would start from the wrong number.
    EXPECT_EQ(kd().int64("MaxSeamWth"), c.expected) << c.what;
    EXPECT_EQ(w->ccMaxSeam()->valNow, c.expected) << c.what;
    // The read-out shows what the design holds.
    EXPECT_EQ(w->ccMaxSeam()->labMetric()->text(), c.metric) << c.what;
    // The halving is done in integers before the conversion to double, so the odd width 533 gives
    // 266 and not 266.5.
    EXPECT_EQ(w->caches().cacheOverheadBow.back().y, double(c.expected / 2)) << c.what;
    // A location press leaves the width alone.
    WindowCheck::pressArrow(w->ccLocMaxSeam()->udChangeVal(), true);
    // The seam rule must not act on the width when only the location moves, even where the width
    // already stands at its limit.
    EXPECT_EQ(kd().int64("MaxSeamWth"), c.expected) << c.what;
    leave();
  }
}

TEST_F(SeamlineWindow, DialDrawsItsArmAndRetiltsOnlyTheSideView) {
  struct Case {
    std::int64_t deg;
    int lines;
  };
  // A level dial has one line, while a tilted one has two.
  for (const Case& c : {Case{0, 1}, Case{-8, 2}}) {
    kd().set("SeamAngleDeg", c.deg);
    winSeamline* w = open();
    ASSERT_NE(w, nullptr);
    cnGraph* dial = w->ccSeamAngle()->cnvAngle();
    // Asserted before the arm is fetched, because the index below relies on this count.
    ASSERT_EQ(count(dial->g2D_StraightLines), c.lines) << c.deg;
    // The arm is the last line drawn, so its index is the count less one in both cases.
    auto arm = line(dial, c.lines - 1);
    ASSERT_TRUE(arm);
    EXPECT_EQ(std::tuple(arm->X, arm->Y), std::tuple(85.0, 40.0));
    // The arm runs 80 units to the left from the hub at (85, 40). At -8 degrees its tip is near
    // (5.8, 51.1); canvas y grows downwards, so a negative angle gives a larger y. The factor
    // 0.017453293 turns degrees into radians, and half a unit of tolerance leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(arm->X2, 85.0 - 80.0 * std::cos(c.deg * 0.017453293), 0.5);
    EXPECT_NEAR(arm->Y2, 40.0 - 80.0 * std::sin(c.deg * 0.017453293), 0.5);  // below the hub when negative
    EXPECT_EQ(w->ccSeamAngle()->labAngle()->text(), QString::number(c.deg) + QChar(0x00B0));
    leave();
  }

  kd().set("SeamAngleDeg", -8);
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // These are copies taken before the press, since the redraw renews the window's cached points.
  const auto plan = w->caches().cacheOverheadBow;
  const double before = w->caches().cacheSideBow.back().y;
  WindowCheck::pressArrow(w->ccSeamAngle()->udAngle(), true, Qt::ShiftModifier);  // -8 -> -4
  EXPECT_EQ(kd().int64("SeamAngleDeg"), -4);
  EXPECT_EQ(w->caches().cacheOverheadBow, plan);
  // Height of the straight seam chord at the widest point: from 330 at x = 0 to 180 at x = 5000,
  // so 330 - 0.64 * 150 = 234 at 3200. The tilt then lowers the side curve by the half width times
  // the tangent of the angle: 290 * tan 4 is about 20.3, giving 213.7. At -8 degrees it was about
  // 193.2, so a flatter angle raises the curve.
  const double chord = 330.0 + 3200.0 / 5000.0 * (180.0 - 330.0);
  EXPECT_NEAR(w->caches().cacheSideBow.back().y, chord - 290.0 * std::tan(4 * 0.017453293), 1e-9);
  EXPECT_GT(w->caches().cacheSideBow.back().y, before);
  // Both old side curves fade; the plan view has nothing to fade.
  EXPECT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 2);
  EXPECT_EQ(count(w->cnvOverhead()->g2D_FadeG2D_Lines), 0);
}

TEST_F(SeamlineWindow, GaugeRedrawsOnlyTheHalfThatChanged) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  const auto stern = w->caches().cacheOverheadStern;
  // Column B belongs to the bow half, so the stern points must come through unchanged.
  WindowCheck::pressArrow(w->cc4Val()->arrows("udB"), true);
  EXPECT_EQ(kd().int64("SW_MB"), 175);
  EXPECT_EQ(w->caches().cacheOverheadStern, stern);
  EXPECT_EQ(count(w->cnvOverhead()->g2D_FadeG2D_Lines), 2);  // the bow's two plan curves
  // A half has a mirrored pair of curves in the plan view but a single curve in the side view,
  // hence 2 there and 1 here.
  EXPECT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 1);

  // A press at a limit changes nothing and draws nothing.
  w->cc4Val()->iD = 10;
  // The gauge and the design are both put at the limit of 10, so the press starts from a state in
  // which they agree.
  kd().set("SW_S", 10);
  // A copy of the whole design, so that a change to any key would show, not just one to SW_S.
  const DesignDict before = kd();
  WindowCheck::pressArrow(w->cc4Val()->arrows("udD"), false);
  EXPECT_TRUE(kd() == before);
  // These are still the two curves left by the earlier bow press; a needless redraw would have
  // added more.
  EXPECT_EQ(count(w->cnvOverhead()->g2D_FadeG2D_Lines), 2);
}

TEST_F(SeamlineWindow, FadingLowersToClearAndRemoves) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // Always returning the top of the range makes every fade step the largest one, which turns a
  // random fade into a fixed sequence.
  auto old = FadeSteps::setRandomSource([](std::int64_t, std::int64_t hi) { return hi; });
  WindowCheck::pressArrow(w->ccSeamAngle()->udAngle(), true);
  Group2DPtr layer = w->cnvSide()->g2D_FadeG2D_Lines;
  ASSERT_EQ(count(layer), 2);
  auto first = std::dynamic_pointer_cast<Group2D>(layer->Item(0));
  ASSERT_TRUE(first && first->Count() == 25);
  EXPECT_EQ(first->Item(0)->BorderColor, Color(0xA0A0A0));
  std::vector<double> seen;
  // The opacity is read before each tick, so the first entry is the starting value. The limit of
  // 12 ends the loop should the layer never empty.
  for (int tick = 0; tick < 12 && layer->Count() > 0; ++tick) {
    auto g = std::dynamic_pointer_cast<Group2D>(layer->Item(0));
    seen.push_back(g->Item(0)->BorderOpacity);
    // The timer's action is called directly, as waiting for real ticks would take three seconds
    // each.
    w->tiFade_Action();
  }
  // The source is shared by the whole process, so it is put back before the assertions below can
  // end the test early.
  FadeSteps::setRandomSource(old);
  // 80, 71, ... 8, then 0 (never below), then gone.
  ASSERT_EQ(seen.size(), 10u);
  // With steps of 9 the readings are 80, 71 and so on to 8 at index 8. The next step would give -1
  // and is held at 0, at index 9. A curve at 0 is still in the layer, and the tick after that
  // removes it. Ten readings followed by an empty layer also show that both curves went together.
  EXPECT_EQ(seen[1], 71.0);
  EXPECT_EQ(seen[9], 0.0);
  EXPECT_EQ(count(layer), 0);
}

TEST_F(SeamlineWindow, ResizeRedrawsOnceUnlessIgnored) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::pressArrow(w->ccMaxSeam()->udChangeVal(), true);
  // The two replaced side curves serve as a marker: a full redraw clears them, so their count
  // tells whether one took place.
  ASSERT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 2);
  // While this flag is set a resize must not redraw. It is static and outlives the window, so it
  // is cleared again before the second resize.
  MsgCtr::SetTrueFalse("IgnoreResize", true);
  w->resize(1400, 900);
  QApplication::processEvents();
  EXPECT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 2);
  MsgCtr::SetTrueFalse("IgnoreResize", false);
  // Measured after the ignored resize, so the differences below come from the second one alone.
  const QSize before = w->cnvOverhead()->size();
  const int sideTop = w->cnvSide()->y(), maxTop = w->ccMaxSeam()->y();
  w->resize(w->width() + 200, w->height() + 200);
  QApplication::processEvents();
  // The plan view takes up all the extra height. The side view keeps its 260 and moves down with
  // the controls, while both views share the extra width.
  EXPECT_EQ(w->cnvOverhead()->size(), before + QSize(200, 200));
  EXPECT_EQ(w->cnvSide()->height(), 260);
  EXPECT_EQ(w->cnvSide()->y(), sideTop + 200);
  EXPECT_EQ(w->ccMaxSeam()->y(), maxTop + 200);
  EXPECT_EQ(w->cnvSide()->width(), w->cnvOverhead()->width());
  // Only the set-up and the current seam remain.
  EXPECT_EQ(count(w->cnvSide()->g2D_FadeG2D_Lines), 0);
  // The same counts as in a newly opened window: the old drawing is cleared first, otherwise the
  // set-up lines would pile up with each resize.
  EXPECT_EQ(count(w->cnvSide()->g2D_StraightLines), 2);
  EXPECT_EQ(count(w->cnvSide()->g2D_Polylines), 2);
  auto cap = w->cnvOverhead()->dObject2D->Value("OverheadView");
  ASSERT_TRUE(cap);
  EXPECT_EQ(cap->X, w->cnvOverhead()->width() - 10);
}

TEST_F(SeamlineWindow, ResizeTimesItsStepsIntoTheDigest) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // Empties the digest so that it holds only the lines of this resize.
  Dbug::ResetForTests();
  // Every reading of the counter moves it on by a millisecond, so each lap
  // (start, the timed step, end) reads as one millisecond.
  double counter = 0.0;
  const Dbug::MicroCounter old = Dbug::setMicroCounter([&] { return counter += 1000.0; });
  w->resize(w->width() + 100, w->height() + 100);
  QApplication::processEvents();
  // The replacement counter refers to a local variable, so it must be taken out before the
  // function returns.
  Dbug::setMicroCounter(old);
  const QStringList lines = Dbug::debugDigest().split('\n', Qt::SkipEmptyParts);
  QStringList labels;
  for (const QString& line : lines) {
    // Each line has to be a time with six decimals, a bullet, a label and a lap of exactly
    // .001000. The label is captured, so the list below checks both which steps ran and in what
    // order.
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8("^\\d*\\.\\d{6} \u2022 (.*): \\.001000$")).match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    labels << m.captured(1);
  }
  // Clearing comes first, then the set-up of both views, then the curves drawn on top. Each label
  // appearing once also shows that the resize redrew only once.
  EXPECT_EQ(labels, (QStringList{"Clear Drawinging", "SetupOverhead", "SetupSide", "SeamBow and Stern"}));
  EXPECT_TRUE(Dbug::debugDigest().endsWith('\n'));
}

TEST_F(SeamlineWindow, LeavingRebuildsOnlyWhenTheSeamChanged) {
  // True only while all three flags are set, so a false result means that at least one was
  // cleared.
  auto flagsSet = [] { return UWXS::isInitialized && UWXS::isUptoDate_acUWA && UWXS::isUptoDate_acUWA_cm; };
  // Pretends that the hull results are current, so a later false reading must come from the visit
  // to the stage.
  auto setFlags = [] { UWXS::isInitialized = UWXS::isUptoDate_acUWA = UWXS::isUptoDate_acUWA_cm = true; };

  // Set before opening, so the check covers the entry to the stage as well as the leaving.
  setFlags();
  open();
  leave();
  EXPECT_TRUE(flagsSet()) << "an unchanged visit";

  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // Changes SW_B, a value that shapes the bow half in plan.
  WindowCheck::pressArrow(w->cc4Val()->arrows("udA"), true);
  leave();
  EXPECT_FALSE(flagsSet()) << "a shape value changed";

  // The next unchanged visit finds both fingerprints renewed.
  setFlags();
  open();
  leave();
  EXPECT_TRUE(flagsSet()) << "unchanged after a change";

  w = open();
  ASSERT_NE(w, nullptr);
  // The flags are still set from the visit just checked. The angle leaves the plan curves alone,
  // yet it must count as a change of the seam.
  WindowCheck::pressArrow(w->ccSeamAngle()->udAngle(), true);
  leave();
  EXPECT_FALSE(flagsSet()) << "only the angle changed";
  // None of these visits made the seam too narrow, so leaving never had to show a message.
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(SeamlineWindow, LeavingWidensASeamNarrowerThanTheWaterline) {
  // As a file may hold it: the seam 2 mm wider than the 530 waterline at its
  // widest, but widest far aft of the waterline's widest point.
  kd().set("MaxSeamWth", 532);
  kd().set("LocMaxSeamWth", 4000);
  // Confirms that the starting design really breaks the rule; without it the test could pass with
  // nothing to correct.
  ASSERT_GT(DesignTies::SeamExcess(kd()), 0);
  open();
  leave();
  // The stage's own message, then the leave's, which names the values the
  // correction changed (the bow's shape with the width), as a leave names
  // every value it changed.
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, SeamlineStage::NarrowSeamMessage());
  EXPECT_TRUE(dialogs->requests[0].text.startsWith("You have created a seamline that in some places is narrower"));
  EXPECT_EQ(dialogs->requests[1].text.toStdString(),
            (DesignTies::BroughtAlong::Header() + QString::fromUtf8("\nSW_B: 50 → 60"
                                                                        "\nMaxSeamWth: 532 → 542")).toStdString());
  EXPECT_EQ(kd().int64("MaxSeamWth"), 542);
  // Zero means that no place is left where the seam is too narrow, so the widening from 532 to 542
  // was enough.
  EXPECT_EQ(DesignTies::SeamExcess(kd()), 0);
}

TEST_F(SeamlineWindow, MenusChooserAndTheHiddenTestButton) {
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  QMenuBar* bar = w->menuBar();
  for (const char* id : {"FileNew", "FileOpen", "FileSave"})
    EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  EXPECT_TRUE(MainMenuBar::Item(bar, "FileQuit")->isEnabled());
  // The window's own stage, from the menu or the chooser, does nothing.
  MainMenuBar::Item(bar, "DesignSeamline")->trigger();
  // Row 0 is this stage. The signal is emitted by hand because QComboBox sends activated only for
  // a user's choice.
  emit w->puChoseWindow()->activated(0);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->FrontmostVisibleDocumentWindow(), w);

  // Setting the index alone does not send activated, so both calls are needed to imitate picking
  // row 4, Waterline.
  w->puChoseWindow()->setCurrentIndex(4);
  emit w->puChoseWindow()->activated(4);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Waterline);

  // The hidden test button returns to the stage shown before.
  w = open();
  ASSERT_NE(w, nullptr);
  // The button is hidden and cannot be clicked, so its handler is called directly. This window was
  // opened from Waterline, which makes that the stage to return to.
  w->pbTest_Pressed();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Waterline);

  // Quit with changes: back to the start window, which says so.
  w = open();
  ASSERT_NE(w, nullptr);
  // The width press leaves the design with an unsaved change, which is what Quit has to react to.
  WindowCheck::pressArrow(w->ccMaxSeam()->udChangeVal(), true);
  MainMenuBar::Item(w->menuBar(), "FileQuit")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  ASSERT_FALSE(dialogs->requests.isEmpty());
  EXPECT_EQ(dialogs->requests.back().text, "Decide how to handle unsaved changes.");
  // No exit code was recorded, so the application has not quit while the changes are undecided.
  EXPECT_TRUE(quitCodes.empty());

  // The chooser answers the keyboard as it answers the mouse.
  w = open();
  ASSERT_NE(w, nullptr);
  // The End key selects the last row, Angle, and the stage must change without any click.
  QTest::keyClick(w->puChoseWindow(), Qt::Key_End);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Angle);
}

TEST_F(SeamlineWindow, HelpOpensTheStagePages) {
  QStringList shown;
  // The replacement runner notes each help window's title instead of showing it modally, which
  // would hold up the test until someone closed it.
  auto old = HelpWindowBase::setModalRunner([&](HelpWindowBase& h) { shown << h.windowTitle(); });
  winSeamline* w = open();
  ASSERT_NE(w, nullptr);
  // Three different routes to help are clicked: the overview button, the gauge's help glyph and
  // the title of a control. The titles are recorded in that order.
  WindowCheck::clickAtCentre(w->pbHelpSeamlineOverview());
  QLabel* glyph = w->cc4Val()->label("labHelp");
  ASSERT_NE(glyph, nullptr);
  WindowCheck::clickAtCentre(glyph);
  WindowCheck::clickAtCentre(w->ccMaxSeam()->labTitle());
  // Put back before the assertions, so that a failure here does not leave later tests with a
  // runner that writes to a local list.
  HelpWindowBase::setModalRunner(old);
  const QStringList pages{"Seamline", "Overhead Seamline Curve Adjuster", "Maximum Width"};
  // The loop below indexes both lists together, so their lengths must match first.
  ASSERT_EQ(shown.size(), pages.size());
  for (int i = 0; i < pages.size(); ++i) EXPECT_TRUE(shown[i].contains(pages[i])) << shown[i].toStdString();
}

}  // namespace
