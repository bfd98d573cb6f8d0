// What the designer is told about the deck: the opening check and a stage's
// leave name a deck change point by point whoever made it (the range table,
// a rewrite in the plain form, the deck's rule), once, in lines a screen can
// show; the default deck standing in for a deck the hull left behind reads
// as one line at every seam angle and length; and the opening note's header
// says what was done to the values it names.
#include <gtest/gtest.h>

#include <functional>

#include "design/DesignAdoption.h"
#include "design/DesignRanges.h"
#include "design/KayakInfo.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "hull/HullTestSupport.h"

namespace {

class DeckMessagesTest : public HullTest {
 protected:
  static QStringList deckLines(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines)
      if (l.startsWith(QStringLiteral("DeckPts: "))) out << l;
    return out;
  }
};

// A hull shortened past its one deck point: the point is named dropped past
// the stern and the default deck, as the deck's rule leaves it over the
// seam of this design, stands in, in one line. The seam tilted up (the
// default deck then needs the rule) and a short hull (the default deck
// stretched steeper near the bow than the rule allows) once gave six
// "added" lines besides.
TEST_F(DeckMessagesTest, TheDefaultDeckStandingInIsNamedInOneLine) {
  struct Case {
    const char* what;
    std::int64_t seamAngle;
    const char* deck;
    std::int64_t length;
    const char* dropped;
  };
  const Case cases[] = {
      {"the new design's seam", -8, "4980,200", 4900,
       "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"},
      {"the seam tilted 10°", 10, "4980,250", 4900,
       "DeckPts: deck point at 498 cm, 25 cm high: dropped, past the stern"},
      {"the seam tilted 20°", 20, "4980,250", 4900,
       "DeckPts: deck point at 498 cm, 25 cm high: dropped, past the stern"},
      {"a 2 m hull", -8, "4980,200", 2000,
       "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignDict d = KayakInfo::defaults();
    d.set("SeamAngleDeg", c.seamAngle);
    d.set("DeckPts", c.deck);
    ASSERT_EQ(DesignTies::BringIntoRange(d), QStringList());
    ASSERT_TRUE(HullRebuild::FromDesign(d));
    DesignTies::BroughtAlong visit;
    visit.Begin(d);
    while (d.int64("Length") > c.length) CurveAreaStage::ApplyLength(d, d.int64("Length") - 50, &visit);
    ASSERT_EQ(d.int64("Length"), c.length);
    const QStringList deck = deckLines(visit.Lines(d));
    ASSERT_EQ(deck.size(), 1) << deck.join("\n").toStdString();
    EXPECT_EQ(deck.first().toStdString(), std::string(c.dropped) + "; the default deck stands in");
  }
}

// A dense deck the range table mends (a point at height 0, a last point
// within the spacing of the stern) and the rule then thins is named by its
// points, never as one line of its whole text; so is a deck written with
// blanks. No line is longer than a screen can show.
TEST_F(DeckMessagesTest, ADenseDeckIsNamedByItsPointsWhoeverChangedIt) {
  for (const QString& separator : {QStringLiteral(","), QStringLiteral(", ")}) {
    SCOPED_TRACE(separator.toStdString());
    QStringList pieces;
    for (int i = 0; i < 800; ++i) pieces << QString::number(60 + 6 * i) << QString::number(i == 0 ? 0 : 500);
    pieces << "4999"
           << "300";
    DesignDict d = KayakInfo::defaults();
    d.set("DeckPts", pieces.join(separator));
    const DesignRanges::Checked checked = DesignTies::OpeningCheck(d);
    const QStringList lines = checked.lines();
    const QStringList deck = deckLines(lines);
    ASSERT_EQ(deck.size(), 13) << lines.join("\n").left(3000).toStdString();
    EXPECT_TRUE(deck.first().startsWith("DeckPts: deck point at 6 cm: ")) << deck.first().toStdString();
    EXPECT_TRUE(deck.last().startsWith("DeckPts: and ")) << deck.last().toStdString();
    for (const QString& l : lines) EXPECT_LE(l.size(), 160) << l.left(300).toStdString();
    ASSERT_NE(checked.values.empty(), true);
    const unsigned why = checked.values.back().why;
    EXPECT_TRUE(why & DesignRanges::ToDeckRule);
    EXPECT_TRUE(why & DesignRanges::IntoRange);
  }
}

// A design without a deck is given the default deck, which the rule then
// settles over the seam of this design: one line naming the deck the design
// now holds (once two, the first naming a deck it never held).
TEST_F(DeckMessagesTest, AMissingDeckIsNamedOnceWithTheDeckNowHeld) {
  DesignDict d = KayakInfo::defaults();
  d.set("Length", 1000);
  d.remove("DeckPts");
  const QStringList lines = DesignTies::BringIntoRange(d);
  const QStringList deck = deckLines(lines);
  ASSERT_EQ(deck.size(), 1) << lines.join("\n").toStdString();
  EXPECT_EQ(deck.first().toStdString(),
            "DeckPts: missing \u2192 \"" + d.text("DeckPts").toStdString() + "\"");
  EXPECT_NE(d.text("DeckPts"), DesignRanges::DefaultDeck(1000));  // the rule settled it
}

// The opening note's header says what was done to every value it names:
// brought into range, written in the plain form, given its default where
// missing, brought to the deck's rule, each group under a heading of its
// own where there are several; none is said to be out of range that was not.
TEST_F(DeckMessagesTest, TheOpeningNoteSaysWhatWasDoneToEachValue) {
  const QString source = QStringLiteral("\"Kayak.txt\"");
  struct Case {
    const char* what;
    std::function<void(DesignDict&)> edit;
    QStringList note;  // its lines, the value lines checked by their start
  };
  const Case cases[] = {
      {"out of range",
       [](DesignDict& d) { d.set("Draft", 1001); },
       {"Some values of \"Kayak.txt\" were outside the ranges the program allows and were brought into "
        "range:",
        "Draft: 1001 \u2192 1000"}},
      {"the plain form",
       [](DesignDict& d) { d.set("DeckPts", "60,430,01740,360,2345,310,2800,270,+3040,340,4980,200"); },
       {"Some values of \"Kayak.txt\" were written in another form and are now written in the plain form:",
        "DeckPts: \"60,430,01740,360,2345,310,2800,270,+3040,340,4980,200\" \u2192 "
        "\"60,430,1740,360,2345,310,2800,270,3040,340,4980,200\""}},
      {"the deck's rule",
       [](DesignDict& d) { d.set("DeckPts", "60,430,2000,50,4980,200"); },
       {"The deck points of \"Kayak.txt\" were brought to the deck's rule (spaced, thinned, 6 mm over the "
        "seam, "
        "evened out, the deck line clear of the seam):",
        "DeckPts: deck point at 200 cm: 5 \u2192 "}},
      {"a missing deck",
       [](DesignDict& d) { d.remove("DeckPts"); },
       {"Some values were missing from \"Kayak.txt\" and were given their defaults:",
        "DeckPts: missing \u2192 \"60,430,1740,360,2345,310,2800,270,3040,340,4980,200\""}},
      {"out of range and the deck's rule",
       [](DesignDict& d) {
         d.set("Draft", 1001);
         d.set("DeckPts", "60,430,2000,50,4980,200");
       },
       {"Some values of \"Kayak.txt\" were changed so that every stage can use the design:",
        "Outside the ranges the program allows, brought into range:", "Draft: 1001 \u2192 1000",
        "Brought to the deck's rule (spaced, thinned, 6 mm over the seam, evened out, the deck line clear of "
        "the "
        "seam):",
        "DeckPts: deck point at 200 cm: 5 \u2192 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignDict d = KayakInfo::defaults();
    c.edit(d);
    const QStringList note = DesignAdoption::RangeNote(source, DesignTies::OpeningCheck(d)).split('\n');
    ASSERT_EQ(note.size(), c.note.size()) << note.join("\n").toStdString();
    for (qsizetype i = 0; i < note.size(); ++i)
      EXPECT_TRUE(note[i].startsWith(c.note[i])) << note[i].toStdString() << "\nwanted\n"
                                                 << c.note[i].toStdString();
  }
}

}  // namespace
