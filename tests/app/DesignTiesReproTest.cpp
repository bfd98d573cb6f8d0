// One valid design across every stage, on the running program: each case is
// a designer's sequence of clicks that once left the open design in a state
// the opening check would not accept (a failure report, a value outside the
// one it is tied to, a silent rewrite on a later visit), driven with the
// menus and arrows a designer uses. Each case ends with the design one the
// opening check leaves unchanged, no failure report, and, where the design
// was changed, a save through the start window that reopens without a range
// message and as it was saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ClickLabel.h"
#include "controls/UpDownArrows.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/DesignAdoption.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "geometry/Object2D.h"
#include "hull/AngleStage.h"
#include "hull/DesignTies.h"
#include "hull/Hy.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/profile/winProfile.h"
#include "util/CD.h"

#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "support/StageSwitching.h"
#include "support/WindowCheck.h"

namespace {

QString designsFolder() { return QDir(FileTestSupport::documents()).filePath("QuendrelZ4_Designs"); }

// The header of the message that names what a stage visit brought along,
// taken from the message itself for one value the opening check brings back.
QString broughtAlongHeader() {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Draft", KDValue(5000LL));
  DesignTies::BroughtAlong noted;
  noted.Note(DesignRanges::BringIntoRange(kd));
  const QString message = noted.Message(kd);
  return message.left(message.indexOf("Draft"));
}

class DesignTiesRepro;

struct Repro {
  const char* name;
  // The clicks, and what each must leave.
  std::function<void(DesignTiesRepro&)> steps;
  // The design is changed, so the start window offers a save.
  bool saves;
};

// A failing case is named by its name, not its bytes.
void PrintTo(const Repro& r, std::ostream* os) { *os << r.name; }

// The failure reports, the first in full: a fill refused once is often
// reported at every later step.
std::string reported(const ReportRecorder& r) {
  if (r.reports.isEmpty()) return {};
  return std::to_string(r.reports.size()) + " failure reports, the first:\n" +
         r.reports.first().toStdString();
}

class DesignTiesRepro : public AppFixture, public ::testing::WithParamInterface<Repro> {
 public:
  using AppFixture::app;
  using AppFixture::dialogs;
  using AppFixture::front;
  using AppFixture::kd;

  // ---- stages and controls ----

  std::int64_t stage() const { return app->WM->windowNowEnumeration(); }
  winEnterExit* start() const { return qobject_cast<winEnterExit*>(front()); }

  // A Design menu item clicked in the window in front.
  void go(const char* item) {
    QWidget* from = front();
    ASSERT_NE(from, nullptr);
    StageSwitching::clickMenuItem(from, item);
    QApplication::processEvents();
    ASSERT_NE(front(), from) << item;
  }

  template <class T>
  T* control(const char* name) {
    T* c = front() ? front()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // Presses the arrows of the value control name, where a user clicks them.
  void press(const char* name, bool up, Qt::KeyboardModifiers mods, int times) {
    auto* c = control<ccTitleAskIntUpDown>(name);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < times; ++i) {
      WindowCheck::pressArrow(c->udChangeVal(), up, mods);
      QApplication::processEvents();
    }
  }
  // Presses until the design's value under key stops moving (at most max
  // presses); answers the value left.
  std::int64_t pressUntilStill(const char* name, bool up, Qt::KeyboardModifiers mods, const char* key,
                               int max = 100) {
    std::int64_t before = kd().int64(QString::fromLatin1(key));
    for (int i = 0; i < max; ++i) {
      press(name, up, mods, 1);
      const std::int64_t now = kd().int64(QString::fromLatin1(key));
      if (now == before) break;
      before = now;
    }
    return before;
  }

  // ---- beginning a design ----

  void nameNewDesign(const QString& name) {
    winNameDialog::setModalDriver([=](winNameDialog& d) {
      d.tfName->clear();
      QTest::keyClicks(d.tfName, name);
      WindowCheck::clickAtCentre(d.pbOK);
    });
    ASSERT_NE(start(), nullptr);
    WindowCheck::clickAtCentre(start()->labNameEntry());
    QApplication::processEvents();
    ASSERT_EQ(CD::activeName, name);
    ASSERT_EQ(stage(), WindowManager::CurveArea);
  }

  // The start window's Open, with the file dialog answering path.
  void openFile(const QString& path) {
    ASSERT_NE(start(), nullptr);
    ASSERT_FALSE(start()->pbOpen()->isHidden());
    dialogs->paths = {path};
    WindowCheck::clickAtCentre(start()->pbOpen());
    QApplication::processEvents();
  }

  // A design file in the designs folder: the defaults under name with the
  // values given, as the program writes them.
  QString writeDesign(const QString& name, const std::function<void(DesignDict&)>& edit) {
    DesignDict d = KayakInfo::defaults();
    d.set("Name", name);
    edit(d);
    const QString path = QDir(designsFolder()).filePath(name + ".txt");
    EXPECT_TRUE(FileTestSupport::writeRaw(path, DesignText::pretty(d).toUtf8()));
    return path;
  }

  // ---- what the designer is told ----

  QStringList messages() {
    QStringList out;
    for (const auto& r : dialogs->requests)
      if (r.kind == "message" || r.kind == "explanation" || r.kind == "logicError" || r.kind == "showText" ||
          r.kind == "timed")
        out << r.text;
    return out;
  }
  QStringList broughtAlong() {
    QStringList out;
    for (const QString& m : messages())
      if (m.startsWith(header_)) out << m;
    return out;
  }
  // Exactly one message so far, the one naming what was brought along, and
  // it names every key given.
  void expectOneBroughtAlong(const QStringList& keys) {
    const QStringList all = messages();
    ASSERT_EQ(all.size(), 1) << all.join("\n---\n").toStdString();
    ASSERT_TRUE(all.first().startsWith(header_)) << all.first().toStdString();
    for (const QString& k : keys)
      EXPECT_TRUE(all.first().contains(k)) << k.toStdString() << " in\n" << all.first().toStdString();
  }
  static QString rangeNoteHeader(const QString& path) {
    return DesignAdoption::RangeNote(QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'), {});
  }

  // ---- the checks every case ends with ----

  // The open design is one the opening check accepts unchanged.
  void expectOneTheOpeningCheckKeeps() {
    DesignDict copy = kd();
    QStringList lines;
    EXPECT_NO_THROW(lines = DesignTies::BringIntoRange(copy));
    EXPECT_TRUE(lines.isEmpty()) << "the opening check would change:\n  " << lines.join("\n  ").toStdString();
  }

  // Saved through the start window, the program started again and the file
  // opened: no message, and the design as it was saved.
  void expectSaveReopensUnchanged() {
    if (stage() != WindowManager::EnterExit) go("DesignWelcome");
    ASSERT_EQ(stage(), WindowManager::EnterExit);
    ASSERT_FALSE(start()->pbSaveDefaultLocation()->isHidden()) << "no save offered";
    WindowCheck::clickAtCentre(start()->pbSaveDefaultLocation());
    QApplication::processEvents();
    const QString file = QDir(designsFolder()).filePath(CD::activeName + ".txt");
    ASSERT_TRUE(QFile::exists(file));
    const QString saved = DesignText::pretty(kd());

    restart();
    dialogs->requests.clear();
    openFile(file);
    EXPECT_TRUE(messages().isEmpty()) << "on reopening:\n" << messages().join("\n---\n").toStdString();
    EXPECT_EQ(DesignText::pretty(kd()).toStdString(), saved.toStdString());
  }

 protected:
  void SetUp() override {
    FileTestSupport::resetFolders();
    QDir().mkpath(designsFolder());
    AppFixture::SetUp();
    header_ = broughtAlongHeader();
    ASSERT_FALSE(header_.isEmpty());
  }
  void TearDown() override {
    winNameDialog::setModalDriver({});
    AppFixture::TearDown();
  }

  // Quit and start again, as a designer does before opening a saved file.
  void restart() {
    app->WM->CloseAllButForemost(0);
    QApplication::processEvents();
    app.reset();
    QApplication::processEvents();
    Hy::ClearAll();
    AppFixture::SetUp();
  }

  QString header_;
};

// ---- the cases ----

void shortenedHull(DesignTiesRepro& t) {
  t.nameNewDesign("Short_Hull");
  t.press("ccLength", false, Qt::ShiftModifier, 45);
  EXPECT_EQ(t.kd().int64("Length"), 2750);
  t.go("DesignSeamline");
  t.expectOneBroughtAlong({"DeckPts", "LocMaxWtrWth", "LocMaxSeamWth"});
  const DesignDict& kd = t.kd();
  EXPECT_TRUE(DesignRanges::LocMaxWaterlineWidthRange(kd.int64("Enter"), kd.int64("Leave"))
                  .contains(kd.int64("LocMaxWtrWth")));
  EXPECT_TRUE(DesignRanges::LocMaxSeamWidthRange(kd.int64("Enter"), kd.int64("Leave"))
                  .contains(kd.int64("LocMaxSeamWth")));
  t.go("DesignWelcome");
  EXPECT_EQ(t.messages().size(), 1);  // the seamline visit named nothing more
}

void leaveMovedForward(DesignTiesRepro& t) {
  t.nameNewDesign("Leave_Forward");
  t.go("DesignWaterline");
  t.press("ccLocMaxWaterline", true, Qt::ShiftModifier, 14);
  ASSERT_EQ(t.kd().int64("LocMaxWtrWth"), 3700);
  t.go("DesignProfile");
  t.press("ccEndFlat", false, Qt::ShiftModifier, 80);
  t.press("ccLeave", false, Qt::ShiftModifier, 40);
  t.go("DesignWaterline");
  const DesignDict& kd = t.kd();
  const std::int64_t loc = kd.int64("LocMaxWtrWth");
  EXPECT_TRUE(DesignRanges::LocMaxWaterlineWidthRange(kd.int64("Enter"), kd.int64("Leave")).contains(loc))
      << "LocMaxWtrWth " << loc << " with Enter " << kd.int64("Enter") << ", Leave " << kd.int64("Leave");
  // Brought along and named, or the Leave press held short of it.
  if (loc != 3700)
    t.expectOneBroughtAlong({"LocMaxWtrWth"});
  else
    EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n---\n").toStdString();
}

void deepDraftLightHull(DesignTiesRepro& t) {
  t.nameNewDesign("Deep_Draft");
  t.go("DesignProfile");
  t.pressUntilStill("ccDraft", true, Qt::ShiftModifier, "Draft");
  EXPECT_GT(t.kd().int64("Draft"), 98);
  // The displacement control allows a fifth either side of the value it
  // opens on: the way toward 10,000 cm³ is one visit after another.
  std::int64_t last = -1;
  for (int visit = 0; visit < 20 && t.kd().int64("Displacement_cm3") != last; ++visit) {
    last = t.kd().int64("Displacement_cm3");
    t.go("DesignCurveAreas");
    t.pressUntilStill("ccDisplacement", false, Qt::ShiftModifier, "Displacement_cm3");
    t.go("DesignWelcome");
  }
  EXPECT_LT(t.kd().int64("Displacement_cm3"), 130000);
  // The hull is built for the design as it stands: its keel strip (mm³)
  // holds less than the displacement (cm³).
  EXPECT_GT(t.kd().int64("Displacement_cm3") * 1000, Hy::slabVolumeBothSides)
      << "Displacement_cm3 " << t.kd().int64("Displacement_cm3") << ", keel strip " << Hy::slabVolumeBothSides
      << " mm³";
}

void deckUnderTheSeam(DesignTiesRepro& t, const QString& name, const QString& deck) {
  SCOPED_TRACE(deck.toStdString());
  const QString path = t.writeDesign(name, [&](DesignDict& d) { d.set("DeckPts", deck); });
  t.openFile(path);
  ASSERT_EQ(CD::activeName, name);
  const QStringList shown = t.messages();
  ASSERT_EQ(shown.size(), 1) << shown.join("\n---\n").toStdString();
  EXPECT_TRUE(shown.first().startsWith(DesignTiesRepro::rangeNoteHeader(path)))
      << shown.first().toStdString();
  EXPECT_TRUE(shown.first().contains("DeckPts")) << shown.first().toStdString();
  const QString adopted = DesignText::pretty(t.kd());

  t.go("DesignSeamline");
  t.go("DesignWelcome");
  EXPECT_EQ(t.messages().size(), 1) << t.messages().join("\n---\n").toStdString();
  EXPECT_EQ(DesignText::pretty(t.kd()).toStdString(), adopted.toStdString());
  EXPECT_FALSE(t.app->Vesk->IsThereChangeSinceRevert());
  EXPECT_TRUE(t.start()->pbSaveDefaultLocation()->isHidden());
  t.expectOneTheOpeningCheckKeeps();
}

void deckUnderTheSeamMidships(DesignTiesRepro& t) {
  deckUnderTheSeam(t, "Low_Deck", "60,430,2000,50,4980,200");
}
void deckUnderTheSeamAtTheBow(DesignTiesRepro& t) { deckUnderTheSeam(t, "Low_Bow", "23,27"); }

void anglesOverTheirCaps(DesignTiesRepro& t) {
  t.nameNewDesign("Steep_Sides");
  t.go("DesignProfile");
  t.press("ccDraft", true, Qt::ShiftModifier, 4);
  ASSERT_EQ(t.kd().int64("Draft"), 298);
  t.go("DesignAngle");
  auto* side = t.control<UpDownArrows>("udAngSide");
  ASSERT_NE(side, nullptr);
  for (int i = 0; i < 25; ++i) {
    WindowCheck::pressArrow(side, true);
    QApplication::processEvents();
  }
  const std::int64_t steep = t.kd().int64("SideAngleDegree");
  EXPECT_GT(steep, 0);
  t.go("DesignWaterline");
  t.press("ccMaxWaterline", false, Qt::ShiftModifier, 30);
  EXPECT_EQ(t.kd().int64("MaxWtrWth"), 250);
  EXPECT_TRUE(t.broughtAlong().isEmpty());
  t.go("DesignAngle");
  const std::int64_t cap = AngleStage::AngleCaps(t.kd()).side;
  ASSERT_LT(cap, steep) << "the narrower waterline leaves the angle within its cap";
  EXPECT_EQ(t.kd().int64("SideAngleDegree"), cap);
  auto* shown = t.control<QLabel>("labWatAng");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), AngleStage::AngleText(cap));
  // Named when the waterline stage was left, before the angle stage opened.
  t.expectOneBroughtAlong({"SideAngleDegree"});
}

void listRowAndSelectionAgree(DesignTiesRepro& t) {
  t.nameNewDesign("Dot_Rows");
  t.go("DesignProfile");
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  auto* arrows = t.control<UpDownArrows>("udDeleteSelect");
  auto* label = t.control<ClickLabel>("labSelectedDot");
  auto* list = t.control<QTreeWidget>("lbDeckPts");
  ASSERT_TRUE(arrows && label && list);
  for (int i = 0; i < 4 && label->text() != "Selected Dot 2"; ++i) {
    WindowCheck::pressArrow(arrows, false);
    QApplication::processEvents();
  }
  ASSERT_EQ(label->text(), "Selected Dot 2");
  ASSERT_EQ(w->apDeckNode[3].x, 1740.0);

  QTreeWidgetItem* row6 = nullptr;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == "6") row6 = list->topLevelItem(i);
  ASSERT_NE(row6, nullptr);
  WindowCheck::clickAt(list->viewport(), list->visualItemRect(row6).center());
  QApplication::processEvents();

  // The dot the label names, the ringed dot and the highlighted row.
  const QString text = label->text();
  const std::int64_t named = text.startsWith("Selected Dot ") ? text.mid(13).toLongLong() + 1 : -1;
  std::vector<std::int64_t> ringed;
  for (int i = 0; i < w->cnvProfile()->g2D_DotM->Count(); ++i) {
    const auto dot = std::dynamic_pointer_cast<OvalShape>(w->cnvProfile()->g2D_DotM->Item(i));
    if (dot && dot->Width == 16.0) ringed.push_back(i);
  }
  EXPECT_EQ(ringed, named < 0 ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{named})
      << text.toStdString();
  const QList<QTreeWidgetItem*> highlighted = list->selectedItems();
  if (!highlighted.isEmpty()) {
    EXPECT_EQ(list->indexOfTopLevelItem(highlighted.first()) + 2, named)
        << "row \"" << highlighted.first()->text(0).toStdString() << "\" highlighted, label \""
        << text.toStdString() << "\"";
  }
  if (named < 0) {
    EXPECT_FALSE(w->pbDeleteSelected()->isEnabled());
    return;
  }
  // Delete removes the dot they all name.
  const double x = w->apDeckNode[size_t(named)].x;
  const std::size_t nodes = w->apDeckNode.size();
  t.dialogs->answers = {true};
  WindowCheck::clickAtCentre(w->pbDeleteSelected());
  QApplication::processEvents();
  ASSERT_EQ(w->apDeckNode.size(), nodes - 1);
  for (const Point& p : w->apDeckNode) EXPECT_NE(p.x, x) << "the dot at " << x << " mm is still there";
  t.dialogs->requests.clear();  // the deletion's question
}

void aTextWhereANumberBelongs(DesignTiesRepro& t) {
  const QString name = QStringLiteral("Text_Length");
  const QString path = t.writeDesign(name, [](DesignDict&) {});
  QString text = FileTestSupport::readAll(path);
  ASSERT_TRUE(text.contains("\"Length\": 5000,"));
  text.replace("\"Length\": 5000,", "\"Length\": \"5000\",");
  ASSERT_TRUE(FileTestSupport::writeRaw(path, text.toUtf8()));
  t.openFile(path);
  EXPECT_NE(CD::activeName, name);
  EXPECT_EQ(t.stage(), WindowManager::EnterExit);
  const QStringList shown = t.messages();
  ASSERT_EQ(shown.size(), 1) << shown.join("\n---\n").toStdString();
  EXPECT_TRUE(shown.first().contains("Length")) << shown.first().toStdString();
}

const Repro kRepros[] = {
    {"ShortenedHullBringsItsTiedValuesAlong", shortenedHull, true},
    {"LeaveMovedForwardKeepsTheWidestWaterlineInside", leaveMovedForward, true},
    {"DeepDraftAndLightHullKeepADisplacementTheKeelStripLeaves", deepDraftLightHull, true},
    {"DeckUnderTheSeamMidshipsIsNamedOnceAndKept", deckUnderTheSeamMidships, false},
    {"DeckUnderTheSeamAtTheBowIsNamedOnceAndKept", deckUnderTheSeamAtTheBow, false},
    {"AnglesOverTheirCapsAreNamedWhenTheWaterlineNarrows", anglesOverTheirCaps, true},
    {"TheHighlightedRowIsTheSelectedDot", listRowAndSelectionAgree, true},
    {"ATextWhereANumberBelongsIsRefusedByName", aTextWhereANumberBelongs, false},
};

TEST_P(DesignTiesRepro, KeepsOneValidDesign) {
  ReportRecorder reports;
  GetParam().steps(*this);
  if (!HasFatalFailure()) {
    expectOneTheOpeningCheckKeeps();
    if (GetParam().saves) expectSaveReopensUnchanged();
  }
  EXPECT_TRUE(reports.reports.isEmpty()) << reported(reports);
}

INSTANTIATE_TEST_SUITE_P(Issue, DesignTiesRepro, ::testing::ValuesIn(kRepros),
                         [](const ::testing::TestParamInfo<Repro>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
