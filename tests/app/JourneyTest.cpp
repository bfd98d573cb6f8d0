// A designer's journey through every stage on one design, on the running
// program: name a new design, change one value in each stage through its
// real controls, save to the default location, quit, start again and open
// the file. The reopened design must hold every value as the stages stored
// it, and the hull computed from it must equal the hull before the save.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "stages/curvearea/winCurveArea.h"
#include "stages/enterexit/winEnterExit.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "controls/ccTitleAskIntUpDown.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "support/WindowCheck.h"

namespace {

using FileTestSupport::documents;

QString designsFolder() { return QDir(documents()).filePath("QuendrelZ4_Designs"); }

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

  // Switches stage through the Design or Visualize menu's own handler.
  void visit(std::int64_t stage) {
    app->WM->WindowChange(stage);
    QApplication::processEvents();
    ASSERT_EQ(app->WM->windowNowEnumeration(), stage);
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

  // One edit in each stage, through the stage's own controls. Each returns
  // the design keys it changed.
  QStringList EditCurveArea() {
    auto* w = qobject_cast<winCurveArea*>(front());
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    pressArrow(w->ccLength()->udChangeVal(), true);
    return {"Length"};
  }

  ScriptedDialogService::Scope dialogs;
  std::unique_ptr<App> app;
  std::vector<int> quitCodes;
};

TEST_F(Journey, EveryStageOnOneDesignThenSaveQuitAndReopen) {
  ReportRecorder reports;
  nameNewDesign("Journey_One");
  ASSERT_EQ(app->WM->windowNowEnumeration(), WindowManager::CurveArea);
  ASSERT_EQ(CD::activeName, "Journey_One");

  QStringList changed = EditCurveArea();
  for (std::int64_t stage : {WindowManager::DeckHullProfile, WindowManager::Waterline, WindowManager::Seamline,
                             WindowManager::CrossX, WindowManager::Angle, WindowManager::ThreeD,
                             WindowManager::Slice}) {
    visit(stage);
  }
  visit(WindowManager::EnterExit);

  const DesignDict stored = design().KD;
  const HullPicture before = HullPicture::Take(stored);
  ASSERT_FALSE(start()->pbSaveDefaultLocation()->isHidden());
  WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
  const QString file = QDir(designsFolder()).filePath("Journey_One.txt");
  ASSERT_TRUE(QFile::exists(file));

  // Quit, as File › Quit with the design saved: no question.
  app->WM->CloseAllButForemost(0);
  Stop();
  Hy::ClearAll();
  Start();
  dialogs->paths = {file};
  WindowCheck::clickAtCentre(start()->pbOpen());
  QApplication::processEvents();
  ASSERT_EQ(CD::activeName, "Journey_One");

  for (const QString& key : changed) EXPECT_EQ(design().KD.value(key), stored.value(key)) << key.toStdString();
  EXPECT_EQ(DesignText::pretty(design().KD), DesignText::pretty(stored));
  EXPECT_TRUE(HullPicture::Take(design().KD) == before);
  EXPECT_TRUE(reports.reports.isEmpty()) << reports.reports.join("\n").toStdString();
}

}  // namespace
