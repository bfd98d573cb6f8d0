// The roads by which a design becomes the open design: each leaves the
// design, its revert point, the recorded name and start state and the
// computed hull agreeing with one another, and a refusal changes nothing.
#include <QDir>
#include <QTemporaryDir>

#include "HullTestSupport.h"
#include "design/DesignText.h"
#include "hull/DesignOpening.h"
#include "hull/HullRebuild.h"
#include "support/FileTestSupport.h"
#include "util/CD.h"

namespace {

// Besides the design itself, these tests read process-wide state: the name and start state in CD
// and the station arrays in Hy. Every road has to move all of them together, so the tests compare
// them side by side after each opening.
class DesignOpeningTest : public HullTest {
 protected:
  // The base class sets up first; then name, start state and design begin from the same point in
  // each test. No revert point exists yet, which the reverting test relies on.
  void SetUp() override {
    HullTest::SetUp();
    CD::activeName = CD::kNoNameYet;
    CD::startState = CD::StartStateNone;
    design.Fill_KD(QString(), QString(), QString());
  }
  // The name and start state are globals that outlive the fixture, so they are put back before the
  // base class tears down.
  void TearDown() override {
    CD::activeName = CD::kNoNameYet;
    CD::startState = CD::StartStateNone;
    HullTest::TearDown();
  }
  // Stores the bytes exactly as given, so a test can write cut or malformed content. A failed
  // write is recorded but does not stop the test, and the path is returned either way.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(name);
    EXPECT_TRUE(FileTestSupport::writeRaw(path, bytes)) << path.toStdString();
    return path;
  }
  // The computed hull belongs to the design's length.
  std::int64_t hullLength() const { return std::int64_t(Hy::waL.size()) - 1; }

  KayakInfo design;
  // Googletest builds a new fixture for each test, so each gets its own folder, removed with its
  // files when the fixture goes.
  QTemporaryDir dir;
};

TEST_F(DesignOpeningTest, AFileBecomesTheOpenDesignWithItsHullAndRevertPoint) {
  // Compact, named unlike its file, without the hull control points and
  // with a member the program does not know.
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Sea_Wolf");
  // The values along the length move with it, so that nothing needs correcting and the notes stay
  // empty: the tutor deck's last point at 4980 would lie past a 4200 mm hull, so it becomes 4180,
  // 20 mm short of the stern.
  kd.set("Length", 4200);
  kd.set("Enter", 200);
  kd.set("Leave", 4150);
  kd.set("LocMaxArea", 2500);
  kd.set("HullStartFlat", 650);
  kd.set("HullEndFlat", 3600);
  kd.set("DeckPts", "60,430,1740,360,2345,310,2800,270,3040,340,4180,200");
  for (const char* k : {"CP_HullBowX", "CP_HullBowY", "CP_HullEnterX", "CP_HullEnterY", "CP_HullLeaveX",
                        "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"})
    kd.remove(k);
  kd.set("Colour", "red");
  // Planted so that the empty check at the end shows the opening cleared it.
  design.lastAutoSaveJSON = "an earlier snapshot";

  const AdoptOutcome out = DesignOpening::FromFile(design, write("renamed on disk.text", DesignText::compact(kd).toUtf8()));
  ASSERT_TRUE(out.adopted) << out.refusal.toStdString();
  EXPECT_TRUE(out.notes.isEmpty()) << out.notes.join("|").toStdString();
  EXPECT_EQ(CD::activeName, "Sea_Wolf");
  EXPECT_EQ(CD::startState, CD::StartStateOpened);
  EXPECT_EQ(hullLength(), 4200);
  // The parsed deck points must follow the adopted text, not keep the 4980 of the design before.
  EXPECT_EQ(design.apDeckPts.back().x, 4180);
  EXPECT_EQ(design.KD.text("Colour"), "red");
  // The last control point removed above is now the last key, behind the unknown member: opening
  // put the missing ones back at the end.
  EXPECT_EQ(design.KD.keys().last(), "CP_HullSternY");
  // What the hull derives is in the revert point: an opened design counts
  // as unchanged.
  EXPECT_EQ(design.revertJSON, DesignText::pretty(design.KD));
  EXPECT_FALSE(design.IsMeaningfulRevertingPossible());
  EXPECT_TRUE(design.lastAutoSaveJSON.isEmpty());
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join("\n").toStdString();
}

TEST_F(DesignOpeningTest, AValueOutOfRangeIsBroughtInWithOneNoteBeforeTheHullIsBuilt) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Odd_Values");
  kd.set("Length", -5000);
  const QString path = write("Odd_Values.txt", DesignText::pretty(kd).toUtf8());
  const AdoptOutcome out = DesignOpening::FromFile(design, path);
  ASSERT_TRUE(out.adopted);
  // One note may hold several lines, so this counts messages, not corrected values.
  ASSERT_EQ(out.notes.size(), 1);
  EXPECT_TRUE(out.notes[0].contains("Length"));
  // The corrected length is read back, not fixed here; what matters is that the hull was built
  // from it and not from -5000.
  EXPECT_EQ(hullLength(), design.KD.int64("Length"));
  EXPECT_GE(hullLength(), 300);
  EXPECT_TRUE(recorder.reports.isEmpty()) << recorder.reports.join("\n").toStdString();
  EXPECT_EQ(FileTestSupport::readAll(path).toUtf8(), DesignText::pretty(kd).toUtf8());  // the file untouched
}

TEST_F(DesignOpeningTest, ARefusedOrMissingFileChangesNothing) {
  const QString notValid = "Selected file is not a valid QuendrelZ4 design file.";
  const QString good = DesignText::pretty(KayakInfo::defaults());
  DesignOpening::NewNamed(design, "Hull_B");
  // Set in the dictionary alone, so the design now differs from both its revert point and its
  // built hull. A refusal that reverted or rebuilt would show.
  design.KD.set("Length", 4700);
  const QString before = DesignText::pretty(design.KD);
  const QString revert = design.revertJSON;
  // A copy of the array, not a reference, so a later rebuild cannot alter it.
  const auto hull = Hy::htHP;
  const struct {
    const char* what;
    QString path;
    QString refusal;  // "" for a silent stop
  } cases[] = {
      {"a letter", write("letter.txt", "Dear designer,\nthis is not a kayak.\n"), notValid},
      {"an empty file", write("empty.txt", QByteArray()), notValid},
      {"a cut design", write("cut.txt", good.toUtf8().left(good.size() / 2)), DesignAdoption::kCorruptRefusal},
      {"a number for a name", write("number.txt", "{\"Name\": 5}"),
       DesignAdoption::kCorruptRefusal + " The design value \"Name\" should be a text but is a number."},
      {"a huge file", write("huge.txt", "{\"Name\": \"Hull\", \"DesignNote\": \"" + QByteArray(3 << 20, 'x') + "\"}"),
       notValid},
      {"no file", QDir(dir.path()).filePath("gone.txt"), ""},
      {"a folder", dir.path(), ""},
      {"no path", QString(), ""},
  };
  // The cases run on one design against snapshots taken once, so a change left by any case fails
  // that case and those after it.
  for (const auto& c : cases) {
    const AdoptOutcome out = DesignOpening::FromFile(design, c.path);
    EXPECT_FALSE(out.adopted) << c.what;
    EXPECT_EQ(out.refusal, c.refusal) << c.what;
    EXPECT_EQ(DesignText::pretty(design.KD), before) << c.what;
    EXPECT_EQ(design.revertJSON, revert) << c.what;
    EXPECT_EQ(CD::activeName, "Hull_B") << c.what;
    EXPECT_EQ(CD::startState, CD::StartStateNamed) << c.what;
    EXPECT_EQ(Hy::htHP, hull) << c.what;
  }
}

TEST_F(DesignOpeningTest, TheTutorAndANewNamedDesignReplaceTheHullOfTheDesignBefore) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Long_One");
  kd.set("Length", 6000);
  kd.set("Leave", 5950);
  ASSERT_TRUE(DesignOpening::FromFile(design, write("Long_One.txt", DesignText::pretty(kd).toUtf8())).adopted);
  // The hull must really be 6000 long here, or the default length found after the tutor opens
  // would prove nothing.
  ASSERT_EQ(hullLength(), 6000);

  DesignOpening::Tutor(design);
  EXPECT_EQ(CD::activeName, "ZozovIderi");
  EXPECT_EQ(CD::startState, CD::StartStateTutor);
  EXPECT_EQ(design.KD.text("DesignNote"), KayakInfo::kTutorNote);
  EXPECT_EQ(hullLength(), KayakInfo::defaults().int64("Length"));

  design.lastAutoSaveJSON = "an earlier snapshot";
  DesignOpening::NewNamed(design, "Hull_B");
  EXPECT_EQ(CD::activeName, "Hull_B");
  EXPECT_EQ(CD::startState, CD::StartStateNamed);
  EXPECT_EQ(design.KD.text("Name"), "Hull_B");
  EXPECT_EQ(hullLength(), KayakInfo::defaults().int64("Length"));
  EXPECT_EQ(design.revertJSON, DesignText::pretty(design.KD));
  EXPECT_FALSE(design.IsMeaningfulRevertingPossible());
  EXPECT_TRUE(design.lastAutoSaveJSON.isEmpty());
}

TEST_F(DesignOpeningTest, RevertingBringsBackTheNameAndTheHull) {
  EXPECT_FALSE(DesignOpening::FromRevertPoint(design).adopted);  // no revert point: a silent stop
  DesignOpening::NewNamed(design, "Hull_B");
  const QString named = design.revertJSON;
  const auto hull = Hy::htHP;
  design.KD.set("Name", "Renamed");
  CD::activeName = "Renamed";
  design.KD.set("Draft", 140);
  // Setting the draft changes only the dictionary; the arrays in Hy follow when the hull is
  // rebuilt.
  HullRebuild::FromDesign(design.KD);
  // Makes sure the edit reached the hull, so that equality at the end can come only from the
  // revert building it again.
  ASSERT_NE(Hy::htHP, hull);

  const AdoptOutcome out = DesignOpening::FromRevertPoint(design);
  ASSERT_TRUE(out.adopted);
  EXPECT_EQ(DesignText::pretty(design.KD), named);
  EXPECT_EQ(CD::activeName, "Hull_B");
  EXPECT_EQ(Hy::htHP, hull);
}

}  // namespace
