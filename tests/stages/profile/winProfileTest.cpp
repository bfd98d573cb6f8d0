// The profile stage window, driven through its real controls and its canvas:
// opening, layout and resize, each value control with each modifier, the
// position line and the deck copies fading tick by tick, the deck edited
// with the mouse, and what the closing writes back.
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <functional>
#include <ostream>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ClickLabel.h"
#include "controls/UpDownArrows.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccPositionInfo.h"
#include "controls/ShapeBox.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/profile/winProfile.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

// Deck nodes print as the millimetres they are.
static void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

class ProfileWindow : public AppFixture {
 protected:
  ScriptedDialogService::Scope dialogs;

  void setKey(const char* key, long long v) { kd().set(QString::fromLatin1(key), KDValue(v)); }

  winProfile* open() {
    app->WM->WindowChange(WindowManager::DeckHullProfile);
    QApplication::processEvents();
    auto* w = qobject_cast<winProfile*>(app->WM->FrontmostVisibleDocumentWindow());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }
  void leave() {
    app->WM->WindowChange(WindowManager::EnterExit);
    QApplication::processEvents();
  }

  static QPoint pixelOf(winProfile* w, size_t node) {
    const Point p = w->apDeckNode[node];
    return {int(w->cnvProfile()->xPixelFromX(p.x)), int(w->cnvProfile()->yPixelFromY(p.y))};
  }
  // Press, move in two steps, release: a drag the way a hand makes it.
  static void drag(winProfile* w, QPoint from, QPoint to) {
    QWidget* c = w->cnvProfile();
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(c, (from + to) / 2);
    QTest::mouseMove(c, to);
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
  }
  static QStringList rows(QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      out << list->topLevelItem(i)->text(0) + "/" + list->topLevelItem(i)->text(1);
    return out;
  }
  static std::shared_ptr<OvalShape> oval(winProfile* w, int i) {
    return std::dynamic_pointer_cast<OvalShape>(w->cnvProfile()->g2D_DotM->Item(i));
  }
};

TEST_F(ProfileWindow, OpensOnTheTutorDesignWithItsControlsCanvasAndDeckList) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), CD::activeName + ": Deck & Hull Profile");
  // The layout's 1280 x 768 is the content under the window's own menu bar.
  EXPECT_EQ(w->centralWidget()->size(), QSize(1280, 768));
  EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(1280, 768));
  EXPECT_GE(w->minimumSize().height(), 768);
  EXPECT_EQ(w->maximumSize(), QSize(3000, 2000));
  EXPECT_FALSE(w->userMadeChange);
  EXPECT_EQ(w->dotBeingEdited, -1);
  EXPECT_EQ(w->alpha10, 5);
  EXPECT_DOUBLE_EQ(w->positionLineOpacity, 30.0);
  EXPECT_EQ(w->apDeckNode.size(), 10u);
  EXPECT_EQ(rows(w->lbDeckPts()),
            (QStringList{"6/43", "174/36", "234.5/31", "280/27", "304/34", "498/20"}));
  EXPECT_EQ(w->labSelectedDot()->text(), "No Selected Dot");
  EXPECT_FALSE(w->pbDeleteSelected()->isEnabled());
  EXPECT_FALSE(w->pbQuit()->isVisible());
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_TRUE(w->tiFade()->isActive());
  EXPECT_EQ(w->tiFade()->interval(), 3000);
  QStringList chooser;
  for (int i = 0; i < w->puChoseWindow()->count(); ++i) chooser << w->puChoseWindow()->itemText(i);
  EXPECT_EQ(chooser, (QStringList{"Profile", "EnterExit", "CurveArea", "Seamline", "Waterline", "CrossX", "Angle"}));
  for (const char* item : {"FileNew", "FileOpen", "FileSave"}) EXPECT_FALSE(w->MenuItem(item)->isEnabled()) << item;

  const cnIsotropic* c = w->cnvProfile();
  EXPECT_EQ(c->xMin, -10);
  EXPECT_EQ(c->xMax, 5010);
  EXPECT_EQ(c->yMin, -198);
  EXPECT_EQ(c->yMax, 830);
  for (const char* name : {"SupplyDot", "FlatBottom", "StartFlat", "EndFlat", "StartFlatSqu", "EndFlatSqu", "Enter",
                           "Leave"})
    EXPECT_TRUE(c->dObject2D->HasKey(name)) << name;
  EXPECT_EQ(c->g2D_DotM->Count(), 10);
  EXPECT_EQ(c->g2D_CurveLines1->Count(), 1);  // side seam
  EXPECT_EQ(c->g2D_CurveLines2->Count(), 1);  // bow end
  EXPECT_EQ(c->g2D_CurveLines3->Count(), 1);  // stern end
  EXPECT_EQ(c->g2D_VerticalLines->Count(), 1);

  struct Limits {
    ccTitleAskIntUpDown* c;
    std::int64_t min, max, value;
  } limits[] = {
      {w->ccStartFlat(), 279, 4867, 650}, {w->ccEndFlat(), 329, 4917, 4750}, {w->ccDraft(), 10, 1000, 98},
      {w->ccBowSeamHt(), 10, 1000, 330},  {w->ccSternSeamHt(), 10, 1000, 180}, {w->ccEnter(), 10, 1667, 229},
      {w->ccLeave(), 3300, 4990, 4967},
  };
  for (const Limits& l : limits) {
    EXPECT_EQ(l.c->minValue, l.min) << l.c->objectName().toStdString();
    EXPECT_EQ(l.c->maxValue, l.max) << l.c->objectName().toStdString();
    EXPECT_EQ(l.c->valNow, l.value) << l.c->objectName().toStdString();
  }
  EXPECT_EQ(w->ccDraft()->labTitle()->text(), "Draft (cm)");
  EXPECT_EQ(w->ccBowSeamHt()->labTitle()->ID, 316);
  EXPECT_EQ(w->cc2ValBow()->iA, kd().int64("HP_B"));
  EXPECT_EQ(w->cc2ValStern()->iB, kd().int64("HP_S"));
}

TEST_F(ProfileWindow, EveryControlIsReachable) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winProfile::kDesignWidth, winProfile::kDesignHeight));
}

TEST_F(ProfileWindow, ResizeMovesAnchoredControlsAndKeepsDeckEdits) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  // An unsaved deck edit: a dot dragged upwards.
  const QPoint from = pixelOf(w, 4);
  drag(w, from, from + QPoint(0, -20));
  const Point moved = w->apDeckNode[4];
  ASSERT_GT(moved.y, 310.0);

  // The design layout is 1280 x 768 of content; the window's own menu bar
  // takes its height above it, so the test checks how far each control moved.
  struct Case {
    QWidget* c;
    int dx, dy, dw, dh;
  };
  const std::vector<Case> cases{
      {w->cnvProfile(), 0, 0, 220, 132},      {w->ccStartFlat(), 0, 132, 0, 0},
      {w->pbHelpProfileOverview(), 0, 132, 0, 0}, {w->ccEndFlat(), 220, 132, 0, 0},
      {w->pbQuit(), 220, 132, 0, 0},          {w->rectDotDelete(), 220, 132, 0, 0},
      {w->labValueX(), 0, 0, 0, 0},           {w->lbDeckPts(), 220, 132, 0, 0},
  };
  // From the design size, 220 wider and 132 taller.
  ASSERT_EQ(w->centralWidget()->size(), QSize(1280, 768));
  EXPECT_EQ(w->ccStartFlat()->y() - (w->cnvProfile()->y() + w->cnvProfile()->height()), 620 - 544);
  std::vector<QRect> before;
  for (const Case& c : cases) before.push_back(c.c->geometry());
  w->resize(w->width() + 220, w->height() + 132);
  QApplication::processEvents();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const QRect& b = before[i];
    EXPECT_EQ(c.c->geometry(), QRect(b.x() + c.dx, b.y() + c.dy, b.width() + c.dw, b.height() + c.dh))
        << c.c->objectName().toStdString();
  }
  EXPECT_EQ(w->labValueX()->geometry(), QRect(80, 5, 200, 20));
  // The edit survives the new scale, and its dot stands where the node is.
  EXPECT_EQ(w->apDeckNode[4].y, moved.y);
  EXPECT_EQ(oval(w, 4)->Y, double(w->cnvProfile()->yPixelFromY(moved.y)));
  EXPECT_EQ(w->cnvProfile()->g2D_VerticalLines->Count(), 1);
  EXPECT_DOUBLE_EQ(w->positionLineOpacity, 30.0);
}

TEST_F(ProfileWindow, ValueControlsStepClampAndStoreWithEachModifier) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<QWidget*()> arrows;
    bool up;
    Qt::KeyboardModifiers mods;
    const char* key;
    std::int64_t expected;
  } cases[] = {
      {"end flat shift-up held at Leave - 100", [&] { w->ccEndFlat()->valNow = 4850; },
       [&] { return w->ccEndFlat()->udChangeVal(); }, true, Qt::ShiftModifier, "HullEndFlat", 4867},
      {"start flat option-down", nullptr, [&] { return w->ccStartFlat()->udChangeVal(); }, false, Qt::AltModifier,
       "HullStartFlat", 649},
      {"start flat held at Enter + 100", [&] { w->ccStartFlat()->valNow = 300; },
       [&] { return w->ccStartFlat()->udChangeVal(); }, false, Qt::NoModifier, "HullStartFlat", 329},
      {"draft up", nullptr, [&] { return w->ccDraft()->udChangeVal(); }, true, Qt::NoModifier, "Draft", 108},
      {"draft shift-up", nullptr, [&] { return w->ccDraft()->udChangeVal(); }, true, Qt::ShiftModifier, "Draft", 158},
      {"draft option-down", nullptr, [&] { return w->ccDraft()->udChangeVal(); }, false, Qt::AltModifier, "Draft", 157},
      {"stern seam down", nullptr, [&] { return w->ccSternSeamHt()->udChangeVal(); }, false, Qt::NoModifier,
       "SeamHtStern", 170},
      {"stern seam at its top", [&] { w->ccSternSeamHt()->valNow = 1000; },
       [&] { return w->ccSternSeamHt()->udChangeVal(); }, true, Qt::ShiftModifier, "SeamHtStern", 1000},
      {"leave shift-up held by the stern seam", [&] { w->ccLeave()->valNow = 4980; },
       [&] { return w->ccLeave()->udChangeVal(); }, true, Qt::ShiftModifier, "Leave", 4899},
      {"bow gauge from a stray 500", [&] { w->cc2ValBow()->iA = 500; },
       [&] { return w->cc2ValBow()->arrows("udA"); }, true, Qt::NoModifier, "HP_B", 300},
      {"stern gauge from a stray 5", [&] { w->cc2ValStern()->iB = 5; },
       [&] { return w->cc2ValStern()->arrows("udB"); }, false, Qt::NoModifier, "HP_S", 10},
  };
  for (const Case& c : cases) {
    if (c.before) c.before();
    WindowCheck::pressArrow(c.arrows(), c.up, c.mods);
    EXPECT_EQ(kd().int64(c.key), c.expected) << c.what;
  }
  // The stern seam at its top pulled Leave in, and the flat's end with it:
  // the read-out shows where the end now is, not where it was pressed to.
  EXPECT_EQ(kd().int64("HullEndFlat"), 4799);
  EXPECT_EQ(w->ccEndFlat()->valNow, 4799);
  EXPECT_EQ(w->ccEndFlat()->labMetric()->text(), "479.9");
  EXPECT_TRUE(w->userMadeChange);
  EXPECT_FALSE(w->ccPos()->isVisibleTo(w));  // an edit hides the station read-out
}

TEST_F(ProfileWindow, BowSeamHeightRaisesEnterAndItsMarker) {
  const struct {
    long long seam, enter;
    std::int64_t enterAfter;
  } cases[] = {{320, 30, 34}, {990, 30, 101}, {320, 229, 229}};
  for (const auto& c : cases) {
    setKey("SeamHtBow", c.seam);
    setKey("Enter", c.enter);
    winProfile* w = open();
    ASSERT_NE(w, nullptr);
    WindowCheck::pressArrow(w->ccBowSeamHt()->udChangeVal(), true);
    EXPECT_EQ(kd().int64("Enter"), c.enterAfter) << c.seam;
    EXPECT_EQ(w->ccEnter()->valNow, c.enterAfter);
    EXPECT_EQ(w->cnvProfile()->dObject2D->Value("Enter")->X,
              double(w->cnvProfile()->xPixelFromX(double(c.enterAfter))));
    // The deck's bow end follows the seam; the first movable node keeps 10 mm over it.
    EXPECT_EQ(w->apDeckNode[1].y, double(c.seam + 10));
    EXPECT_GE(w->apDeckNode[2].y, double(c.seam + 20));
    leave();
  }
}

// A seam height pressed up and back down gives the deck back: the deck
// follows both seams from the nodes as the designer placed them, so the
// raise of the last movable node is undone, while a dot the designer added
// or dragged in between stays where they put it.
TEST_F(ProfileWindow, ASternSeamPressedUpAndBackGivesTheDeckBack) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  auto stern = [&](bool up) {
    for (int i = 0; i < 3; ++i) WindowCheck::pressArrow(w->ccSternSeamHt()->udChangeVal(), up);
  };
  std::vector<Point> placed = w->apDeckNode;
  const size_t last = placed.size() - 3;  // the last movable node, at 200 mm
  stern(true);
  ASSERT_EQ(kd().int64("SeamHtStern"), 210);
  ASSERT_EQ(w->apDeckNode[last].y, 220.0) << "the raise this test undoes";
  stern(false);
  ASSERT_EQ(kd().int64("SeamHtStern"), 180);
  EXPECT_EQ(w->apDeckNode, placed);

  // A dot added while the seam stands high stays; the raise goes.
  stern(true);
  drag(w, QPoint(10, 10), (pixelOf(w, 3) + pixelOf(w, 4)) / 2);
  ASSERT_EQ(w->apDeckNode.size(), placed.size() + 1);
  placed.insert(placed.begin() + 4, w->apDeckNode[4]);
  stern(false);
  EXPECT_EQ(w->apDeckNode, placed);

  // The raised node dragged higher is the designer's there.
  stern(true);
  const size_t raised = placed.size() - 3;
  const QPoint from = pixelOf(w, raised);
  drag(w, from, from + QPoint(0, -15));
  const Point dragged = w->apDeckNode[raised];
  ASSERT_GT(dragged.y, 220.0);
  placed[raised] = dragged;
  stern(false);
  EXPECT_EQ(w->apDeckNode, placed);
  // The deck line is the one the nodes give.
  EXPECT_EQ(w->cnvProfile()->g2D_DotM->Count(), int(placed.size()));
  EXPECT_EQ(oval(w, int(raised))->Y, double(w->cnvProfile()->yPixelFromY(dragged.y)));
}

TEST_F(ProfileWindow, PositionLineFadesToAFloorAndVanishesOnceHidden) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  w->tiFade()->stop();  // the test gives the ticks
  const Group2DPtr& lines = w->cnvProfile()->g2D_VerticalLines;
  WindowCheck::clickAtCentre(w->rectPos());
  EXPECT_DOUBLE_EQ(w->positionLineOpacity, 100.0);
  EXPECT_FALSE(w->userMadeChange);  // showing the line edits nothing
  std::vector<int> seen;
  for (int i = 0; i < 15; ++i) {
    w->tiFade_Action();
    seen.push_back(int(lines->Item(0)->BorderOpacity));
  }
  EXPECT_EQ(seen, (std::vector<int>{80, 64, 51, 40, 32, 26, 20, 16, 13, 10, 8, 6, 5, 4, 4}));
  WindowCheck::pressArrow(w->ccDraft()->udChangeVal(), true);
  w->tiFade_Action();
  EXPECT_EQ(lines->Item(0)->BorderOpacity, 0.0);
  EXPECT_DOUBLE_EQ(w->positionLineOpacity, 4.0);
}

TEST_F(ProfileWindow, DeckCopyFadesFromSixtyAndGoesOnTheNinthTick) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  w->tiFade()->stop();  // the test gives the ticks
  const Group2DPtr& fading = w->cnvProfile()->g2D_FadeG2D_Lines;
  ASSERT_EQ(fading->Count(), 0);
  WindowCheck::pressArrow(w->ccSternSeamHt()->udChangeVal(), true);
  ASSERT_EQ(fading->Count(), 1);
  auto copy = std::dynamic_pointer_cast<Group2D>(fading->Item(0));
  ASSERT_TRUE(copy && copy->Count() > 0);
  EXPECT_EQ(copy->Item(0)->BorderColor, Color(0xA0A0A0));
  std::vector<int> seen{int(copy->Item(0)->BorderOpacity)};
  for (int tick = 1; tick <= 9 && fading->Count() > 0; ++tick) {
    w->tiFade_Action();
    if (fading->Count() > 0) seen.push_back(int(copy->Item(0)->BorderOpacity));
  }
  EXPECT_EQ(seen, (std::vector<int>{60, 53, 46, 39, 32, 25, 18, 11, 4}));
  EXPECT_EQ(fading->Count(), 0);
  // The live deck line is another object: it stays black and whole.
  EXPECT_EQ(w->cnvProfile()->dGO2D_CurveShape->Value("DeckProfile")->Item(0)->BorderOpacity, 100.0);
}

TEST_F(ProfileWindow, ClosingAfterNoRealEditWritesNothing) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  const DesignDict before = kd();
  // Looking around is no edit: the station, the selection, a refused
  // deletion, a press and release in place on a dot.
  WindowCheck::pressArrow(w->ccPos()->udPosition(), true);
  WindowCheck::clickAtCentre(w->labSelectedDot());
  WindowCheck::pressArrow(w->udDeleteSelect(), true);
  const QPoint dot = pixelOf(w, 3);
  QTest::mouseClick(w->cnvProfile(), Qt::LeftButton, Qt::NoModifier, dot);
  EXPECT_FALSE(w->userMadeChange);
  EXPECT_EQ(w->apDeckNode[3].x, 1740.0);
  leave();
  EXPECT_TRUE(before == kd());
}

// A deck text with an odd count reaches no stage through the program's own
// roads; one set here is refused by the write-back and left to the check
// every stage ends with, which drops the unpaired value and says so.
TEST_F(ProfileWindow, ClosingAfterADraftChangeRefillsTheKeelAndNamesTheRepairOfAnOddDeckText) {
  const QString odd = "60,430,1740,360,2345,310,2800";
  kd().set("DeckPts", KDValue(odd));
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  const std::int64_t keelMid = Hy::htHP[2500];
  WindowCheck::pressArrow(w->ccDraft()->udChangeVal(), true, Qt::ShiftModifier);
  leave();
  EXPECT_EQ(kd().int64("Draft"), 148);
  EXPECT_EQ(kd().text("DeckPts"), "60,430,1740,360,2345,310");
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_TRUE(dialogs->requests[0].text.contains("DeckPts: \"" + odd + "\""));
  EXPECT_EQ(Hy::htHP[2500], -14800);
  EXPECT_NE(Hy::htHP[2500], keelMid);
  EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd(), ChangeDetector::Group::htHP));
}

TEST_F(ProfileWindow, SupplyDotAddsANodeOnTheDeckWithinItsLimits) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  // Between the nodes at 1740 and 2345 mm, on the deck line's band.
  const QPoint target = (pixelOf(w, 3) + pixelOf(w, 4)) / 2;
  drag(w, QPoint(10, 10), target);
  ASSERT_EQ(w->apDeckNode.size(), 11u);
  EXPECT_TRUE(w->userMadeChange);
  EXPECT_GT(w->apDeckNode[4].x, 1740.0);
  EXPECT_LT(w->apDeckNode[4].x, 2345.0);
  EXPECT_EQ(w->apDeckNode[4].y, std::round(w->apDeckNode[4].y));  // whole millimetres
  const QString firstX = QString::number(qRound(w->apDeckNode[4].x));
  EXPECT_EQ(w->lbDeckPts()->topLevelItemCount(), 7);
  EXPECT_EQ(w->cnvProfile()->g2D_DotM->Count(), 11);
  EXPECT_EQ(oval(w, 4)->Width, 12.0);
  EXPECT_EQ(w->cnvProfile()->dObject2D->Value("SupplyDot")->X, 10.0);

  // Far below the deck: no node, no message.
  drag(w, QPoint(10, 10), QPoint(target.x(), w->cnvProfile()->height() - 20));
  EXPECT_EQ(w->apDeckNode.size(), 11u);
  // Up to fifteen nodes, then the message and nothing more.
  for (int i = 0; i < 5; ++i) drag(w, QPoint(10, 10), (pixelOf(w, 5) + pixelOf(w, 6)) / 2);
  EXPECT_EQ(w->apDeckNode.size(), 15u);
  ASSERT_FALSE(dialogs->requests.isEmpty());
  EXPECT_EQ(dialogs->requests.last().text, "The number of allowed specified points has been exceeded.");
  EXPECT_EQ(dialogs->requests.size(), 1);

  leave();
  // The closing thins crowded points, but the first one added is stored.
  EXPECT_TRUE(kd().text("DeckPts").split(',').contains(firstX)) << kd().text("DeckPts").toStdString();
}

TEST_F(ProfileWindow, DraggedDotStaysBetweenItsNeighboursAndAboveTheSeam) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvProfile();
  const QPoint from = pixelOf(w, 4), right = pixelOf(w, 5);
  // Far right and far down: held 10 px before the next dot, 6 mm above the seam.
  drag(w, from, QPoint(right.x() + 200, c->height() - 5));
  const Point p = w->apDeckNode[4];
  EXPECT_NEAR(double(c->xPixelFromX(p.x)), double(right.x() - 10), 1.0);
  const double seam = double(Hy::smS[size_t(p.x)]) / 100.0;
  EXPECT_GE(p.y, seam + 6.0 - 0.5);
  EXPECT_TRUE(w->userMadeChange);
  EXPECT_EQ(w->cnvProfile()->g2D_FadeG2D_Lines->Count(), 1);
  // A fixed dot cannot be grabbed.
  const QPoint bowEnd = pixelOf(w, 1);
  drag(w, bowEnd, bowEnd + QPoint(30, -30));
  EXPECT_EQ(w->apDeckNode[1].x, 0.0);
  EXPECT_EQ(w->windowTitle(), "Immobile Dot Hit");
}

TEST_F(ProfileWindow, SelectedDotIsHighlightedAndDeletedAfterTheQuestion) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::clickAtCentre(w->pbDeleteSelected());  // disabled: nothing happens
  EXPECT_TRUE(dialogs->requests.isEmpty());
  WindowCheck::clickAtCentre(w->labSelectedDot());
  EXPECT_EQ(w->dotBeingEdited, 5);
  EXPECT_EQ(w->labSelectedDot()->text(), "Selected Dot 4");
  EXPECT_EQ(oval(w, 5)->Width, 16.0);
  EXPECT_EQ(oval(w, 5)->BorderColor, Color(0x00FF00));
  WindowCheck::pressArrow(w->udDeleteSelect(), false);
  EXPECT_EQ(w->dotBeingEdited, 4);
  EXPECT_EQ(oval(w, 5)->Width, 12.0);
  EXPECT_TRUE(w->pbDeleteSelected()->isEnabled());

  dialogs->answers = {false};  // Cancel
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  EXPECT_EQ(w->apDeckNode.size(), 10u);
  EXPECT_EQ(dialogs->requests.last().text, "Proceed with deleting the selected dot?");
  EXPECT_FALSE(w->userMadeChange);

  dialogs->answers = {true};
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  EXPECT_EQ(w->apDeckNode.size(), 9u);
  EXPECT_EQ(w->apDeckNode[4].x, 2800.0);
  EXPECT_EQ(w->labSelectedDot()->text(), "No Selected Dot");
  EXPECT_FALSE(w->pbDeleteSelected()->isEnabled());
  EXPECT_EQ(w->lbDeckPts()->topLevelItemCount(), 5);
  EXPECT_EQ(w->cnvProfile()->g2D_DotM->Count(), 9);
  EXPECT_TRUE(w->userMadeChange);
  leave();
  EXPECT_EQ(kd().text("DeckPts"), "60,430,1740,360,2800,270,3040,340,4980,200");
}

TEST_F(ProfileWindow, TheLastMovableDotCannotBeDeleted) {
  kd().set("DeckPts", KDValue(QString("2500,400")));
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::clickAtCentre(w->labSelectedDot());
  EXPECT_EQ(w->dotBeingEdited, 2);
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  ASSERT_FALSE(dialogs->requests.isEmpty());
  EXPECT_EQ(dialogs->requests.last().text, "Last dot can not be deleted. A single mobile dot is the minimum.");
  EXPECT_EQ(w->apDeckNode.size(), 5u);
}

// The deck point list is for reading: a click on a row, or a key pressed in
// the list, neither highlights nor frames a row, so the list never names
// another dot than the one the label names and Delete removes.
TEST_F(ProfileWindow, TheDeckListIsForReadingAndDeleteRemovesTheLabelledDot) {
  winNameDialog::setModalDriver([](winNameDialog& d) {
    d.tfName->clear();
    QTest::keyClicks(d.tfName, "Deck_List");
    WindowCheck::clickAtCentre(d.pbOK);
  });
  WindowCheck::clickAtCentre(qobject_cast<winEnterExit*>(front())->labNameEntry());
  QApplication::processEvents();
  winNameDialog::setModalDriver({});
  ASSERT_EQ(CD::activeName, "Deck_List");
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  QTreeWidget* list = w->lbDeckPts();
  // The first press selects the middle dot, the next two step toward the bow.
  for (int press = 0; press < 3; ++press) WindowCheck::pressArrow(w->udDeleteSelect(), false);
  ASSERT_EQ(w->labSelectedDot()->text(), "Selected Dot 2");
  ASSERT_EQ(w->apDeckNode[size_t(w->dotBeingEdited)].x, 1740.0);
  ASSERT_EQ(oval(w, 3)->Width, 16.0);  // the ring on 174 cm

  QTreeWidgetItem* first = list->topLevelItem(0);
  ASSERT_EQ(first->text(0), "6");
  const QRect row = list->visualItemRect(first);
  const QImage before = list->viewport()->grab(row).toImage();
  WindowCheck::clickAt(list->viewport(), row.center());
  EXPECT_TRUE(list->selectedItems().isEmpty()) << list->selectedItems().first()->text(0).toStdString();
  EXPECT_TRUE(list->viewport()->grab(row).toImage() == before) << "the clicked row looks other than before";
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_TRUE(list->selectedItems().isEmpty()) << list->selectedItems().first()->text(0).toStdString();
  EXPECT_EQ(w->labSelectedDot()->text(), "Selected Dot 2");

  dialogs->answers = {true};
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  EXPECT_EQ(rows(list), (QStringList{"6/43", "234.5/31", "280/27", "304/34", "498/20"}));
  EXPECT_TRUE(list->selectedItems().isEmpty());
}

// The station read-out stands on the window's own background: its captions
// and values are dark text on the window colour, not black on black.
TEST_F(ProfileWindow, StationReadOutShowsTheWindowBackgroundBehindItsText) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect panel(w->ccPos()->mapTo(w, QPoint(0, 0)), w->ccPos()->size());
  EXPECT_LT(WindowCheck::blackShare(shown, panel), 0.2);
  const QRgb background = w->palette().color(QPalette::Window).rgb();
  qint64 plain = 0;
  for (int y = panel.top(); y <= panel.bottom(); ++y)
    for (int x = panel.left(); x <= panel.right(); ++x) plain += shown.pixel(x, y) == background;
  EXPECT_GT(double(plain) / double(panel.width() * panel.height()), 0.5);
}

// Each column of the bow and stern gauges wears its own colour on its disc
// and its bar; the bow's first column keeps the gauge's green.
TEST_F(ProfileWindow, HullShapeGaugesShowTheirColumnColours) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  struct Case {
    ccTwoValues* gauge;
    const char* oval;
    const char* bar;
    QColor colour;
  };
  const Case cases[] = {
      {w->cc2ValBow(), "ovalA", "rectA1", QColor(0x00, 0x90, 0x51)},
      {w->cc2ValBow(), "ovalB", "rectB1", QColor(0x00, 0xFF, 0xFF)},
      {w->cc2ValStern(), "ovalA", "rectA1", QColor(0x00, 0x80, 0xFF)},
      {w->cc2ValStern(), "ovalB", "rectB1", QColor(0xFF, 0x80, 0x00)},
  };
  for (const Case& c : cases) {
    const std::string at = c.gauge->objectName().toStdString() + "." + c.oval;
    // Inside the disc above its value text, and in the middle of the bar.
    const QRect disc = c.gauge->shape(c.oval)->geometry();
    const QPoint discAt = c.gauge->mapTo(w, QPoint(disc.center().x(), disc.top() + 4));
    EXPECT_EQ(QColor(shown.pixel(discAt)).name(), c.colour.name()) << at;
    const QRect bar = c.gauge->shape(c.bar)->geometry();
    ASSERT_GT(bar.height(), 2) << at;
    EXPECT_EQ(QColor(shown.pixel(c.gauge->mapTo(w, bar.center()))).name(), c.colour.name()) << at;
  }
}

// A dot dragged to the top of the canvas stays on the canvas, where it can
// be grabbed again, when the window becomes wide and short.
TEST_F(ProfileWindow, AHighDotStaysOnTheCanvasInAWideShortWindow) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvProfile();
  const QPoint from = pixelOf(w, 4);
  drag(w, from, QPoint(from.x(), 16));
  const double high = w->apDeckNode[4].y;
  ASSERT_GT(high, 1000.0);
  w->resize(3000, 819);
  QApplication::processEvents();
  ASSERT_EQ(w->size(), QSize(3000, 819));
  EXPECT_EQ(w->apDeckNode[4].y, high);
  const QPoint dot = pixelOf(w, 4);
  EXPECT_TRUE(c->rect().contains(dot)) << dot.x() << "," << dot.y() << " on " << c->width() << "x" << c->height();
  QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, dot);
  EXPECT_EQ(w->windowTitle(), "DeckProfile Dot hit");
  QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, dot);
}

// The selection survives a resize: the label, the dot's look and the delete
// button keep naming the same dot, and Delete removes that one.
TEST_F(ProfileWindow, TheSelectedDotSurvivesAResizeAndIsTheOneDeleted) {
  winProfile* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::clickAtCentre(w->labSelectedDot());
  ASSERT_EQ(w->labSelectedDot()->text(), "Selected Dot 4");
  ASSERT_EQ(w->apDeckNode[5].x, 2800.0);
  w->resize(w->width() + 220, w->height() + 132);
  QApplication::processEvents();
  EXPECT_EQ(w->labSelectedDot()->text(), "Selected Dot 4");
  EXPECT_EQ(oval(w, 5)->Width, 16.0);
  EXPECT_TRUE(w->pbDeleteSelected()->isEnabled());
  dialogs->answers = {true};
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  ASSERT_FALSE(dialogs->requests.isEmpty());
  EXPECT_EQ(dialogs->requests.last().text, "Proceed with deleting the selected dot?");
  ASSERT_EQ(w->apDeckNode.size(), 9u);
  EXPECT_EQ(w->apDeckNode[5].x, 3040.0);
  EXPECT_EQ(w->labSelectedDot()->text(), "No Selected Dot");
}

}  // namespace
