// How a change reads in a message: a short value whole, a long one from just
// before its first difference to just after its last, never cut inside a
// number, and the deck point by point. Golden lines written out by hand.
#include "hull/ChangeLines.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

// The tutor deck with two dots added: longer than a line shows whole.
const QString kDeck = QStringLiteral("60,430,912,392,1740,360,2345,310,2800,270,3040,340,3900,300,4980,200");

TEST(ChangeLines, AValueShowsWhatDiffers) {
  const QString lead = QStringLiteral("100,1,200,2,300,3,400,4,500,5,600,6,700,7,800,8,900,9,1000,10");
  const struct {
    const char* what;
    KDValue before, now;
    bool beforeMissing, nowMissing;
    QString expected;
  } cases[] = {
      {"a short number", KDValue(4967), KDValue(4817), false, false, "Leave: 4967 \u2192 4817"},
      {"a short text", KDValue("60,430"), KDValue("60,436"), false, false, "Leave: \"60,430\" \u2192 \"60,436\""},
      {"a missing value", KDValue(4967), KDValue(), false, true, "Leave: 4967 \u2192 missing"},
      // A point gone from the end of a long list: the shared piece before it
      // shows where.
      {"the last pair gone", KDValue(kDeck), KDValue(kDeck.left(kDeck.size() - 9)), false, false,
       "Leave: \"\u2026,300,4980,200\" \u2192 \"\u2026,300\""},
      // 200 → 220 past the 60th character: whole numbers on both sides.
      {"the last number changed", KDValue(kDeck), KDValue(kDeck.left(kDeck.size() - 3) + "220"), false, false,
       "Leave: \"\u2026,4980,200\" \u2192 \"\u2026,4980,220\""},
      {"a number changed in the middle", KDValue(lead + ",11,12"), KDValue(lead.left(18) + "99" + lead.mid(21) + ",11,12"),
       false, false, "Leave: \"\u2026,3,400,4,\u2026\" \u2192 \"\u2026,3,99,4,\u2026\""},
      {"a number added at the start", KDValue(lead), KDValue("50," + lead), false, false,
       "Leave: \"100,\u2026\" \u2192 \"50,100,\u2026\""},
  };
  for (const auto& c : cases) {
    const QString line = ChangeLines::Value("Leave", c.beforeMissing ? nullptr : &c.before,
                                            c.nowMissing ? nullptr : &c.now);
    EXPECT_EQ(line.toStdString(), c.expected.toStdString()) << c.what;
  }
}

// Whatever differs in a long list, the two sides never read the same, and
// every number shown is one of its side's numbers, whole.
TEST(ChangeLines, TheSidesOfALongValueAlwaysDifferAndNoNumberIsCut) {
  const QStringList pieces = kDeck.split(',');
  for (qsizetype at = 0; at < pieces.size(); ++at)
    for (const char* change : {"replace", "drop", "insert"}) {
      QStringList other = pieces;
      if (QString(change) == "replace") other[at] = other[at] + "7";
      if (QString(change) == "drop") other.removeAt(at);
      if (QString(change) == "insert") other.insert(at, "12345");
      const KDValue before(kDeck), now(other.join(','));
      const QString line = ChangeLines::Value("DeckPts", &before, &now);
      const QStringList sides = line.mid(QString("DeckPts: ").size()).split(QString(" \u2192 "));
      ASSERT_EQ(sides.size(), 2) << line.toStdString();
      EXPECT_NE(sides[0], sides[1]) << line.toStdString();
      for (int s = 0; s < 2; ++s) {
        const QStringList whole = (s == 0 ? pieces : other);
        const QString shown = QString(sides[s]).remove('"').remove(QChar(0x2026));
        for (const QString& n : shown.split(',', Qt::SkipEmptyParts))
          EXPECT_TRUE(whole.contains(n)) << n.toStdString() << " is no whole number of " << line.toStdString();
      }
    }
}

TEST(ChangeLines, TheDeckIsNamedPointByPoint) {
  const struct {
    const char* what;
    QString before, now;
    std::int64_t length;
    QStringList expected;
  } cases[] = {
      {"the stern point past a shorter hull", kDeck, kDeck.left(kDeck.size() - 9), 4800,
       {"DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      {"a point within the last spacing", "60,430,4996,200", "60,430", 5000,
       {"DeckPts: deck point at 499.6 cm, 20 cm high: dropped, at the stern"}},
      {"the stern point lifted by its seam", kDeck, kDeck.left(kDeck.size() - 3) + "220", 5000,
       {"DeckPts: deck point at 498 cm: 20 \u2192 22 cm high"}},
      {"a point evened out along the hull", "60,430,1740,360", "60,430,1746,355", 5000,
       {"DeckPts: deck point at 174 cm, 36 cm high: moved to 174.6 cm, 35.5 cm high"}},
      {"a point thinned out and the default deck standing in", "60,430", "100,400,2000,300", 5000,
       {"DeckPts: deck point at 6 cm, 43 cm high: moved to 10 cm, 40 cm high",
        "DeckPts: deck point at 200 cm, 30 cm high: added"}},
      {"a point too far to be the same", "60,430,2000,300", "60,430,2500,300", 5000,
       {"DeckPts: deck point at 200 cm, 30 cm high: dropped", "DeckPts: deck point at 250 cm, 30 cm high: added"}},
      {"two changes in order along the hull", "60,430,1740,360,4980,200", "60,436,1740,360", 4850,
       {"DeckPts: deck point at 6 cm: 43 \u2192 43.6 cm high",
        "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      {"the same points in another spelling", "60,430", "60, 430", 5000,
       {"DeckPts: \"60,430\" \u2192 \"60, 430\""}},
      {"an unreadable text", "60,430,x", "60,430", 5000, {"DeckPts: \"60,430,x\" \u2192 \"60,430\""}},
  };
  for (const auto& c : cases) {
    const KDValue before(c.before), now(c.now);
    EXPECT_EQ(ChangeLines::Deck("DeckPts", &before, &now, c.length).join('\n').toStdString(),
              c.expected.join('\n').toStdString())
        << c.what;
  }
}

}  // namespace
