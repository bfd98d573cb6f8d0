// The angle stage window on the practice design, driven through its real
// controls: the opening, the angle arrows with each modifier and what a
// change discards, the sweeps, the single stations and the slider's
// rounding, clearing, resizing, fading, help, menus and the chooser.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/MainMenuBar.h"
#include "canvas/cnIsotropic.h"
#include "controls/UpDownArrows.h"
#include "controls/ccSlideAskSpecify.h"
#include "design/KayakInfo.h"
#include "help/HelpWindowBase.h"
#include "help/labAsk.h"
#include "hull/UWXS.h"
#include "stages/angle/winAngle.h"
#include "stages/enterexit/winEnterExit.h"
#include "util/CD.h"
#include "util/SysLog.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

class AngleWindow : public AppFixture {
 protected:

  // The practice design, then the angle stage, as a user gets there.
  winAngle* open() {
    auto* start = qobject_cast<winEnterExit*>(front());
    EXPECT_NE(start, nullptr);
    if (start) WindowCheck::clickAtCentre(start->pbPractice());
    QApplication::processEvents();
    return reopen();
  }
  winAngle* reopen() {
    app->WM->WindowChange(WindowManager::Angle);
    QApplication::processEvents();
    auto* w = qobject_cast<winAngle*>(front());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }
  static QSlider* slider(winAngle* w) { return w->ccSlidePosition()->slMain(); }
  static void drawAt(winAngle* w, int station) {
    slider(w)->setValue(station);  // where a drag leaves the thumb
    WindowCheck::clickAtCentre(w->pbDrawMono());
  }
  static std::int64_t solved(std::int64_t station) { return UWXS::acUWA.at(size_t(station)).positionMM; }
  static int darkPixels(cnIsotropic* c) {
    const QImage img = c->renderImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 80;
    return n;
  }
};

TEST_F(AngleWindow, OpeningOnThePracticeDesign) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "ZozovIderi: Angle");
  EXPECT_EQ(slider(w)->minimum(), 230);
  EXPECT_EQ(slider(w)->maximum(), 4966);
  EXPECT_EQ(slider(w)->value(), 2400);
  EXPECT_EQ(w->ccSlidePosition()->labImperial()->text(), QString::fromUtf8("7′\u2009 10″\u2009"));
  EXPECT_EQ(w->ccSlidePosition()->labLabel()->text(), "Position (cm)");
  EXPECT_EQ(w->ccSlidePosition()->labLabel()->ID, 708);
  EXPECT_EQ(w->ccSlidePosition()->deltaSftUD, 100);
  EXPECT_EQ(w->labIntervalValue()->text(), "4.0 cm");
  EXPECT_EQ(w->labWatAng()->text(), QString::fromUtf8("0°"));
  EXPECT_EQ(w->labKeelAng()->text(), QString::fromUtf8("0°"));
  EXPECT_EQ(w->labMaxDraft()->text(), "Draft (cm): 9.8");
  EXPECT_EQ(w->pEdgeMinArea.x, 2);
  EXPECT_EQ(w->pEdgeMinArea.y, -98);
  EXPECT_EQ(w->pEdgeWaterline.x, 265);
  EXPECT_EQ(w->pEdgeWaterline.y, 0);
  for (cnIsotropic* c : {w->cnvAngleMany(), w->cnvAngleMono()}) {
    EXPECT_EQ(c->xMin, 0);
    EXPECT_EQ(c->xMax, 265);
    EXPECT_EQ(c->yMin, -98);
    EXPECT_EQ(c->yMax, 0);
  }
  // The construction at the widest section: both angles 0 meet at the water
  // box's lower outer corner.
  cnIsotropic* many = w->cnvAngleMany();
  auto dot = many->dObject2D->Value("intersectionDot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->X, many->xPixelFromX(265));
  EXPECT_EQ(dot->Y, many->yPixelFromY(-98));
  EXPECT_TRUE(many->dObject2D->HasKey("BottomLine") && many->dObject2D->HasKey("SideLine"));
  EXPECT_FALSE(w->cnvAngleMono()->dObject2D->HasKey("intersectionDot"));

  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbEvenCm()->isVisible());
  EXPECT_TRUE(w->tiFade()->isActive());
  EXPECT_EQ(w->tiFade()->interval(), 2000);
  EXPECT_FALSE(w->tiSlider()->isActive());
  QStringList rows;
  for (int i = 0; i < w->puChoseWindow()->count(); ++i) rows << w->puChoseWindow()->itemText(i);
  EXPECT_EQ(rows, (QStringList{"Angle", "EnterExit", "CurveArea", "Profile", "Seamline", "Waterline", "CrossX"}));
  EXPECT_EQ(w->puChoseWindow()->currentIndex(), 0);
  EXPECT_EQ(w->labBowPos()->textColor(), QColor(0x00, 0x40, 0x80));
  // The position lists show their opening marks until a section is drawn.
  EXPECT_EQ(w->labBowPos()->text(), QString::fromUtf8("🚢⬅️"));
  EXPECT_EQ(w->labSternPos()->text(), QString::fromUtf8("🚢➡️"));

  WindowCheck::expectReachable(w, QSize(winAngle::kDesignWidth, winAngle::kDesignHeight));
}

TEST_F(AngleWindow, ReadoutsAndAnglesBeyondTheirCapsAreHeldAtOpening) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  kd().set("SideAngleDegree", 45);
  kd().set("BottomAngleDegree", 7);
  kd().set("Draft", 1000);
  w = reopen();
  ASSERT_NE(w, nullptr);
  // The side's cap follows the deeper draft: half of atan(263 / 1000) is 7°.
  EXPECT_EQ(kd().int64("SideAngleDegree"), 7);
  EXPECT_EQ(kd().int64("BottomAngleDegree"), 7);
  EXPECT_EQ(w->angSideDeg, 7);
  EXPECT_EQ(w->labWatAng()->text(), QString::fromUtf8("7°"));
  EXPECT_EQ(w->labKeelAng()->text(), QString::fromUtf8("7°"));
  EXPECT_EQ(w->labMaxDraft()->text(), "Draft (cm): 100.0");
}

TEST_F(AngleWindow, AngleArrowsStepOneDegreeWithEveryModifierAndRebuildTheSolverTable) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  drawAt(w, 2400);
  ASSERT_EQ(solved(2400), 2400);
  cnIsotropic* many = w->cnvAngleMany();
  const auto dot = many->dObject2D->Value("intersectionDot");
  const double dotX = dot->X;
  const int fadingAtStart = many->g2D_FadeShapes->Count();

  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                  Qt::KeyboardModifiers(Qt::AltModifier)})
    WindowCheck::pressArrow(w->udAngSide(), true, m);
  EXPECT_EQ(kd().int64("SideAngleDegree"), 3);
  EXPECT_EQ(w->labWatAng()->text(), QString::fromUtf8("3°"));
  EXPECT_EQ(solved(2400), -1);  // discarded: the next view solves it anew
  EXPECT_FALSE(UWXS::isUptoDate_acUWA_cm);
  EXPECT_TRUE(w->mono.bow.empty());
  EXPECT_EQ(w->labBowPos()->text(), "");
  EXPECT_EQ(w->cnvAngleMono()->g2D_Draw->Count(), 0);
  EXPECT_EQ(w->cnvAngleMono()->g2D_Ovals->Count(), 0);
  // The dot moved inward in place; each change left grey copies behind.
  EXPECT_EQ(many->dObject2D->Value("intersectionDot"), dot);
  EXPECT_LT(dot->X, dotX);
  EXPECT_EQ(many->g2D_FadeShapes->Count(), fadingAtStart + 3 * 3);

  // Bottom: ten presses reach the cap, further ones stay; Down at 0 writes nothing.
  for (int i = 0; i < 12; ++i) WindowCheck::pressArrow(w->udAngBottom(), true);
  EXPECT_EQ(kd().int64("BottomAngleDegree"), 10);
  EXPECT_EQ(w->labKeelAng()->text(), QString::fromUtf8("10°"));
  // Bottom 10°, side 3°, solved by hand from y = −98 + tan 10° (x − 2) and x = 265 + y tan 3°.
  ASSERT_TRUE(w->pOppIntersection.has_value());
  EXPECT_NEAR(w->pOppIntersection->x, 262.269, 0.01);
  EXPECT_NEAR(w->pOppIntersection->y, -52.107, 0.01);
  drawAt(w, 2400);
  for (int i = 0; i < 3; ++i) WindowCheck::pressArrow(w->udAngSide(), false);
  const int fading = many->g2D_FadeShapes->Count();
  WindowCheck::pressArrow(w->udAngSide(), false, Qt::ShiftModifier);
  EXPECT_EQ(kd().int64("SideAngleDegree"), 0);
  EXPECT_EQ(w->labWatAng()->text(), QString::fromUtf8("0°"));
  EXPECT_EQ(many->g2D_FadeShapes->Count(), fading);  // nothing changed, nothing moved
}

TEST_F(AngleWindow, SweepsSolveAndDrawEveryIntervalToTheWidestStation) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* many = w->cnvAngleMany();
  const int empty = darkPixels(many);
  // Up and down again: a fresh table, none of it solved.
  WindowCheck::pressArrow(w->udAngSide(), true);
  WindowCheck::pressArrow(w->udAngSide(), false);

  WindowCheck::clickAtCentre(w->pbBowInterval());
  for (std::int64_t p = 40; p <= 3000; p += 40) ASSERT_EQ(solved(p), p);
  EXPECT_EQ(solved(3040), -1);
  EXPECT_GT(darkPixels(many), empty);

  WindowCheck::clickAtCentre(w->pbSternInterval());
  for (std::int64_t p = 4960; p >= 3000; p -= 40) ASSERT_EQ(solved(p), p);
  const int sternOnly = many->g2D_Draw->Count();
  WindowCheck::clickAtCentre(w->pbBowInterval());
  WindowCheck::clickAtCentre(w->pbSternInterval());
  EXPECT_EQ(many->g2D_Draw->Count(), sternOnly);  // each sweep replaces the last

  // Interval arrows: 10 mm a press whatever the keys, within 1.0 to 10.0 cm.
  WindowCheck::pressArrow(w->udInterval(), false, Qt::ShiftModifier);
  WindowCheck::pressArrow(w->udInterval(), false, Qt::AltModifier);
  WindowCheck::pressArrow(w->udInterval(), false);
  EXPECT_EQ(w->labIntervalValue()->text(), "1.0 cm");
  WindowCheck::pressArrow(w->udInterval(), false);
  EXPECT_EQ(w->intervalMultiple, 10);
  for (int i = 0; i < 10; ++i) WindowCheck::pressArrow(w->udInterval(), true);
  EXPECT_EQ(w->labIntervalValue()->text(), "10.0 cm");
  WindowCheck::clickAtCentre(w->pbBowInterval());
  EXPECT_EQ(solved(100), 100);

  // Clear leaves the sweep and empties the single-section view.
  drawAt(w, 2400);
  const int swept = many->g2D_Draw->Count();
  WindowCheck::clickAtCentre(w->pbClear());
  EXPECT_EQ(many->g2D_Draw->Count(), swept);
  EXPECT_EQ(w->cnvAngleMono()->g2D_Draw->Count(), 0);
  EXPECT_TRUE(w->mono.bow.empty() && w->mono.showAngle.empty());
  EXPECT_EQ(w->labBowPos()->text(), "");
}

// Every swept section lies inside the world box of the half-section (out to
// the widest waterline, down to the draft): an arc's radii would not.
TEST_F(AngleWindow, SweptSectionsStayInsideTheirWorldBox) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* many = w->cnvAngleMany();
  const QRect box = QRect(QPoint(int(many->xPixelFromX(0)), int(many->yPixelFromY(0))),
                          QPoint(int(many->xPixelFromX(many->xMax)), int(many->yPixelFromY(many->yMin))))
                        .adjusted(-5, -5, 5, 5);  // the construction's 8-pixel dot on its corner
  for (QPushButton* sweep : {w->pbBowInterval(), w->pbSternInterval()}) {
    SCOPED_TRACE(sweep->objectName().toStdString());
    WindowCheck::clickAtCentre(sweep);
    const QImage img = many->renderImage();
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) outside += !box.contains(x, y) && qGray(img.pixel(x, y)) < 80;
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(AngleWindow, SingleStationsAreFiledListedAndConstructedByHalf) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  SysLog::Capture log;
  cnIsotropic* mono = w->cnvAngleMono();
  drawAt(w, 2400);
  EXPECT_EQ(w->labBowPos()->text(), "240");
  EXPECT_EQ(w->labSternPos()->text(), "");
  ASSERT_EQ(mono->g2D_Ovals->Count(), 1);
  EXPECT_EQ(mono->g2D_Ovals->Item(0)->FillColor, Color(0x004080));
  EXPECT_EQ(mono->g2D_CurveLines1->Count(), 2);
  const int drawn = mono->g2D_Draw->Count();
  EXPECT_GT(drawn, 0);

  drawAt(w, 2400);  // already listed: nothing at all
  EXPECT_EQ(mono->g2D_Draw->Count(), drawn);
  drawAt(w, 2650);  // 250 away: no construction
  EXPECT_EQ(mono->g2D_Ovals->Count(), 1);
  drawAt(w, 3001);
  ASSERT_EQ(mono->g2D_Ovals->Count(), 2);
  EXPECT_EQ(mono->g2D_Ovals->Item(1)->FillColor, Color(0xCC66FF));
  drawAt(w, 3000);
  EXPECT_EQ(w->labBowPos()->text(), "240, 265, 300");
  EXPECT_EQ(w->labSternPos()->text(), "300.1");

  // The slider's arrows: 100 mm with Shift, 1 with Option, 10 with neither,
  // and 10 then the nearest centimetre with both.
  slider(w)->setValue(2400);
  UpDownArrows* ud = w->ccSlidePosition()->udSlide();
  WindowCheck::pressArrow(ud, true, Qt::ShiftModifier);
  EXPECT_EQ(slider(w)->value(), 2500);
  WindowCheck::pressArrow(ud, true, Qt::AltModifier);
  WindowCheck::pressArrow(ud, true);
  EXPECT_EQ(slider(w)->value(), 2511);
  WindowCheck::pressArrow(ud, true, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(slider(w)->value(), 2520);
  slider(w)->setValue(2395);
  WindowCheck::pressArrow(ud, true, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(slider(w)->value(), 2410);
  slider(w)->setValue(4961);
  WindowCheck::pressArrow(ud, true, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(slider(w)->value(), 4966);

  // A repaint after clearing finds no empty named entry to log.
  WindowCheck::clickAtCentre(w->pbClear());
  mono->renderImage();
  w->cnvAngleMany()->renderImage();
  EXPECT_FALSE(log.contains(" is Nil"));
  EXPECT_FALSE(mono->dObject2D->HasKey("RightSide"));
}

TEST_F(AngleWindow, ResizeWipesTheDrawingsAndRefitsBothCanvases) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::clickAtCentre(w->pbBowInterval());
  drawAt(w, 2400);
  WindowCheck::pressArrow(w->udInterval(), true);
  w->resize(1600, 1000);
  QApplication::processEvents();
  cnIsotropic* many = w->cnvAngleMany();
  cnIsotropic* mono = w->cnvAngleMono();
  EXPECT_EQ(many->g2D_Draw->Count(), 0);
  EXPECT_EQ(many->g2D_FadeShapes->Count(), 0);
  EXPECT_EQ(mono->g2D_Draw->Count(), 0);
  EXPECT_TRUE(w->mono.bow.empty());
  EXPECT_EQ(w->labBowPos()->text(), "");
  EXPECT_EQ(w->intervalMultiple, 50);
  EXPECT_EQ(slider(w)->value(), 2400);
  // Each rectangle spans its world box under the new mapping.
  for (auto [c, key] : {std::pair{many, "MinRectMany"}, std::pair{mono, "MinRectMono"}}) {
    auto r = std::dynamic_pointer_cast<RectShape>(c->dObject2D->Value(key));
    ASSERT_NE(r, nullptr) << key;
    EXPECT_DOUBLE_EQ(r->Width, double(c->xPixelFromX(2) - c->xPixelFromX(0))) << key;
    EXPECT_DOUBLE_EQ(r->Height, double(c->yPixelFromY(-98) - c->yPixelFromY(0))) << key;
  }
  auto dot = many->dObject2D->Value("intersectionDot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->X, many->xPixelFromX(265));
}

TEST_F(AngleWindow, SupersededConstructionsFadeOutOnTheThirteenthTick) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* many = w->cnvAngleMany();
  for (int tick = 0; tick < 13; ++tick) w->tiFade_Action();  // whatever the opening left
  ASSERT_EQ(many->g2D_FadeShapes->Count(), 0);
  WindowCheck::pressArrow(w->udAngSide(), true);
  ASSERT_EQ(many->g2D_FadeShapes->Count(), 3);
  EXPECT_EQ(many->g2D_FadeShapes->Item(2)->BorderColor, Color(0xA0A0A0));
  EXPECT_EQ(many->g2D_FadeShapes->Item(0)->BorderOpacity, 80);
  for (int tick = 0; tick < 12; ++tick) w->tiFade_Action();
  ASSERT_EQ(many->g2D_FadeShapes->Count(), 3);
  EXPECT_EQ(many->g2D_FadeShapes->Item(0)->BorderOpacity, 4);
  w->tiFade_Action();
  EXPECT_EQ(many->g2D_FadeShapes->Count(), 0);
  EXPECT_NE(many->dObject2D->Value("intersectionDot"), nullptr);
}

TEST_F(AngleWindow, ParallelLimitLinesDrawNoConstruction) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  SysLog::Capture log;
  w->angBottomDeg = 45;  // as a design file might hold them
  w->angSideDeg = 45;
  w->UpdateOppIntersection();
  w->UpdateDotLinesOppIntersect();
  EXPECT_FALSE(w->pOppIntersection.has_value());
  for (const char* key : {"intersectionDot", "BottomLine", "SideLine"})
    EXPECT_FALSE(w->cnvAngleMany()->dObject2D->HasKey(key)) << key;
  EXPECT_TRUE(log.contains("no limit construction"));
}

TEST_F(AngleWindow, HelpPagesOpenFromTheirControls) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  QStringList titles;
  const auto old = HelpWindowBase::setModalRunner([&](HelpWindowBase& h) { titles << h.windowTitle(); });
  WindowCheck::clickAtCentre(w->pbHelp_winAngleOverview());
  WindowCheck::clickAtCentre(w->labHelpMultiSec());
  WindowCheck::clickAtCentre(w->labSideAng(), Qt::ShiftModifier);
  WindowCheck::clickAtCentre(w->labBottomAng());
  WindowCheck::clickAtCentre(w->labMaxDraft());
  WindowCheck::clickAtCentre(w->ccSlidePosition()->labLabel());
  HelpWindowBase::setModalRunner(old);
  // Development builds put the record's number first in the title.
  const QStringList expected{"704 Angle", "712 Multiple Sections", "716 Side Angle", "720 Bottom Angle",
                             "718 Draft (cm)", "708 Position"};
  ASSERT_EQ(titles.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_TRUE(titles[i].startsWith(expected[i])) << titles[i].toStdString();
}

TEST_F(AngleWindow, MenusChooserAndQuit) {
  winAngle* w = open();
  ASSERT_NE(w, nullptr);
  QMenuBar* bar = w->menuBar();
  for (const char* id : {"FileNew", "FileOpen", "FileSave", "DesignAngle"})
    EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  for (const char* id : {"FileQuit", "DesignWelcome", "DesignPrior", "Visualize3D", "VisualizeSlice"})
    EXPECT_TRUE(MainMenuBar::Item(bar, id)->isEnabled()) << id;

  // The chooser's own row changes nothing; "Seamline" opens stage 5.
  QComboBox* pu = w->puChoseWindow();
  emit pu->activated(0);
  QApplication::processEvents();
  EXPECT_EQ(front(), w);
  pu->setCurrentIndex(4);
  emit pu->activated(4);
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Seamline);

  // Prior comes back here; the visit changed no design key.
  w = reopen();
  ASSERT_NE(w, nullptr);
  const DesignDict before = kd();
  MainMenuBar::Item(w->menuBar(), "DesignPrior")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Seamline);
  EXPECT_TRUE(kd() == before);

  // The practice design quits without a question.
  w = reopen();
  ASSERT_NE(w, nullptr);
  MainMenuBar::Item(w->menuBar(), "FileQuit")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(quitCodes.empty());
}

}  // namespace
