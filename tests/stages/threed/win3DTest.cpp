// The three-dimensional view in the running program: its layout and first
// frame, the angle arrows and Reset clicked with each modifier, the painted
// sections, the menus and the Measurements export.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/UpDownCircle.h"
#include "design/KayakInfo.h"
#include "stages/threed/win3D.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "support/WindowCheck.h"

namespace {

// Drives the three-dimensional view through real clicks and compares its labels, angle fields,
// painted figures, pixels and exported file with fixed numbers. The first test watches the start
// timer build the stack of sections; the others get the window from open(), which waits until that
// stack is there. A click on an arrow starts from the arrow's valueNow, sets the angle field and
// the label, and repaints the sections, which figures() then counts. Design values that shape the
// hull have to be set before open(), because the stack is built from them at the timer's tick.
// Messages and quit codes are read from the fixture's recorders.
class ThreeDWindow : public AppFixture {
 protected:
  // Opens the view and waits for the start timer's first frame.
  win3D* open() {
    app->WM->WindowChange(WindowManager::ThreeD);
    auto* w = qobject_cast<win3D*>(front());
    EXPECT_NE(w, nullptr);
    // A null window already counts as a failure here, but EXPECT does not stop the run. Callers
    // therefore need their own ASSERT_NE before they use the pointer.
    if (!w) return nullptr;
    QApplication::processEvents();
    EXPECT_TRUE(w->isOpened());
    // The events handled above are not enough, because the start timer needs 50 ms to fire. The
    // wait ends as soon as the stack is built and gives up after 20 seconds; then the failure is
    // recorded and the window is returned without its sections.
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isStackBuilt(); }, 20000));
    return w;
  }
  static void press(UpDownCircle* ud, bool up, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The click lands in the middle of the width, three pixels inside the top or the bottom edge:
    // the last row is height - 1, so height - 4 mirrors 3. Which end is hit decides between up and
    // down.
    WindowCheck::clickAt(ud, QPoint(ud->width() / 2, up ? 3 : ud->height() - 4), mods);
  }
  static int figures(win3D* w) { return w->cnv3D()->g2D_Draw->Count(); }
};

TEST_F(ThreeDWindow, OpensAtOnceAndDrawsTheFirstFrameFromTheTimer) {
  app->WM->WindowChange(WindowManager::ThreeD);
  auto* w = qobject_cast<win3D*>(front());
  ASSERT_NE(w, nullptr);
  // Shown before the stack exists: the tick builds it after 50 ms.
  EXPECT_TRUE(w->isVisible());
  // This must come before any event is handled for 50 ms, or the tick may already have built the
  // stack and the check would fail.
  EXPECT_FALSE(w->isStackBuilt());
  EXPECT_EQ(w->ti_Initial()->interval(), 50);
  EXPECT_TRUE(w->ti_Initial()->isSingleShot());
  EXPECT_EQ(figures(w), 0);
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->isStackBuilt(); }, 20000));

  EXPECT_EQ(w->windowTitle(), "3D");
  EXPECT_EQ(w->lengthCM, 500);
  EXPECT_TRUE(w->isExactCmLength);
  EXPECT_EQ(w->polyXSs.size(), 500u);  // 10 .. 4990 mm, element 0 empty
  EXPECT_EQ(w->xAng, 0);
  EXPECT_EQ(w->yAng, 0);
  EXPECT_EQ(w->zAng, 0);
  // An index into polyXSs is a position in centimetres, so the figures stand for indices 10, 20 ..
  // 490, which makes 49. The empty element 0 is not among them.
  EXPECT_EQ(figures(w), 49);  // every tenth section, 100 .. 4900 mm
  EXPECT_EQ(w->FillOpacity(), 4);  // seen end-on
  for (QLabel* l : {w->labYawVal(), w->labPitchVal(), w->labRollVal()}) EXPECT_EQ(l->text(), "0°");
  EXPECT_EQ(w->pbRestAngles()->toolTip(),
            "View of the boat looking from the Stern. Shift-key - view from the Bow. Option-key - Sideview.");
  EXPECT_EQ(w->pbDiskData()->text(), "Measurements");
  EXPECT_FALSE(w->pbTest()->isVisible());
  EXPECT_FALSE(w->pbTest2()->isVisible());
  // The canvas fills the window but for the 150-pixel column at the right.
  const QRect c(w->cnv3D()->mapTo(w, QPoint(0, 0)), w->cnv3D()->size());
  EXPECT_EQ(c.left(), 5);
  EXPECT_EQ(c.width(), 1125);
  // QRect::right() is the last pixel inside, left + width - 1, hence the further 1. Here 5 + 1125
  // - 1 = 1129, and a window 1280 wide leaves 1280 - 1129 - 1 = 150.
  EXPECT_EQ(w->width() - c.right() - 1, 150);
  EXPECT_EQ(w->height() - c.bottom() - 1, 5);
  EXPECT_EQ(w->minimumSize(), QSize(1280, 768));
  EXPECT_EQ(w->maximumSize(), QSize(3000, 2000));
}

TEST_F(ThreeDWindow, EveryControlIsReachable) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  WindowCheck::expectReachable(w, QSize(win3D::kDesignWidth, win3D::kDesignHeight));
}

TEST_F(ThreeDWindow, ArrowsTurnTheViewByModifierAndShow360AsZero) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, option = Qt::AltModifier;
  // The rows cover the four steps: 5 plain, 25 with Shift, 1 with Option, and 25 again when both
  // are held. Results wrap into 0 .. 359: 350 + 25 = 375 gives 15, and 10 - 25 = -15 gives 345.
  struct Case {
    const char* what;
    UpDownCircle* ud;
    QLabel* label;
    double* angle;
    bool up;
    Qt::KeyboardModifiers mods;
    std::int64_t before;
    const char* shown;
    double after;
  } cases[] = {
      {"yaw up at 355", w->udYaw_Y(), w->labYawVal(), &w->yAng, true, none, 355, "0°", 0},
      {"yaw up at 358", w->udYaw_Y(), w->labYawVal(), &w->yAng, true, none, 358, "3°", 3},
      {"yaw shift-up at 350", w->udYaw_Y(), w->labYawVal(), &w->yAng, true, shift, 350, "15°", 15},
      {"yaw shift-option-up", w->udYaw_Y(), w->labYawVal(), &w->yAng, true, shift | option, 100, "125°", 125},
      {"pitch down at 0", w->udPitch_X(), w->labPitchVal(), &w->xAng, false, none, 0, "355°", 355},
      {"pitch option-up at 359", w->udPitch_X(), w->labPitchVal(), &w->xAng, true, option, 359, "0°", 0},
      {"roll option-down at 0", w->udRoll_Z(), w->labRollVal(), &w->zAng, false, option, 0, "359°", 359},
      {"roll shift-down at 10", w->udRoll_Z(), w->labRollVal(), &w->zAng, false, shift, 10, "345°", 345},
  };
  for (const Case& c : cases) {
    // A press counts on from the arrow's own valueNow, not from the angle field or the label, so
    // setting this alone chooses the starting angle. The other two axes keep what earlier rows
    // left; the count of 49 figures holds at every such angle.
    c.ud->valueNow = c.before;
    press(c.ud, c.up, c.mods);
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.shown)) << c.what;
    EXPECT_EQ(*c.angle, c.after) << c.what;
    EXPECT_EQ(c.ud->valueNow, std::int64_t(c.after)) << c.what;
    EXPECT_EQ(figures(w), 49) << c.what << ": the frame is cleared, never piled up";
  }
  // From 0 (shown after 355 + 5) the next press goes on from 0.
  w->udYaw_Y()->valueNow = 355;
  press(w->udYaw_Y(), true);
  press(w->udYaw_Y(), true);
  EXPECT_EQ(w->labYawVal()->text(), "5°");
}

TEST_F(ThreeDWindow, ResetChoosesTheViewByModifierAndPaintsTheFarEndFirst) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  const struct {
    Qt::KeyboardModifiers mods;
    double yaw;
    std::int64_t firstDrawn;  // the section farther from the viewer
    std::int64_t opacity;     // end-on the sections pile up: nearly clear
  } cases[] = {
      {Qt::NoModifier, 0, 10, 4},                         // from astern: bow behind
      {Qt::ShiftModifier, 180, 490, 4},                   // from the bow
      {Qt::AltModifier, 90, -1, 80},                      // side view
      {Qt::ShiftModifier | Qt::AltModifier, 180, 490, 4}, // Shift wins
  };
  for (const auto& c : cases) {
    // Pitch and roll are moved off zero first, so that the zeros expected after the click show a
    // real reset. Yaw carries over from the row before: 0, 180, 90, 180.
    press(w->udPitch_X(), true);
    press(w->udRoll_Z(), true);
    WindowCheck::clickAtCentre(w->pbRestAngles(), c.mods);
    EXPECT_EQ(w->yAng, c.yaw);
    EXPECT_EQ(w->xAng, 0);
    EXPECT_EQ(w->zAng, 0);
    EXPECT_EQ(w->labYawVal()->text(), QString::number(int(c.yaw)) + "°");
    EXPECT_EQ(w->labPitchVal()->text(), "0°");
    EXPECT_EQ(w->udRoll_Z()->valueNow, 0);
    ASSERT_EQ(figures(w), 49);
    EXPECT_EQ(w->FillOpacity(), c.opacity);
    // From the side neither end is farther away, so there is no first section to compare.
    if (c.firstDrawn < 0) continue;
    // The first figure painted is the far end's section, in canvas pixels.
    const auto first = std::dynamic_pointer_cast<FigureShape>(w->cnv3D()->g2D_Draw->Item(0));
    ASSERT_TRUE(first && !first->elements.empty());
    // The index is again in centimetres: 10 is the section at 100 mm and 490 the one at 4900 mm.
    // The point is read after the click, so that it belongs to the same frame as the figure it is
    // compared with.
    const Point far = w->currentProjectedData.projectedPolys[size_t(c.firstDrawn)].apNuck.front();
    EXPECT_EQ(first->elements.front().x1, double(w->cnv3D()->xPixelFromX(far.x)));
    EXPECT_EQ(first->elements.front().y1, double(w->cnv3D()->yPixelFromY(far.y)));
    EXPECT_EQ(first->FillColor, Color(0xCCFF66));
    EXPECT_EQ(first->BorderOpacity, 80);
    EXPECT_EQ(first->FillOpacity, double(c.opacity));
  }
  // The arrows go on from the reset values.
  WindowCheck::clickAtCentre(w->pbRestAngles(), Qt::ShiftModifier);
  press(w->udYaw_Y(), true);
  EXPECT_EQ(w->labYawVal()->text(), "185°");
}

TEST_F(ThreeDWindow, SectionsArePaintedTranslucentInsideTheHull) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  const QImage img = w->cnv3D()->renderImage();
  const QColor centre = img.pixelColor(img.width() / 2, img.height() / 2);
  const QColor corner = img.pixelColor(2, 2);
  EXPECT_EQ(corner, QColor(Qt::white));
  // Light yellow-green through the stack: green strongest, blue weakest.
  EXPECT_NE(centre, QColor(Qt::white));
  // The fill 0xCCFF66 has red 204, green 255 and blue 102, and laying it over white keeps that
  // order. Red may come close to green where the layers are thin, so equality is allowed there.
  EXPECT_GE(centre.green(), centre.red());
  EXPECT_GT(centre.red(), centre.blue());
  // The frame is fitted: along one axis the hull reaches to within the
  // canvas's 6-pixel margins (and its border line).
  int left = img.width(), right = -1, top = img.height(), bottom = -1;
  // The bounds start inverted, left at the width and right at -1, and each pixel that is not white
  // widens them. On a blank canvas they stay inverted and both fit checks below fail.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != QColor(Qt::white)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // The last column is width - 1, so width - 9 lies 8 pixels in from the right, matching left <=
  // 8. One axis is enough, since the other has room to spare unless the hull has the canvas's
  // proportions.
  const bool fitsAcross = left <= 8 && right >= img.width() - 9;
  const bool fitsUp = top <= 8 && bottom >= img.height() - 9;
  EXPECT_TRUE(fitsAcross || fitsUp) << left << " " << right << " " << top << " " << bottom;
}

// A hull too short for a station has nothing to fit: no figure, no report,
// and the canvas keeps a finite scale for the next frame.
TEST_F(ThreeDWindow, HullWithoutStationsDrawsNothing) {
  // Stations run from 10 to the length less 10: a length of 5000 gives 10 .. 4990, while a length
  // of 10 would end at 0, before the first. Only the empty element 0 is left, so polyXSs has size
  // 1.
  app->Vesk->KD.set("Length", 10);
  ReportRecorder reports;
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->polyXSs.size(), 1u);
  // The reset asks for another frame after the empty first one, which would expose a scale spoilt
  // by fitting nothing.
  WindowCheck::clickAtCentre(w->pbRestAngles(), Qt::AltModifier);
  EXPECT_EQ(figures(w), 0);
  EXPECT_TRUE(std::isfinite(w->cnv3D()->xToPixel));
  EXPECT_TRUE(reports.reports.isEmpty()) << reports.reports.join("\n").toStdString();
}

TEST_F(ThreeDWindow, MenusLeadToTheOtherStagesOnly) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  QMenuBar* bar = w->menuBar();
  for (const char* id : {"FileNew", "FileOpen", "FileSave", "Visualize3D"})
    EXPECT_FALSE(MainMenuBar::Item(bar, id)->isEnabled()) << id;
  EXPECT_TRUE(MainMenuBar::Item(bar, "FileQuit")->isEnabled());
  // Qt ignores trigger() on an action that has been disabled, so the same window must still be in
  // front afterwards.
  MainMenuBar::Item(bar, "Visualize3D")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(front(), w);

  MainMenuBar::Item(bar, "DesignAngle")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::Angle);
  // The angle window is in front now and has its own menu bar; bar belongs to the 3D window that
  // was left.
  MainMenuBar::Item(front()->findChild<QMenuBar*>(), "DesignPrior")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::ThreeD);

  // The tutor design quits without a question.
  auto* again = qobject_cast<win3D*>(front());
  ASSERT_NE(again, nullptr);
  CD::activeName = KayakInfo::kTutorName;
  MainMenuBar::Item(again->menuBar(), "FileQuit")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(quitCodes, std::vector<int>{0});
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(ThreeDWindow, QuitWithUnsavedNamedDesignGoesToTheStartWindow) {
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  CD::activeName = "Kestrel";
  // The edit comes after opening, and the name is not the tutor's. Together they make Quit lead to
  // the start window with one message, and no quit code is recorded.
  app->Vesk->KD.set("Designer", "changed since the revert point");
  MainMenuBar::Item(w->menuBar(), "FileQuit")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->WM->windowNowEnumeration(), WindowManager::EnterExit);
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "Decide how to handle unsaved changes.");
  EXPECT_TRUE(quitCodes.empty());
}

TEST_F(ThreeDWindow, MeasurementsAreConfirmedOnlyOnceTheFileExists) {
  // The folders are emptied first, because the test expects exactly one file on the Desktop and
  // takes files[0] as the export.
  FileTestSupport::resetFolders();
  win3D* w = open();
  ASSERT_NE(w, nullptr);
  ReportRecorder reports;
  const QString name = app->Vesk->KD.text("Name");
  WindowCheck::clickAtCentre(w->pbRestAngles(), Qt::AltModifier);  // the angles play no part
  WindowCheck::clickAtCentre(w->pbDiskData());
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "File created on the Desktop with key design measurements.");
  const QStringList files = QDir(FileTestSupport::desktop()).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].endsWith(name + ".txt")) << files[0].toStdString();
  const QStringList lines = FileTestSupport::readAll(FileTestSupport::desktop() + "/" + files[0]).split('\n');
  ASSERT_GE(lines.size(), 5);
  EXPECT_TRUE(lines[1].startsWith(name + "\t\tLength\t500.0 cm\t\tWidth\t"));
  EXPECT_EQ(lines[3], "Position\t\tHeight\t\tDepth\t\tSeam Height\t\tSeam Width\t\tWater Width");
  EXPECT_EQ(lines[4], "cm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\t");
  EXPECT_TRUE(reports.reports.isEmpty());

  // A Desktop that cannot be written: the failure is reported, nothing is
  // confirmed, and no file appears.
  QDir(FileTestSupport::desktop()).removeRecursively();
  // A plain file now stands at the Desktop's path, so no file can be created beneath it. The
  // folder has to be removed first, or this write could not take its place.
  ASSERT_TRUE(FileTestSupport::writeRaw(FileTestSupport::desktop(), "not a folder"));
  WindowCheck::clickAtCentre(w->pbDiskData());
  EXPECT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(reports.reports.size(), 1);
  // The plain file has to go before the folders are set up again, since it occupies the path where
  // the Desktop folder belongs.
  QFile::remove(FileTestSupport::desktop());
  FileTestSupport::resetFolders();
}

}  // namespace
