// Opening a design file as the start window does (DesignOpening::FromFile:
// read, adopt, rebuild the hull) over a design whose hull is already built:
// every case from a small file, at most one message, no failure report, a
// hull built whole for the adopted design, and a save that writes what was
// adopted.
#include <QDir>
#include <QFile>

#include "HullTestSupport.h"
#include "design/DesignAdoption.h"
#include "design/DesignFile.h"
#include "design/DesignRanges.h"
#include "hull/DesignOpening.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "util/CD.h"
#include "support/FileTestSupport.h"

namespace {

struct OpeningCase {
  const char* file;                                    // in tests/hull/opening
  QStringList message;                                 // its lines; none when no message
  std::vector<std::pair<const char*, QString>> values;  // adopted, as text
};

const QString kRangeHeader =
    QStringLiteral("Some values of \"%1.txt\" were outside the ranges the program allows and were brought into range:");
const QString kDeckRule =
    QStringLiteral("spaced, thinned, 6 mm over the seam, evened out, the deck line clear of the seam");
const QString kDeckRuleHeader =
    QStringLiteral("The deck points of \"%1.txt\" were brought to the deck's rule (") + kDeckRule +
    QStringLiteral("):");
const QString kRangeAndDeckRuleHeader = QStringLiteral(
    "The deck points of \"%1.txt\" were outside the ranges the program allows and were brought into range "
    "and to "
    "the deck's rule:");

class DesignOpeningCasesTest : public HullTest {
 protected:
  void TearDown() override {
    CD::activeName = CD::kNoNameYet;
    CD::startState = CD::StartStateNone;
    HullTest::TearDown();
  }
};

TEST_F(DesignOpeningCasesTest, EveryCaseOpensWithOneMessageAndAWholeHull) {
  const OpeningCase cases[] = {
      // Deck points in fraction or exponent form take the same checks as whole numbers.
      {"DeckFractionOutOfOrder",
       {kRangeHeader, "DeckPts: \"3040.0,340,60,430\" \u2192 \"3040,340\""},
       {{"DeckPts", "3040,340"}}},
      {"DeckFractionTooHigh",
       {kRangeHeader, "DeckPts: deck point at 174.1 cm: 500 \u2192 200 cm high"},
       {{"DeckPts", "60,430,1741,2000"}}},
      {"DeckExponents",
       {kRangeHeader, "DeckPts: \"1e30,5,2000,1e30\" \u2192 \"2000,2000\""},
       {{"DeckPts", "2000,2000"}}},
      // A point out of order is dropped, and one under the seam lifted to
      // 6 mm above it: one line for a deck that was no list of points in
      // order. A deck in order is named point by point, whoever changed it.
      {"DeckFractionTooClose",
       {kRangeAndDeckRuleHeader, "DeckPts: \"23,27,4.80,200\" \u2192 \"23,334\""},
       {{"DeckPts", "23,334"}}},
      {"DeckUnderSeam",
       {kDeckRuleHeader, "DeckPts: deck point at 200 cm: 5 \u2192 23.6 cm high"},
       {{"DeckPts", "60,430,2000,236,4980,200"}}},
      // An unpaired last value is dropped; the pairs before it stay.
      {"DeckOddCount",
       {kRangeHeader,
        "DeckPts: \"60,430,1740,360,2345\" \u2192 \"60,430,1740,360\" (the last value had no partner and was "
        "dropped)"},
       {{"DeckPts", "60,430,1740,360"}}},
      // The displacement is held above what the keel strip of the hull it
      // fills holds (the figure the curve of areas refuses at), after the
      // length, the waterline's ends and the draft; then the deck over the
      // seam of the longer hull.
      {"LongDeepLight",
       {"Some values of \"%1.txt\" were changed so that every stage can use the design:",
        "Outside the ranges the program allows, brought into range:", "Leave: 4967 \u2192 9900",
        "Displacement_cm3: 10000 \u2192 35465", "Brought to the deck's rule (" + kDeckRule + "):",
        "DeckPts: deck point at 498 cm: 20 \u2192 24.6 cm high"},
       {{"Length", "15000"}, {"Leave", "9900"}, {"Draft", "1000"}, {"Displacement_cm3", "35465"}}},
      {"StripJustHeld", {}, {{"Length", "15000"}, {"Draft", "1000"}, {"Displacement_cm3", "35465"}}},
      {"StripNotHeld",
       {kRangeHeader, "Displacement_cm3: 35464 \u2192 35465"},
       {{"Displacement_cm3", "35465"}}},
      {"DraftAboveRange",
       {kRangeHeader, "Draft: 1001 \u2192 1000"},
       {{"Draft", "1000"}, {"Displacement_cm3", "35465"}}},
      // A key given twice: the later value, and the key named.
      {"LengthTwice",
       {"Some values of \"%1.txt\" are given more than once; the last value given of each is used:",
        "Length"},
       {{"Length", "5000"}}},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.file);
    KayakInfo k;
    k.Fill_KD("", "", "");
    ASSERT_TRUE(HullRebuild::FromDesign(k.KD));  // the earlier design's hull, 5001 stations
    recorder.reports.clear();

    const AdoptOutcome out = DesignOpening::FromFile(k, QStringLiteral(":/opening/%1.txt").arg(c.file));
    ASSERT_TRUE(out.adopted) << out.refusal.toStdString();

    QStringList expected = c.message;
    if (!expected.isEmpty()) expected[0] = expected[0].arg(c.file);
    EXPECT_EQ((out.notes.isEmpty() ? QStringList() : out.notes.join("\n").split('\n')).join("\n").toStdString(),
              expected.join("\n").toStdString());
    EXPECT_EQ(recorder.reports, QStringList());
    for (const auto& [key, value] : c.values) EXPECT_EQ(k.KD.text(key), value) << key;

    const size_t stations = size_t(k.KD.int64("Length")) + 1;
    for (const auto* array : {&Hy::waL, &Hy::smB, &Hy::smS, &Hy::htHP, &Hy::htDP, &Hy::uwA, &Hy::uwHalfSlab})
      EXPECT_EQ(array->size(), stations);

    // A save writes the adopted design, which opens again unchanged.
    ASSERT_TRUE(DesignFile::SaveToDefaultLocation(k, "Kayak"));
    const QString written = FileTestSupport::readAll(DesignFile::DefaultLocationPath("Kayak"));
    EXPECT_EQ(written, DesignText::pretty(k.KD));
    DesignText::ReadResult again = DesignText::read(written);
    ASSERT_TRUE(again.ok);
    for (const auto& [key, value] : c.values) EXPECT_EQ(again.dict.text(key), value) << key;
    EXPECT_TRUE(again.duplicateKeys.isEmpty());
    EXPECT_EQ(DesignTies::BringIntoRange(again.dict), QStringList());
    EXPECT_EQ(recorder.reports, QStringList());
  }
}

}  // namespace
