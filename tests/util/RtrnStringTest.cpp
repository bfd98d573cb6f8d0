/*
 * Pins down the string helpers with literal inputs and exact expected results, from file names and
 * paths through character filters to list and number texts. The refusal cases need a
 * ScriptedDialogService::Scope alive before the call: it records each message, and messagesOf
 * turns the record into a list. A test can then check both the value returned after a refusal and
 * the wording, number and order of the messages.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/TestSupport.h"
#include "util/RtrnString.h"
#include "util/ScriptedDialogService.h"
#include "util/StringUtils.h"

namespace {

using namespace RtrnString;

// Keeps the order in which the messages were requested, so one comparison catches a missing, extra
// or swapped message.
QStringList messagesOf(ScriptedDialogService::Scope& dialogs) {
  QStringList out;
  for (const auto& r : dialogs->requests) out.append(r.text);
  return out;
}

TEST(FileNameText, CorrectFileNameReplacesColonSlashAndBlankAndCuts) {
  EXPECT_EQ(rsCorrectFileName("a b:c/d", 50), "a_b_c_d");
  EXPECT_EQ(rsCorrectFileName("a b:c/d", 3), "a_b");
  const QString tabAndBackslash = QStringLiteral("a\tb\\c.d");
  // Tab, backslash and period stay: the replacement covers colon, slash and blank, not every
  // unusual character.
  EXPECT_EQ(rsCorrectFileName(tabAndBackslash, 50), tabAndBackslash);
  const QString long300(300, QLatin1Char('x'));
  // A limit above 255 is lowered to 255, so 1000 does not let the 300 characters through.
  EXPECT_EQ(rsCorrectFileName(long300, 1000).size(), 255);
  EXPECT_EQ(rsCorrectFileName(long300, 60).size(), 60);
  for (const QString& s : {QString("a b:c/d"), long300, tabAndBackslash})
    EXPECT_EQ(CorrectFileName(s, 40), rsCorrectFileName(s, 40));
}

TEST(FileNameText, ACutThatWouldDropTheExtensionShortensTheStemInstead) {
  const QString name = "251231_205812Aa_A rather long export name for the data.txt";
  const QString cut = rsCorrectFileName(name, 50);
  EXPECT_EQ(cut.size(), 50);
  // The four characters of ".txt" are set aside first, which leaves 46 of the 50 for the stem; the
  // blanks in it become underscores as usual.
  EXPECT_EQ(cut, "251231_205812Aa_A_rather_long_export_name_for_.txt");
  // A name without a short extension is cut plainly.
  EXPECT_EQ(rsCorrectFileName("abcdef.toolongext", 8), "abcdef.t");
  // The same rule with a limit of 7: three characters of stem plus ".txt".
  EXPECT_EQ(ConventionalFileName("Tutorial.txt", 7, true), "Tut.txt");
}

TEST(FileNameText, CharactersAreCodePointsNotUtf16Units) {
  const QString kayaks = QString::fromUtf8("\U0001F6F6\U0001F6F6\U0001F6F6");  // three characters, six units
  // Two characters are four UTF-16 units here. A cut that counted units would leave a single
  // kayak, and an odd count would split a surrogate pair.
  EXPECT_EQ(rsCorrectFileName(kayaks, 2), QString::fromUtf8("\U0001F6F6\U0001F6F6"));
  EXPECT_EQ(CutLeftCharacters(kayaks, 1), QString::fromUtf8("\U0001F6F6\U0001F6F6"));
  EXPECT_EQ(CutRightCharacters(kayaks, 2), QString::fromUtf8("\U0001F6F6"));
}

TEST(FileNameText, PathSplitting) {
  // Each row holds the path, its file name and its parent. A trailing slash means an empty file
  // name, and a parent that is the root comes back empty, not as "/".
  const std::tuple<const char*, const char*, const char*> table[] = {
      {"Desktop/Exports/hull.txt", "hull.txt", "Desktop/Exports"},
      {"hull.txt", "hull.txt", ""},
      {"Desktop/Exports/", "", "Desktop/Exports"},
      {"/Users/ann/hull.txt", "hull.txt", "/Users/ann"},
      {"/hull.txt", "hull.txt", ""},
      {"/", "", ""},
      {"", "", ""},
  };
  for (const auto& [path, file, parent] : table) {
    EXPECT_EQ(rsOnlyFileName(path), file) << path;
    EXPECT_EQ(rsParentFolderPath(path), parent) << path;
  }
}

TEST(FileNameText, RemoveExtentionAndCount) {
  // The cut is at the first period, so "design.final.txt" loses both endings and ".txt" loses
  // everything.
  EXPECT_EQ(RemoveExtention("design.final.txt"), "design");
  EXPECT_EQ(RemoveExtention(".txt"), "");
  EXPECT_EQ(RemoveExtention("hull"), "hull");
  EXPECT_EQ(RemoveExtention("hull."), "hull");
  // Matches do not overlap: "aaaa" holds "aa" at 0 and 2, while counting position 1 too would give
  // 3.
  EXPECT_EQ(StringUtils::Count("aaaa", "aa"), 2);
  // Case is ignored, so "Ab" and "AB" both match.
  EXPECT_EQ(StringUtils::Count("AbAB", "ab"), 2);
  EXPECT_EQ(StringUtils::Count("", "."), 0);
  // An empty pattern matches before each of the three characters and once at the end, hence 4.
  EXPECT_EQ(StringUtils::Count("abc", ""), 4);
  EXPECT_EQ(StringUtils::Count("hull", "x"), 0);
}

TEST(FileNameText, ConventionalFileName) {
  // A blank name becomes the default name, which is then cut like any other; a limit of 0 still
  // leaves one character. With periods allowed, a single one survives, but "a.b.c" has two and
  // loses both. Accented letters are dropped, not replaced by their base letter, so the last row
  // keeps just "t_1".
  const std::tuple<const char*, std::int64_t, bool, const char*> table[] = {
      {"   ", 250, true, "DefaultFileName"},
      {"   ", 0, true, "D"},
      {"   ", 4, false, "Defa"},
      {"Tutor.txt", 250, true, "Tutor.txt"},
      {"Tutor.txt", 250, false, "Tutortxt"},
      {" my design ", 250, true, "mydesign"},
      {"a.b.c", 250, true, "abc"},
      {"Sea Kayak-2", 250, true, "SeaKayak2"},
      {"my.design", 250, true, "my.design"},
      {"\u00c9t\u00e9_1", 250, false, "t_1"}};
  for (const auto& [name, limit, period, expected] : table)
    EXPECT_EQ(ConventionalFileName(QString::fromUtf8(name), limit, period), expected) << name << " " << limit;
  EXPECT_EQ(ConventionalFileName(QString(300, QLatin1Char('k')), 300, false).size(), 255);
}

TEST(CharacterFilters, OnlyAlphanumeric) {
  ScriptedDialogService::Scope dialogs;
  EXPECT_EQ(rsOnlyAlphanumeric("  Sea Kayak_2!  ", "_"), "SeaKayak_2");
  EXPECT_EQ(rsOnlyAlphanumeric("a b", " "), "a b");
  // Dropping "$" leaves " a" with the accepted blank in front, so the result must be trimmed after
  // filtering, not just before it.
  EXPECT_EQ(rsOnlyAlphanumeric("$ a", " "), "a");
  EXPECT_EQ(rsOnlyAlphanumeric("   ", "_"), "");
  // The limit of 100 extras applies to distinct characters; 150 underscores count as one and pass.
  EXPECT_EQ(rsOnlyAlphanumeric("x_y", QString(150, QLatin1Char('_'))), "x_y");  // one distinct extra
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST(CharacterFilters, LongTextAndTooManyExtrasAreRefusedWithAMessage) {
  ScriptedDialogService::Scope dialogs;
  const QString fifty(50000, QLatin1Char('a'));
  // The "!" that survives shows that a refused text skips the filter, yet still loses its outer
  // blanks.
  EXPECT_EQ(rsOnlyAlphanumeric(" " + fifty + "! ", ""), fifty + "!");  // 50,001: refused, trimmed only
  EXPECT_EQ(rsOnlyAlphanumeric(fifty, ""), fifty);                     // 50,000 pass
  QString extras;
  // Code points 0x100 to 0x164 are all different, so removing duplicates cannot bring the count
  // down to the limit of 100.
  for (int i = 0; i < 101; ++i) extras += QChar(char16_t(0x100 + i));  // 101 distinct non-ASCII extras
  EXPECT_EQ(rsOnlyAlphanumeric(" a!b ", extras), "a!b");
  EXPECT_EQ(OnlyAlphabetic(" a!b ", extras), "a!b");
  // Four calls give three messages, because the text of exactly 50,000 characters is accepted
  // silently.
  EXPECT_EQ(
      messagesOf(dialogs),
      QStringList(
          {"The method rsOnlyAlphanumeric is not designed to handle long strings, over 50000 characters.",
           "The method rsOnlyAlphanumeric is not designed for otherAccepted to have over 100 characters.",
           "The method OnlyAlphabetic is not designed for otherAccepted to have over 100 characters."}));
}

TEST(CharacterFilters, OnlyAlphabeticKeepsBlanksWhenABlankIsAnExtra) {
  ScriptedDialogService::Scope dialogs;
  // Accepting a blank also turns off the trimming: removing "2" leaves the blanks on both sides of
  // it, so the result ends in two.
  EXPECT_EQ(OnlyAlphabetic(" Anne-Marie 2 ", "-' "), " Anne-Marie  ");
  EXPECT_EQ(OnlyAlphabetic(" Hull 42 ", ""), "Hull");
  EXPECT_EQ(OnlyAlphabetic("O'Neil", "-'"), "O'Neil");
}

TEST(CharacterFilters, AsciiPrintable) {
  ScriptedDialogService::Scope dialogs;
  const QString noteKeep = QString::fromUtf8("\n§•£¢∞°");
  // The third argument lists characters to keep although they are not printable ASCII: the newline
  // and the degree sign stay, while tab, carriage return and the accented letter go.
  EXPECT_EQ(ASCII_Printable(QString::fromUtf8("a\tb\rc\nd\u00e9e°f"), "", noteKeep),
            QString::fromUtf8("abc\nde°f"));
  // The second argument lists characters to remove, and it is case-sensitive: the capital A's
  // stay.
  EXPECT_EQ(ASCII_Printable("banana BANANA", "a", ""), "bnn BANANA");
  // A character in both lists is removed.
  EXPECT_EQ(ASCII_Printable(QString::fromUtf8("x°y"), QString::fromUtf8("°"), QString::fromUtf8("°")), "xy");
  EXPECT_EQ(ASCII_Printable("", "a", ""), "");
  EXPECT_TRUE(dialogs->requests.isEmpty());
  const QString text = QString::fromUtf8("keep\u00e9");
  // A removal list of 51 characters is refused as well, and the text comes back unfiltered, accent
  // included.
  EXPECT_EQ(ASCII_Printable(text, QString(51, QLatin1Char('x')), ""), text);
  EXPECT_EQ(messagesOf(dialogs),
            QStringList{"The method ASCII_Printable is not designed to handle such long strings."});
}

TEST(TextShaping, Cuts) {
  EXPECT_EQ(CutLeftCharacters("abc", 1), "bc");
  EXPECT_EQ(CutLeftCharacters("abc", 3), "");
  EXPECT_EQ(CutLeftCharacters("abc", 9), "");
  EXPECT_EQ(CutLeftCharacters("abc", 0), "abc");
  EXPECT_EQ(CutLeftCharacters("abc", -2), "abc");
  EXPECT_EQ(CutRightCharacters("abc", 1), "ab");
  // Narrowed to 32 bits this count would become -1, which cuts nothing, so it must be compared at
  // its full width.
  EXPECT_EQ(CutRightCharacters("abc", std::numeric_limits<std::int64_t>::max()), "");
}

TEST(TextShaping, IncrementEnding2Digit) {
  ScriptedDialogService::Scope dialogs;
  EXPECT_EQ(IncrementEnding2Digit("Hull_07"), "Hull_08");
  EXPECT_EQ(IncrementEnding2Digit("Hull_09"), "Hull_10");
  // The two digits wrap from 99 to 00 without a carry into the text before them.
  EXPECT_EQ(IncrementEnding2Digit("Hull_99"), "Hull_00");
  EXPECT_EQ(IncrementEnding2Digit("99"), "00");
  EXPECT_TRUE(dialogs->requests.isEmpty());
  // The first two are shorter than two characters; the other three are long enough but end
  // wrongly. The last ends in Arabic-Indic digits, so only 0 to 9 count as digits.
  for (const char* bad : {"5", "", "A-1", "A1.", "x\u0663\u0663"})
    EXPECT_EQ(IncrementEnding2Digit(QString::fromUtf8(bad)), "");
  EXPECT_EQ(
      messagesOf(dialogs),
      QStringList({"RtrnString.IncrementEnding2Digit passed a string that is too short to process",
                   "RtrnString.IncrementEnding2Digit passed a string that is too short to process",
                   "RtrnString.IncrementEnding2Digit passed a string that does not end in two digits",
                   "RtrnString.IncrementEnding2Digit passed a string that does not end in two digits",
                   "RtrnString.IncrementEnding2Digit passed a string that does not end in two digits"}));
}

TEST(TextShaping, ListWithEllipseCountMode) {
  const QStringList ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  EXPECT_EQ(ListWithEllipse(ten, 6, false), QString::fromUtf8("a, b, c, …, i, j"));
  // The first three and last two entries are shown even when the limit is smaller than those five.
  EXPECT_EQ(ListWithEllipse(ten, 3, false), QString::fromUtf8("a, b, c, …, i, j"));
  EXPECT_EQ(ListWithEllipse(ten.mid(0, 6), 6, false), "a, b, c, d, e, f");
  EXPECT_EQ(ListWithEllipse({}, 6, false), "");
}

TEST(TextShaping, ListWithEllipseCharacterMode) {
  QStringList positions;
  for (int i = 1; i <= 14; ++i) positions.append(QString::number(12.5 * i, 'f', 1));
  const QString shown = ListWithEllipse(positions, 50, true);
  // The text takes 45 characters. One more entry from the front, "75.0, ", would make 51 and break
  // the limit of 50.
  EXPECT_EQ(shown, QString::fromUtf8("12.5, 25.0, 37.5, 50.0, 62.5, …, 162.5, 175.0"));
  EXPECT_EQ(shown.size(), 45);

  const QString forty(40, QLatin1Char('w'));
  EXPECT_EQ(ListWithEllipse({forty}, 10, true), forty.left(32));  // the limit acts as 32
  EXPECT_EQ(ListWithEllipse({QString(15, QLatin1Char('f')), "b"}, 32, true), QString(15, QLatin1Char('f')));
  EXPECT_EQ(ListWithEllipse({"a", "b"}, 32, true), "a, b");
  EXPECT_EQ(ListWithEllipse({"a", "b", "c", "d"}, 32, true), "a, b, c, d");
  EXPECT_EQ(ListWithEllipse({}, 50, true), "");
}

TEST(TextShaping, VariantStringNice) {
  EXPECT_EQ(VariantStringNice(7), "7");
  EXPECT_EQ(VariantStringNice(qint64(-9000000000)), "-9000000000");
  EXPECT_EQ(VariantStringNice(3.0), "3");
  // Doubles next to a whole number are shown as that number, so rounding noise from a calculation
  // does not appear as a long fraction.
  EXPECT_EQ(VariantStringNice(std::nextafter(3.0, 4.0)), "3");  // a unit in the last place away
  EXPECT_EQ(VariantStringNice(-0.0), "0");
  EXPECT_EQ(VariantStringNice(2.5), "2.5");
  EXPECT_EQ(VariantStringNice(true), "True");
  EXPECT_EQ(VariantStringNice(false), "False");
  EXPECT_EQ(VariantStringNice(QStringLiteral("text")), "text");
  // Never converted to an integer: not finite or outside the 64-bit range.
  EXPECT_EQ(VariantStringNice(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(VariantStringNice(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(VariantStringNice(1e300), "1e+300");
}

}  // namespace
