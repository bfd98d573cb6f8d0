// Adopting a design from a file or from its revert point: bad values
// brought into range with one note, a sound design taken as it is, and a
// refusal that leaves the open design untouched.
#include <gtest/gtest.h>

#include "design/DesignAdoption.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "support/TestSupport.h"

namespace {

// Starts from a full set of defaults so that a test need list only the values it departs in.
// "Name" is set before the loop, so a "Name" among the values replaces "Kayak". A key given here
// keeps whatever kind its value has, right or wrong.
DesignDict fileWith(std::vector<std::pair<const char*, KDValue>> values) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Name", "Kayak");
  for (auto& [k, v] : values) kd.set(k, std::move(v));
  return kd;
}

// What the design holds after adopting: the same text as its revert point,
// no snapshot text, deck points from its own "DeckPts".
void expectAdoptedState(const KayakInfo& k) {
  // Comparing with the written text of KD means the revert point must be made after the
  // corrections: a point taken from the file as read would still hold the bad values.
  EXPECT_EQ(k.revertJSON, DesignText::pretty(k.KD));
  EXPECT_FALSE(k.IsThereChangeSinceRevert());
  EXPECT_TRUE(k.lastAutoSaveJSON.isEmpty());
  EXPECT_EQ(k.apDeckPts, KayakInfo::parseDeckPts(k.KD.text("DeckPts")));
}

// Each row spoils a sound design in one or more keys. However many values are corrected, the
// outcome carries a single note, with one line for each corrected key.
TEST(DesignAdoption, BadFilesAreBroughtIntoRangeWithOneNote) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, KDValue>> values;
    // The keys the note must name, not all it may name: a length of -5000 also moves Enter and the
    // flats, but three keys are enough for that row.
    QStringList keysNamed;
  } cases[] = {
      {"length 0", {{"Length", 0}}, {"Length", "Leave", "Enter", "HullStartFlat", "DeckPts"}},
      {"length -5000", {{"Length", -5000}}, {"Length", "Leave", "HullEndFlat"}},
      {"length 100,000,000", {{"Length", 100000000}}, {"Length", "Leave"}},
      {"curve of areas shape 0", {{"CA_B", 0}}, {"CA_B"}},
      {"draft 0", {{"Draft", 0}}, {"Draft"}},
      {"waterline width 0", {{"MaxWtrWth", 0}}, {"MaxWtrWth"}},
      {"waterline shape -10", {{"WW_MB", -10}}, {"WW_MB"}},
      {"deck points odd", {{"DeckPts", "60,430,1740"}}, {"DeckPts"}},
      {"deck points not numbers", {{"DeckPts", "sixty,430"}}, {"DeckPts"}},
      {"absurd everywhere",
       {{"Displacement_cm3", 99999999999LL}, {"SeamAngleDeg", 720}, {"HP_S", 1e9}, {"DeckType", -4},
        {"LocMaxSeamWth", -1}, {"SideAngleDegree", 89}},
       {"Displacement_cm3", "SeamAngleDeg", "HP_S", "DeckType", "LocMaxSeamWth", "SideAngleDegree"}},
  };
  for (const auto& c : cases) {
    KayakInfo k;
    k.Fill_KD("", "", "");
    // Filled beforehand so that the emptiness check in expectAdoptedState shows adoption clearing
    // the snapshot text, not a field that was empty all along.
    k.lastAutoSaveJSON = "earlier";
    const AdoptOutcome out = DesignAdoption::Adopt(k, fileWith(c.values), "Kayak.txt");
    ASSERT_TRUE(out.adopted) << c.what;
    ASSERT_EQ(out.notes.size(), 1) << c.what;
    const QString& note = out.notes.first();
    EXPECT_TRUE(note.startsWith("Some values of \"Kayak.txt\" were outside the ranges the program allows")) << c.what;
    // The line feed before and the colon after tie the key to the start of a line, so a longer key
    // that ends in the same letters, or a mention within another line, does not count.
    for (const QString& key : c.keysNamed) EXPECT_TRUE(note.contains("\n" + key + ": ")) << c.what << " " << key.toStdString();
    // BringIntoRange changes the design it is given, so it works on a copy. An empty answer means
    // that one adoption has already settled the values that depend on each other.
    DesignDict again = k.KD;
    EXPECT_TRUE(DesignRanges::BringIntoRange(again).isEmpty()) << c.what;
    expectAdoptedState(k);
  }
}

TEST(DesignAdoption, ASoundDesignIsTakenAsItIs) {
  // A whole double and a member the program does not know are kept; the
  // missing control points are supplied at the end.
  DesignDict file = KayakInfo::defaults();
  file.set("Name", "Kayak");
  file.set("Length", 5000.0);
  file.set("Owner", "me");
  for (const char* cp : {"CP_HullBowX", "CP_HullSternY"}) file.remove(cp);
  KayakInfo k;
  k.Fill_KD("", "", "");
  const AdoptOutcome out = DesignAdoption::Adopt(k, file, "Kayak.txt");
  ASSERT_TRUE(out.adopted);
  // Supplying the two missing control points is not a correction, so it adds no note.
  EXPECT_TRUE(out.notes.isEmpty()) << out.notes.join('\n').toStdString();
  EXPECT_TRUE(k.KD.value("Length") == KDValue(5000.0));
  EXPECT_EQ(k.KD.text("Owner"), "me");
  EXPECT_TRUE(k.KD.value("CP_HullBowX") == KDValue(16.5));
  // "Owner" was added last to the file, so a control point found after it was appended and not put
  // back in its old place.
  EXPECT_EQ(k.KD.keys().last(), "CP_HullSternY");
  expectAdoptedState(k);
}

TEST(DesignAdoption, ANameIsCorrectedInANoteOfItsOwn) {
  KayakInfo k;
  k.Fill_KD("", "", "");
  const AdoptOutcome out = DesignAdoption::Adopt(k, fileWith({{"Name", "my boat!"}, {"Draft", 0}}), "x.txt");
  ASSERT_TRUE(out.adopted);
  // The name's note comes first and the ranges' note second. In the name the blank and the "!" are
  // dropped and the first letter is raised, giving "Myboat"; the draft of 0 goes to 10, the low
  // end of its range.
  ASSERT_EQ(out.notes.size(), 2);
  EXPECT_EQ(out.notes[0], "The design's name \"my boat!\" is not an acceptable design name. It is opened as \"Myboat\".");
  EXPECT_TRUE(out.notes[1].contains("Draft: 0 \u2192 10"));
  EXPECT_EQ(k.KD.text("Name"), "Myboat");
  expectAdoptedState(k);
}

// A wrong kind of value, a missing name and a name with nothing usable in it each stop the
// adoption. This differs from a number out of range, which is corrected and noted.
TEST(DesignAdoption, ARefusalLeavesTheDesignUntouched) {
  // A value of the wrong kind is named, so the designer can mend the file.
  const QString corrupt = DesignAdoption::kCorruptRefusal;
  const struct {
    const char* what;
    DesignDict file;
    QString refusal;
  } cases[] = {
      {"a text where a number belongs", fileWith({{"Length", "5000"}}),
       corrupt + " The design value \"Length\" should be a number but is a text."},
      {"a number where a text belongs", fileWith({{"DeckPts", 5}}),
       corrupt + " The design value \"DeckPts\" should be a text but is a number."},
      {"no name at all",
       [] {
         // fileWith sets a name itself, so the only way to a design without one is to remove it
         // afterwards.
         DesignDict d = fileWith({});
         d.remove("Name");
         return d;
       }(),
       corrupt + " The design has no name."},
      {"nothing left of the name", fileWith({{"Name", "1234"}}), corrupt},
  };
  for (const auto& c : cases) {
    KayakInfo k;
    // Each field gets a recognisable value that differs from a fresh design, so a refusal that had
    // already replaced or cleared part of the state would show below.
    k.Fill_KD("Earlier", "", "");
    k.KD.set("Draft", 120);
    k.revertJSON = "revert";
    k.lastAutoSaveJSON = "snapshot";
    const DesignDict before = k.KD;
    const auto deck = k.apDeckPts;
    const AdoptOutcome out = DesignAdoption::Adopt(k, c.file, "x.txt");
    EXPECT_FALSE(out.adopted) << c.what;
    EXPECT_EQ(out.refusal, c.refusal) << c.what;
    EXPECT_TRUE(out.notes.isEmpty()) << c.what;
    EXPECT_TRUE(k.KD == before) << c.what;
    EXPECT_EQ(k.revertJSON, "revert");
    EXPECT_EQ(k.lastAutoSaveJSON, "snapshot");
    EXPECT_EQ(k.apDeckPts, deck);
  }
}

// The revert point is the text of the design after correction. Going back to it therefore restores
// the corrected values and has nothing left to report.
TEST(DesignAdoption, RevertingReturnsToTheAdoptedDesign) {
  KayakInfo k;
  k.Fill_KD("", "", "");
  EXPECT_FALSE(DesignAdoption::AdoptRevertPoint(k).adopted);  // no revert point: a silent stop
  // With both adopted false and the refusal empty, a caller must not take a failed adoption to
  // mean that there is a message to show.
  EXPECT_TRUE(DesignAdoption::AdoptRevertPoint(k).refusal.isEmpty());

  ASSERT_TRUE(DesignAdoption::Adopt(k, fileWith({{"Length", 0}}), "Kayak.txt").adopted);
  const DesignDict adopted = k.KD;
  const QString point = k.revertJSON;
  k.KD.set("Length", 6000);
  k.KD.set("DeckPts", "100,300");
  // The deck points are held apart from KD. Clearing them shows that reverting rebuilds them from
  // the restored "DeckPts" text.
  k.apDeckPts.clear();
  k.lastAutoSaveJSON = "snapshot";
  const AdoptOutcome out = DesignAdoption::AdoptRevertPoint(k);
  ASSERT_TRUE(out.adopted);
  EXPECT_TRUE(out.notes.isEmpty());
  EXPECT_TRUE(k.KD == adopted);
  // Writing the restored design again gives the same text, so reverting twice leads to the same
  // place.
  EXPECT_EQ(k.revertJSON, point);
  expectAdoptedState(k);
}

TEST(DesignAdoption, ARevertPointOutOfRangeOrUnreadable) {
  KayakInfo k;
  k.Fill_KD("Kayak", "", "");
  DesignDict saved = k.KD;
  saved.set("CA_S", 500);
  // Writing the text straight into revertJSON bypasses the corrections made in Adopt, so the point
  // holds CA_S 500. Reverting brings it to 200, and the point itself is then rewritten to match
  // the corrected design.
  k.revertJSON = DesignText::pretty(saved);
  AdoptOutcome out = DesignAdoption::AdoptRevertPoint(k);
  ASSERT_TRUE(out.adopted);
  ASSERT_EQ(out.notes.size(), 1);
  EXPECT_TRUE(out.notes[0].startsWith("Some values of the last saved state were outside"));
  EXPECT_TRUE(out.notes[0].contains("CA_S: 500 \u2192 200"));
  expectAdoptedState(k);

  const DesignDict before = k.KD;
  // Text cut off after the key cannot be parsed. The refusal leaves both the open design and this
  // unreadable text as they were.
  k.revertJSON = "{\"Name\": ";
  out = DesignAdoption::AdoptRevertPoint(k);
  EXPECT_FALSE(out.adopted);
  EXPECT_TRUE(out.refusal.startsWith("The last saved state cannot be read: "));
  EXPECT_TRUE(k.KD == before);
  EXPECT_EQ(k.revertJSON, "{\"Name\": ");
}

}  // namespace
