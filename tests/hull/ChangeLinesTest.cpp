// How a change reads in a message: a short value whole, a long one from just
// before its first difference to just after its last, never cut inside a
// number, and the deck point by point. Golden lines written out by hand.
#include "hull/ChangeLines.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <string>

namespace {

// The tutor deck with two dots added: longer than a line shows whole.
const QString kDeck = QStringLiteral("60,430,912,392,1740,360,2345,310,2800,270,3040,340,3900,300,4980,200");
// The default deck of a 5000 mm hull.
const QString kDefault = QStringLiteral("60,430,1740,360,2345,310,2800,270,3040,340,4980,200");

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
      // The first and the last number changed: everything between is shown.
      {"both ends changed", KDValue(lead), KDValue("101" + lead.mid(3, lead.size() - 5) + "11"), false, false,
       "Leave: \"" + lead + "\" \u2192 \"101" + lead.mid(3, lead.size() - 5) + "11\""},
      // The 60th character lies inside 1000: the start is cut after it.
      {"a long value gone", KDValue("5," + lead), KDValue(), false, true,
       "Leave: \"5,100,1,200,2,300,3,400,4,500,5,600,6,700,7,800,8,900,9,1000,\u2026\" \u2192 missing"},
      {"only a separator past the 60th character", KDValue(lead + ",11,12"), KDValue(lead + ",11;12"), false,
       false, "Leave: \"\u2026,11,12\" \u2192 \"\u2026,11;12\""},
  };
  for (const auto& c : cases) {
    const QString line = ChangeLines::Value("Leave", c.beforeMissing ? nullptr : &c.before,
                                            c.nowMissing ? nullptr : &c.now);
    EXPECT_EQ(line.toStdString(), c.expected.toStdString()) << c.what;
  }
}

// The pieces a side of a line shows, ellipses and quotes taken off.
QStringList piecesShown(QString side) {
  static const QRegularExpression separators(QStringLiteral("[,; ]+"));
  return side.remove('"').remove(QChar(0x2026)).split(separators, Qt::SkipEmptyParts);
}

// Whatever differs in a long list (a number replaced, dropped or added, the
// numbers at both ends replaced, a separator respelt, the whole value gone),
// the two sides never read the same, every number shown is one of its
// side's numbers, whole, and every number that came is shown.
TEST(ChangeLines, TheSidesOfALongValueAlwaysDifferAndNoNumberIsCut) {
  const QStringList pieces = kDeck.split(',');
  const qsizetype n = pieces.size();
  for (qsizetype at = 0; at < n; ++at)
    for (const char* change : {"replace", "drop", "insert", "both ends", "separator", "gone", "came"}) {
      const QString what = QString(change);
      QStringList other = pieces;
      QStringList came;
      if (what == "replace") came << (other[at] = other[at] + "7");
      if (what == "drop") other.removeAt(at);
      // A value gone or come is the list with a number put in, so that its
      // 60th character falls in every place of a number.
      if (what == "insert" || what == "gone" || what == "came") other.insert(at, came.emplace_back("12345"));
      if (what == "both ends") {
        came << (other[at] = other[at] + "7");
        came << (other[n - 1 - at] = other[n - 1 - at] + "8");
      }
      QString otherText = other.join(',');
      if (what == "separator") {
        if (at + 1 == n) continue;
        qsizetype comma = -1;
        for (qsizetype k = 0; k <= at; ++k) comma = otherText.indexOf(',', comma + 1);
        otherText[comma] = ';';
      }
      const bool beforeGone = what == "came", nowGone = what == "gone";
      const QString texts[2] = {nowGone ? otherText : kDeck, otherText};
      const KDValue before(texts[0]), now(texts[1]);
      const QString line =
          ChangeLines::Value("DeckPts", beforeGone ? nullptr : &before, nowGone ? nullptr : &now);
      const QString trace = what + " at " + QString::number(at) + ": " + line;
      const QStringList sides = line.mid(QString("DeckPts: ").size()).split(QString(" \u2192 "));
      ASSERT_EQ(sides.size(), 2) << trace.toStdString();
      EXPECT_NE(sides[0], sides[1]) << trace.toStdString();
      for (int s = 0; s < 2; ++s) {
        const QStringList whole = texts[s].split(QRegularExpression("[,;]"));
        for (const QString& number : piecesShown(sides[s]))
          EXPECT_TRUE(number == "missing" || whole.contains(number))
              << number.toStdString() << " is no whole number of its side: " << trace.toStdString();
      }
      if (what != "gone" && what != "came")
        for (const QString& number : came)
          EXPECT_TRUE(piecesShown(sides[1]).contains(number))
              << number.toStdString() << " not shown: " << trace.toStdString();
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
      {"a point thinned out and another in its place", "60,430", "100,400,2000,300", 5000,
       {"DeckPts: deck point at 6 cm, 43 cm high: moved to 10 cm, 40 cm high",
        "DeckPts: deck point at 200 cm, 30 cm high: added"}},
      // Pressed to 4900 mm, the one point goes past the stern and the
      // default deck for 4900 mm stands in; its stern point at 488 cm is no
      // move of the old one.
      {"the default deck standing in for the point past the stern", "4980,200",
       "59,430,1705,360,2298,310,2744,270,2979,340,4880,200", 4900,
       {"DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern; the default deck stands in"}},
      {"the default deck standing in for every point dropped", "3,430,4998,200", kDefault, 5000,
       {"DeckPts: deck point at 0.3 cm, 43 cm high: dropped, at the bow",
        "DeckPts: deck point at 499.8 cm, 20 cm high: dropped, at the stern; the default deck stands in"}},
      {"the default deck standing in for a thinned-out point", "100,400", kDefault, 5000,
       {"DeckPts: deck point at 10 cm, 40 cm high: dropped; the default deck stands in"}},
      // A point of the deck before is in the default as it was: kept, so the
      // default did not stand in.
      {"a deck that came to hold the default's points", "60,430,5000,200", kDefault, 5000,
       {"DeckPts: deck point at 174 cm, 36 cm high: added", "DeckPts: deck point at 234.5 cm, 31 cm high: added",
        "DeckPts: deck point at 280 cm, 27 cm high: added", "DeckPts: deck point at 304 cm, 34 cm high: added",
        "DeckPts: deck point at 498 cm, 20 cm high: added",
        "DeckPts: deck point at 500 cm, 20 cm high: dropped, past the stern"}},
      // A point at or past the stern went with the hull: never moved, even
      // within kPairedWithin of a point the shorter hull holds.
      {"a point past the stern beside a new one", "60,430,4980,200", "60,430,4890,200", 4900,
       {"DeckPts: deck point at 489 cm, 20 cm high: added",
        "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      // Both 1000 and 1050 lie within reach of 1050: the one standing there is it.
      {"the nearer of two points is the one kept", "60,430,1000,300,1050,300", "60,430,1050,300", 5000,
       {"DeckPts: deck point at 100 cm, 30 cm high: dropped"}},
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

// A dense deck: points 6 mm apart, as a stretched deck list holds them.
QString denseDeck(int count, const std::function<int(int)>& height, const std::function<bool(int)>& kept) {
  QStringList pieces;
  for (int k = 0; k < count; ++k)
    if (kept(k)) pieces << QString::number(6 + 6 * k) << QString::number(height(k));
  return pieces.join(',');
}

// A dense deck's change names kDeckLinesNamed points and counts the rest in
// one line, so the message stays a message; the points are still paired
// one to one (a dropped point shifts no partner).
TEST(ChangeLines, ADenseDeckNamesTwelvePointsAndCountsTheRest) {
  const auto all = [](int) { return true; };
  {
    // 807 points on a 5 m hull, every one lifted by a millimetre.
    const KDValue before(denseDeck(807, [](int) { return 300; }, all));
    const KDValue now(denseDeck(807, [](int) { return 301; }, all));
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, 5000);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(), "DeckPts: deck point at 0.6 cm: 30 → 30.1 cm high");
    EXPECT_EQ(lines[11].toStdString(), "DeckPts: deck point at 7.2 cm: 30 → 30.1 cm high");
    EXPECT_EQ(lines[12].toStdString(), "DeckPts: and 795 more deck points moved, lifted, dropped or added");
  }
  {
    // 2,499 points on a 15 m hull; every third lifted by 4 mm, every 100th
    // (from the 51st) dropped: 833 lifted less the 8 dropped among them,
    // and 25 dropped.
    const KDValue before(denseDeck(2499, [](int) { return 300; }, all));
    const KDValue now(denseDeck(2499, [](int k) { return k % 3 == 0 ? 304 : 300; },
                                [](int k) { return k % 100 != 50; }));
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, 15000);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(), "DeckPts: deck point at 0.6 cm: 30 → 30.4 cm high");
    EXPECT_EQ(lines[12].toStdString(), "DeckPts: and " + std::to_string(833 - 8 + 25 - 12) +
                                           " more deck points moved, lifted, dropped or added");
  }
}

}  // namespace
