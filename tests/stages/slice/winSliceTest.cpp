// The slice window on the running program: its title, the three canvases'
// places and captions, the contours drawn on each, the redraw on resizing,
// the menus, and the message for a deck type it does not know.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/PopUpNoChange.h"
#include "controls/UpDownArrows.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "hull/Hy.h"
#include "hull/SliceStations.h"
#include "stages/angle/winAngle.h"
#include "stages/crossx/winCrossX.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/slice/winSlice.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/StageSwitching.h"
#include "support/WindowCheck.h"

namespace {

class SliceWindow : public AppFixture {
 protected:
  winSlice* open(std::int64_t from = WindowManager::CurveArea) {
    app->WM->WindowChange(from);
    app->WM->WindowChange(WindowManager::Slice);
    QApplication::processEvents();
    auto* w = qobject_cast<winSlice*>(front());
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isOpened());
    }
    return w;
  }
  QStringList messages() {
    QStringList out;
    for (const auto& r : dialogs->requests)
      if (r.kind == "message") out << r.text;
    return out;
  }
  static int count(const Group2DPtr& g) { return g ? g->Count() : -1; }
  // Pixels that are not the canvas's white background.
  static int inked(cnIsotropic* c) {
    const QImage img = c->renderImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
  }
  static void expectPlaces(winSlice* w) {
    const QWidget* board = w->centralWidget();
    const SliceStations::LowerViews v = SliceStations::LowerViewPlaces(board->height());
    const int width = board->width() - 40;
    EXPECT_EQ(w->cnvSag()->geometry(), QRect(20, 20, width, 300));
    EXPECT_EQ(w->cnvDeck()->geometry(), QRect(20, v.deckTop, width, v.height));
    EXPECT_EQ(w->cnvHull()->geometry(), QRect(20, v.hullTop, width, v.height));
  }
};

TEST_F(SliceWindow, TutorDesignShowsItsThreeViews) {
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith("Slice"));
  EXPECT_EQ(w->stations.LastIndex(), 998);
  EXPECT_EQ(w->cnvSag()->xMin, -10);
  EXPECT_EQ(w->cnvSag()->xMax, 5010);
  EXPECT_EQ(w->cnvSag()->yMin, -108);
  EXPECT_EQ(w->cnvSag()->yMax, 440);
  EXPECT_EQ(w->cnvDeck()->yMax, w->bounds.maxDeckHull_Y);
  EXPECT_EQ(w->cnvHull()->yMin, -w->bounds.maxDeckHull_Y);
  expectPlaces(w);
  EXPECT_EQ(w->cnvSag()->toolTip(), QString());
  EXPECT_EQ(w->cnvDeck()->toolTip(), "Deck Overhead View");
  EXPECT_EQ(w->cnvHull()->toolTip(), "Under Hull View");
  EXPECT_EQ(w->pbTest()->text(), "Test");
  EXPECT_EQ(w->pbTest2()->text(), "Test 2");
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_FALSE(w->pbTest2()->isVisible());
  // Side: fifteen planes (580 mm seam) cut the hull once each, then the waterline.
  EXPECT_EQ(count(w->cnvSag()->g2D_Draw), 16);
  EXPECT_EQ(count(w->cnvSag()->g2D_Polylines), 1);
  // Plan views: the centre line, one group per contour line, the seam of both sides.
  EXPECT_EQ(count(w->cnvDeck()->g2D_Draw), 1);
  EXPECT_GE(count(w->cnvDeck()->g2D_CurveLines1), 12);
  EXPECT_GE(count(w->cnvHull()->g2D_CurveLines1), 8);
  EXPECT_EQ(count(w->cnvHull()->g2D_Polylines), 2);
  for (cnIsotropic* c : {w->cnvSag(), w->cnvDeck(), w->cnvHull()}) EXPECT_GT(inked(c), 1000) << c->objectName().toStdString();
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SliceWindow, EveryControlIsReachable) {
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(winSlice::kDesignWidth, winSlice::kDesignHeight));
}

TEST_F(SliceWindow, ResizingReLaysTheLowerViewsAndRedrawsWithoutDoubling) {
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  const int contours = count(w->cnvDeck()->g2D_CurveLines1);
  const double scale = w->cnvSag()->xToPixel;
  w->resize(1600, 1000);
  QApplication::processEvents();
  expectPlaces(w);
  EXPECT_GT(w->cnvDeck()->height(), 210);
  EXPECT_GT(w->cnvSag()->xToPixel, scale);
  w->resize(1600, 1001);
  QApplication::processEvents();
  EXPECT_EQ(count(w->cnvSag()->g2D_Draw), 16);
  EXPECT_EQ(count(w->cnvDeck()->g2D_CurveLines1), contours);
  EXPECT_EQ(count(w->cnvHull()->g2D_Polylines), 2);
  // The cuts kept from the opening draw at the new size exactly what cutting
  // the outlines afresh there draws.
  std::vector<QImage> resized;
  for (cnIsotropic* c : {w->cnvSag(), w->cnvDeck(), w->cnvHull()}) resized.push_back(c->renderImage());
  w->Event_Opening();
  int i = 0;
  for (cnIsotropic* c : {w->cnvSag(), w->cnvDeck(), w->cnvHull()})
    EXPECT_TRUE(c->renderImage() == resized[size_t(i++)]) << c->objectName().toStdString();
}

TEST_F(SliceWindow, TheTestButtonDrawsItsMarksOnTheSideViewOnly) {
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  const int deck = count(w->cnvDeck()->g2D_Draw);
  w->pbTest2_Pressed();
  EXPECT_EQ(count(w->cnvSag()->g2D_Draw), 16 + 4);  // three lines and the diamond
  EXPECT_EQ(count(w->cnvSag()->g2D_VerticalLines), 2);
  EXPECT_EQ(count(w->cnvDeck()->g2D_Draw), deck);
}

TEST_F(SliceWindow, MenusSwitchStagesAndFileCommandsLeadToTheStartWindow) {
  const struct {
    const char* item;
    std::int64_t stage;
  } cases[] = {{"FileNew", WindowManager::EnterExit},  {"FileOpen", WindowManager::EnterExit},
               {"FileSave", WindowManager::EnterExit}, {"DesignWelcome", WindowManager::EnterExit},
               {"DesignCurveAreas", WindowManager::CurveArea}, {"DesignPrior", WindowManager::CurveArea}};
  for (const auto& c : cases) {
    winSlice* w = open();
    ASSERT_NE(w, nullptr) << c.item;
    QAction* a = MainMenuBar::Item(w->menuBar(), c.item);
    ASSERT_NE(a, nullptr) << c.item;
    EXPECT_TRUE(a->isEnabled()) << c.item;
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(app->WM->windowNowEnumeration(), c.stage) << c.item;
  }
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  MainMenuBar::Item(w->menuBar(), "VisualizeSlice")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(front(), w);
}

TEST_F(SliceWindow, QuitWithUnsavedChangesGoesToTheStartWindowFirst) {
  winSlice* w = open();
  ASSERT_NE(w, nullptr);
  CD::activeName = "Skerry";
  app->Vesk->KD.set("Draft", 99);
  MainMenuBar::Item(w->menuBar(), "FileQuit")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages().front(), "Decide how to handle unsaved changes.");
  EXPECT_TRUE(quitCodes.empty());
}

TEST_F(SliceWindow, AnUnknownDeckTypeIsNamedAndLeavesTheViewsWithoutContours) {
  // No road into the program leaves such a type (the opening check brings it
  // into range, and so does leaving an editing stage): the view still says
  // what it cannot draw.
  app->Vesk->KD.set("DeckType", 7);
  winSlice* w = open(WindowManager::ThreeD);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages().front(), "Unexpected result in CreateAllLeft Deck: 7");
  EXPECT_EQ(w->stations.LastIndex(), -1);
  EXPECT_EQ(count(w->cnvSag()->g2D_Draw), 1);  // the waterline alone
  EXPECT_EQ(count(w->cnvDeck()->g2D_CurveLines1), 0);
  EXPECT_EQ(count(w->cnvHull()->g2D_CurveLines1), 0);
}

// What the slice window shows: every station's outline and the side view's pixels.
struct SlicePicture {
  std::vector<std::vector<Point>> outlines;
  QImage side;
  static SlicePicture Take(winSlice* w) {
    SlicePicture p;
    for (const auto& o : w->stations.polyLts) p.outlines.push_back(o ? o->apNuck : std::vector<Point>{});
    p.side = w->cnvSag()->renderImage();
    return p;
  }
};

class SliceAfterChanges : public SliceWindow {
 protected:
  void SetUp() override {
    FileTestSupport::resetFolders();
    SliceWindow::SetUp();
  }
  void TearDown() override {
    winNameDialog::setModalDriver({});
    SliceWindow::TearDown();
  }
  // A menu command of the window in front, clicked as the user chooses it.
  void menu(const char* item) {
    ASSERT_NE(front(), nullptr) << item;
    StageSwitching::clickMenuItem(front(), item);
    QApplication::processEvents();
  }
  winEnterExit* start() { return qobject_cast<winEnterExit*>(front()); }
  // The angle stage's arrows pressed until the angle is the one asked.
  void angle(UpDownArrows* arrows, const char* key, std::int64_t degrees) {
    for (int i = 0; i < 90 && kd().int64(key) != degrees; ++i)
      WindowCheck::pressArrow(arrows, kd().int64(key) < degrees);
    ASSERT_EQ(kd().int64(key), degrees) << key;
  }
  // In the angle window, reached by its menu item unless it is in front
  // (its own item is then disabled).
  void angles(std::int64_t side, std::int64_t bottom) {
    if (!qobject_cast<winAngle*>(front())) menu("DesignAngle");
    auto* w = qobject_cast<winAngle*>(front());
    ASSERT_NE(w, nullptr);
    angle(w->udAngSide(), "SideAngleDegree", side);
    angle(w->udAngBottom(), "BottomAngleDegree", bottom);
  }
  static void chooseRow(PopUpNoChange* pu, int row) {
    pu->setFocus();
    while (pu->currentIndex() < row) QTest::keyClick(pu, Qt::Key_Down);
    while (pu->currentIndex() > row) QTest::keyClick(pu, Qt::Key_Up);
    QApplication::processEvents();
  }
  void saveToDefaultLocation() {
    menu("DesignWelcome");
    ASSERT_NE(start(), nullptr);
    WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
    QApplication::processEvents();
  }
  winSlice* slice() {
    auto* w = qobject_cast<winSlice*>(front());
    EXPECT_NE(w, nullptr);
    return w;
  }
};

// The stages visited before the slice view leave the section table and the
// outline builder in some state; the picture must not depend on it. The
// sequence is the one that once drew saw-tooth outlines near the bow and the
// stern on the 20 and 40 mm planes.
TEST_F(SliceAfterChanges, DrawsTheSamePictureAsTheSavedDesignOpenedFresh) {
  ASSERT_NE(start(), nullptr);
  WindowCheck::clickAtCentre(start()->pbPractice());  // the tutor design
  QApplication::processEvents();
  angles(19, 10);
  menu("Visualize3D");
  menu("VisualizeSlice");
  ASSERT_NE(slice(), nullptr);

  menu("DesignWelcome");
  winNameDialog::setModalDriver([](winNameDialog& d) {
    d.tfName->clear();
    QTest::keyClicks(d.tfName, "ViewTest");
    WindowCheck::clickAtCentre(d.pbOK);
  });
  WindowCheck::clickAtCentre(start()->labNameEntry());
  QApplication::processEvents();
  ASSERT_EQ(CD::activeName, "ViewTest");
  angles(7, 3);
  saveToDefaultLocation();

  menu("Visualize3D");
  menu("DesignAngle");
  ASSERT_NE(qobject_cast<winAngle*>(front()), nullptr);
  StageSwitching::chooseStage(front(), "Seamline");
  QApplication::processEvents();
  ASSERT_EQ(app->WM->windowNowEnumeration(), WindowManager::Seamline);
  menu("DesignPrior");
  // An unsaved change, so that Quit asks; the question is answered No and
  // the start window stays in front. The angle goes back on the next visit.
  angles(8, 3);
  menu("FileQuit");
  ASSERT_TRUE(quitCodes.empty());
  ASSERT_NE(start(), nullptr);
  angles(7, 3);
  menu("DesignCrossSection");
  auto* x = qobject_cast<winCrossX*>(front());
  ASSERT_NE(x, nullptr);
  chooseRow(x->puDeck(), 3);  // "Circle Arc"
  chooseRow(x->puSide(), 3);  // "Sponson"
  ASSERT_EQ(kd().int64("DeckType"), 3);
  ASSERT_EQ(kd().int64("SideType"), 3);
  menu("Visualize3D");
  menu("VisualizeSlice");
  winSlice* w = slice();
  ASSERT_NE(w, nullptr);
  const SlicePicture after = SlicePicture::Take(w);
  saveToDefaultLocation();
  const QString file = QDir(QDir(FileTestSupport::documents()).filePath("QuendrelZ4_Designs")).filePath("ViewTest.txt");
  ASSERT_TRUE(QFile::exists(file));

  // A new run opens the saved design and goes straight to the slice view.
  app->WM->CloseAllButForemost(0);
  QApplication::processEvents();
  app.reset();
  QApplication::processEvents();
  Hy::ClearAll();
  CD::pleaseQuit = false;
  app = std::make_unique<App>();
  app->quitter = [this](int code) { quitCodes.push_back(code); };
  app->Event_Opening();
  QApplication::processEvents();
  dialogs->paths = {file};
  WindowCheck::clickAtCentre(start()->pbOpen());
  QApplication::processEvents();
  ASSERT_EQ(CD::activeName, "ViewTest");
  menu("VisualizeSlice");
  w = slice();
  ASSERT_NE(w, nullptr);
  const SlicePicture fresh = SlicePicture::Take(w);

  ASSERT_EQ(after.outlines.size(), fresh.outlines.size());
  for (size_t j = 0; j < after.outlines.size(); ++j)
    ASSERT_TRUE(after.outlines[j] == fresh.outlines[j]) << "station at " << w->stations.iFromBow[j] << " mm";
  EXPECT_EQ(after.side, fresh.side);
}

}  // namespace
