// How a change reads in a message: a short value whole, a long one from just
// before its first difference for about a line's width, never cut inside a
// number, and the deck point by point, paired at the least cost. Golden
// lines written out by hand.
#include "hull/ChangeLines.h"

#include "util/Point.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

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
      {"a short text", KDValue("60,430"), KDValue("60,436"), false, false,
       "Leave: \"60,430\" \u2192 \"60,436\""},
      {"a missing value", KDValue(4967), KDValue(), false, true, "Leave: 4967 \u2192 missing"},
      // A point gone from the end of a long list: the shared piece before it
      // shows where.
      {"the last pair gone", KDValue(kDeck), KDValue(kDeck.left(kDeck.size() - 9)), false, false,
       "Leave: \"\u2026,300,4980,200\" \u2192 \"\u2026,300\""},
      // 200 → 220 past the 60th character: whole numbers on both sides.
      {"the last number changed", KDValue(kDeck), KDValue(kDeck.left(kDeck.size() - 3) + "220"), false, false,
       "Leave: \"\u2026,4980,200\" \u2192 \"\u2026,4980,220\""},
      {"a number changed in the middle", KDValue(lead + ",11,12"),
       KDValue(lead.left(18) + "99" + lead.mid(21) + ",11,12"), false, false,
       "Leave: \"\u2026,3,400,4,\u2026\" \u2192 \"\u2026,3,99,4,\u2026\""},
      {"a number added at the start", KDValue(lead), KDValue("50," + lead), false, false,
       "Leave: \"100,\u2026\" \u2192 \"50,100,\u2026\""},
      // The first and the last number changed, 61 characters apart: both
      // sides cut before the last number, at the same place.
      {"both ends changed", KDValue(lead), KDValue("101" + lead.mid(3, lead.size() - 5) + "11"), false, false,
       "Leave: \"" + lead.left(59) + "\u2026\" \u2192 \"101" + lead.mid(3, 56) + "\u2026\""},
      // A long piece before the difference would fill the line alone: it is
      // left out on both sides.
      {"a long word before the difference", KDValue("note " + QString(70, 'w') + " 2"),
       KDValue("note " + QString(70, 'w') + " 3"), false, false, "Leave: \"\u20262\" \u2192 \"\u20263\""},
      // A piece longer than the line is shown whole all the same, alone.
      {"a long word changed", KDValue("a " + QString(70, 'w') + " b"),
       KDValue("a " + QString(70, 'v') + " b"), false, false,
       "Leave: \"\u2026" + QString(70, 'w') + " \u2026\" \u2192 \"\u2026" + QString(70, 'v') + " \u2026\""},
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
// the two sides never read the same, each fits a line (kWhole characters,
// its quotes and ellipses aside), every number shown is one of its side's
// numbers, whole, and the first number that came is shown. Both a list just
// past kWhole and one far longer, whose differences lie far apart.
TEST(ChangeLines, TheSidesOfALongValueAlwaysDifferFitALineAndNoNumberIsCut) {
  QStringList longList;
  for (int k = 0; k < 40; ++k) longList << QString::number(1000 + 120 * k) << QString::number(300 + k % 7);
  for (const QString& base : {kDeck, longList.join(',')}) {
    const QStringList pieces = base.split(',');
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
        if (what == "insert" || what == "gone" || what == "came")
          other.insert(at, came.emplace_back("12345"));
        if (what == "both ends") {
          const qsizetype first = std::min(at, n - 1 - at), last = n - 1 - first;
          came << (other[first] = other[first] + "7");
          if (last != first) other[last] = other[last] + "8";
        }
        QString otherText = other.join(',');
        if (what == "separator") {
          if (at + 1 == n) continue;
          qsizetype comma = -1;
          for (qsizetype k = 0; k <= at; ++k) comma = otherText.indexOf(',', comma + 1);
          otherText[comma] = ';';
        }
        const bool beforeGone = what == "came", nowGone = what == "gone";
        const QString texts[2] = {nowGone ? otherText : base, otherText};
        const KDValue before(texts[0]), now(texts[1]);
        const QString line =
            ChangeLines::Value("DeckPts", beforeGone ? nullptr : &before, nowGone ? nullptr : &now);
        const QString trace = what + " at " + QString::number(at) + ": " + line;
        const QStringList sides = line.mid(QString("DeckPts: ").size()).split(QString(" \u2192 "));
        ASSERT_EQ(sides.size(), 2) << trace.toStdString();
        EXPECT_NE(sides[0], sides[1]) << trace.toStdString();
        for (int s = 0; s < 2; ++s) {
          EXPECT_LE(QString(sides[s]).remove('"').remove(QChar(0x2026)).size(), ChangeLines::kWhole)
              << trace.toStdString();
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
}

TEST(ChangeLines, TheDeckIsNamedPointByPoint) {
  const struct {
    const char* what;
    QString before, now;
    std::int64_t length;
    QStringList expected;
    QString standIn = {};  // none when empty
  } cases[] = {
      {"the stern point past a shorter hull",
       kDeck,
       kDeck.left(kDeck.size() - 9),
       4800,
       {"DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      {"a point within the last spacing",
       "60,430,4996,200",
       "60,430",
       5000,
       {"DeckPts: deck point at 499.6 cm, 20 cm high: dropped, at the stern"}},
      {"the stern point lifted by its seam",
       kDeck,
       kDeck.left(kDeck.size() - 3) + "220",
       5000,
       {"DeckPts: deck point at 498 cm: 20 \u2192 22 cm high"}},
      {"a point evened out along the hull",
       "60,430,1740,360",
       "60,430,1746,355",
       5000,
       {"DeckPts: deck point at 174 cm, 36 cm high: moved to 174.6 cm, 35.5 cm high"}},
      {"a point thinned out and another in its place",
       "60,430",
       "100,400,2000,300",
       5000,
       {"DeckPts: deck point at 6 cm, 43 cm high: moved to 10 cm, 40 cm high",
        "DeckPts: deck point at 200 cm, 30 cm high: added"}},
      // Pressed to 4900 mm, the one point goes past the stern and the
      // default deck for 4900 mm stands in; its stern point at 488 cm is no
      // move of the old one.
      {"the default deck standing in for the point past the stern",
       "4980,200",
       "59,430,1705,360,2298,310,2744,270,2979,340,4880,200",
       4900,
       {"DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern; the default deck stands in"}},
      {"the default deck standing in for every point dropped",
       "3,430,4998,200",
       kDefault,
       5000,
       {"DeckPts: deck point at 0.3 cm, 43 cm high: dropped, at the bow",
        "DeckPts: deck point at 499.8 cm, 20 cm high: dropped, at the stern; the default deck stands in"}},
      {"the default deck standing in for a thinned-out point",
       "100,400",
       kDefault,
       5000,
       {"DeckPts: deck point at 10 cm, 40 cm high: dropped; the default deck stands in"}},
      // A point of the deck before is in the default as it was: kept, so the
      // default did not stand in.
      {"a deck that came to hold the default's points",
       "60,430,5000,200",
       kDefault,
       5000,
       {"DeckPts: deck point at 174 cm, 36 cm high: added",
        "DeckPts: deck point at 234.5 cm, 31 cm high: added",
        "DeckPts: deck point at 280 cm, 27 cm high: added",
        "DeckPts: deck point at 304 cm, 34 cm high: added",
        "DeckPts: deck point at 498 cm, 20 cm high: added",
        "DeckPts: deck point at 500 cm, 20 cm high: dropped, past the stern"}},
      // A point at or past the stern went with the hull: never moved, even
      // within kPairedWithin of a point the shorter hull holds.
      {"a point past the stern beside a new one",
       "60,430,4980,200",
       "60,430,4890,200",
       4900,
       {"DeckPts: deck point at 489 cm, 20 cm high: added",
        "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      // Both 1000 and 1050 lie within reach of 1050: the one standing there is it.
      {"the nearer of two points is the one kept",
       "60,430,1000,300,1050,300",
       "60,430,1050,300",
       5000,
       {"DeckPts: deck point at 100 cm, 30 cm high: dropped"}},
      {"a point too far to be the same",
       "60,430,2000,300",
       "60,430,2500,300",
       5000,
       {"DeckPts: deck point at 200 cm, 30 cm high: dropped",
        "DeckPts: deck point at 250 cm, 30 cm high: added"}},
      {"two changes in order along the hull",
       "60,430,1740,360,4980,200",
       "60,436,1740,360",
       4850,
       {"DeckPts: deck point at 6 cm: 43 \u2192 43.6 cm high",
        "DeckPts: deck point at 498 cm, 20 cm high: dropped, past the stern"}},
      // Least cost: three moves of 60 mm cost less than a point dropped, one
      // added and two moved by 40 mm.
      {"a deck shifted by more than half its spacing",
       "1000,300,1100,300,1200,300",
       "1060,300,1160,300,1260,300",
       5000,
       {"DeckPts: deck point at 100 cm, 30 cm high: moved to 106 cm, 30 cm high",
        "DeckPts: deck point at 110 cm, 30 cm high: moved to 116 cm, 30 cm high",
        "DeckPts: deck point at 120 cm, 30 cm high: moved to 126 cm, 30 cm high"}},
      {"a cluster spread to the spacing",
       "1000,300,1001,300,1002,300",
       "1000,300,1006,300,1012,300",
       5000,
       {"DeckPts: deck point at 100.1 cm, 30 cm high: moved to 100.6 cm, 30 cm high",
        "DeckPts: deck point at 100.2 cm, 30 cm high: moved to 101.2 cm, 30 cm high"}},
      // The default as the deck's rule leaves it over a seam, not the range
      // table's: recognised when given, named point by point when not.
      {"a stand-in other than the range table's default",
       "100,400",
       "60,430,1740,372,2345,322,2800,282,3040,352,4980,212",
       5000,
       {"DeckPts: deck point at 10 cm, 40 cm high: dropped; the default deck stands in"},
       "60,430,1740,372,2345,322,2800,282,3040,352,4980,212"},
      {"the same deck with no stand-in given",
       "100,400",
       "60,430,1740,372,2345,322,2800,282,3040,352,4980,212",
       5000,
       {"DeckPts: deck point at 10 cm, 40 cm high: moved to 6 cm, 43 cm high",
        "DeckPts: deck point at 174 cm, 37.2 cm high: added",
        "DeckPts: deck point at 234.5 cm, 32.2 cm high: added",
        "DeckPts: deck point at 280 cm, 28.2 cm high: added",
        "DeckPts: deck point at 304 cm, 35.2 cm high: added",
        "DeckPts: deck point at 498 cm, 21.2 cm high: added"}},
      {"a deck that is not the stand-in given",
       "100,400",
       kDefault,
       5000,
       {"DeckPts: deck point at 10 cm, 40 cm high: moved to 6 cm, 43 cm high",
        "DeckPts: deck point at 174 cm, 36 cm high: added",
        "DeckPts: deck point at 234.5 cm, 31 cm high: added",
        "DeckPts: deck point at 280 cm, 27 cm high: added",
        "DeckPts: deck point at 304 cm, 34 cm high: added",
        "DeckPts: deck point at 498 cm, 20 cm high: added"},
       "60,430,1740,372,2345,322,2800,282,3040,352,4980,212"},
      {"the same points in another spelling",
       "60,430",
       "60, 430",
       5000,
       {"DeckPts: \"60,430\" \u2192 \"60, 430\""}},
      {"an unreadable text", "60,430,x", "60,430", 5000, {"DeckPts: \"60,430,x\" \u2192 \"60,430\""}},
  };
  for (const auto& c : cases) {
    const KDValue before(c.before), now(c.now), standIn(c.standIn);
    EXPECT_EQ(ChangeLines::Deck("DeckPts", &before, &now, c.length, c.standIn.isEmpty() ? nullptr : &standIn)
                  .join('\n')
                  .toStdString(),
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
    EXPECT_EQ(lines[12].toStdString(), "DeckPts: and 795 more deck points: 795 lifted");
  }
  {
    // 2,499 points on a 15 m hull; every third lifted by 4 mm, every 100th
    // (from the 51st) dropped: 833 lifted less the 8 dropped among them,
    // and 25 dropped; the first 12 named are lifted.
    const KDValue before(denseDeck(2499, [](int) { return 300; }, all));
    const KDValue now(denseDeck(2499, [](int k) { return k % 3 == 0 ? 304 : 300; },
                                [](int k) { return k % 100 != 50; }));
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, 15000);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(), "DeckPts: deck point at 0.6 cm: 30 → 30.4 cm high");
    EXPECT_EQ(lines[12].toStdString(), "DeckPts: and " + std::to_string(833 - 8 + 25 - 12) +
                                           " more deck points: " + std::to_string(833 - 8 - 12) +
                                           " lifted, 25 dropped");
  }
  {
    // The 807 points shifted 60 mm aft, ten spacings, as the spacing pushes
    // a run along: 807 moves, though naming ten points left at the bow
    // dropped and ten reached at the stern added would take fewer lines; no
    // rule adds a point.
    const KDValue before(denseDeck(
        807, [](int) { return 300; }, all));
    const KDValue now(denseDeck(
        817, [](int) { return 300; }, [](int k) { return k >= 10; }));
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, 5000);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(),
              "DeckPts: deck point at 0.6 cm, 30 cm high: moved to 6.6 cm, 30 cm high");
    EXPECT_EQ(lines[12].toStdString(), "DeckPts: and 795 more deck points: 795 moved");
  }
}

// The count line reads as English and counts each kind, the largest count
// first and equal counts in the order moved, lifted, dropped, added. Twelve
// points lifted come first; then, 300 mm apart so that none could pair with
// another's partner, one point each: m moved 50 mm, l lifted 1 mm, d dropped,
// a added.
TEST(ChangeLines, TheCountLineNamesHowManyOfEachKind) {
  const auto lines = [](const std::string& rest) {
    QStringList before, now;
    for (int k = 0; k < 12; ++k) {
      before << QString::number(100 + 100 * k) << "300";
      now << QString::number(100 + 100 * k) << "301";
    }
    for (size_t k = 0; k < rest.size(); ++k) {
      const QString x = QString::number(2000 + 300 * int(k));
      if (rest[k] != 'a') before << x << "300";
      if (rest[k] == 'm') now << QString::number(2050 + 300 * int(k)) << "300";
      if (rest[k] == 'l') now << x << "301";
      if (rest[k] == 'a') now << x << "300";
    }
    const KDValue a(before.join(',')), b(now.join(','));
    return ChangeLines::Deck("DeckPts", &a, &b, 15000);
  };
  const struct {
    std::string rest, expected;
  } cases[] = {
      {"l", "DeckPts: and 1 more deck point: 1 lifted"},
      {"lml", "DeckPts: and 3 more deck points: 2 lifted, 1 moved"},
      {"amda", "DeckPts: and 4 more deck points: 2 added, 1 moved, 1 dropped"},
      {"adlm", "DeckPts: and 4 more deck points: 1 moved, 1 lifted, 1 dropped, 1 added"},
      {"ddddddlllmm", "DeckPts: and 11 more deck points: 6 dropped, 3 lifted, 2 moved"},
  };
  for (const auto& c : cases) {
    const QStringList out = lines(c.rest);
    ASSERT_EQ(out.size(), 13) << c.rest;
    EXPECT_EQ(out.last().toStdString(), c.expected) << c.rest;
  }
  EXPECT_EQ(lines("").size(), 12);
}

// The least-cost pairing written out plainly: every order-keeping pairing
// of two small decks tried, each point dropped costing kPairedWithin + 1,
// each point added more than every drop of the deck before together, and
// each pair its distance along the hull. What the cheapest ones cost and
// how many points each names moved, lifted, dropped and added.
struct Cheapest {
  double cost = 1e300;
  std::set<std::array<int, 4>> counts;
};
void tryEvery(const std::vector<Point>& a, const std::vector<Point>& b, double stern, size_t i, size_t j,
              double cost, std::array<int, 4> counts, Cheapest& out) {
  const double unpaired = ChangeLines::kPairedWithin + 1.0;
  const double added = unpaired * double(a.size() + 1);
  if (i == a.size()) {
    counts[3] += int(b.size() - j);
    cost += added * double(b.size() - j);
    if (cost < out.cost) out = {cost, {}};
    if (cost == out.cost) out.counts.insert(counts);
    return;
  }
  std::array<int, 4> dropped = counts;
  ++dropped[2];
  tryEvery(a, b, stern, i + 1, j, cost + unpaired, dropped, out);
  for (size_t k = j; k < b.size(); ++k) {
    const double dx = std::fabs(a[i].x - b[k].x);
    if (a[i].x < stern && b[k].x < stern && dx <= ChangeLines::kPairedWithin) {
      std::array<int, 4> paired = counts;
      paired[3] += int(k - j);
      if (dx > 0)
        ++paired[0];
      else if (a[i].y != b[k].y)
        ++paired[1];
      tryEvery(a, b, stern, i + 1, k + 1, cost + dx + added * double(k - j), paired, out);
    }
  }
}

// Crowded random decks, some points past the stern: the lines name a
// cheapest pairing, by its cost (read back from the lines) and its counts.
TEST(ChangeLines, TheDeckIsPairedAtTheLeastCost) {
  std::mt19937 random(20261218);
  const auto deck = [&](int count) {
    std::vector<Point> out;
    double x = double(random() % 120);
    for (int k = 0; k < count; ++k, x += double(1 + random() % 110))
      out.push_back({x, double(300 + random() % 2)});
    return out;
  };
  const auto text = [](const std::vector<Point>& pts) {
    QStringList pieces;
    for (const Point& p : pts) pieces << QString::number(p.x) << QString::number(p.y);
    return pieces.join(',');
  };
  static const QRegularExpression moved(
      QStringLiteral("at ([0-9.]+) cm, [0-9.]+ cm high: moved to ([0-9.]+) cm"));
  const double stern = 400;
  int compared = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<Point> a = deck(int(random() % 7)), b = deck(int(random() % 7));
    if (a == b) continue;
    Cheapest cheapest;
    tryEvery(a, b, stern, 0, 0, 0.0, {}, cheapest);
    const KDValue before(text(a)), now(text(b));
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, std::int64_t(stern));
    std::array<int, 4> counts{};
    double cost = 0;
    for (const QString& line : lines) {
      if (const auto m = moved.match(line); m.hasMatch()) {
        ++counts[0];
        cost += std::fabs(m.captured(2).toDouble() - m.captured(1).toDouble()) * 10.0;
      } else if (line.contains(QString(" \u2192 ")) && line.endsWith("cm high")) {
        ++counts[1];
      } else if (line.contains(": dropped")) {
        ++counts[2];
      } else if (line.endsWith(": added")) {
        ++counts[3];
      }
    }
    const double unpaired = ChangeLines::kPairedWithin + 1.0;
    cost += unpaired * counts[2] + unpaired * double(a.size() + 1) * counts[3];
    const std::string trace = (text(a) + " -> " + text(b) + "\n" + lines.join('\n')).toStdString();
    EXPECT_NEAR(cost, cheapest.cost, 1e-6) << trace;
    EXPECT_TRUE(cheapest.counts.contains(counts)) << trace;
    ++compared;
  }
  EXPECT_GT(compared, 1900);
}

// Lists out of order, or far denser than any deck the rule leaves, are
// paired within the bands only, but every point of each list is still
// accounted for once: named or counted moved, lifted, dropped or added, or
// left unnamed where paired unchanged.
TEST(ChangeLines, ListsOutOfOrderOrDenserThanTheBandsStillReadAsLines) {
  QStringList ordered, reversed, piled, piledHigher;
  for (int k = 0; k < 600; ++k) {
    ordered << QString::number(6 + 6 * k) << "300";
    reversed << QString::number(3600 - 6 * k) << "300";
  }
  for (int k = 0; k < 3000; ++k) {
    piled << "1000"
          << "300";
    piledHigher << "1000" << QString::number(300 + k % 2);
  }
  static const QRegularExpression counted(QStringLiteral("(\\d+) (moved|lifted|dropped|added)"));
  const struct {
    const char* what;
    QString before, now;
  } cases[] = {
      {"a list reversed", reversed.join(','), ordered.join(',')},
      {"a list reversed, now", ordered.join(','), reversed.join(',')},
      {"3,000 points on one spot", piled.join(','), piledHigher.join(',')},
  };
  for (const auto& c : cases) {
    const KDValue before(c.before), now(c.now);
    const QStringList lines = ChangeLines::Deck("DeckPts", &before, &now, 5000);
    ASSERT_LE(lines.size(), ChangeLines::kDeckLinesNamed + 1) << c.what;
    std::map<QString, qsizetype> kinds;
    for (const QString& line : lines) {
      if (line.startsWith("DeckPts: and ")) {
        for (auto m = counted.globalMatch(line); m.hasNext();) {
          const auto one = m.next();
          kinds[one.captured(2)] += one.captured(1).toLongLong();
        }
      } else {
        ASSERT_TRUE(line.startsWith("DeckPts: deck point at ")) << c.what << ": " << line.toStdString();
        ++kinds[line.contains(": moved to ") ? "moved"
                : line.contains(": dropped") ? "dropped"
                : line.endsWith(": added")   ? "added"
                                             : "lifted"];
      }
    }
    const qsizetype n = c.before.count(',') / 2 + 1, m = c.now.count(',') / 2 + 1;
    EXPECT_EQ(kinds["dropped"] - kinds["added"], n - m) << c.what;
    EXPECT_LE(kinds["moved"] + kinds["lifted"] + kinds["dropped"], n) << c.what;
    EXPECT_LE(kinds["moved"] + kinds["lifted"] + kinds["added"], m) << c.what;
  }
}

}  // namespace
