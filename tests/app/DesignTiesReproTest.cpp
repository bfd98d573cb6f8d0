// One valid design across every stage, on the running program: each case is
// a designer's sequence of clicks that once left the open design in a state
// the opening check would not accept (a failure report, a value outside the
// one it is tied to, a silent rewrite on a later visit), driven with the
// menus and arrows a designer uses. Each case ends with the design one the
// opening check leaves unchanged, no failure report, and, where the design
// was changed, a save through the start window that reopens without a range
// message and as it was saved.
//
// Within one stage visit the presses work from the design as the stage found
// it, so a tied value a press brought along comes back with the pressed
// value; leaving names exactly what the visit brought along, by whole values,
// and never the designer's own presses; the controls show what the design
// holds after every press; and a snapshot taken on leaving holds the design
// as it was left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccAngle60.h"
#include "controls/ClickLabel.h"
#include "controls/UpDownArrows.h"
#include "controls/ccPositionInfo.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "controls/ccTitleReadout.h"
#include "design/DesignAdoption.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/widgets/winNameDialog.h"
#include "geometry/Object2D.h"
#include "hull/AngleStage.h"
#include "hull/DesignTies.h"
#include "hull/Hy.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/profile/winProfile.h"
#include "util/CD.h"
#include "util/Clock.h"
#include "util/FileTools.h"

#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "support/StageSwitching.h"
#include "support/WindowCheck.h"

namespace {

QString designsFolder() { return QDir(FileTestSupport::documents()).filePath("QuendrelZ4_Designs"); }

// The keys whose whole value differs between two designs.
QStringList differingKeys(const DesignDict& a, const DesignDict& b) {
  QStringList keys;
  for (const auto& [key, value] : a)
    if (const KDValue* other = b.find(key); !other || !(*other == value)) keys << key;
  for (const auto& [key, value] : b)
    if (!a.contains(key)) keys << key;
  return keys;
}

// What leaving a stage has to name: every key whose value differs from the
// design the stage found, but those the designer pressed in the visit, the
// free texts and the values the hull derives for itself.
QStringList broughtAlongBetween(const DesignDict& found, const DesignDict& left, const QStringList& pressed) {
  QStringList keys;
  for (const QString& k : differingKeys(found, left))
    if (!pressed.contains(k) && k != "DesignNote" && k != "Designer" && k != "SeamHtLow" &&
        !k.startsWith("CP_Hull"))
      keys << k;
  return keys;
}

// The profile stage's seven steppers and the keys they press.
struct ProfileStepper {
  const char* control;
  const char* key;
};
constexpr ProfileStepper kProfileSteppers[] = {
    {"ccStartFlat", "HullStartFlat"},
    {"ccEndFlat", "HullEndFlat"},
    {"ccDraft", "Draft"},
    {"ccBowSeamHt", "SeamHtBow"},
    {"ccSternSeamHt", "SeamHtStern"},
    {"ccEnter", "Enter"},
    {"ccLeave", "Leave"},
};

// The snapshots written so far, wherever in the month folders they lie.
QStringList snapshotFiles() {
  QStringList out;
  const QString root = FileTools::PriorVersionsFolder();
  for (const QString& f : FileTestSupport::tree(root))
    if (f.endsWith(".txt")) out << QDir(root).filePath(f);
  return out;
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

  // One run of arrow presses, and the key it presses (profile steppers).
  struct Presses {
    const char* control;
    bool up;
    Qt::KeyboardModifiers mods;
    int times;
  };
  // The runs in turn; answers the keys the designer pressed.
  QStringList pressInTurn(std::initializer_list<Presses> runs) {
    QStringList keys;
    for (const Presses& r : runs) {
      press(r.control, r.up, r.mods, r.times);
      for (const ProfileStepper& s : kProfileSteppers)
        if (qstrcmp(s.control, r.control) == 0) keys << QString::fromLatin1(s.key);
    }
    return keys;
  }

  // Each stepper of the profile window shows the value the design holds.
  void expectProfileShowsTheDesign(const char* after) {
    for (const ProfileStepper& s : kProfileSteppers) {
      auto* c = control<ccTitleAskIntUpDown>(s.control);
      if (!c) continue;
      const std::int64_t held = kd().int64(QString::fromLatin1(s.key));
      using TitleReadout::Flavour;
      EXPECT_EQ(c->valNow, held) << s.control << " after " << after;
      EXPECT_EQ(c->labMetric()->text().toStdString(),
                TitleReadout::metricText(Flavour::AskIntUpDown, held, c->unitChoice).toStdString())
          << s.control << " after " << after;
      EXPECT_EQ(c->labUnit()->text().toStdString(),
                TitleReadout::unitText(Flavour::AskIntUpDown, held, c->unitChoice).toStdString())
          << s.control << " after " << after;
    }
  }

  // Drags the supply dot onto the deck between nodes after and after + 1,
  // as a designer adds a deck point; answers the deck the designer has now.
  QString addDeckDot(std::size_t after) {
    auto* w = qobject_cast<winProfile*>(front());
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    cnIsotropic* c = w->cnvProfile();
    auto pixel = [&](std::size_t i) {
      return QPoint(int(c->xPixelFromX(w->apDeckNode[i].x)), int(c->yPixelFromY(w->apDeckNode[i].y)));
    };
    const std::size_t nodes = w->apDeckNode.size();
    dragOnProfile(QPoint(10, 10), (pixel(after) + pixel(after + 1)) / 2);
    EXPECT_EQ(w->apDeckNode.size(), nodes + 1);
    return ProfileDeckEdit::DeckNodesText(w->apDeckNode);
  }
  // Press, move in two steps, release on the profile canvas: a drag the way
  // a hand makes it.
  void dragOnProfile(QPoint from, QPoint to) {
    auto* w = qobject_cast<winProfile*>(front());
    ASSERT_NE(w, nullptr);
    QWidget* c = w->cnvProfile();
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(c, (from + to) / 2);
    QTest::mouseMove(c, to);
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
    QApplication::processEvents();
  }

  // The profile's station read-out, "label=text" a row, as the designer
  // sees it: nothing when it is hidden.
  QStringList stationShown() {
    auto* w = qobject_cast<winProfile*>(front());
    if (!w || !w->ccPos()->isVisibleTo(w)) return {};
    QStringList out;
    for (const char* n : {"labPos", "labDkHt", "labHuHt", "labDkHull", "labSmHt", "labSmWth", "labWaWth", "labUnWaAr"})
      out << QString::fromLatin1(n) + QLatin1Char('=') + w->ccPos()->label(n)->text();
    return out;
  }
  // The read-out's arrows pressed, as a designer steps it, until it stands
  // at station (mm).
  void moveStationTo(std::int64_t station) {
    auto* w = qobject_cast<winProfile*>(front());
    ASSERT_NE(w, nullptr);
    const auto now = [] { return CD::dctStateMemory.value(QStringLiteral("PositionMM")); };
    for (int i = 0; i < 200 && now() != station; ++i) {
      const std::int64_t gap = std::abs(station - now());
      const Qt::KeyboardModifiers mods = gap >= 200 ? Qt::ShiftModifier : gap >= 10 ? Qt::NoModifier : Qt::AltModifier;
      WindowCheck::pressArrow(w->ccPos()->udPosition(), station > now(), mods);
      QApplication::processEvents();
    }
    ASSERT_EQ(now(), station);
  }
  // The deck point list's rows, "position/height".
  QStringList deckRows() {
    QStringList out;
    if (auto* list = control<QTreeWidget>("lbDeckPts"))
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char('/') + list->topLevelItem(i)->text(1);
    return out;
  }

  // Typed into the curve-of-areas stage's designer field.
  void typeDesigner(const QString& name) {
    auto* field = control<QLineEdit>("tfDesigner");
    ASSERT_NE(field, nullptr);
    WindowCheck::clickAtCentre(field);
    QTest::keyClicks(field, name);
    QApplication::processEvents();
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

  // The start window's Practice: the tutor design, in the curve of areas.
  void practice() {
    ASSERT_NE(start(), nullptr);
    WindowCheck::clickAtCentre(start()->pbPractice());
    QApplication::processEvents();
    ASSERT_EQ(CD::activeName.compare(KayakInfo::kTutorName, Qt::CaseInsensitive), 0) << CD::activeName.toStdString();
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
  // The keys one message names: a line "key: before → now" each, after the
  // header line.
  static QStringList namedKeys(const QString& message) {
    QStringList keys;
    const QStringList lines = message.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QString key = lines[i].left(lines[i].indexOf(QStringLiteral(": ")));
      if (!keys.contains(key)) keys << key;  // the deck takes a line a point
    }
    return keys;
  }
  // Exactly one message so far, the one naming what was brought along, and
  // it names exactly the keys given.
  void expectBroughtAlongExactly(QStringList keys) {
    const QStringList all = messages();
    ASSERT_EQ(all.size(), 1) << all.join("\n---\n").toStdString();
    ASSERT_TRUE(all.first().startsWith(header_)) << all.first().toStdString();
    QStringList named = namedKeys(all.first());
    named.sort();
    keys.sort();
    EXPECT_EQ(named.join(", ").toStdString(), keys.join(", ").toStdString()) << all.first().toStdString();
  }
  // Leaving named exactly what the visit brought along (no message when that
  // is nothing): found is the design the stage found, pressed the keys the
  // designer pressed in it.
  void expectNamedWhatTheVisitBroughtAlong(const DesignDict& found, const QStringList& pressed) {
    const QStringList keys = broughtAlongBetween(found, kd(), pressed);
    if (keys.isEmpty())
      expectNoMessage();
    else
      expectBroughtAlongExactly(keys);
  }
  void expectNoMessage() { EXPECT_TRUE(messages().isEmpty()) << messages().join("\n---\n").toStdString(); }
  // The lines of the one message so far that name key.
  QStringList namedLines(const QString& key) {
    const QStringList all = messages();
    QStringList out;
    if (all.size() != 1) return out;
    for (const QString& line : all.first().split(QLatin1Char('\n')))
      if (line.startsWith(key + QStringLiteral(": "))) out << line;
    return out;
  }

  // The opening note's header for a file whose deck alone the deck's rule
  // changed.
  static QString deckRuleNoteHeader(const QString& path) {
    DesignRanges::Checked deck;
    deck.values.push_back({QStringLiteral("DeckPts"), {}, DesignRanges::ToDeckRule});
    return DesignAdoption::RangeNote(QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'), deck);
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

  // Quit and start again, as a designer does before opening a saved file.
  void restart() {
    app->WM->CloseAllButForemost(0);
    QApplication::processEvents();
    app.reset();
    QApplication::processEvents();
    Hy::ClearAll();
    AppFixture::SetUp();
  }

 protected:
  void SetUp() override {
    FileTestSupport::resetFolders();
    QDir().mkpath(designsFolder());
    AppFixture::SetUp();
    header_ = DesignTies::BroughtAlong::Header();
  }
  void TearDown() override {
    winNameDialog::setModalDriver({});
    AppFixture::TearDown();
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
  // The widest point came along with Leave to the last station inside the
  // waterline, and leaving the profile named it.
  const DesignDict& kd = t.kd();
  EXPECT_EQ(kd.int64("LocMaxWtrWth"), kd.int64("Leave") - DesignRanges::kLocMaxAreaGap)
      << "Leave " << kd.int64("Leave");
  t.expectOneBroughtAlong({"LocMaxWtrWth"});
}

// The profile's Draft pressed to the top of its range, then the displacement
// pressed down visit after visit until it rests on the floor the keel strip
// leaves; ends on the start window.
void deepDraftAndTheDisplacementsFloor(DesignTiesRepro& t) {
  t.go("DesignProfile");
  // Nothing holds the draft short of the top of its range: the hull builds
  // at every draft, the displacement raised along with it.
  t.pressUntilStill("ccDraft", true, Qt::ShiftModifier, "Draft");
  ASSERT_EQ(t.kd().int64("Draft"), ProfileStage::kDraft.max);
  ASSERT_EQ(ProfileStage::kDraft.max, 1000);
  // The displacement control allows a fifth either side of the value it
  // opens on: the way toward 10,000 cm³ is one visit after another.
  std::int64_t last = -1;
  for (int visit = 0; visit < 20 && t.kd().int64("Displacement_cm3") != last; ++visit) {
    last = t.kd().int64("Displacement_cm3");
    t.go("DesignCurveAreas");
    t.pressUntilStill("ccDisplacement", false, Qt::ShiftModifier, "Displacement_cm3");
    t.go("DesignWelcome");
  }
}

void deepDraftLightHull(DesignTiesRepro& t) {
  t.nameNewDesign("Deep_Draft");
  deepDraftAndTheDisplacementsFloor(t);
  if (::testing::Test::HasFatalFailure()) return;
  // The visits end at the floor the keel strip leaves.
  EXPECT_EQ(t.kd().int64("Displacement_cm3"), DesignTies::LeastDisplacement(t.kd()));
  // The keel strip of this hull at a metre's draft holds 18,449 cm³ and a
  // fraction; the floor is the next whole cm³.
  EXPECT_EQ(t.kd().int64("Displacement_cm3"), 18450);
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
  EXPECT_TRUE(shown.first().startsWith(DesignTiesRepro::deckRuleNoteHeader(path)))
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
  // The rows are for reading: only the Delete group selects a dot.
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);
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

  // The click on a row selects nothing: the label still names the dot it
  // named, that dot alone is ringed, and no row is highlighted.
  ASSERT_EQ(label->text(), "Selected Dot 2");
  EXPECT_TRUE(list->selectedItems().isEmpty())
      << "row \"" << list->selectedItems().first()->text(0).toStdString() << "\" highlighted";
  const std::int64_t named = 3;  // the node of "Selected Dot 2", at 1740 mm
  std::vector<std::int64_t> ringed;
  for (int i = 0; i < w->cnvProfile()->g2D_DotM->Count(); ++i) {
    const auto dot = std::dynamic_pointer_cast<OvalShape>(w->cnvProfile()->g2D_DotM->Item(i));
    if (dot && dot->Width == 16.0) ringed.push_back(i);
  }
  EXPECT_EQ(ringed, std::vector<std::int64_t>{named});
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

// ---- a visit works from the design it found ----

// The Length pressed down and back up to where it was in one visit of the
// curve of areas gives back every value the presses brought along, the deck
// points past the shorter stern among them: nothing to name on leaving, and
// the design as the stage found it but for the designer's name, typed so
// that there is a change to save.
void lengthDownAndBack(DesignTiesRepro& t, int shiftDown, std::int64_t shortest, int back,
                       Qt::KeyboardModifiers backMods) {
  t.nameNewDesign("Length_Back");
  const DesignDict found = t.kd();
  t.press("ccLength", false, Qt::ShiftModifier, shiftDown);
  EXPECT_EQ(t.kd().int64("Length"), shortest);
  t.press("ccLength", true, backMods, back);
  ASSERT_EQ(t.kd().int64("Length"), found.int64("Length"));
  t.typeDesigner("Ann Paddler");
  t.go("DesignWelcome");
  t.expectNoMessage();
  EXPECT_EQ(differingKeys(found, t.kd()).join(", ").toStdString(), "Designer");
  EXPECT_EQ(t.kd().text("DeckPts").toStdString(), found.text("DeckPts").toStdString());
}
void lengthOnePressDownAndBack(DesignTiesRepro& t) { lengthDownAndBack(t, 1, 4950, 5, Qt::NoModifier); }
void lengthFarDownAndBack(DesignTiesRepro& t) { lengthDownAndBack(t, 45, 2750, 45, Qt::ShiftModifier); }

// ---- leaving names every change brought along ----

// A deck point the designer added in the profile stage, and then a seam
// height pressed up until the window lifts the deck point nearest to that
// end: the lift is the program's, so leaving names the deck, from the deck
// the designer left to the one the design holds.
// The two dots added make the deck text longer than a message line shows
// whole; the line names the point lifted, whole numbers on both sides.
void deckLiftedAfterAnAddedDot(DesignTiesRepro& t, const char* seam, const char* key,
                               Qt::KeyboardModifiers mods, int times, std::int64_t height, const char* line) {
  t.nameNewDesign("Dot_Lifted");
  t.go("DesignProfile");
  t.addDeckDot(3);
  const QString designers = t.addDeckDot(6);
  ASSERT_GT(designers.size(), 60);
  t.press(seam, true, mods, times);
  ASSERT_EQ(t.kd().int64(key), height);
  t.go("DesignWelcome");
  const QString left = t.kd().text("DeckPts");
  ASSERT_NE(left.toStdString(), designers.toStdString()) << "no deck point was lifted";
  t.expectBroughtAlongExactly({"DeckPts"});
  EXPECT_EQ(t.namedLines("DeckPts").join('\n').toStdString(), line);
}
void sternSeamLiftsTheDeckUnderAnAddedDot(DesignTiesRepro& t) {
  deckLiftedAfterAnAddedDot(t, "ccSternSeamHt", "SeamHtStern", Qt::NoModifier, 3, 210,
                            "DeckPts: deck point at 498 cm: 20 \u2192 22 cm high");
}
void bowSeamLiftsTheDeckUnderAnAddedDot(DesignTiesRepro& t) {
  deckLiftedAfterAnAddedDot(t, "ccBowSeamHt", "SeamHtBow", Qt::ShiftModifier, 2, 430,
                            "DeckPts: deck point at 6 cm: 43 \u2192 44 cm high");
}

// Two deck points added in one profile visit make the deck text so long
// that its first 60 characters outlast the stern point a shorter hull then
// drops in the curve of areas; leaving names the point that went.
void deckPointDroppedAfterAddedDots(DesignTiesRepro& t) {
  t.nameNewDesign("Dots_Dropped");
  t.go("DesignProfile");
  t.addDeckDot(3);
  t.addDeckDot(6);
  t.go("DesignCurveAreas");
  t.expectNoMessage();  // the added points are the designer's own
  const DesignDict found = t.kd();
  t.press("ccLength", false, Qt::ShiftModifier, 4);
  ASSERT_EQ(t.kd().int64("Length"), 4800);
  t.go("DesignWelcome");
  ASSERT_LT(ProfileStage::ParseDeckPts(t.kd().text("DeckPts")).size(),
            ProfileStage::ParseDeckPts(found.text("DeckPts")).size());
  t.expectBroughtAlongExactly({"DeckPts", "Leave", "HullEndFlat"});
  EXPECT_EQ(t.namedLines("DeckPts").join('\n').toStdString(),
            "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern");
}

// ---- the designer's own presses are not brought along ----

// Both seams raised, then the waterline's ends pressed: Leave, which the
// stern seam first brought along, and Enter are the designer's own.
void ownPressesAfterTheSeams(DesignTiesRepro& t) {
  t.nameNewDesign("Own_Presses");
  t.go("DesignProfile");
  const DesignDict found = t.kd();
  const QStringList pressed = t.pressInTurn({{"ccSternSeamHt", true, Qt::ShiftModifier, 10},
                                             {"ccBowSeamHt", true, Qt::ShiftModifier, 10},
                                             {"ccEnter", true, Qt::ShiftModifier, 20},
                                             {"ccLeave", false, Qt::ShiftModifier, 20}});
  EXPECT_NE(t.kd().int64("Leave"), found.int64("Leave"));
  t.go("DesignWelcome");
  t.expectNamedWhatTheVisitBroughtAlong(found, pressed);
}

// Enter lowered to its floor in one visit; in the next the bow seam raises
// it and the designer presses it further.
void enterBroughtAlongThenPressed(DesignTiesRepro& t) {
  t.nameNewDesign("Enter_Pressed");
  t.go("DesignProfile");
  const std::int64_t floor = t.pressUntilStill("ccEnter", false, Qt::ShiftModifier, "Enter");
  t.go("DesignCurveAreas");
  t.expectNoMessage();
  t.go("DesignProfile");
  const DesignDict found = t.kd();
  QStringList pressed = t.pressInTurn({{"ccBowSeamHt", true, Qt::ShiftModifier, 10}});
  ASSERT_GT(t.kd().int64("Enter"), floor) << "the bow seam left Enter where it was";
  pressed += t.pressInTurn({{"ccEnter", true, Qt::ShiftModifier, 2}});
  t.go("DesignWelcome");
  t.expectNamedWhatTheVisitBroughtAlong(found, pressed);
}

// ---- the steppers show what the design holds ----

// The flat's end pressed up to the waterline's end, and the stern seam up
// until Leave, and with it the flat's end, moves back: every stepper shows
// the design's value after every press. In one visit the flat's end is the
// designer's own press; pressed in a visit before, leaving names it.
void flatEndFollowsLeave(DesignTiesRepro& t, bool visitBetween) {
  t.nameNewDesign("Flat_End");
  t.go("DesignProfile");
  DesignDict found = t.kd();
  QStringList pressed;
  for (int i = 0;
       i < 10 && t.kd().int64("HullEndFlat") < t.kd().int64("Leave") - DesignRanges::kFlatInsideWaterline;
       ++i) {
    pressed += t.pressInTurn({{"ccEndFlat", true, Qt::ShiftModifier, 1}});
    t.expectProfileShowsTheDesign("Flat: End up");
  }
  ASSERT_EQ(t.kd().int64("HullEndFlat"), t.kd().int64("Leave") - DesignRanges::kFlatInsideWaterline);
  if (visitBetween) {
    t.go("DesignCurveAreas");
    t.expectNoMessage();
    t.go("DesignProfile");
    found = t.kd();
    pressed.clear();
    t.expectProfileShowsTheDesign("opening");
  }
  const std::int64_t leave = t.kd().int64("Leave");
  for (int i = 0; i < 20 && t.kd().int64("Leave") == leave; ++i) {
    pressed += t.pressInTurn({{"ccSternSeamHt", true, Qt::ShiftModifier, 1}});
    t.expectProfileShowsTheDesign("Stern Seam Height up");
  }
  ASSERT_NE(t.kd().int64("Leave"), leave);
  ASSERT_EQ(t.kd().int64("HullEndFlat"), t.kd().int64("Leave") - DesignRanges::kFlatInsideWaterline);
  t.go("DesignWelcome");
  t.expectNamedWhatTheVisitBroughtAlong(found, pressed);
}
void flatEndFollowsLeaveInOneVisit(DesignTiesRepro& t) { flatEndFollowsLeave(t, false); }
void flatEndFollowsLeaveInTheNextVisit(DesignTiesRepro& t) { flatEndFollowsLeave(t, true); }

// ---- the profile's read-outs after every press ----

// The station read-out moved to a station, then a waterline end pressed:
// whatever the read-out shows on screen afterwards is what a fresh profile
// window shows there for the design.
void stationReadoutAfterAWaterlineEnd(DesignTiesRepro& t, const char* control, const char* key, bool up, int times,
                                      std::int64_t station) {
  t.nameNewDesign("Station_Readout");
  t.go("DesignProfile");
  t.moveStationTo(station);
  ASSERT_FALSE(t.stationShown().isEmpty());
  const std::int64_t before = t.kd().int64(key);
  t.press(control, up, Qt::ShiftModifier, times);
  ASSERT_NE(t.kd().int64(key), before);
  const QStringList shown = t.stationShown();
  t.go("DesignCurveAreas");
  t.go("DesignProfile");
  const QStringList fresh = t.stationShown();
  ASSERT_FALSE(fresh.isEmpty());
  if (!shown.isEmpty())
    EXPECT_EQ(shown.join(", ").toStdString(), fresh.join(", ").toStdString())
        << "the read-out stayed on screen with values the design no longer holds";
  t.dialogs->requests.clear();
}
void stationReadoutAfterEnter(DesignTiesRepro& t) { stationReadoutAfterAWaterlineEnd(t, "ccEnter", "Enter", true, 3, 100); }
void stationReadoutAfterLeave(DesignTiesRepro& t) {
  stationReadoutAfterAWaterlineEnd(t, "ccLeave", "Leave", false, 1, 2600);
}

// A dot added and the stern dot selected, then the stern seam pressed up
// until it lifts that dot: the list shows every dot at the height it is
// drawn at, and the selection stays on its dot.
void deckListFollowsASeamPress(DesignTiesRepro& t) {
  t.nameNewDesign("Seam_List");
  t.go("DesignProfile");
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  t.addDeckDot(3);
  const std::int64_t stern = std::int64_t(w->apDeckNode.size()) - 3;  // the last movable node
  const QString named = QStringLiteral("Selected Dot %1").arg(stern - 1);
  auto* arrows = t.control<UpDownArrows>("udDeleteSelect");
  ASSERT_NE(arrows, nullptr);
  for (int i = 0; i < 15 && w->labSelectedDot()->text() != named; ++i) {
    WindowCheck::pressArrow(arrows, true);
    QApplication::processEvents();
  }
  ASSERT_EQ(w->labSelectedDot()->text(), named);
  ASSERT_EQ(w->apDeckNode[size_t(stern)].y, 200.0);

  t.press("ccSternSeamHt", true, Qt::NoModifier, 3);
  ASSERT_EQ(t.kd().int64("SeamHtStern"), 210);
  ASSERT_EQ(w->apDeckNode[size_t(stern)].y, 220.0) << "the seam did not lift the stern dot";
  QStringList drawn;
  for (std::int64_t k = 2; k <= stern; ++k) {
    const Point& node = w->apDeckNode[size_t(k)];
    drawn << ProfileDeckEdit::CentimetreText(node.x) + QLatin1Char('/') + ProfileDeckEdit::CentimetreText(node.y);
    const auto dot = std::dynamic_pointer_cast<OvalShape>(w->cnvProfile()->g2D_DotM->Item(int(k)));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Y, double(w->cnvProfile()->yPixelFromY(node.y))) << "dot " << k;
  }
  EXPECT_EQ(t.deckRows().join(", ").toStdString(), drawn.join(", ").toStdString());
  EXPECT_EQ(t.deckRows().last().toStdString(), "498/22");
  EXPECT_EQ(w->labSelectedDot()->text(), named);
  const auto ringed = std::dynamic_pointer_cast<OvalShape>(w->cnvProfile()->g2D_DotM->Item(int(stern)));
  ASSERT_NE(ringed, nullptr);
  EXPECT_EQ(ringed->Width, 16.0) << "the selected dot lost its ring";
  t.go("DesignWelcome");
  t.dialogs->requests.clear();  // the lift named on leaving
}

// ---- a snapshot holds the design as it was left ----

// A deck dot dragged to the top of the profile canvas, visit after visit
// (each opening reaches 400 mm higher), until it stands above the highest
// deck the design allows; the leave that caps it takes the design's first
// snapshot. The snapshot is the design as it was left, and opens unchanged.
void snapshotAfterADeckDotCapped(DesignTiesRepro& t) {
  // The clock stands still but for the one step that lets a snapshot be
  // taken, so that the capping leave takes the only one.
  Clock::Fixed clock(QDateTime::currentDateTime());
  t.nameNewDesign("Deck_High");
  bool over = false;
  for (int visit = 0; visit < 5 && !over; ++visit) {
    t.go("DesignProfile");
    auto* w = qobject_cast<winProfile*>(t.front());
    ASSERT_NE(w, nullptr);
    cnIsotropic* c = w->cnvProfile();
    const QPoint dot(int(c->xPixelFromX(w->apDeckNode[3].x)), int(c->yPixelFromY(w->apDeckNode[3].y)));
    t.dragOnProfile(dot, QPoint(dot.x(), 16));
    over = w->apDeckNode[3].y > double(DesignRanges::kMaxDeckHeight);
    if (over) clock.advanceSecs(6 * 60);  // past the five minutes between snapshots
    t.go("DesignCurveAreas");
  }
  ASSERT_TRUE(over) << "the dot never rose above " << DesignRanges::kMaxDeckHeight << " mm";
  EXPECT_EQ(ProfileStage::ParseDeckPts(t.kd().text("DeckPts")).at(1).y, double(DesignRanges::kMaxDeckHeight));
  t.expectBroughtAlongExactly({"DeckPts"});

  const QStringList snapshots = snapshotFiles();
  ASSERT_EQ(snapshots.size(), 1) << snapshots.join("\n").toStdString();
  const QString snapshot = FileTestSupport::readAll(snapshots.first());
  EXPECT_EQ(snapshot.toStdString(), DesignText::pretty(t.kd()).toStdString());

  t.expectSaveReopensUnchanged();
  t.restart();
  t.dialogs->requests.clear();
  t.openFile(snapshots.first());
  t.expectNoMessage();
  EXPECT_EQ(DesignText::pretty(t.kd()).toStdString(), snapshot.toStdString());
}

// ---- the displacement arrows never close ----

// The tutor hull at a metre's draft with its displacement on the keel
// strip's floor, then lengthened to 7 m in one curve-of-areas visit: the
// floor rises past the top the visit's arrows opened with (22,140 cm³), and
// the displacement still steps up and back down in that visit (the arrows
// once closed on 25,349 cm³ alone until the next visit).
void displacementMovesAfterTheFloorPassesItsTop(DesignTiesRepro& t) {
  t.practice();
  deepDraftAndTheDisplacementsFloor(t);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(t.kd().int64("Displacement_cm3"), 18450);
  t.go("DesignCurveAreas");
  t.press("ccLength", true, Qt::ShiftModifier, 40);
  ASSERT_EQ(t.kd().int64("Length"), 7000);
  const std::int64_t floor = t.kd().int64("Displacement_cm3");
  EXPECT_EQ(floor, DesignTies::LeastDisplacement(t.kd()));
  ASSERT_GT(floor, 22140) << "the floor stayed within the visit's range";
  t.press("ccDisplacement", true, Qt::NoModifier, 1);
  EXPECT_EQ(t.kd().int64("Displacement_cm3"), floor + 1000) << "the arrows closed on the floor";
  t.press("ccDisplacement", false, Qt::NoModifier, 1);
  EXPECT_EQ(t.kd().int64("Displacement_cm3"), floor);
  t.go("DesignWelcome");
  t.dialogs->requests.clear();  // what the longer hull brought along
}

// ---- the deck point list reads as the design stores it ----

// A deck dot dragged to a row whose height is a whole centimetre and a
// fraction of a millimetre, as a pixel gives it: the list row reads the
// whole millimetres the design stores ("38", never "38.0"), as the next
// visit's list reads it.
void aDraggedDotsRowReadsAsStored(DesignTiesRepro& t) {
  t.nameNewDesign("Dot_Row");
  t.go("DesignProfile");
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvProfile();
  const std::size_t k = 3;  // the dot at 174 cm, 36 cm high
  const QPoint dot(int(c->xPixelFromX(w->apDeckNode[k].x)), int(c->yPixelFromY(w->apDeckNode[k].y)));
  std::optional<QPoint> to;
  for (int dy = 2; dy < 40 && !to; ++dy)
    for (int row : {dot.y() - dy, dot.y() + dy}) {
      const double y = c->yWorldFromY(row);
      if (y != std::round(y) && std::fmod(std::round(y), 10.0) == 0.0) {
        to = QPoint(dot.x(), row);
        break;
      }
    }
  ASSERT_TRUE(to.has_value()) << "no row near the dot lands on a whole centimetre";
  t.dragOnProfile(dot, *to);
  ASSERT_NE(w->apDeckNode[k].y, std::round(w->apDeckNode[k].y)) << "the dot stands on a whole millimetre";
  const Point stored = ProfileStage::ParseDeckPts(ProfileDeckEdit::DeckNodesText(w->apDeckNode)).at(k - 2);
  ASSERT_EQ(std::fmod(stored.y, 10.0), 0.0);
  const QStringList shown = t.deckRows();
  EXPECT_EQ(shown.at(qsizetype(k - 2)).toStdString(),
            (ProfileDeckEdit::CentimetreText(stored.x) + '/' + ProfileDeckEdit::CentimetreText(stored.y)).toStdString());
  t.go("DesignCurveAreas");
  t.expectNoMessage();
  t.go("DesignProfile");
  EXPECT_EQ(t.deckRows().join(", ").toStdString(), shown.join(", ").toStdString());
}

// ---- the profile's deck rule keeps its own result ----

// A new design's seam angle pressed from −8° to 10° (down once, then up one
// degree at a time), then in the profile a seam height pressed up and back
// down: the deck the seamline's leave left is one the profile's rule keeps,
// so that visit changes no deck point, names nothing and shows no
// "peculiar deck" box.
void seamAngleThenASeamHeightGivenBack(DesignTiesRepro& t, const char* seam, const char* key) {
  t.nameNewDesign("Seam_Tilted");
  t.go("DesignSeamline");
  auto* dial = t.control<ccAngle60>("ccSeamAngle");
  ASSERT_NE(dial, nullptr);
  ASSERT_EQ(t.kd().int64("SeamAngleDeg"), -8);
  WindowCheck::pressArrow(dial->udAngle(), false);
  QApplication::processEvents();
  for (int i = 0; i < 19; ++i) {
    WindowCheck::pressArrow(dial->udAngle(), true, Qt::AltModifier);
    QApplication::processEvents();
  }
  ASSERT_EQ(t.kd().int64("SeamAngleDeg"), 10);
  t.go("DesignProfile");
  const QString deck = t.kd().text("DeckPts");
  const std::int64_t height = t.kd().int64(key);
  const qsizetype before = t.messages().size();
  t.press(seam, true, Qt::NoModifier, 1);
  t.press(seam, false, Qt::NoModifier, 1);
  ASSERT_EQ(t.kd().int64(key), height);
  t.go("DesignWelcome");
  for (const QString& m : t.messages())
    EXPECT_NE(m.toStdString(), ProfileStage::PeculiarDeckMessage().toStdString());
  EXPECT_EQ(t.messages().mid(before).join("\n---\n").toStdString(), "") << "named on leaving the profile";
  EXPECT_EQ(t.kd().text("DeckPts").toStdString(), deck.toStdString());
}
void sternSeamGivenBackAfterTheSeamAngle(DesignTiesRepro& t) {
  seamAngleThenASeamHeightGivenBack(t, "ccSternSeamHt", "SeamHtStern");
}
void bowSeamGivenBackAfterTheSeamAngle(DesignTiesRepro& t) {
  seamAngleThenASeamHeightGivenBack(t, "ccBowSeamHt", "SeamHtBow");
}

// Drags the deck dot of node i to the station x (mm) and the height y (mm),
// as far as the window lets it go.
void dragDotTo(DesignTiesRepro& t, std::size_t i, double x, double y) {
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvProfile();
  const Point& node = w->apDeckNode.at(i);
  t.dragOnProfile(QPoint(int(c->xPixelFromX(node.x)), int(c->yPixelFromY(node.y))),
                  QPoint(int(c->xPixelFromX(x)), int(c->yPixelFromY(y))));
}
// Drops the supply dot just aft of the dot of node i: the window places the
// new dot the least gap aft of it, at the middle of its neighbours' rows.
void dropDotAft(DesignTiesRepro& t, std::size_t i) {
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  cnIsotropic* c = w->cnvProfile();
  const Point& node = w->apDeckNode.at(i);
  t.dragOnProfile(QPoint(10, 10), QPoint(int(c->xPixelFromX(node.x)) + 1, int(c->yPixelFromY(node.y))));
}

// A profile visit whose one press is given back (Draft up and down), then
// the start window.
void profileVisitGivenBack(DesignTiesRepro& t) {
  t.go("DesignProfile");
  const std::int64_t draft = t.kd().int64("Draft");
  t.press("ccDraft", true, Qt::NoModifier, 1);
  t.press("ccDraft", false, Qt::NoModifier, 1);
  ASSERT_EQ(t.kd().int64("Draft"), draft);
  t.go("DesignWelcome");
}

// After a profile visit of dot edits whose leave settled the deck, the next
// visit, with a press given back, finds a deck the rule keeps: leaving it
// changes no point and names nothing. designers is the deck the dot edits
// place, which pins the case to the edits described.
void theNextVisitKeepsTheSettledDeck(DesignTiesRepro& t, const QString& designers) {
  auto* w = qobject_cast<winProfile*>(t.front());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ProfileDeckEdit::DeckNodesText(w->apDeckNode).toStdString(), designers.toStdString());
  t.go("DesignCurveAreas");
  const QString settled = t.kd().text("DeckPts");
  t.dialogs->requests.clear();  // the first leave's
  profileVisitGivenBack(t);
  t.expectNoMessage();
  EXPECT_EQ(t.kd().text("DeckPts").toStdString(), settled.toStdString());
}

// The tutor deck with a dot lifted to 120 cm at 370 cm and a dot dropped
// onto the seam at 400 cm, the stern point at 498 cm, 20 cm high, beyond:
// the deck line sags under the seam between the low dot and the stern
// point. A leave that lifted the curve there once left the stern point
// 25.5 cm high over the 18 cm seam 2 cm aft (steeper than 3.7), and the
// next leave evened it out to 25.4 cm and named it.
void aDeckLiftedNearTheSternIsKeptNextVisit(DesignTiesRepro& t) {
  t.practice();
  t.go("DesignProfile");
  t.addDeckDot(6);  // at 401 cm, between 304 and 498 cm
  t.addDeckDot(7);  // at 449.7 cm
  dragDotTo(t, 7, 3700, 1200);
  dragDotTo(t, 8, 4000, 0);  // held 6 mm over the seam
  theNextVisitKeepsTheSettledDeck(t, "60,430,1740,360,2345,310,2800,270,3040,340,3700,1202,3998,181,4980,200");
}

// Three dots dropped 2.5 cm apart aft of the tutor's dot at 280 cm, and the
// middle one dragged up to 70 cm: the first leave settles them (once by
// evening them out to 43.9, 46.8 and 34.6 cm high), and the next leave,
// which once dropped one of them as crowded, finds nothing to change.
void crowdedDotsSettledAreKeptNextVisit(DesignTiesRepro& t) {
  t.nameNewDesign("Dots_Crowded");
  t.go("DesignProfile");
  dropDotAft(t, 5);
  dropDotAft(t, 6);
  dropDotAft(t, 7);
  dragDotTo(t, 7, 2849, 700);
  theNextVisitKeepsTheSettledDeck(t, "60,430,1740,360,2345,310,2800,270,2825,303,2833,699,2874,327,3040,340,4980,200");
}

// ---- a long deck is named in a message that fits the screen ----

// A 5 m hull with 807 deck points 6 mm apart, each 20 mm over the tutor
// deck between its points and so well over the seam: opening it, and a
// profile visit whose one press is given back, show no message longer than
// 40 lines (a long deck is named by its first points and how many more),
// and the profile's leave, which finds a deck its rule keeps, shows none.
void aDenseDeckIsNamedInAShortMessage(DesignTiesRepro& t) {
  const QString path = t.writeDesign("Dense_Deck", [](DesignDict& d) {
    const std::vector<Point> tutor = ProfileStage::ParseDeckPts(d.text("DeckPts"));
    const std::vector<std::int64_t> seam = Hy::SampleSeam(d).side;
    std::vector<Point> deck;
    for (int i = 0; i < 807; ++i) {
      const double x = 60.0 + 6.0 * i;
      std::size_t j = 1;
      while (j + 1 < tutor.size() && tutor[j].x < x) ++j;
      const Point &a = tutor[j - 1], &b = tutor[j];
      const double y = std::round(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)) + 20.0;
      EXPECT_GE(y, double(seam.at(std::size_t(x))) / 100.0 + 6.0) << "deck point at " << x << " mm";
      deck.push_back({x, y});
    }
    d.set("DeckPts", ProfileStage::DeckPtsText(deck));
  });
  t.openFile(path);
  ASSERT_EQ(CD::activeName, "Dense_Deck");
  const qsizetype opened = t.messages().size();
  profileVisitGivenBack(t);
  for (const QString& m : t.messages())
    EXPECT_LE(m.count('\n') + 1, 40) << m.left(2000).toStdString();
  EXPECT_EQ(t.messages().size(), opened) << "the profile's leave showed:\n"
                                         << t.messages().mid(opened).join("\n---\n").left(2000).toStdString();
  t.dialogs->requests.clear();
}

// ---- a deck point past the stern ----

// A design with one deck point, 2 cm before the stern, and the hull then
// shortened past it: the deck is named in one line, the point dropped past
// the stern and the default deck standing in. The default deck stands in
// as the deck's rule leaves it over the seam of the design: with the seam
// tilted up, and on a short hull whose stretched default is steeper near the
// bow than the rule allows, it once read as six points "added" besides.
void oneDeckPointDroppedPastTheStern(DesignTiesRepro& t, const char* name, std::int64_t seamAngle,
                                     const char* deckPts, std::int64_t length, const char* dropped) {
  const QString path = t.writeDesign(name, [&](DesignDict& d) {
    d.set("SeamAngleDeg", seamAngle);
    d.set("DeckPts", deckPts);
  });
  t.openFile(path);
  ASSERT_EQ(CD::activeName, name);
  t.expectNoMessage();
  if (t.stage() != WindowManager::CurveArea) t.go("DesignCurveAreas");
  for (int i = 0; i < 100 && t.kd().int64("Length") > length; ++i)
    t.press("ccLength", false, Qt::ShiftModifier, 1);
  ASSERT_EQ(t.kd().int64("Length"), length);
  t.go("DesignWelcome");
  const QStringList deck = t.namedLines("DeckPts");
  ASSERT_EQ(deck.size(), 1) << t.messages().join("\n---\n").toStdString();
  EXPECT_EQ(deck.first().toStdString(), std::string(dropped) + "; the default deck stands in");
  t.dialogs->requests.clear();
}
void theOnlyDeckPointDroppedPastTheStern(DesignTiesRepro& t) {
  oneDeckPointDroppedPastTheStern(t, "Stern_Dot", -8, "4980,200", 4900,
                                  "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern");
}
void theOnlyDeckPointDroppedUnderATiltedSeam(DesignTiesRepro& t) {
  oneDeckPointDroppedPastTheStern(t, "Stern_Dot_Tilted", 10, "4980,250", 4900,
                                  "DeckPts: deck point at 498 cm, 25 cm high: dropped, past the stern");
}
void theOnlyDeckPointDroppedFromAShortHull(DesignTiesRepro& t) {
  oneDeckPointDroppedPastTheStern(t, "Stern_Dot_Short", -8, "4980,200", 2000,
                                  "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern");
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
    {"OneLengthPressDownAndBackKeepsTheSternDeckPoint", lengthOnePressDownAndBack, true},
    {"LengthFarDownAndBackGivesEverythingBack", lengthFarDownAndBack, true},
    {"DeckLiftedByTheSternSeamUnderAnAddedDotIsNamed", sternSeamLiftsTheDeckUnderAnAddedDot, true},
    {"DeckLiftedByTheBowSeamUnderAnAddedDotIsNamed", bowSeamLiftsTheDeckUnderAnAddedDot, true},
    {"DeckPointDroppedFromALongDeckIsNamed", deckPointDroppedAfterAddedDots, true},
    {"OwnPressesOfBothWaterlineEndsAreNotNamed", ownPressesAfterTheSeams, true},
    {"EnterBroughtAlongAndThenPressedIsNotNamed", enterBroughtAlongThenPressed, true},
    {"FlatEndPressedAndMovedByLeaveIsShownAsHeld", flatEndFollowsLeaveInOneVisit, true},
    {"FlatEndMovedByLeaveIsShownAndNamed", flatEndFollowsLeaveInTheNextVisit, true},
    {"StationReadoutShowsTheDesignAfterAnEnterPress", stationReadoutAfterEnter, true},
    {"StationReadoutShowsTheDesignAfterALeavePress", stationReadoutAfterLeave, true},
    {"DeckPointListFollowsTheDotsASeamPressMoves", deckListFollowsASeamPress, true},
    // Saved in its steps, before the snapshot is opened.
    {"SnapshotOnLeavingHoldsTheDesignAsLeft", snapshotAfterADeckDotCapped, false},
    {"DisplacementArrowsStayOpenAfterTheFloorPassesTheirTop", displacementMovesAfterTheFloorPassesItsTop,
     false},
    {"ADraggedDotsListRowReadsAsStored", aDraggedDotsRowReadsAsStored, true},
    {"SternSeamGivenBackAfterTheSeamAngleKeepsTheDeck", sternSeamGivenBackAfterTheSeamAngle, true},
    {"BowSeamGivenBackAfterTheSeamAngleKeepsTheDeck", bowSeamGivenBackAfterTheSeamAngle, true},
    {"ADeckLiftedNearTheSternIsKeptByTheNextVisit", aDeckLiftedNearTheSternIsKeptNextVisit, false},
    {"CrowdedDotsSettledOnLeavingAreKeptByTheNextVisit", crowdedDotsSettledAreKeptNextVisit, true},
    {"ADenseDeckIsNamedInMessagesThatFitTheScreen", aDenseDeckIsNamedInAShortMessage, false},
    {"TheOnlyDeckPointDroppedPastTheSternIsNamedInOneLine", theOnlyDeckPointDroppedPastTheStern, true},
    {"TheOnlyDeckPointDroppedUnderATiltedSeamIsNamedInOneLine", theOnlyDeckPointDroppedUnderATiltedSeam,
     true},
    {"TheOnlyDeckPointDroppedFromAShortHullIsNamedInOneLine", theOnlyDeckPointDroppedFromAShortHull, true},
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
