/*
 * Pins the exact text the developer log builds in its two buffers, the digest and the data, and
 * what exporting the data does on disk. A fixed clock freezes the stamps, so whole buffers can be
 * compared with literal strings. The buffers, the export letters and developMode outlive a single
 * test, so the fixture sets them anew before each one. The export tests follow the rows from the
 * buffer to a file on the Desktop, through name clashes, a refusal and a failed write.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/TestSupport.h"
#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/Color.h"
#include "util/Dbug.h"
#include "util/RtrnDateString.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

// 14:23:05.042 on 31 December 2025.
class DbugTest : public ::testing::Test {
 protected:
  // The 42000000 is in nanoseconds and shows up as the 042 in stamps such as 142305_042.
  Clock::Fixed clock{QDateTime(QDate(2025, 12, 31), QTime(14, 23, 5)), 42000000};
  ScriptedDialogService::Scope dialogs;
  void SetUp() override {
    Dbug::ResetForTests();
    // Export names carry a pair of letters that moves on with each export. Starting it over lets
    // every test expect Aa first.
    RtrnDateString::ResetLetterCounterForTests();
    // DataToDisk refuses to write while developMode is 0, so the export tests depend on this line.
    AppGlobals::instance().developMode = 1;
  }
  void TearDown() override {
    Dbug::ResetForTests();
    AppGlobals::instance().reset();
  }
  QString desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
};

// An empty text and a lone "•" each give a bare line without a stamp, while a single blank counts
// as a message and is stamped. A line break inside a message passes through, so its second line
// carries no stamp.
TEST_F(DbugTest, DigestMessageLinesAndEmptyLines) {
  Dbug::DigestAdd("CalcFundamental Entering");
  Dbug::DigestAdd("");
  Dbug::DigestAdd(QString::fromUtf8("•"));
  Dbug::DigestAdd(" ");
  Dbug::DigestAdd("two\nlines");
  EXPECT_EQ(Dbug::debugDigest(), QString::fromUtf8("•142305_042\tCalcFundamental Entering\n"
                                                   "\n"
                                                   "\n"
                                                   "•142305_042\t \n"
                                                   "•142305_042\ttwo\nlines\n"));
}

// The label "L" comes first, then both names, then both values, with the separator also put in
// front. Trimming the outer blanks turns a leading " || " into "|| " and removes a leading " "
// altogether. A call with nothing but empty parts leaves a bare line.
TEST_F(DbugTest, TwoValueLineKeepsInnerSeparatorsAndTrimsOuterBlanks) {
  Dbug::DigestTwoValues("HUWV.halfUnderWA", "HUWV.halfWLW)", 212, 231, "B5Chosen", " || ");
  Dbug::DigestTwoValues("", "", QVariant(), QVariant(), "", "");
  Dbug::DigestTwoValues("a", "b", 3.0, QStringLiteral("x  "), "L", " ");
  EXPECT_EQ(Dbug::debugDigest(),
            QString::fromUtf8("•142305_042\t|| B5Chosen || HUWV.halfUnderWA || HUWV.halfWLW) || 212 || 231\n"
                              "\n"
                              "•142305_042\tL a b 3 x\n"));
}

// "EndOfLine" and a single blank as label give an empty line and drop the value, but two blanks
// count as a real label. A label without a value is written unstamped. Points and pairs spread
// over several tab-separated columns behind a heading, and an invalid QVariant reads Nil.
TEST_F(DbugTest, DataRowsByLabelAndValueKind) {
  Dbug::DataAdd("EndOfLine", 5);
  Dbug::DataAdd(" ", 5);
  Dbug::DataAdd("  ", 5);
  Dbug::DataAdd("Somehow unable to create the x file. Method: StringToFile");
  Dbug::DataAdd("positionMM", qint64(1234));
  Dbug::DataAdd("halfUnderWA", 0.25);
  Dbug::DataAdd("flag", true);
  Dbug::DataAdd("pt", QPointF(1.5, -2));
  Dbug::DataAdd("pair", QVariant::fromValue(Dbug::Pair(QVariant(), 7)));
  EXPECT_EQ(Dbug::debugData(),
            "\n\n"
            "251231_142305_042\t  \t5\n"
            "Somehow unable to create the x file. Method: StringToFile\n"
            "251231_142305_042\tpositionMM\t1234\n"
            "251231_142305_042\thalfUnderWA\t0.25\n"
            "251231_142305_042\tflag\tTrue\n"
            "251231_142305_042\tpt\tPoint: x|y\t1.5\t-2\n"
            "251231_142305_042\tpair\tPair: Left|Right\tNil\t7\n");
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

// A type Dbug has no case for, used to reach the fallback for unknown objects.
struct Opaque {
  int n = 0;
};

// Each fallback differs: an unknown object gets a fixed sentence, a list gets an empty value plus
// a log entry, and a colour inside a pair leaves its column empty although a colour on its own is
// described. The label " EndOfLine " still ends the line, so blanks around it do not matter here.
TEST_F(DbugTest, UnknownObjectsAndUnexpectedKindsStillAddTheirLineAndOpenNoWindow) {
  SysLog::Capture log;
  Dbug::DigestAdd1("obj", QVariant::fromValue(Opaque{}));
  Dbug::DigestAdd1("list", QVariantList{1, 2});
  Dbug::DigestAdd1(" EndOfLine ", 1);
  Dbug::DataAdd("pair", QVariant::fromValue(Dbug::Pair(1, QVariant::fromValue(Color(0xFF0000)))));
  EXPECT_EQ(Dbug::debugDigest(),
            "251231_142305_042\tobj\tSome Object that Dbug.DataAdd cannot handle\n"
            "251231_142305_042\tlist\t\n"
            "\n");
  EXPECT_EQ(Dbug::debugData(), "251231_142305_042\tpair\tPair: Left|Right\t1\t\n");
  EXPECT_EQ(Dbug::ToStringBasicTypes(QVariant::fromValue(Opaque{})), "");
  // A log inside a computing loop must never stop the program on a window.
  EXPECT_TRUE(dialogs->requests.isEmpty());
  EXPECT_TRUE(log.contains("Unexpected result: Dbug.DigestAdd1 list was of type "));
  EXPECT_TRUE(log.contains("Unexpected result: Dbug.ToStringBasicTypes was of type 16"));
  EXPECT_TRUE(log.contains("Unexpected result: Dbug.ToStringBasicTypes was of type 9"));
}

// The part before "§" is the same text GetNameRGB_DescString gives with 2 as its second argument;
// the name after it comes without the "°" mark. For black that makes "°BLACK § BLACK".
TEST_F(DbugTest, ColourValuesCarryTheirDescriptionAndTheNearestName) {
  Dbug::DataAdd("fill", QVariant::fromValue(Color::fromRGB(0, 64, 128)));
  Dbug::DataAdd("black", QVariant::fromValue(Color(0x000000)));
  EXPECT_EQ(Dbug::debugData(),
            QString::fromUtf8("251231_142305_042\tfill\t004080•000,064,128•OCEAN § OCEAN\n"
                              "251231_142305_042\tblack\t000000•000,000,000°BLACK § BLACK\n"));
}

// The second label decides the form. A blank one gives NoLabel and NoValue without a stamp, a real
// one gives a stamp and writes a missing value as Nil, and "•" is kept as the label but also drops
// the stamp. A missing first value cuts the line down to the first label.
TEST_F(DbugTest, TwoValuePlaceholdersAndStamps) {
  Dbug::DigestAdd2("area", " ", 2.5, QVariant());
  Dbug::DigestAdd2("area", "max", 2.5, QVariant());
  Dbug::DigestAdd2("area", QString::fromUtf8("•"), 1, 2);
  Dbug::DigestAdd2("nil first", "max", QVariant(), 2);
  EXPECT_EQ(Dbug::debugDigest(), QString::fromUtf8("area\t2.5\tNoLabel\tNoValue\n"
                                                   "251231_142305_042\tarea\t2.5\tmax\tNil\n"
                                                   "area\t1\t•\t2\n"
                                                   "nil first\n"));
}

TEST_F(DbugTest, PointArrayGivesOneIndexedLinePerPoint) {
  // Declared locally to show that a plain struct with x and y is enough for DigestAddPointArray.
  struct P {
    double x, y;
  };
  Dbug::DigestAddPointArray(std::vector<P>{}, "none");
  EXPECT_EQ(Dbug::debugDigest(), "");
  Dbug::DigestAddPointArray(std::vector<P>{{0, 1}, {2, 3}, {4, 5}}, "apDeck");
  const QStringList lines = Dbug::debugDigest().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  // Indexes start at 0, so the third point is apDeck(2).
  EXPECT_EQ(lines.at(2), "251231_142305_042\tapDeck(2)\tPoint: x|y\t4\t5");
}

TEST_F(DbugTest, DigestStaysBoundedAndDropsOnlyWholeOldLines) {
  // Every entry is a 12-character stamp, a number, 1000 letters and a line end. The 3000 entries
  // come to about 3.05 million characters, which must exceed kDigestLimit for the dropping to be
  // exercised. With no line break inside a message, a digest that was cut in mid-line would begin
  // with a digit or an "m" instead of "•".
  const QString message(1000, QLatin1Char('m'));
  for (int i = 0; i < 3000; ++i) Dbug::DigestAdd(QString::number(i) + message);
  const QString d = Dbug::debugDigest();
  EXPECT_LE(d.size(), Dbug::kDigestLimit);
  EXPECT_TRUE(d.startsWith(QString::fromUtf8("•"))) << "the oldest line kept is whole";
  EXPECT_TRUE(d.endsWith("2999" + message + "\n"));
}

TEST_F(DbugTest, DataExportWritesTheStampedFileAndEmptiesTheData) {
  Dbug::DataAdd("row", 1);
  // Taken before the export, because a successful export empties the buffer.
  const QString before = Dbug::debugData();
  Dbug::DataToDisk("  two words  ");
  // The clock stands still, so the letters Aa, Ab and Ac are what keeps the three files of this
  // test apart. The name is trimmed and its inner blank becomes an underscore; ".txt" is added
  // unless the name brings one extension of its own, as table.csv does.
  QFile file(QDir(desktop()).filePath("251231_142305Aa_two_words.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), before);
  EXPECT_EQ(Dbug::debugData(), "");

  Dbug::DataToDisk(" \t ");  // empty data, default name, next letters
  EXPECT_TRUE(QFile::exists(QDir(desktop()).filePath("251231_142305Ab_DebugData.txt")));
  Dbug::DataToDisk("table.csv");
  EXPECT_TRUE(QFile::exists(QDir(desktop()).filePath("251231_142305Ac_table.csv")));
}

// A slash is dropped while a colon or a blank becomes an underscore, so " a/b:c d " ends as
// ab_c_d. A name with two periods is not taken to have an extension and gets another ".txt". In
// the long case 16 characters of stamp, 30 of name and 4 of extension make exactly 50.
TEST_F(DbugTest, ExportNamesAreCleanedAndKeepTheirExtension) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"", "251231_142305Aa_DebugData.txt"},
      {" a/b:c d ", "251231_142305Aa_ab_c_d.txt"},
      {"two.dots.txt", "251231_142305Aa_two.dots.txt.txt"},
      // Stamp (16), name and extension within 50 characters: the name is cut, never ".txt".
      {"AVeryLongExportNameThatRunsPastTheLimitOfFiftyCharacters",
       "251231_142305Aa_AVeryLongExportNameThatRunsPas.txt"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(Dbug::ExportFileName("251231_142305Aa_", k.name).toStdString(), k.file) << k.name;
}

TEST_F(DbugTest, ExportNeverReplacesAFileAndIsDevelopmentOnly) {
  // The name the next export would pick, given the fixed clock and the letters starting at Aa. The
  // block below closes the file, so its rows are on disk before the export looks for a free name.
  const QString taken = QDir(desktop()).filePath("251231_142305Aa_Taken.txt");
  {
    QFile earlier(taken);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run's rows");
  }
  Dbug::DataAdd("row", 1);
  EXPECT_TRUE(Dbug::DataToDisk("Taken"));
  QFile earlier(taken);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "an earlier run's rows");
  EXPECT_TRUE(QFile::exists(QDir(desktop()).filePath("251231_142305Aa_Taken_2.txt")));

  AppGlobals::instance().developMode = 0;
  Dbug::DataAdd("row", 2);
  // Outside development the export must answer false, write nothing and leave the rows where they
  // are.
  const QString rows = Dbug::debugData();
  EXPECT_FALSE(Dbug::DataToDisk("Release"));
  EXPECT_EQ(Dbug::debugData(), rows);
  EXPECT_TRUE(QDir(desktop()).entryList({"*Release*"}).isEmpty());
}

TEST_F(DbugTest, DataExportThatCannotWriteKeepsTheData) {
  const QString desk = desktop();
  const QString moved = desk + "_moved";
  ASSERT_TRUE(QDir().rename(desk, moved));
  {
    QFile blocker(desk);  // a file where the Desktop folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  QStringList reports;
  auto oldOpener = ErrorHandling::setReportOpener([&](const QString& t) { reports.append(t); });
  Dbug::DataAdd("precious", 42);
  const QString before = Dbug::debugData();
  Dbug::DataToDisk("Precious");
  // Results are collected first and checked only after the opener and the Desktop folder are back,
  // so a failed expectation below cannot leave later tests without a Desktop.
  const QString kept = Dbug::debugData();
  ErrorHandling::setReportOpener(oldOpener);
  QFile::remove(desk);
  QDir().rename(moved, desk);

  EXPECT_EQ(kept, before);
  ASSERT_FALSE(reports.isEmpty());  // the writer reported why
  Dbug::DataToDisk("Precious");     // a later try writes the same rows and empties them
  EXPECT_EQ(Dbug::debugData(), "");
  // The letters are Ab because the failed try had already used up Aa.
  QFile file(QDir(desk).filePath("251231_142305Ab_Precious.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), before);
}

// Counter values are microseconds, printed as seconds with six decimals. After the start at
// 5,000,000 the counter moves by 4213.4, which gives 5.004213 and a lap of .004213, without a
// leading zero. Each end also serves as the next start, so the last lap is 1.500000 and not
// 1.504213.
TEST_F(DbugTest, StopwatchLinesGiveTheCounterAndTheLap) {
  double counter = 5'000'000.0;  // microseconds since the computer started
  auto old = Dbug::setMicroCounter([&] { return counter; });
  Dbug::MicroRecordEndToDigest("");  // no start yet: the lap runs from 0
  Dbug::MicroRecordStart();
  counter += 4213.4;
  Dbug::MicroRecordEndToDigest("Clear Drawinging");
  counter += 1'500'000.0;
  Dbug::MicroRecordEndToDigest("SetupSide");  // measured from the end of the previous lap
  // Put back before the test ends, since the replacement reads the local counter by reference.
  Dbug::setMicroCounter(old);
  EXPECT_EQ(Dbug::debugDigest(), QString::fromUtf8("5.000000 • : 5.000000\n"
                                                   "5.004213 • Clear Drawinging: .004213\n"
                                                   "6.504213 • SetupSide: 1.500000\n"));
}

TEST_F(DbugTest, StackDumpIsOneFramedLogEntry) {
  SysLog::Capture log;
  Dbug::StackString();
  ASSERT_EQ(log.lines().size(), 1);
  const QString entry = log.lines().first();
  EXPECT_TRUE(entry.startsWith("\n\nSTACK STARTS HERE - Generated by Dbug.StackString\n\n"));
  EXPECT_TRUE(entry.endsWith("\nSTACK END HERE\n"));
  // The opening frame holds four line breaks and the closing one two, so more than six means that
  // something stands between them.
  EXPECT_GT(entry.count('\n'), 6) << "the frames stand between the frame lines";
}

// Each value that is known is followed by the mark, the last one too, while a missing value adds
// neither text nor mark. Numbers keep at most three decimals here and lose a leading zero: 1.0 /
// 3.0 becomes .333 and -0.5 becomes -.5. Truth values shrink to T and F, unlike the True written
// by DataAdd.
TEST_F(DbugTest, DebugStringJoinsTheValuesItKnows) {
  const QString m = QString::fromUtf8("🕴");
  EXPECT_EQ(Dbug::CreateDebugString(QVariant()), "");
  EXPECT_EQ(Dbug::CreateDebugString(qint64(3), QVariant(), 2.5, QStringLiteral("x"), true),
            "3" + m + "2.5" + m + "x" + m + "T" + m);
  EXPECT_EQ(Dbug::CreateDebugString(QVariant(), qint64(7)), "7" + m);
  EXPECT_EQ(Dbug::CreateDebugString(0.25, 1.0 / 3.0, -0.5, 3.0),
            ".25" + m + ".333" + m + "-.5" + m + "3" + m);
  EXPECT_EQ(Dbug::CreateDebugString(QPointF(1, 2), QPointF(3.5, 4)),
            QString::fromUtf8("1•2") + m + QString::fromUtf8("3.5•4") + m);
  // A 32-bit integer, a colour and an unknown object add nothing; a text
  // holding the marks stays as it is.
  EXPECT_EQ(Dbug::CreateDebugString(int(5), QVariant::fromValue(Color(0xFF0000)),
                                    QVariant::fromValue(Opaque{}), QString::fromUtf8("a🕴•b"), false),
            QString::fromUtf8("a🕴•b") + m + "F" + m);
}

}  // namespace
