/*
 * Checks how a design turns into text and back: DesignText::pretty and compact write a DesignDict,
 * read parses it again, and CM::IsJSON_Design recognises such a text by its opening characters.
 * The last two tests go to DesignDict and KDValue directly, because the round trip rests on their
 * member order and on the difference between integer and double. Each test builds its own
 * dictionary or text, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "design/DesignText.h"
#include "design/KayakInfo.h"

namespace {

// The whole text is compared, so indentation, separators, escapes and member order are all fixed
// here. The integer 5000 and the double 5000.0 must look different in the text, since the ".0" is
// what lets a reader restore the kind. Letters outside ASCII are written as they are, not as
// escapes.
TEST(DesignText, PrettyFormIsExact) {
  DesignDict d;
  d.set("Name", "K\"ay\\ak");
  d.set("DesignNote", "line1\nline2\ttab");
  d.set("Length", 5000);
  d.set("Whole", 5000.0);
  d.set("CP_HullEnterY", 90.6177);
  d.set("SeamAngleDeg", -8);
  d.set("Accent", QStringLiteral("Ærø"));
  const QString expected = QStringLiteral(
      "{\n"
      "    \"Name\": \"K\\\"ay\\\\ak\",\n"
      "    \"DesignNote\": \"line1\\nline2\\ttab\",\n"
      "    \"Length\": 5000,\n"
      "    \"Whole\": 5000.0,\n"
      "    \"CP_HullEnterY\": 90.6177,\n"
      "    \"SeamAngleDeg\": -8,\n"
      "    \"Accent\": \"Ærø\"\n"
      "}");
  EXPECT_EQ(DesignText::pretty(d), expected);
  EXPECT_EQ(DesignText::compact(d).left(8), QStringLiteral("{\"Name\":"));
  EXPECT_FALSE(DesignText::compact(d).contains(QLatin1Char('\n')));
}

TEST(DesignText, DefaultDesignBeginsWithTheRecognisedThirteenCharacters) {
  const QString t = DesignText::pretty(KayakInfo::defaults());
  // Thirteen is one brace, one line feed, four blanks and the seven characters of "Name": with its
  // quotes and colon. A change of indent or of the first key would break the recognition checked
  // at the end of this test.
  EXPECT_EQ(t.left(13), QStringLiteral("{\n    \"Name\":"));
  EXPECT_TRUE(t.contains(QStringLiteral("\n    \"CP_HullBowX\": 16.5,\n")));
  EXPECT_TRUE(t.contains(QStringLiteral("\n    \"CP_HullBowY\": 165,\n")));
  EXPECT_FALSE(t.contains(QLatin1Char('\r')));
  EXPECT_TRUE(CM::IsJSON_Design(t));
}

TEST(DesignText, NonFiniteDoubleIsRefusedNotWrittenAsNull) {
  // JSON has no number for NaN or the infinities, so the writer has to throw; a null in their
  // place could not be read back, as read refuses null.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    DesignDict d;
    d.set("Name", "x");
    d.set("Draft", bad);
    EXPECT_THROW(DesignText::pretty(d), InvalidArgumentException);
  }
}

TEST(DesignText, RoundTripKeepsOrderKindsAndValues) {
  DesignDict d = KayakInfo::defaults();
  d.set("CP_HullBowY", 165.0);    // a whole double stays a double
  d.set("MaxWtrWth", 530);        // an integer stays an integer
  d.set("DesignNote", "a\r\nb\u00e9\"\\");
  d.set("Zzz_Unknown", "kept in place");
  // The extremes show that integers do not pass through a double on the way: INT64_MAX would round
  // up to 9223372036854775808, which is out of range.
  d.set("Big", static_cast<long long>(INT64_MAX));
  d.set("Small", static_cast<long long>(INT64_MIN));
  d.set("Tiny", 1e-300);
  d.set("Huge", 1e300);
  const DesignText::ReadResult r = DesignText::read(DesignText::pretty(d));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.dict, d);
  EXPECT_TRUE(r.dict.value("CP_HullBowY").isDouble());
  EXPECT_TRUE(r.dict.value("CP_HullBowX").isDouble());
  EXPECT_TRUE(r.dict.value("MaxWtrWth").isInt64());
  const DesignText::ReadResult c = DesignText::read(DesignText::compact(d));
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(c.dict, d);
}

TEST(DesignText, ReaderRefusesAnythingButAFlatObjectOfNumbersAndTexts) {
  // Nested values, booleans and null are refused along with malformed JSON. An integer one step
  // outside the 64-bit range is an error too, not quietly turned into a double, and 1e999 is
  // refused because it overflows a double.
  const char* bad[] = {
      "",
      "   ",
      "[1,2]",
      "5",
      "\"Name\"",
      "{\"Name\": \"a\", \"x\": {\"y\": 1}}",
      "{\"Name\": \"a\", \"x\": [1]}",
      "{\"Name\": \"a\", \"x\": true}",
      "{\"Name\": \"a\", \"x\": null}",
      "{\"Name\": \"a\", \"x\": 9223372036854775808}",
      "{\"Name\": \"a\", \"x\": -9223372036854775809}",
      "{\"Name\": \"a\", \"x\": 123456789012345678901234567890}",
      "{\"Name\": \"a\", \"x\": 1e999}",
      "{\"Name\": \"a\",}",
      "{\"Name\": \"a\"} trailing",
      "{\"Name\": \"a\"",
      "{\"Name\": NaN}",
  };
  for (const char* text : bad) {
    const DesignText::ReadResult r = DesignText::read(QString::fromUtf8(text));
    EXPECT_FALSE(r.ok) << text;
    EXPECT_FALSE(r.error.isEmpty()) << text;
    // Several of these texts hold a valid Name before the fault, so this also proves that a failed
    // read hands back no half-filled dictionary.
    EXPECT_TRUE(r.dict.isEmpty()) << text;
  }
}

TEST(DesignText, ReaderRefusesATextTooLargeToBeADesign) {
  QString big = QStringLiteral("{\"Name\": \"");
  // The value alone has as many characters as the limit, and the twelve characters around it push
  // the text over.
  big += QString(DesignText::kMaxDesignBytes, QLatin1Char('a'));
  big += QStringLiteral("\"}");
  const DesignText::ReadResult r = DesignText::read(big);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(QStringLiteral("too large")));
}

TEST(DesignText, ReaderAcceptsEdgeIntegersAndRepeatedMembers) {
  const DesignText::ReadResult r =
      DesignText::read("{\"Name\":\"a\",\"Max\":9223372036854775807,\"Min\":-9223372036854775808,\"Name\":\"b\",\"E\":1e3}");
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // A repeated member overwrites the value but keeps the first position: Name stays in front and
  // ends as "b". 1e3 has no decimal point, yet its exponent makes it a double.
  EXPECT_EQ(r.dict.keys(), (QStringList{"Name", "Max", "Min", "E"}));
  EXPECT_EQ(r.dict.text("Name"), "b");
  EXPECT_EQ(r.dict.value("Max"), KDValue(static_cast<long long>(INT64_MAX)));
  EXPECT_EQ(r.dict.value("Min"), KDValue(static_cast<long long>(INT64_MIN)));
  EXPECT_EQ(r.dict.value("E"), KDValue(1000.0));
}

TEST(DesignText, Recognition) {
  // Just the beginning is examined, so texts cut off after the first key still pass. Either the
  // pretty or the compact opening must match from the first character on; a leading blank, a byte
  // order mark, a CR LF or another indent fails.
  struct Case {
    QString text;
    bool expected;
  } cases[] = {
      {QStringLiteral("{\n    \"Name\": \"x\""), true},
      {QStringLiteral("{\n    \"Name\":"), true},
      {QStringLiteral("{\"Name\":\"x\"}"), true},
      {QStringLiteral("{\"name\":\"x\"}"), true},  // the key's letter case is not held against a file
      {QStringLiteral(" {\"Name\":\"x\"}"), false},
      {QStringLiteral("\n{\"Name\":\"x\"}"), false},
      {QStringLiteral("\uFEFF{\"Name\":\"x\"}"), false},
      {QStringLiteral("{\r\n    \"Name\": \"x\""), false},
      {QStringLiteral("{\n\t\"Name\": \"x\""), false},
      {QStringLiteral("{\n  \"Name\": \"x\""), false},
      {QStringLiteral("{\n    \"Name\" : \"x\""), false},
      {QStringLiteral("{\"Designer\":\"x\",\"Name\":\"y\"}"), false},
      {QStringLiteral(""), false},
      {QStringLiteral("{\"Name\""), false},  // first 7 characters of the compact form
  };
  for (const auto& c : cases) EXPECT_EQ(CM::IsJSON_Design(c.text), c.expected) << c.text.toStdString();
}

TEST(DesignDict, SetKeepsPositionAndKindIsTheLastWritten) {
  DesignDict d;
  d.set("a", 1);
  d.set("b", "t");
  d.set("c", 2.5);
  // Setting an existing key replaces its value and kind in place, so "a" stays first. After a
  // remove the key is new again, and a later set puts it at the end.
  d.set("a", 7.0);
  EXPECT_EQ(d.keys(), (QStringList{"a", "b", "c"}));
  EXPECT_TRUE(d.value("a").isDouble());
  EXPECT_TRUE(d.remove("b"));
  EXPECT_FALSE(d.remove("b"));
  d.set("b", 3);
  EXPECT_EQ(d.keys(), (QStringList{"a", "c", "b"}));
  EXPECT_EQ(d.int64("c"), 3);  // 2.5 rounds half away from zero
  EXPECT_THROW(d.value("missing"), KeyNotFoundException);
  EXPECT_THROW(d.int64("missing"), KeyNotFoundException);
}

TEST(DesignDict, TypedReadsConvertOrRefuse) {
  EXPECT_EQ(KDValue(165).toDouble(), 165.0);
  EXPECT_EQ(KDValue(90.6177).toDouble(), 90.6177);
  EXPECT_EQ(KDValue(-2.5).toInt64(), -3);
  EXPECT_EQ(KDValue(" 42 ").toInt64(), 42);
  EXPECT_EQ(KDValue("4.6").toInt64(), 5);
  EXPECT_EQ(KDValue(16.5).toText(), "16.5");
  EXPECT_EQ(KDValue(-8).toText(), "-8");
  EXPECT_THROW(KDValue(std::nan("")).toInt64(), InvalidArgumentException);
  EXPECT_THROW(KDValue(HUGE_VAL).toInt64(), InvalidArgumentException);
  // INT64_MAX is about 9.22e18, so this finite value is refused as well instead of overflowing in
  // the conversion.
  EXPECT_THROW(KDValue(9.3e18).toInt64(), InvalidArgumentException);
  EXPECT_THROW(KDValue("abc").toInt64(), InvalidArgumentException);
  // Empty text is not taken as zero.
  EXPECT_THROW(KDValue("").toDouble(), InvalidArgumentException);
}

}  // namespace
