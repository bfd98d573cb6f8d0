// Bringing a design into the ranges its stage controls allow: each fixed
// range at both ends, the tied rules on hand-worked designs, the deck-point
// repairs, and a fixed point over many absurd designs.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>
#include <random>

#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "support/TestSupport.h"

namespace {

namespace DR = DesignRanges;

// The keys named by the lines BringIntoRange answered.
QStringList keysOf(const QStringList& lines) {
  QStringList keys;
  for (const QString& line : lines) keys << line.section(QLatin1Char(':'), 0, 0);
  return keys;
}

TEST(DesignRanges, DefaultAndTutorDesignsAreInRange) {
  KayakInfo tutor;
  tutor.Fill_KD(KayakInfo::kTutorName, KayakInfo::kTutorNote, KayakInfo::kTutorDesigner);
  for (DesignDict kd : {KayakInfo::defaults(), tutor.KD}) {
    const QString before = DesignText::pretty(kd);
    EXPECT_TRUE(DR::BringIntoRange(kd).isEmpty());
    EXPECT_EQ(DesignText::pretty(kd), before);
  }
}

// Each control's limits, written out by hand from the controls (the tied
// ones as they stand for the default design): the value at either end
// stays, one beyond goes to that end. A key marked tied moves others with it.
TEST(DesignRanges, EachRangeAtBothEnds) {
  const struct {
    const char* key;
    std::int64_t min, max;
    bool tied = false;
  } cases[] = {
      {"CA_B", 10, 200},           {"CA_MB", 10, 200},          {"CA_MS", 10, 200},
      {"CA_S", 10, 200},           {"WW_B", 10, 300},           {"WW_MB", 10, 300},
      {"WW_MS", 10, 300},          {"WW_S", 10, 300},           {"SW_B", 10, 300},
      {"SW_MB", 10, 300},          {"SW_MS", 10, 300},          {"SW_S", 10, 300},
      {"HP_B", 10, 300},           {"HP_MB", 10, 300},          {"HP_MS", 10, 300},
      {"HP_S", 10, 300},           {"Displacement_cm3", 10000, 3000000},
      {"SeamAngleDeg", -60, 30},   {"Draft", 10, 1000},         {"SeamHtBow", 10, 1000},
      {"SideType", 0, 3},          {"DeckType", 0, 3},          {"SideBezierShallow", 1, 9},
      {"DeckBezierShallow", 1, 9}, {"Hollowness", 20, 45},      {"ArchFlatness", 0, 30},
      {"ArchSharpness", 1, 20},    {"MaxWtrWth", 250, 578},     {"LocMaxWtrWth", 239, 4957},
      {"LocMaxSeamWth", 239, 4957}, {"SideAngleDegree", 0, 20}, {"BottomAngleDegree", 0, 10},
      {"LocMaxArea", 239, 4957},   {"HullEndFlat", 670, 4867},  {"Enter", 34, 1667, true},
      {"Leave", 3300, 4981, true}, {"HullStartFlat", 329, 4867, true},
      {"Length", 300, 15000, true}, {"MaxSeamWth", 300, 3000, true}, {"SeamHtStern", 10, 1000, true},
  };
  for (const auto& c : cases) {
    for (std::int64_t v : {c.min, c.max}) {
      if (c.tied) break;
      DesignDict kd = KayakInfo::defaults();
      kd.set(c.key, v);
      const DesignDict set = kd;
      EXPECT_TRUE(DR::BringIntoRange(kd).isEmpty()) << c.key << " " << v;
      EXPECT_TRUE(kd == set) << c.key;
    }
    for (auto [v, want] : {std::pair{c.min - 1, c.min}, std::pair{c.max + 1, c.max}}) {
      DesignDict kd = KayakInfo::defaults();
      kd.set(c.key, v);
      const QStringList lines = DR::BringIntoRange(kd);
      EXPECT_EQ(kd.int64(c.key), want) << c.key << " " << v;
      if (!c.tied) {
        EXPECT_EQ(lines, QStringList{QStringLiteral("%1: %2 \u2192 %3").arg(c.key).arg(v).arg(want)});
      }
    }
  }
}

// Values that are no whole number in range, one key at a time.
TEST(DesignRanges, KindsFractionsAndNonNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* key;
    KDValue in;
    KDValue out;
  } cases[] = {
      {"Length", 5000.0, 5000.0},            // a whole double in range keeps its kind
      {"CA_B", 36.5, 37},                    // halves away from zero
      {"CA_B", -0.4, 10},
      {"Draft", nan, 98},                    // no number: the default
      {"Draft", std::numeric_limits<double>::infinity(), 98},
      {"Displacement_cm3", 1e300, 3000000},  // far beyond int64: the end of the range
      {"Displacement_cm3", -1e300, 10000},
      {"Length", "abc", 5000},               // a text where a number belongs
      {"CP_HullBowX", nan, 16.5},            // no control edits it: only a non-number is replaced
      {"CP_HullBowX", -1e9, -1e9},
      {"SeamHtLow", 123456789, 123456789},
  };
  for (const auto& c : cases) {
    DesignDict kd = KayakInfo::defaults();
    kd.set(c.key, c.in);
    const QStringList lines = DR::BringIntoRange(kd);
    EXPECT_TRUE(kd.value(c.key) == c.out) << c.key << " " << kd.value(c.key).toText().toStdString();
    EXPECT_EQ(keysOf(lines), c.in == c.out ? QStringList{} : QStringList{c.key}) << c.key;
  }
}

TEST(DesignRanges, MissingRangedKeysGetTheirDefaultsOthersStayMissing) {
  DesignDict kd = KayakInfo::defaults();
  kd.remove("Draft");
  kd.remove("DeckPts");
  kd.remove("SeamTiltPts");
  kd.remove("LocMaxDrftBow");
  const QStringList lines = DR::BringIntoRange(kd);
  EXPECT_EQ(lines, (QStringList{"Draft: missing \u2192 98",
                                "DeckPts: missing \u2192 \"60,430,1740,360,2345,310,2800,270,3040,340,4980,200\""}));
  EXPECT_FALSE(kd.contains("SeamTiltPts"));
  EXPECT_FALSE(kd.contains("LocMaxDrftBow"));
}

// Hand-worked: a length of 0 becomes 300, and every value placed along the
// hull follows it in order.
//   Leave: 0.66 × 300 = 198 .. 290, stern seam 180 caps it at 300 − 19 = 281
//   Enter: 10 .. 100, bow seam 330 needs 34 or more; 229 -> 100
//   LocMaxArea: 110 .. 271; the flats 100 mm inside the waterline: 200 .. 181,
//   crossed, so both flats go to 200
//   LocMaxWtrWth: 120 .. 271; LocMaxSeamWth: 150 .. 271, inside the waterline
//   deck points: only (60, 430) lies inside a 300 mm hull
TEST(DesignRanges, ZeroLengthBringsEverythingAlongTheHullWithIt) {
  for (std::int64_t length : {0, -5000}) {
    DesignDict kd = KayakInfo::defaults();
    kd.set("Length", length);
    const QStringList lines = DR::BringIntoRange(kd);
    const struct {
      const char* key;
      std::int64_t want;
    } expected[] = {{"Length", 300},       {"Leave", 281},         {"Enter", 100},
                    {"LocMaxArea", 271},   {"HullStartFlat", 200}, {"HullEndFlat", 200},
                    {"LocMaxWtrWth", 271}, {"LocMaxSeamWth", 271}};
    for (const auto& e : expected) EXPECT_EQ(kd.int64(e.key), e.want) << e.key;
    EXPECT_EQ(kd.text("DeckPts"), "60,430");
    EXPECT_EQ(keysOf(lines), (QStringList{"Length", "Leave", "Enter", "LocMaxArea", "HullStartFlat", "HullEndFlat",
                                          "LocMaxWtrWth", "LocMaxSeamWth", "DeckPts"}));
    EXPECT_EQ(lines.first(), QStringLiteral("Length: %1 \u2192 300").arg(length));
  }
}

TEST(DesignRanges, TiedRules) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, std::int64_t>> set;
    std::vector<std::pair<const char*, std::int64_t>> want;
  } cases[] = {
      {"huge length: Leave kept 0.66 of it", {{"Length", 100000000}}, {{"Length", 15000}, {"Leave", 9900}}},
      {"Enter below the bow seam's bound", {{"Enter", 20}}, {{"Enter", 34}}},
      {"Leave beyond the stern seam's bound", {{"Leave", 4985}}, {{"Leave", 4981}}},
      {"a high bow seam on a short hull: the length's range wins",
       {{"Length", 300}, {"SeamHtBow", 1000}, {"Enter", 10}},
       {{"Enter", 100}}},
      {"largest section beyond the waterline", {{"LocMaxArea", 4990}}, {{"LocMaxArea", 4957}}},
      {"flats crossed", {{"HullStartFlat", 3000}, {"HullEndFlat", 2000}}, {{"HullStartFlat", 3000}, {"HullEndFlat", 3020}}},
      {"waterline wider than the seam, even cut", {{"MaxWtrWth", 700}, {"MaxSeamWth", 581}}, {{"MaxWtrWth", 578}}},
      {"waterline 1 mm narrower than the seam", {{"MaxWtrWth", 579}}, {{"MaxWtrWth", 578}}},
      {"odd waterline 2 mm narrower stays", {{"MaxWtrWth", 579}, {"MaxSeamWth", 581}}, {{"MaxWtrWth", 579}}},
      // Draft 10 and waterline 530: the diagonal rises 10 over 263, half its
      // angle is 1.09 degrees.
      {"bottom angle beyond a shallow hull's diagonal", {{"Draft", 10}, {"BottomAngleDegree", 5}},
       {{"BottomAngleDegree", 1}}},
      // Draft 1000 and waterline 250: the side leans 123 over 1000, half is 3.5 degrees.
      {"side angle beyond a deep narrow hull's diagonal",
       {{"Draft", 1000}, {"MaxWtrWth", 250}, {"SideAngleDegree", 12}},
       {{"SideAngleDegree", 3}}},
  };
  for (const auto& c : cases) {
    DesignDict kd = KayakInfo::defaults();
    for (const auto& [k, v] : c.set) kd.set(k, v);
    DR::BringIntoRange(kd);
    for (const auto& [k, v] : c.want) EXPECT_EQ(kd.int64(k), v) << c.what << ": " << k;
  }
}

TEST(DesignRanges, DeckPointRepairs) {
  const QString deflt = KayakInfo::defaultValue("DeckPts").toText();
  const struct {
    const char* what;
    std::int64_t length;
    const char* in;
    QString out;  // empty: unchanged
  } cases[] = {
      // Every reader takes these numbers as they are meant; the stored text
      // is the plain form the program writes, and the rewrite is named.
      {"blanks in a sound list written plainly", 5000, " 60, 430,1740 ,360", "60,430,1740,360"},
      {"leading zeros and plus signs written plainly", 5000, "060,+430,01740,360", "60,430,1740,360"},
      {"a plain list is kept", 5000, "60,430,1740,360", ""},
      {"no points at all is a deck of its ends", 5000, "", ""},
      {"odd count: the unpaired value dropped", 5000, "60,430,1740", "60,430"},
      {"not a number", 5000, "60,abc,1740,360", deflt},
      {"an empty last piece is an unpaired value", 5000, "60,430,", "60,430"},
      {"an empty piece inside", 5000, "60,,1740,360", deflt},
      {"fractions rounded", 5000, "60.4,430.5", "60,431"},
      {"fractions and exponents checked as whole numbers", 5000, "3040.0,340,60,430,4e3,2.5e4", "3040,340,4000,2000"},
      {"behind, at the bow and past the stern dropped", 5000, "60,430,3,300,1740,360,5000,200,9000,1",
       "60,430,1740,360"},
      {"out of order and crowded dropped", 5000, "60,430,40,350,64,340,1740,360", "60,430,1740,360"},
      {"heights above the water and below 2000", 5000, "60,-5,1740,99999", "60,1,1740,2000"},
      {"nothing left: the default", 5000, "9000,100", deflt},
      // The default's stations halved for a 2500 mm hull, heights kept.
      {"default follows the length", 2500, "x", "30,430,870,360,1173,310,1400,270,1520,340,2490,200"},
  };
  for (const auto& c : cases) {
    DesignDict kd = KayakInfo::defaults();
    if (c.length != 5000) {
      kd.set("Length", c.length);
      DR::BringIntoRange(kd);
    }
    kd.set("DeckPts", QString::fromLatin1(c.in));
    const QStringList lines = DR::BringIntoRange(kd);
    const QString want = c.out.isEmpty() ? QString::fromLatin1(c.in) : c.out;
    EXPECT_EQ(kd.text("DeckPts"), want) << c.what;
    EXPECT_EQ(keysOf(lines), c.out.isEmpty() ? QStringList{} : QStringList{"DeckPts"}) << c.what;
  }

  DesignDict kd = KayakInfo::defaults();
  kd.set("SeamTiltPts", "1,2,3");
  kd.set("DeckPts", 42);  // a number where a text belongs
  EXPECT_EQ(keysOf(DR::BringIntoRange(kd)), (QStringList{"DeckPts", "SeamTiltPts"}));
  EXPECT_EQ(kd.text("DeckPts"), deflt);
  EXPECT_EQ(kd.text("SeamTiltPts"), "");
}

// Many absurd designs: one pass leaves a design that a second pass does
// not change, whose text can be written, with the waterline inside the hull.
TEST(DesignRanges, OnePassReachesAFixedPoint) {
  std::mt19937_64 random(20261217);
  const QStringList keys = KayakInfo::defaults().keys();
  std::uniform_int_distribution<int> pick(0, int(keys.size()) - 1);
  std::uniform_real_distribution<double> wild(-2e7, 2e7);
  for (int trial = 0; trial < 300; ++trial) {
    DesignDict kd = KayakInfo::defaults();
    for (int n = 0; n < 12; ++n) {
      const QString key = keys[pick(random)];
      if (kd.value(key).isText()) continue;
      const double v = wild(random) / std::pow(10.0, double(random() % 5));
      kd.set(key, random() % 2 ? KDValue(v) : KDValue(static_cast<long long>(v)));
    }
    DR::BringIntoRange(kd);
    const DesignDict once = kd;
    ASSERT_TRUE(DR::BringIntoRange(kd).isEmpty()) << DesignText::pretty(once).toStdString();
    ASSERT_TRUE(kd == once);
    EXPECT_NO_THROW(DesignText::pretty(kd));
    const auto length = kd.int64("Length"), enter = kd.int64("Enter"), leave = kd.int64("Leave");
    ASSERT_TRUE(0 < enter && enter + 20 <= leave && leave < length) << DesignText::pretty(kd).toStdString();
  }
}

}  // namespace
