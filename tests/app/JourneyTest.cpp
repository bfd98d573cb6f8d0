// A designer's journey through every stage on one design, on the running
// program: name a new design, change one value in each stage through its
// real controls, save to the default location, quit, start again and open
// the file. The reopened design must hold every value as the stages stored
// it, and the hull computed from it must equal the hull before the save.
// Stages are switched as a designer switches them: a click on a Design or
// Visualize menu item, a menu shortcut, or a row of the window's stage
// chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/WindowManager.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "hull/CurveArea.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "design/AutoSnapshot.h"
#include "stages/angle/winAngle.h"
#include "stages/crossx/winCrossX.h"
#include "stages/curvearea/winCurveArea.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/profile/winProfile.h"
#include "stages/seamline/winSeamline.h"
#include "stages/threed/win3D.h"
#include "stages/waterline/winWaterline.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "canvas/cnIsotropic.h"
#include "controls/PopUpNoChange.h"
#include "controls/UpDownArrows.h"
#include "controls/UpDownCircle.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "support/StageSwitching.h"
#include "support/WindowCheck.h"

namespace {

using FileTestSupport::documents;

QString designsFolder() { return QDir(documents()).filePath("QuendrelZ4_Designs"); }

// The ways a designer goes to another stage.
enum class Way { Menu, Shortcut, Chooser };

// What leads to each stage: its menu item, its shortcut and its row in the
// stage choosers (the two views have neither).
struct Route {
  std::int64_t stage;
  const char* item;
  const char* keys;
  const char* row;
};
const Route kRoutes[] = {
    {WindowManager::EnterExit, "DesignWelcome", "Ctrl+0", "EnterExit"},
    {WindowManager::CurveArea, "DesignCurveAreas", "Ctrl+1", "CurveArea"},
    {WindowManager::DeckHullProfile, "DesignProfile", "Ctrl+2", "Profile"},
    {WindowManager::Seamline, "DesignSeamline", "Ctrl+3", "Seamline"},
    {WindowManager::Waterline, "DesignWaterline", "Ctrl+4", "Waterline"},
    {WindowManager::CrossX, "DesignCrossSection", "Ctrl+5", "CrossX"},
    {WindowManager::Angle, "DesignAngle", "Ctrl+6", "Angle"},
    {WindowManager::ThreeD, "Visualize3D", nullptr, nullptr},
    {WindowManager::Slice, "VisualizeSlice", nullptr, nullptr},
};

const Route& routeTo(std::int64_t stage) {
  for (const Route& r : kRoutes)
    if (r.stage == stage) return r;
  ADD_FAILURE() << "no route to stage " << stage;
  return kRoutes[0];
}

using StageSwitching::chooseStage;
using StageSwitching::clickMenuItem;
using StageSwitching::pressShortcut;

// Everything the hull computes from a design, to compare two hulls exactly.
struct HullPicture {
  std::vector<std::vector<std::int64_t>> arrays;
  std::vector<std::int64_t> values;
  std::vector<double> coefficients;

  static HullPicture Take(const DesignDict& kd) {
    HullPicture p;
    p.arrays = {Hy::waL, Hy::smB, Hy::smS, Hy::htHP, Hy::htDP, Hy::uwA, Hy::uwHalfSlab};
    p.values = {Hy::slabVolumeBothSides, Hy::maxUnderwaterCrossX_Area, Hy::centerBuoyHy};
    CurveArea ca;
    ca.CalcFundamental(kd);
    p.values.push_back(ca.centerBuoy);
    p.coefficients = {ca.prismaticBow, ca.prismaticStern, ca.prismaticAll, ca.maxArea,
                      ca.displaceLengthRatio, ca.midshipCoef, ca.blockCoef};
    return p;
  }
  bool operator==(const HullPicture&) const = default;
};

class Journey : public ::testing::Test {
 protected:
  void SetUp() override {
    FileTestSupport::resetFolders();
    Start();
  }
  void TearDown() override {
    winNameDialog::setModalDriver({});
    Stop();
  }

  void Start() {
    CD::pleaseQuit = false;
    app = std::make_unique<App>();
    app->quitter = [this](int code) { quitCodes.push_back(code); };
    app->Event_Opening();
    ASSERT_NE(app->WM, nullptr);
    QApplication::processEvents();
  }
  void Stop() {
    if (app && app->WM) {
      app->WM->CloseAllButForemost(0);
      QApplication::processEvents();
    }
    app.reset();
    QApplication::processEvents();
    CD::pleaseQuit = false;
  }

  QWidget* front() const { return app->WM->FrontmostVisibleDocumentWindow(); }
  winEnterExit* start() const { return qobject_cast<winEnterExit*>(front()); }
  KayakInfo& design() { return *app->Vesk; }

  // Goes to the stage the way given; where the window or the stage offers
  // no such way (the views have no shortcut and no chooser), by the menu.
  void visit(std::int64_t stage, Way way) {
    const Route& to = routeTo(stage);
    QWidget* from = front();
    ASSERT_NE(from, nullptr);
    const bool hasChooser = from->findChild<QComboBox*>("puChoseWindow") != nullptr;
    if (way == Way::Shortcut && to.keys)
      pressShortcut(from, to.keys);
    else if (way == Way::Chooser && to.row && hasChooser)
      chooseStage(from, to.row);
    else
      clickMenuItem(from, to.item);
    QApplication::processEvents();
    ASSERT_EQ(app->WM->windowNowEnumeration(), stage);
    ASSERT_NE(front(), from);
  }

  void nameNewDesign(const QString& name) {
    winNameDialog::setModalDriver([=](winNameDialog& d) {
      d.tfName->clear();
      QTest::keyClicks(d.tfName, name);
      WindowCheck::clickAtCentre(d.pbOK);
    });
    WindowCheck::clickAtCentre(start()->labNameEntry());
    QApplication::processEvents();
  }

  static void pressArrow(QWidget* arrows, bool up, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    WindowCheck::clickAt(arrows, QPoint(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4),
                         mods);
    QApplication::processEvents();
  }

  template <class W>
  W* frontAs() {
    auto* w = qobject_cast<W*>(front());
    EXPECT_NE(w, nullptr);
    return w;
  }

  // One edit in each stage that has a design value, through the stage's own
  // controls, the way a designer makes it.
  void EditStage(std::int64_t stage) {
    switch (stage) {
      case WindowManager::CurveArea:
        if (auto* w = frontAs<winCurveArea>()) pressArrow(w->ccLength()->udChangeVal(), true);
        break;
      case WindowManager::DeckHullProfile:
        if (auto* w = frontAs<winProfile>()) {
          pressArrow(w->ccDraft()->udChangeVal(), true);
          // A deck point dragged from the supply dot to between two nodes.
          cnIsotropic* c = w->cnvProfile();
          auto pixel = [&](std::size_t i) {
            return QPoint(int(c->xPixelFromX(w->apDeckNode[i].x)), int(c->yPixelFromY(w->apDeckNode[i].y)));
          };
          const std::size_t nodes = w->apDeckNode.size();
          const QPoint from(10, 10), to = (pixel(3) + pixel(4)) / 2;
          QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
          QTest::mouseMove(c, (from + to) / 2);
          QTest::mouseMove(c, to);
          QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
          EXPECT_EQ(w->apDeckNode.size(), nodes + 1);
        }
        break;
      case WindowManager::Waterline:
        if (auto* w = frontAs<winWaterline>()) pressArrow(w->ccMaxWaterline()->udChangeVal(), false);
        break;
      case WindowManager::Seamline:
        if (auto* w = frontAs<winSeamline>()) pressArrow(w->ccMaxSeam()->udChangeVal(), true);
        break;
      case WindowManager::CrossX:
        if (auto* w = frontAs<winCrossX>()) {
          w->puDeck()->setFocus();
          QTest::keyClick(w->puDeck(), Qt::Key_Down);
          QApplication::processEvents();
        }
        break;
      case WindowManager::Angle:
        if (auto* w = frontAs<winAngle>()) pressArrow(w->udAngSide(), true);
        break;
      case WindowManager::ThreeD:
        // The view turns; the design holds no value of it.
        if (auto* w = frontAs<win3D>()) pressArrow(w->udYaw_Y(), true);
        break;
      default:
        break;  // the slice view shows the hull and changes nothing
    }
  }

  // Names a new design and takes it through every stage, editing one value
  // in each; every design stage must store what it changed.
  void TakeTheJourney() {
    nameNewDesign("Journey_One");
    ASSERT_EQ(app->WM->windowNowEnumeration(), WindowManager::CurveArea);
    ASSERT_EQ(CD::activeName, "Journey_One");
    for (const Leg& leg : kLegs) {
      SCOPED_TRACE(leg.stage);
      if (leg.stage != WindowManager::CurveArea) visit(leg.stage, leg.in);
      const QString before = DesignText::pretty(design().KD);
      EditStage(leg.stage);
      visit(WindowManager::EnterExit, leg.out);
      if (leg.stage != WindowManager::ThreeD && leg.stage != WindowManager::Slice) {
        EXPECT_NE(DesignText::pretty(design().KD).toStdString(), before.toStdString()) << "the stage stored nothing";
      }
    }
  }

  // The journey's legs: each stage in turn, reached from the start window
  // one way and left for it another, so that every way is taken into and
  // out of the stage windows. (Naming the design leads to the curve of
  // areas.)
  struct Leg {
    std::int64_t stage;
    Way in, out;
  };
  static constexpr Leg kLegs[] = {
      {WindowManager::CurveArea, Way::Menu, Way::Chooser},     {WindowManager::DeckHullProfile, Way::Menu, Way::Shortcut},
      {WindowManager::Waterline, Way::Shortcut, Way::Menu},    {WindowManager::Seamline, Way::Chooser, Way::Chooser},
      {WindowManager::CrossX, Way::Menu, Way::Shortcut},       {WindowManager::Angle, Way::Chooser, Way::Menu},
      {WindowManager::ThreeD, Way::Menu, Way::Shortcut},       {WindowManager::Slice, Way::Menu, Way::Menu}};

  ScriptedDialogService::Scope dialogs;
  std::unique_ptr<App> app;
  std::vector<int> quitCodes;
};

TEST_F(Journey, EveryStageOnOneDesignThenSaveQuitAndReopen) {
  ReportRecorder reports;
  TakeTheJourney();

  const DesignDict stored = design().KD;
  const HullPicture before = HullPicture::Take(stored);
  ASSERT_FALSE(start()->pbSaveDefaultLocation()->isHidden());
  WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
  const QString file = QDir(designsFolder()).filePath("Journey_One.txt");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(FileTestSupport::readAll(file), DesignText::pretty(stored));

  // Quit with the design saved (no question), start again, open the file.
  dialogs->requests.clear();
  pressShortcut(start(), "Ctrl+Q");
  QApplication::processEvents();
  EXPECT_EQ(quitCodes, std::vector<int>{0});
  EXPECT_TRUE(dialogs->requests.isEmpty());
  Stop();
  Hy::ClearAll();
  Start();
  dialogs->paths = {file};
  WindowCheck::clickAtCentre(start()->pbOpen());
  QApplication::processEvents();
  ASSERT_EQ(CD::activeName, "Journey_One");

  // Every value as the stages stored it, in the same kinds and number forms.
  EXPECT_EQ(DesignText::pretty(design().KD), DesignText::pretty(stored));
  EXPECT_TRUE(HullPicture::Take(design().KD) == before);
  EXPECT_TRUE(reports.reports.isEmpty()) << reports.reports.join("\n").toStdString();
}

TEST_F(Journey, ARevertAfterTheJourneyGivesBackTheNamedDesign) {
  nameNewDesign("Journey_One");
  const QString named = design().revertJSON;
  const HullPicture namedHull = HullPicture::Take(design().KD);
  visit(WindowManager::EnterExit, Way::Shortcut);
  Stop();
  FileTestSupport::resetFolders();
  Start();

  TakeTheJourney();
  ASSERT_NE(DesignText::pretty(design().KD), named);
  ASSERT_FALSE(start()->pbRevert()->isHidden());
  WindowCheck::clickAtCentre(start()->pbRevert());
  QApplication::processEvents();
  EXPECT_EQ(DesignText::pretty(design().KD), named);
  EXPECT_TRUE(HullPicture::Take(design().KD) == namedHull);
}

TEST_F(Journey, ASecondVisitWithoutEditsTakesNoSnapshotAndKeepsTheSolverTable) {
  TakeTheJourney();
  const Way ways[] = {Way::Chooser, Way::Shortcut, Way::Menu};
  int turn = 0;
  for (const Leg& leg : kLegs) {
    const std::int64_t stage = leg.stage;
    SCOPED_TRACE(stage);
    // The table built and every tenth station solved, as the stages use it.
    UWXS::Initialize_acUWA(design().KD, false);
    UWXS::FillAll_acUWA_cm(design().KD);
    ASSERT_TRUE(UWXS::isInitialized && UWXS::isUptoDate_acUWA_cm);
    const QString text = DesignText::pretty(design().KD);
    const QString snapshot = design().lastAutoSaveJSON;
    const QDateTime snapshotTime = AutoSnapshot::lastSavedSnap();
    visit(stage, ways[turn++ % 3]);
    visit(WindowManager::EnterExit, ways[turn++ % 3]);
    EXPECT_EQ(DesignText::pretty(design().KD).toStdString(), text.toStdString());
    EXPECT_EQ(design().lastAutoSaveJSON, snapshot);
    EXPECT_EQ(AutoSnapshot::lastSavedSnap(), snapshotTime);
    EXPECT_TRUE(UWXS::isInitialized && UWXS::isUptoDate_acUWA_cm);
  }
}

}  // namespace
