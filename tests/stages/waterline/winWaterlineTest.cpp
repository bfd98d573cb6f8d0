// The waterline stage window, driven through its real controls: what it
// shows for the tutor design, the canvas mapping and the drawn halves, each
// control with each modifier, the width rule, the fading of superseded
// curves, resizing, leaving the stage, the menus and the help pages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "help/HelpWindowBase.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "hull/WaterlineStage.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/waterline/winWaterline.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/MsgCtr.h"

#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/WindowCheck.h"

namespace {

// Works the waterline stage through its controls and compares the design values, cached curve
// points, drawn shapes and pixels with fixed numbers. A press goes from the arrows to the
// control's value and the design, then to a redraw that moves the replaced curves into a fading
// list. Leaving the stage is a step of its own: there the waterline is compared with the seam, and
// may be corrected or reported. Values the window should load are therefore set before open(), and
// results of the check are read after leave(). A table of long press sequences, run on the tutor
// and on a newly named design, closes the gaps between the single cases.
const QStringList kCurveKeys = {"BowOverheadOri", "BowOverheadMir", "SternOverheadOri", "SternOverheadMir"};

class WaterlineWindow : public AppFixture {
 protected:

  // Switches to the stage and hands back its window, or null after a recorded failure, so callers
  // assert before using it. The fade timer is stopped because a tick during a slow test would
  // change the opacities and counts being checked; tests call tiFade_Action() instead.
  winWaterline* open() {
    app->WM->WindowChange(WindowManager::Waterline);
    QApplication::processEvents();
    auto* w = qobject_cast<winWaterline*>(front());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
      // Fade ticks come from the tests themselves.
      w->tiFade()->stop();
    }
    return w;
  }
  // Going to the start window runs the stage's leaving check, which may change the design or show
  // a message. Window pointers from open() should not be used after this; call open() again.
  void leave() {
    app->WM->WindowChange(WindowManager::EnterExit);
    QApplication::processEvents();
  }
  // The window sized so its area under the menu bar is width x height.
  static void sizeBoard(winWaterline* w, int width, int height) {
    // The difference between the window and its central widget is what the menu bar takes. With a
    // bar of 22 pixels, for example, a board of 768 needs a window of 790.
    const int bar = w->height() - w->centralWidget()->height();
    w->resize(width, height + bar);
    QApplication::processEvents();
  }

  // Counts groups, not segments: each redrawn half adds two, the curve and its mirror, so one half
  // gives 2 and both give 4.
  static int fading(winWaterline* w) { return w->cnvWaterline()->g2D_FadeG2D_Lines->Count(); }
  // A redraw puts a new group under the key, so comparing the pointer before and after tells
  // whether that half was redrawn.
  static Group2DPtr curve(winWaterline* w, const QString& key) {
    return w->cnvWaterline()->dGO2D_CurveShape->Value(key);
  }
};

TEST_F(WaterlineWindow, OpensWithTheTutorDesign) {
  // Set before open(), because the title is checked against the name held while the window opens.
  CD::activeName = "NoNameYet";
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "NoNameYet: Waterline");
  QStringList rows;
  for (int i = 0; i < w->puChoseWindow()->count(); ++i) rows << w->puChoseWindow()->itemText(i);
  EXPECT_EQ(rows, (QStringList{"Waterline", "EnterExit", "CurveArea", "Profile", "Seamline", "CrossX", "Angle"}));
  EXPECT_EQ(w->puChoseWindow()->currentIndex(), 0);
  EXPECT_EQ(w->minimumSize(), QSize(1280, 768));
  EXPECT_EQ(w->maximumSize(), QSize(3000, 2000));
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_EQ(w->tiFade()->interval(), 3000);
  EXPECT_FALSE(w->tiFade()->isSingleShot());

  struct Titled {
    ccTitleAskIntUpDown* c;
    const char* title;
    qint64 help;
    // Values, limits and steps are in millimetres, while the metric label shows centimetres: 530
    // reads 53. The location's limits lie 10 mm inside the waterline's ends, 229 + 10 = 239 and
    // 4967 - 10 = 4957.
    std::int64_t value, min, max, jump, shift, option;
    const char* metric;
  } titled[] = {
      {w->ccMaxWaterline(), "Maximum Width", 508, 530, 250, 3000, 2, 10, 2, "53"},
      // Inside the waterline's ends (229 .. 4967) as the opening range check holds it.
      {w->ccLocMaxWaterline(), "Location Maximum Width", 512, 3000, 239, 4957, 10, 50, 10, "300"},
  };
  for (const Titled& t : titled) {
    EXPECT_EQ(t.c->labTitle()->text(), t.title);
    EXPECT_EQ(t.c->labTitle()->ID, t.help) << t.title;
    EXPECT_EQ(t.c->valNow, t.value) << t.title;
    EXPECT_EQ(t.c->minValue, t.min) << t.title;
    EXPECT_EQ(t.c->maxValue, t.max) << t.title;
    EXPECT_EQ(t.c->jump, t.jump) << t.title;
    EXPECT_EQ(t.c->jumpShift, t.shift) << t.title;
    EXPECT_EQ(t.c->jumpOption, t.option) << t.title;
    EXPECT_EQ(t.c->labMetric()->text(), t.metric) << t.title;
  }
  ccFourValuesMinimal* g = w->cc4Val();
  EXPECT_EQ(g->helpID, 516);
  // The four fields follow the order WW_B, WW_MB, WW_MS, WW_S, from bow to stern. The later tests
  // rely on the same order when they pair udA .. udD with those keys.
  EXPECT_EQ((std::vector<std::int64_t>{g->iA, g->iB, g->iC, g->iD}), (std::vector<std::int64_t>{35, 145, 85, 50}));
  EXPECT_EQ((std::vector<std::int64_t>{g->iMinA, g->iMaxA, g->iMinD, g->iMaxD}),
            (std::vector<std::int64_t>{10, 300, 10, 300}));
  EXPECT_EQ(g->label("labMaxC")->text(), "300");
  EXPECT_EQ(g->label("labMinC")->text(), "10");

  // The first drawing: both halves, 25 segments each, the bow's points cached.
  for (const QString& key : kCurveKeys) {
    ASSERT_TRUE(curve(w, key)) << key.toStdString();
    EXPECT_EQ(curve(w, key)->Count(), 25) << key.toStdString();
  }
  // Twenty-five segments need 26 points. Point 12 is pinned because the pixel test looks for the
  // curve at that place.
  ASSERT_EQ(w->cacheWaterBow.size(), 26u);
  EXPECT_NEAR(w->cacheWaterBow[12].x, 771.806, 0.0005);
  EXPECT_NEAR(w->cacheWaterBow[12].y, 91.059, 0.0005);
  // The stern's points start at the aft end, so front() is the end and back() the widest point,
  // just as the bow's run from the forward end.
  EXPECT_EQ(w->cacheWaterStern.front().x, 4967.0);
  EXPECT_EQ(fading(w), 0);
  EXPECT_EQ(w->cnvWaterline()->lineUnderConstruction->Count(), 0);
}

TEST_F(WaterlineWindow, EveryControlIsReachable) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winWaterline::kDesignWidth, winWaterline::kDesignHeight));
}

TEST_F(WaterlineWindow, ControlsKeepTheirEdgesWhenEnlarged) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  struct Case {
    QWidget* c;
    // The board grows by 200 both ways. The canvas takes it up in its size, 1240 x 550 to 1440 x
    // 750; the controls at the left and in the middle only move down by 200; the chooser and the
    // two buttons at the right move by 200 in both directions.
    QRect design, enlarged;
  } cases[] = {
      {w->cnvWaterline(), {20, 20, 1240, 550}, {20, 20, 1440, 750}},
      {w->ccMaxWaterline(), {30, 580, 180, 50}, {30, 780, 180, 50}},
      {w->ccLocMaxWaterline(), {30, 640, 180, 50}, {30, 840, 180, 50}},
      {w->cc4Val(), {513, 580, 270, 120}, {513, 780, 270, 120}},
      {w->pbHelpWaterlineOverview(), {0, 575, 25, 22}, {0, 775, 25, 22}},
      {w->puChoseWindow(), {1140, 705, 120, 20}, {1340, 905, 120, 20}},
      {w->pbQuit(), {1180, 730, 80, 20}, {1380, 930, 80, 20}},
      {w->pbTest(), {1088, 730, 80, 20}, {1288, 930, 80, 20}},
  };
  sizeBoard(w, 1280, 768);
  for (const Case& c : cases) EXPECT_EQ(c.c->geometry(), c.design) << c.c->objectName().toStdString();
  sizeBoard(w, 1480, 968);
  for (const Case& c : cases) EXPECT_EQ(c.c->geometry(), c.enlarged) << c.c->objectName().toStdString();
}

TEST_F(WaterlineWindow, CanvasShowsTheTutorDesignAtTrueProportions) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  sizeBoard(w, 1280, 768);
  cnIsotropic* c = w->cnvWaterline();
  ASSERT_EQ(c->size(), QSize(1240, 550));
  EXPECT_EQ((std::vector<qint64>{c->xMin, c->xMax, c->yMin, c->yMax}), (std::vector<qint64>{-10, 5010, -680, 680}));
  // Six pixels stay free on each side, so 1240 - 12 = 1228 pixels carry 5020 mm. The height would
  // allow (550 - 12) / 1360 = 0.396, and the smaller scale has to win or the hull would run off
  // the canvas.
  EXPECT_NEAR(c->xToPixel, 1228.0 / 5020.0, 1e-12);  // 0.2446 px/mm: the length governs
  // The left edge shows -10 mm, so zero lies at 6 + 10 x 0.2446 = 8.4, which becomes 8. The marks
  // follow from it: 8 + 229 x 0.2446 gives 64, and 8 + 4967 x 0.2446 gives 1223.
  EXPECT_EQ(c->xZeroPix, 8);
  EXPECT_EQ(c->yZeroPix, 275);
  struct Mark {
    const char* key;
    double x, y;
    Color fill;
  } marks[] = {{"Enter", 64, 275, Color(0x008040)}, {"Leave", 1223, 275, Color(0xFF8000)}};
  for (const Mark& m : marks) {
    const Object2DPtr s = c->dObject2D->Value(m.key);
    ASSERT_TRUE(s) << m.key;
    EXPECT_EQ(s->X, m.x) << m.key;
    EXPECT_EQ(s->Y, m.y) << m.key;
    EXPECT_EQ(s->FillColor, m.fill) << m.key;
    EXPECT_EQ(s->BorderOpacity, 0.0) << m.key;
  }
  // The seam outline, both sides, as faint reference lines; the centre line.
  EXPECT_EQ(c->g2D_Polylines->Count(), 2);
  EXPECT_EQ(c->g2D_StraightLines->Count(), 1);

  // Pixels: the curve's colour at bow point 12 on both sides, white between.
  const QImage img = c->renderImage();
  const double g = c->xToPixel;
  // With the scale of 0.2446 this gives column 8 + 189 = 197 and an offset of 22, so the curve is
  // looked for at rows 253 and 297.
  const int col = 8 + int(std::lround(771.806 * g)), off = int(std::lround(91.059 * g));
  // Returns the largest excess of blue over red in the 3 x 3 pixels around a point; white and grey
  // give 0. The neighbourhood absorbs a pixel of rounding and the softened edges of the line.
  auto bluest = [&](int x, int y) {
    int best = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const QRgb p = img.pixel(x + dx, y + dy);
        best = std::max(best, qBlue(p) - qRed(p));
      }
    return best;
  };
  EXPECT_GT(bluest(col, 275 - off), 60) << "upper side";
  EXPECT_GT(bluest(col, 275 + off), 60) << "mirror side";
  EXPECT_EQ(img.pixel(col, 275 - off / 2), qRgb(255, 255, 255)) << "inside the waterline";
}

TEST_F(WaterlineWindow, EveryControlStepsByItsModifier) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  // The rows build on each other, so their order matters: the width goes 530, 532, 542, 544, 542
  // and the bow value 35, 40, 50, 51. Inserting or moving a row changes the expected value of the
  // later ones with the same key.
  expectArrowSteps({
      {"width up", [&] { return w->ccMaxWaterline()->udChangeVal(); }, true, Qt::NoModifier, "MaxWtrWth", 532},
      {"width shift", [&] { return w->ccMaxWaterline()->udChangeVal(); }, true, Qt::ShiftModifier, "MaxWtrWth", 542},
      {"width option", [&] { return w->ccMaxWaterline()->udChangeVal(); }, true, Qt::AltModifier, "MaxWtrWth", 544},
      {"width down", [&] { return w->ccMaxWaterline()->udChangeVal(); }, false, Qt::NoModifier, "MaxWtrWth", 542},
      {"loc up", [&] { return w->ccLocMaxWaterline()->udChangeVal(); }, true, Qt::NoModifier, "LocMaxWtrWth", 3010},
      {"loc shift", [&] { return w->ccLocMaxWaterline()->udChangeVal(); }, true, Qt::ShiftModifier, "LocMaxWtrWth",
       3060},
      {"loc option", [&] { return w->ccLocMaxWaterline()->udChangeVal(); }, true, Qt::AltModifier, "LocMaxWtrWth",
       3070},
      {"loc down", [&] { return w->ccLocMaxWaterline()->udChangeVal(); }, false, Qt::NoModifier, "LocMaxWtrWth",
       3060},
      {"bow up", [&] { return w->cc4Val()->arrows("udA"); }, true, Qt::NoModifier, "WW_B", 40},
      {"bow shift", [&] { return w->cc4Val()->arrows("udA"); }, true, Qt::ShiftModifier, "WW_B", 50},
      {"bow option", [&] { return w->cc4Val()->arrows("udA"); }, true, Qt::AltModifier, "WW_B", 51},
      {"mid-bow down", [&] { return w->cc4Val()->arrows("udB"); }, false, Qt::NoModifier, "WW_MB", 140},
      {"mid-stern shift", [&] { return w->cc4Val()->arrows("udC"); }, true, Qt::ShiftModifier, "WW_MS", 95},
      {"stern down", [&] { return w->cc4Val()->arrows("udD"); }, false, Qt::NoModifier, "WW_S", 45},
  });
  // The last drawing is of the design as it now stands.
  EXPECT_EQ(w->cacheWaterBow.back().x, 3060.0);
  EXPECT_EQ(w->cacheWaterBow.back().y, 2.0 + 269.0);  // 542 / 2 - 2, plus the end's 2
}

TEST_F(WaterlineWindow, WidthPressesStayUnderTheSeam) {
  struct Case {
    const char* what;
    // The width may reach 2 mm under the seam, and an odd seam counts as the even number below it:
    // 580 and 581 both give 578. A Shift press from 570 would reach 580 and is held at 578, while
    // 571 + 2 = 573 is under the limit and stays odd.
    long long seam, width;
    Qt::KeyboardModifiers mods;
    long long held;
    const char* metric;
  } cases[] = {
      {"up into the limit", 580, 578, Qt::NoModifier, 578, "57.8"},
      {"shift past it", 580, 570, Qt::ShiftModifier, 578, "57.8"},
      {"odd seam", 581, 578, Qt::NoModifier, 578, "57.8"},
      {"odd width below the limit stays odd", 580, 571, Qt::NoModifier, 573, "57.3"},
  };
  for (const Case& c : cases) {
    // Seam and width are in place before open(), so that the control starts from this row's width
    // rather than the one the last row left.
    kd().set("MaxSeamWth", c.seam);
    kd().set("MaxWtrWth", c.width);
    winWaterline* w = open();
    ASSERT_NE(w, nullptr);
    WindowCheck::pressArrow(w->ccMaxWaterline()->udChangeVal(), true, c.mods);
    EXPECT_EQ(kd().value("MaxWtrWth"), KDValue(c.held)) << c.what;
    EXPECT_EQ(w->ccMaxWaterline()->valNow, c.held) << c.what;
    // The read-outs show what the design holds, not the press before the cap.
    EXPECT_EQ(w->ccMaxWaterline()->labMetric()->text(), c.metric) << c.what;
    // Integer division drops the half of an odd width: 573 / 2 is 286, so the widest point lies at
    // 286 - 2 + 2 = 286.
    EXPECT_EQ(w->cacheWaterBow.back().y, double(c.held / 2 - 2) + 2.0) << c.what;
    // This holds for the first row too, where the width is 578 before and after: a width press
    // redraws even when the limit leaves the value as it was.
    EXPECT_EQ(fading(w), 4) << c.what;  // both halves redrawn
    leave();
  }
}

TEST_F(WaterlineWindow, ShapePressRedrawsOnlyItsHalf) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  // Holding the pointer keeps the old group alive, so a new group cannot turn up at the same
  // address and make the comparison below pass by chance.
  const Group2DPtr bowBefore = curve(w, "BowOverheadOri");
  WindowCheck::pressArrow(w->cc4Val()->arrows("udC"), true);
  EXPECT_EQ(kd().int64("WW_MS"), 90);
  EXPECT_EQ(fading(w), 2);
  EXPECT_EQ(curve(w, "BowOverheadOri"), bowBefore);
  // At a limit the press changes nothing and nothing fades.
  kd().set("WW_S", 300);
  // The control keeps its own copy of the value, and a press starts from that copy. With only the
  // design set to 300, the press would go on from the 50 loaded at opening.
  w->cc4Val()->iD = 300;
  WindowCheck::pressArrow(w->cc4Val()->arrows("udD"), true);
  EXPECT_EQ(kd().int64("WW_S"), 300);
  // Still the two groups of the press before, so the press at the limit added none.
  EXPECT_EQ(fading(w), 2);
}

TEST_F(WaterlineWindow, SupersededCurvesFadeAndGo) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::pressArrow(w->ccLocMaxWaterline()->udChangeVal(), true);
  ASSERT_EQ(fading(w), 4);
  // Looks up the first segment of the oldest fading group at each call, since the list changes
  // with the ticks. It gives null when the first item is not a group.
  auto first = [&] {
    auto g = std::dynamic_pointer_cast<Group2D>(w->cnvWaterline()->g2D_FadeG2D_Lines->Item(0));
    return g ? g->Item(0) : nullptr;
  };
  EXPECT_EQ(first()->BorderOpacity, 80.0);
  EXPECT_EQ(first()->BorderColor, Color(0xA0A0A0));
  // Each tick takes 7 from the opacity: 80 - 11 x 7 = 3 after eleven ticks. The twelfth would fall
  // below zero, and the groups are removed instead.
  for (double expected : {73, 66, 59, 52, 45, 38, 31, 24, 17, 10, 3}) {
    w->tiFade_Action();
    ASSERT_EQ(fading(w), 4);
    EXPECT_EQ(first()->BorderOpacity, expected);
  }
  w->tiFade_Action();
  EXPECT_EQ(fading(w), 0);
  EXPECT_EQ(curve(w, "BowOverheadOri")->Item(0)->BorderOpacity, 100.0);
}

TEST_F(WaterlineWindow, ResizeRedrawsUnlessIgnored) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::pressArrow(w->ccLocMaxWaterline()->udChangeVal(), true);
  ASSERT_EQ(fading(w), 4);
  // The flag is global, so it has to be switched off again, or later resizes would go on being
  // ignored, in other tests as well.
  MsgCtr::SetTrueFalse("IgnoreResize", true);
  w->resize(1500, 900);
  QApplication::processEvents();
  EXPECT_EQ(fading(w), 4);
  MsgCtr::SetTrueFalse("IgnoreResize", false);
  // The size must differ from the 1500 x 900 already set, because Qt sends no resize event for an
  // unchanged size.
  w->resize(1600, 1000);
  QApplication::processEvents();
  cnIsotropic* c = w->cnvWaterline();
  EXPECT_EQ(c->width(), 1600 - 40);
  // A redraw after resizing starts from a cleared canvas, so the fading curves go as well; they
  // were placed in pixels of the old scale.
  EXPECT_EQ(fading(w), 0);
  EXPECT_EQ(c->g2D_Polylines->Count(), 2);  // drawn once, not doubled
  EXPECT_EQ(c->g2D_StraightLines->Count(), 1);
  EXPECT_NEAR(c->xToPixel, (1560.0 - 12.0) / 5020.0, 1e-12);
  EXPECT_EQ(c->dObject2D->Value("Leave")->X, double(c->xPixelFromX(4967.0)));
  EXPECT_EQ(w->cacheWaterBow.back().x, 3010.0);
}

TEST_F(WaterlineWindow, LeavingRebuildsTheWaterlineOnlyAfterAChange) {
  {
    winWaterline* w = open();
    ASSERT_NE(w, nullptr);
    // All three flags are raised by hand so that the leave can be seen to touch them or not.
    // Without an edit they must stay up; after one they must all be down.
    UWXS::isInitialized = UWXS::isUptoDate_acUWA = UWXS::isUptoDate_acUWA_cm = true;
    const DesignDict before = kd();
    leave();
    EXPECT_TRUE(kd() == before);
    EXPECT_TRUE(UWXS::isInitialized && UWXS::isUptoDate_acUWA && UWXS::isUptoDate_acUWA_cm);
    EXPECT_TRUE(dialogs->requests.isEmpty());
  }
  {
    winWaterline* w = open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 10; ++i) WindowCheck::pressArrow(w->ccLocMaxWaterline()->udChangeVal(), false, Qt::ShiftModifier);  // 2500
    leave();
    EXPECT_FALSE(UWXS::isInitialized || UWXS::isUptoDate_acUWA || UWXS::isUptoDate_acUWA_cm);
    // waL holds the half width in hundredths of a millimetre: 530 / 2 = 265 mm is 26500. Ten Shift
    // presses of 50 brought the widest point from 3000 to 2500.
    EXPECT_EQ(Hy::waL[2500], 26500);  // the widest point moved, and the hull with it
    const auto& nodes = Pyl::waterline->apNuck;
    const auto at = std::find_if(nodes.begin(), nodes.end(), [](const Point& p) { return p.x == 2529.0; });
    ASSERT_NE(at, nodes.end());
    // The node list and the table of half widths must agree after the rebuild. The node at 2529 mm
    // is compared in millimetres, hence the division by 100.
    EXPECT_EQ(at->y, Hy::waL[2529] / 100.0);
  }
}

TEST_F(WaterlineWindow, LeavingKeepsAWaterlineTheCorrectionCannotCure) {
  // As a file may hold it: the waterline as wide as the seam allows, widest
  // far forward of the seam's widest point, so it is wider than the seam at
  // its own widest station, which no shape value changes.
  kd().set("MaxWtrWth", 578);
  kd().set("LocMaxWtrWth", 1200);
  const DesignDict before = kd();
  // The second visit shows that the first left nothing behind: the control still opens with 578,
  // the message comes once more, and the design is the same.
  for (int visit = 1; visit <= 2; ++visit) {
    winWaterline* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ccMaxWaterline()->valNow, 578);
    leave();
    ASSERT_EQ(dialogs->requests.size(), visit);
    EXPECT_TRUE(dialogs->requests.back().text.startsWith("The waterline is wider than the seamline from "))
        << dialogs->requests.back().text.toStdString();
    EXPECT_TRUE(kd() == before) << "visit " << visit;  // 578 and 35, 145, 85, 50 as they were
    EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  }
}

TEST_F(WaterlineWindow, ACuredWaterlineIsToldBeforeItIsCorrected) {
  for (const char* k : {"WW_B", "WW_MB", "WW_MS", "WW_S"}) kd().set(k, 160);
  kd().set("MaxWtrWth", 560);
  // Notes the width the design holds when the message is shown.
  struct Witness : ScriptedDialogService {
    std::function<long long()> width;
    std::vector<long long> seen;
    void message(const QString& text, const QString& title) override {
      // The width is noted before the message is passed on, so seen and requests stay in step:
      // entry 0 of one belongs to entry 0 of the other.
      seen.push_back(width());
      ScriptedDialogService::message(text, title);
    }
  };
  auto witness = std::make_shared<Witness>();
  witness->width = [&] { return kd().int64("MaxWtrWth"); };
  // install() hands back the service it replaces. From here messages go to the witness, so the
  // checks read witness->requests and not the fixture's dialogs.
  const auto previous = DialogService::install(witness);
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  leave();
  // Put back before the checks, because a failing ASSERT would return early and leave a service
  // installed whose width function refers to this test's fixture.
  DialogService::install(previous);
  // The stage's own message before the cut, then the leave's, which names
  // the shape values and the width the correction changed.
  ASSERT_EQ(witness->requests.size(), 2);
  EXPECT_EQ(witness->requests.front().text, WaterlineStage::TooWideMessage());
  EXPECT_EQ(witness->requests[1].text.toStdString(),
            (DesignTies::BroughtAlong::Header() + QString::fromUtf8("\nWW_B: 160 → 90\nWW_MB: 160 → 90\nWW_MS: 160 → 90"
                                                                        "\nWW_S: 160 → 90\nMaxWtrWth: 560 → 550")).toStdString());
  // The first message finds the uncorrected 560, and the second comes when the design already
  // holds 550. This pins the order: tell, correct, then list what changed.
  EXPECT_EQ(witness->seen, (std::vector<long long>{560, 550}));
  EXPECT_EQ(kd().int64("MaxWtrWth"), 550);
  EXPECT_FALSE(Hy::IsWaterlineWiderThanSeam());
}

// ---- any sequence of presses leaves a design the stage and the opening
// check both accept ----

struct PressSequence {
  // The text serves as the row's label and also becomes part of the test's name, so two rows must
  // still differ once spaces and punctuation are taken out.
  const char* what;
  std::function<void(winWaterline*)> press;
};

// The arrows are looked up anew for each press, and Shift is held throughout, so a count here
// means large steps: 50 for the location, 10 for the width and the shape values.
void repeat(int times, const std::function<QWidget*()>& arrows, bool up) {
  for (int i = 0; i < times; ++i) WindowCheck::pressArrow(arrows(), up, Qt::ShiftModifier);
}

// Returns a function that is called long after this one has ended, so everything is captured by
// value. The longest way, from 35 up to 300, is 265 and takes 27 presses; the remaining ones push
// against the limit.
std::function<void(winWaterline*)> shapeToLimits(const char* arrows, bool up) {
  // 30 Shift presses of 10 reach either limit from every tutor value.
  return [=](winWaterline* w) { repeat(30, [=] { return w->cc4Val()->arrows(arrows); }, up); };
}

// The counts are chosen to press on past limits where there is one: 3000 + 40 x 50 = 5000 lies
// beyond 4957, and 530 + 10 x 10 = 630 beyond the seam. Thirty steps down bring the location to
// 1500. The test parameter is an index into this table.
const PressSequence kSequences[] = {
    {"location down 30", [](winWaterline* w) { repeat(30, [=] { return w->ccLocMaxWaterline()->udChangeVal(); }, false); }},
    {"location up 40", [](winWaterline* w) { repeat(40, [=] { return w->ccLocMaxWaterline()->udChangeVal(); }, true); }},
    {"width up to the seam", [](winWaterline* w) { repeat(10, [=] { return w->ccMaxWaterline()->udChangeVal(); }, true); }},
    {"location down 30, then width up to the seam",
     [](winWaterline* w) {
       // The location moves first, so the width is then raised at the new place, where the seam
       // may leave less room than at its own widest point.
       repeat(30, [=] { return w->ccLocMaxWaterline()->udChangeVal(); }, false);
       repeat(10, [=] { return w->ccMaxWaterline()->udChangeVal(); }, true);
     }},
    {"bow to its maximum", shapeToLimits("udA", true)},
    {"bow to its minimum", shapeToLimits("udA", false)},
    {"mid-bow to its maximum", shapeToLimits("udB", true)},
    {"mid-bow to its minimum", shapeToLimits("udB", false)},
    {"mid-stern to its maximum", shapeToLimits("udC", true)},
    {"mid-stern to its minimum", shapeToLimits("udC", false)},
    {"stern to its maximum", shapeToLimits("udD", true)},
    {"stern to its minimum", shapeToLimits("udD", false)},
    {"all four to their maximum",
     [](winWaterline* w) {
       for (const char* a : {"udA", "udB", "udC", "udD"}) shapeToLimits(a, true)(w);
     }},
};

// Each parameter pairs a flag, true for a newly named design, with an index into kSequences.
// Deriving from WaterlineWindow gives these tests the same open() and leave().
class WaterlineSequences : public WaterlineWindow,
                           public ::testing::WithParamInterface<std::tuple<bool, size_t>> {
 protected:
  // Needs the start window in front. The driver has to be installed before the click, since the
  // name dialog is modal and the click would otherwise wait for a user. A failing ASSERT ends only
  // this helper, not the test that called it.
  void nameNewDesign() {
    winNameDialog::setModalDriver([](winNameDialog& d) {
      d.tfName->clear();
      QTest::keyClicks(d.tfName, "Fresh_One");
      WindowCheck::clickAtCentre(d.pbOK);
    });
    WindowCheck::clickAtCentre(qobject_cast<winEnterExit*>(front())->labNameEntry());
    QApplication::processEvents();
    winNameDialog::setModalDriver({});
    ASSERT_EQ(CD::activeName, "Fresh_One");
  }
};

TEST_P(WaterlineSequences, LeaveTheWaterlineInsideTheSeamAndTheValuesAsSet) {
  const auto [newDesign, index] = GetParam();
  const PressSequence& seq = kSequences[index];
  if (newDesign) nameNewDesign();
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  seq.press(w);
  // What the controls show is what the design holds.
  ccFourValuesMinimal* g = w->cc4Val();
  // Compared after the last press, so a control that counted on past a limit while the design
  // stopped there would show up here.
  EXPECT_EQ((std::vector<std::int64_t>{g->iA, g->iB, g->iC, g->iD}),
            (std::vector<std::int64_t>{kd().int64("WW_B"), kd().int64("WW_MB"), kd().int64("WW_MS"), kd().int64("WW_S")}));
  EXPECT_EQ(w->ccMaxWaterline()->valNow, kd().int64("MaxWtrWth"));
  EXPECT_EQ(w->ccLocMaxWaterline()->valNow, kd().int64("LocMaxWtrWth"));
  const DesignDict set = kd();
  leave();
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(dialogs->requests.isEmpty()) << dialogs->requests.front().text.toStdString();
  EXPECT_TRUE(kd() == set);  // leaving changed nothing the designer set
  EXPECT_FALSE(Hy::IsWaterlineWiderThanSeam());
  EXPECT_EQ(WaterlineStage::SeamExcess(kd()), 0);
  // BringIntoRange() works on the dictionary it is given, so it gets a copy. An empty list means
  // it found nothing to bring into range.
  DesignDict reopened = kd();
  EXPECT_EQ(DesignRanges::BringIntoRange(reopened), QStringList());  // no range message on reopening
}

// Combines both designs with the 13 sequences into 26 tests. The range comes from the size of the
// table, so a new row is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(FromTutorAndNewDesign, WaterlineSequences,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(size_t(0), std::size(kSequences))),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the rest
                           // is dropped: "location down 30" on the tutor design becomes
                           // Tutor_locationdown30. The cast is needed because isalnum() is
                           // undefined for negative char values.
                           std::string name = std::get<0>(info.param) ? "New_" : "Tutor_";
                           for (const char* c = kSequences[std::get<1>(info.param)].what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// A design file whose waterline crosses the seam at its own widest station
// (the seam's widest point far forward): it opens as it is, and leaving the
// waterline stage without an edit changes nothing, however often.
TEST_F(WaterlineWindow, AFileCrossingTheSeamStaysAsItWasVisitAfterVisit) {
  FileTestSupport::resetFolders();
  const QString folder = QDir(FileTestSupport::documents()).filePath("QuendrelZ4_Designs");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = QDir(folder).filePath("Crossing.txt");
  DesignDict crossing = KayakInfo::defaults();
  crossing.set("Name", QStringLiteral("Crossing"));
  crossing.set("LocMaxSeamWth", 1500);
  const QString text = DesignText::pretty(crossing);
  ASSERT_TRUE(FileTestSupport::writeRaw(file, text.toUtf8()));
  // The scripted service answers the open dialog with this path, so it has to be in place before
  // the click on Open.
  dialogs->paths = {file};
  WindowCheck::clickAtCentre(qobject_cast<winEnterExit*>(front())->pbOpen());
  QApplication::processEvents();
  ASSERT_EQ(CD::activeName, "Crossing");
  // Opened as it is: no range note, the seam's widest point where the file has it.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests.front().kind, "open");
  ASSERT_EQ(kd().int64("LocMaxSeamWth"), 1500);
  ASSERT_GT(WaterlineStage::SeamExcess(kd()), 0);
  leave();  // the opening leads on to the curve of areas
  // The whole design is kept as text, so that a change to any key shows, not only to those of the
  // waterline. It is taken after opening and the first leave, as the state the later visits must
  // preserve.
  const QString held = DesignText::pretty(kd());
  // Nothing to save: the start window offers no save, and the file stays.
  auto unchanged = [&] {
    auto* start = qobject_cast<winEnterExit*>(front());
    ASSERT_NE(start, nullptr);
    // Brings the buttons up to date with the design before looking. isHidden() asks whether the
    // button itself was hidden, whereas isVisible() would also be false under a window that is not
    // shown.
    start->VisibilityControls();
    EXPECT_TRUE(start->pbSaveDefaultLocation()->isHidden());
    EXPECT_EQ(FileTestSupport::readAll(file), text);
  };
  unchanged();

  for (int visit = 1; visit <= 2; ++visit) {
    ASSERT_NE(open(), nullptr);
    leave();
    // The open dialog's request is the first entry, and each visit adds one message: 2 after the
    // first and 3 after the second.
    ASSERT_EQ(dialogs->requests.size(), 1 + visit);
    EXPECT_TRUE(dialogs->requests.back().text.contains("seamline's widest point at 150 cm"))
        << dialogs->requests.back().text.toStdString();
    EXPECT_EQ(DesignText::pretty(kd()).toStdString(), held.toStdString()) << "visit " << visit;
    unchanged();
  }
}

TEST_F(WaterlineWindow, MenusAndChooser) {
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  QMenuBar* bar = w->menuBar();
  w->Event_MenuBarSelected();
  for (const char* id : {"FileNew", "FileOpen", "FileSave"})
    EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  EXPECT_TRUE(MainMenuBar::Item(bar, "FileQuit")->isEnabled());
  MainMenuBar::Item(bar, "DesignWaterline")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(front(), w);

  MainMenuBar::Item(bar, "VisualizeSlice")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Slice);

  winWaterline* again = open();
  ASSERT_NE(again, nullptr);
  // Place and size are noted before the switch, because the next stage's window is expected to
  // appear exactly where this one was.
  const QPoint placedAt = again->pos();
  const QSize placedSize = again->size();
  QComboBox* pu = again->puChoseWindow();
  const int seam = pu->findText("Seamline");
  pu->setCurrentIndex(seam);
  // Qt emits activated() only when a user picks a row; setCurrentIndex() does not. The signal is
  // sent by hand so that the window acts on the choice.
  emit pu->activated(seam);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Seamline);
  EXPECT_EQ(front()->pos(), placedAt);
  EXPECT_EQ(front()->size(), placedSize);
  MainMenuBar::Item(qobject_cast<QMainWindow*>(front())->menuBar(), "DesignPrior")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Waterline);
}

TEST_F(WaterlineWindow, HelpPagesOpenFromTheirControls) {
  QStringList shown;
  // Help windows are modal and would hold up the test, so this runner only records their titles
  // and returns. The previous runner is kept and put back after the last click, since this one
  // writes to a local list.
  const auto old = HelpWindowBase::setModalRunner([&](HelpWindowBase& h) { shown << h.windowTitle(); });
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::clickAtCentre(w->pbHelpWaterlineOverview());
  WindowCheck::clickAtCentre(w->ccMaxWaterline()->labTitle());
  WindowCheck::clickAtCentre(w->ccLocMaxWaterline()->labTitle());
  WindowCheck::clickAtCentre(w->cc4Val()->findChild<QWidget*>("labHelp"));
  HelpWindowBase::setModalRunner(old);
  // The help window's title names the page's id and title first.
  const QStringList expected = {"504 Waterline ", "508 Maximum Width Waterline ",
                                "512 Location Maximum Waterline Width ", "516 Waterline Curve Adjuster "};
  ASSERT_EQ(shown.size(), expected.size()) << shown.join(" | ").toStdString();
  for (int i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(shown[i].startsWith(expected[i])) << shown[i].toStdString();
}

TEST_F(WaterlineWindow, DeveloperFilesOnlyInDevelopmentMode) {
  FileTestSupport::resetFolders();
  const QString folder = FileTestSupport::desktop() + "/PelmExport";
  const std::int64_t mode = AppGlobals::instance().developMode;
  winWaterline* w = open();
  ASSERT_NE(w, nullptr);
  AppGlobals::instance().developMode = 0;
  w->pbTest_Pressed();
  EXPECT_TRUE(FileTestSupport::tree(folder).isEmpty());
  AppGlobals::instance().developMode = 1;
  w->pbTest_Pressed();
  // Restored straight after the second press and before the first ASSERT that could return early,
  // because the mode is shared by the whole program.
  AppGlobals::instance().developMode = mode;
  const QStringList files = FileTestSupport::tree(folder);
  ASSERT_EQ(files.size(), 5) << files.join(", ").toStdString();
  for (const char* name : {"Bow_data", "Bow_Direct_Calc", "Bow_cache", "AtInt", "Interpolate"})
    EXPECT_EQ(files.filter(QString::fromLatin1(name) + ".txt").size(), 1) << name;
  const QString data = FileTestSupport::readAll(folder + "/" + files.filter("Bow_data").first());
  // The rows hold position and full width: the bow's data starts at 229 mm with 0 and ends at the
  // widest point, 3000 mm, with 530.
  EXPECT_TRUE(data.startsWith("229\t0\n")) << data.left(40).toStdString();
  EXPECT_TRUE(data.endsWith("3000\t530")) << data.right(40).toStdString();
  EXPECT_EQ(FileTestSupport::readAll(folder + "/" + files.filter("AtInt").first()), "0\n0\n0\n0\n0\n0\n");
}

}  // namespace
