// Reports of older editions' design files: the XML report (both forms), the
// line-based report, and the examiner's file rules. Sample files are written
// here from the descriptions of those formats.
#include <gtest/gtest.h>

#include "support/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "design/OldEditionReports.h"
#include "util/Clock.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

namespace R = OldEditionReports;

// The rule between the sections of the XML report, 59 hyphens long. It is compared exactly, so its
// length is part of the format.
const QString kSep = QString(59, QLatin1Char('-'));

using FileTestSupport::readAll;

// Returns void because ASSERT_TRUE needs that. A failure leaves this helper but not the calling
// test, which carries on and will fail at its own checks.
void writeFile(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(FileTestSupport::writeRaw(path, bytes)) << path.toStdString();
}

// Each odd spot in this sample exercises a rule. The first comment supplies the header lines and
// the unrelated one is dropped. The empty name is not printed, and the backslash in the note
// starts a new line. The count 5.9 is cut to 5 and printed as it stands, although just two
// locations have a height; the third, 1500, gets no row. Rocker and waterline points count as
// empty, whereas the seam points, with a total of 12, do not.
const char* kSampleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- QuendrelM2 design file
     
     written by version 2.1 -->
<!-- unrelated comment -->
<Boat>
  <!--  Date Saved: 04/02/2019  -->
  <description><name></name><designNote>first\second</designNote></description>
  <fundamental><length>5200</length><enter>210</enter></fundamental>
  <curveArea><CA_LocMaxArea>2900</CA_LocMaxArea></curveArea>
  <birdVw><seamWth><seamLocMaxWth>3000</seamLocMaxWth><seamMaxWth>560</seamMaxWth><birdSeamPara><SeamWth_B>50</SeamWth_B><SeamWth_mB>170</SeamWth_mB><SeamWth_mS>90</SeamWth_mS><SeamWth_S>85</SeamWth_S></birdSeamPara></seamWth><birdWtrLnPara><wtrLnWth_B>1</wtrLnWth_B></birdWtrLnPara></birdVw>
  <xSection><xSectionSide><sideType>3</sideType></xSectionSide><xSectionDeck><deckType>3</deckType></xSectionDeck></xSection>
  <deckPoint><totDeckPt>5.9</totDeckPt><deckLoc>1200</deckLoc><deckHt>310</deckHt><deckLoc>905</deckLoc><deckHt>295</deckHt><deckLoc>1500</deckLoc></deckPoint>
  <rockPoint><totRckPt>0</totRckPt></rockPoint>
  <seamVrtPoint><totSeamVrtPt>12</totSeamVrtPt></seamVrtPoint>
  <wtrPoint/>
</Boat>
)";

// The report of kSampleXml, worked out line by line from the report's rules.
QStringList sampleReport(const QString& title, const QString& sideType) {
  // Title and side type are parameters because the two entry points differ there. Missing elements
  // keep their label with nothing after it, such as "Leave" and "Max area". Deck locations are
  // padded to ten characters, so 1200 is followed by six blanks and 905 by seven. The empty last
  // entry makes the joined text end with a line feed.
  return {title, kSep, "",
          "QuendrelM2 design file", "written by version 2.1", "",
          kSep, "",
          "DESIGN DESCRIPTION", "", "  Notes: first\n    second", "", kSep, "",
          "  Date Saved: 04/02/2019", "", kSep, "",
          "FUNDAMENTAL DIMENSIONS", "", "  Length:              5200", "  Enter (bow start):  210",
          "  Leave (stern end):  ", "", kSep, "",
          "CURVE OF AREAS", "", "  Location of max area:  2900", "  Max area:              ", "", kSep, "",
          "BIRD'S EYE VIEW (PLAN VIEW)", "", "  Seam Width:", "    Location of max width:  3000",
          "    Max width:              560", "    Parameters:  B=50, mB=170, mS=90, S=85", "", kSep, "",
          "CROSS SECTION", "", "  Side:", "    Side type:          " + sideType, "    Fair/straight side: ",
          "    Min seam half:      ", "    Control point side: ", "", "  Deck:", "    Deck type:          3",
          "    Deck peak:          ", "    Fair arch deck:     ", "    Control point deck: ", "    Deck soft:          ",
          "", kSep, "",
          "DECK POINTS (5 total)", "", "  Location    Height", "  --------    ------", "  1200      310",
          "  905       295", "", kSep, "",
          "ADDITIONAL POINT SETS (all empty in this file):", "  Rocker points, Waterline points", ""};
}

// Each test gets a temporary folder of its own, removed afterwards, so a report found there was
// written by that same test. The dialog scope records the messages that the parser would show.
class OldReports : public ::testing::Test {
 protected:
  QString out(const QString& name) { return QDir(dir.path()).filePath(name); }
  QTemporaryDir dir;
  ScriptedDialogService::Scope dialogs;
};

TEST_F(OldReports, XmlReportOfASampleDesign) {
  ASSERT_TRUE(R::ParseDesignXML(QString::fromUtf8(kSampleXml), out("r.txt")));
  EXPECT_EQ(readAll(out("r.txt")), sampleReport("QuendrelM2 Design File", "Sponson").join('\n'));
  // Success is silent: the parser leaves any announcement to its caller.
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(OldReports, TheFileFormReadsTheFileAndPrintsTypeCodes) {
  writeFile(out("old.xml"), kSampleXml);
  ASSERT_TRUE(R::ParseDesignXMLFile(out("old.xml"), out("r.txt")));
  // The file form prints the side type as its code, 3, where the text form prints "Sponson". The
  // deck type shows as 3 in both.
  EXPECT_EQ(readAll(out("r.txt")), sampleReport("Quendrel M2 Design File", "3").join('\n'));

  // The check looks at the very first character, so one leading blank is enough for a refusal. The
  // message quotes the first ten characters, blank included; for an empty file it quotes nothing.
  const struct {
    QByteArray content;
    const char* message;
  } refused[] = {
      {" <?xml version=\"1.0\"?><r/>", "Does not look like a QuendrelM2 file. Starts with:  <?xml ver"},
      {"", "Does not look like a QuendrelM2 file. Starts with: "},
  };
  for (const auto& c : refused) {
    dialogs->requests.clear();
    writeFile(out("bad.xml"), c.content);
    EXPECT_FALSE(R::ParseDesignXMLFile(out("bad.xml"), out("bad-report.txt")));
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].text, QString::fromLatin1(c.message));
  }
  dialogs->requests.clear();
  EXPECT_FALSE(R::ParseDesignXMLFile(out("missing.xml"), out("bad-report.txt")));
  // value(0) gives an empty request when none was recorded, so a missing dialog fails the
  // comparison instead of indexing past the end.
  EXPECT_EQ(dialogs->requests.value(0).text, "Input file not found.");
  EXPECT_FALSE(QFile::exists(out("bad-report.txt")));
}

TEST_F(OldReports, XmlEdgeCases) {
  // In the length case, dropping the form feed and the escape character leaves 5200. The literal
  // is split after \x1b because the compiler would otherwise take the following 0 into the escape.
  // In the deck case -3.7 is cut towards zero to -3, and the twelve-digit location overruns its
  // column, so the height 7 follows it at once.
  const struct {
    const char* xml;
    QStringList expected;
  } cases[] = {
      // A root of any name with nothing in it: title and two separators.
      {"<?xml version=\"1.0\"?><anything/>", {"QuendrelM2 Design File", kSep, "", kSep, ""}},
      // Control characters go before parsing; the value keeps the rest.
      {"<?xml version=\"1.0\"?><r><fundamental><length>52\f0\x1b" "0</length></fundamental></r>",
       {"QuendrelM2 Design File", kSep, "", kSep, "", "FUNDAMENTAL DIMENSIONS", "", "  Length:              5200",
        "  Enter (bow start):  ", "  Leave (stern end):  ", "", kSep, ""}},
      // Element names ignore letter case; lookups stay one level deep; a
      // missing type code is 0; a long location is not cut.
      {"<?xml version=\"1.0\"?><r><XSECTION><xSectionSide/><xSectionUW><minKeelHalf>40</minKeelHalf></xSectionUW>"
       "</XSECTION><deckPoint><deckLoc>123456789012</deckLoc><deckHt>7</deckHt><totDeckPt>-3.7</totDeckPt></deckPoint>"
       "<rockPoint><totRckPt>5</totRckPt></rockPoint></r>",
       {"QuendrelM2 Design File", kSep, "", kSep, "", "CROSS SECTION", "", "  Side:", "    Side type:          Hollow",
        "    Fair/straight side: ", "    Min seam half:      ", "    Control point side: ", "", "  Underwater:",
        "    Min keel half:  40", "", kSep, "", "DECK POINTS (-3 total)", "", "  Location    Height",
        "  --------    ------", "  1234567890127", "", kSep, ""}},
      // A product comment inside the root is not a header comment.
      {"<?xml version=\"1.0\"?><r><!-- QuendrelM2 --></r>", {"QuendrelM2 Design File", kSep, "", kSep, ""}},
  };
  for (const auto& c : cases) {
    // Every case writes to the same path, so the previous report is removed first; otherwise an
    // old file could be mistaken for a new one.
    QFile::remove(out("e.txt"));
    ASSERT_TRUE(R::ParseDesignXML(QString::fromLatin1(c.xml), out("e.txt"))) << c.xml;
    EXPECT_EQ(readAll(out("e.txt")), c.expected.join('\n')) << c.xml;
  }
}

TEST_F(OldReports, XmlFailuresWriteNoReport) {
  // Not well formed.
  EXPECT_FALSE(R::ParseDesignXML("<?xml version=\"1.0\"?><r><b></r>", out("f.txt")));
  // Asserted, not merely expected, because the next line indexes the first request.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_TRUE(dialogs->requests[0].text.startsWith("XML parsing error: "));
  EXPECT_FALSE(QFile::exists(out("f.txt")));

  // A deck point without content fails inside the report: reported, no file.
  {
    SysLog::Capture log;
    // The XML itself is well formed; the trouble comes from the empty location while the report is
    // being made. That is logged as an exception, and not even a partly written file may remain.
    EXPECT_FALSE(R::ParseDesignXML("<?xml version=\"1.0\"?><r><deckPoint><deckLoc/><deckHt>1</deckHt></deckPoint></r>",
                                   out("f.txt")));
    EXPECT_TRUE(log.contains("Exception - winEnterExit.ParseDesignXML"));
    EXPECT_FALSE(QFile::exists(out("f.txt")));
  }

  // A folder that does not exist.
  dialogs->requests.clear();
  // Here the XML is fine and the output path is not. The user gets one message with the reason,
  // and the method returns false like the other failures.
  EXPECT_FALSE(R::ParseDesignXML("<?xml version=\"1.0\"?><r/>", out("no/such/folder/f.txt")));
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_TRUE(dialogs->requests[0].text.startsWith("Could not create output file: "));
}

TEST_F(OldReports, NoExternalEntityIsEverRead) {
  writeFile(out("secret.txt"), "TOPSECRET");
  // The document declares an entity that points to a file just written by this test, and uses it
  // as the boat's name. A parser that resolved it would copy that file's text into the report.
  const QString xml = QStringLiteral(
                          "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://%1\">]>"
                          "<r><description><name>&x;</name></description></r>")
                          .arg(out("secret.txt"));
  // The result is ignored on purpose: refusing the text or reporting it without the entity would
  // both do. What counts is that the content of the other file does not turn up.
  R::ParseDesignXML(xml, out("x.txt"));
  EXPECT_FALSE(readAll(out("x.txt")).contains("TOPSECRET"));
}

// ---- the oldest edition's line-based file ----

// A line-based file of the given number of lines; line i holds "v<i>" except
// where told otherwise.
QString h8File(int lineCount, std::initializer_list<std::pair<int, const char*>> set) {
  QStringList lines;
  for (int i = 0; i < lineCount; ++i) lines << QStringLiteral("v%1").arg(i);
  lines[0] = "MorvaneH8 design";
  lines[49] = "4";
  lines[50] = "2";
  lines[65] = "1.5708";
  lines[66] = "0.52";
  lines[72] = "My note";
  lines[85] = "0";
  // Applied last, so a test can override the fixed lines as well as the filler. The indexes must
  // lie below lineCount.
  for (const auto& [i, text] : set) lines[i] = QString::fromLatin1(text);
  return lines.join('\n');
}

TEST(H8Report, HeaderAndBodyOfA86LineFile) {
  // The retrieval time in the header comes from the clock, so it is fixed here. It is written
  // month first, which makes March 7 read 03/07/2024.
  Clock::Fixed clock(QDateTime(QDate(2024, 3, 7), QTime(9, 5)));
  const QString report = R::ParseQuendrelH8(h8File(86, {}), "Old Hull");
  const QString header =
      "QuendrelH8 Design File\nOriginal File Name\tOld Hull\nRetrieved: \t03/07/2024 09:05\n"
      "Measurement Units: \tmillimeters\nDesign Note: \tMy note\n";
  ASSERT_TRUE(report.startsWith(header)) << report.left(300).toStdString();
  EXPECT_FALSE(report.endsWith('\n'));
  const QStringList body = report.mid(header.size()).split('\n');
  // Asserted so that the numbered lookups below stay in range. With a deck point count of 0 the
  // total is the last line; each point would add two more.
  ASSERT_EQ(body.size(), 72);
  const struct {
    int no;  // 1-based line of the body
    const char* text;
  } lines[] = {
      {1, "-----------"},
      {2, "Name\tv1"},
      {3, "Length\tv4"},
      {4, "Enter\tv2"},
      {7, "Curve of Areas Parameters"},
      {16, "Location of Maximum Width\tv16"},
      {17, "Maximum Width\tv15"},
      {24, "Location of Maximum Width\tv22"},
      {32, "In QuendrelZ4, this is not independently determined."},
      {33, "Location of Seam Height Minimum\tv34"},
      {44, "Location of Deepest Hull (draft)\tv39"},
      {52, "maxWatAngRadian\tNo Constraint"},
      {53, "maxKeelAngRadian\t0.52"},
      {55, "AddAngleSide\tv68\tlittle extra angle when iSideConstraint is enabled // Self.XG.iAddAngSide "},
      {58, "SideType\tCircle\tSelf.XG.iSideType"},
      {60, "oldTwoSideBezier_1\tv56"},
      {61, "oldTwoSideBezier_2\tv57\tSelf.coreNow_Int.set(CJ_CP_SIDE, SideCP, Round((oldTwoSideBezier_1 + "
           "oldTwoSideBezier_2) / 2)) // cp is control point // Self.XG.iSideCP"},
      {64, "DeckType\tBezier"},
      {65, "DeckPeak\tv51\tSelf.XG.iDeckType"},
      {67, "oldTwoDeckBezier_1\tv58\tSelf.coreNow_Int.set(CJ_CP_DECK, DeckCP ,Round((oldTwoDeckBezier_1 + "
           "oldTwoDeckBezier_2) / 2)) // Self.XG.iDeckCP"},
      {71, "ProDeckSoft\tv60\tthis is 1 to 10 which will translate to .1 to 10"},
      {72, "Total Deck Points\t0"},
  };
  for (const auto& l : lines) EXPECT_EQ(body[l.no - 1], QString::fromLatin1(l.text)) << l.no;
}

TEST(H8Report, AnglesAndTypeCodes) {
  // An angle of about a quarter turn, pi/2 or 1.5708, stands for no limit. 1.5707 still counts as
  // that and 1.5706 does not, so it is printed as given. Text that is no number is passed through
  // unchanged.
  const struct {
    const char* angle;
    const char* shown;
  } angles[] = {{"1.5708", "No Constraint"}, {"1.5707", "No Constraint"}, {"1.57079632679", "No Constraint"},
                {"1.5706", "1.5706"},         {"0.52", "0.52"},            {"abc", "abc"}};
  for (const auto& a : angles) {
    const QString r = R::ParseQuendrelH8(h8File(86, {{65, a.angle}}), "x");
    // The line feeds on both sides pin the whole line, so "1.5706" cannot pass as part of a longer
    // value.
    EXPECT_TRUE(r.contains("\nmaxWatAngRadian\t" + QString::fromLatin1(a.shown) + "\n")) << a.angle;
  }
  // Known codes become words and others are printed as they are, such as side type 7 or deck type
  // 3. The side type ends in a tab because a remark follows on the same line; the deck type ends
  // its line.
  const struct {
    int line;
    const char* code;
    const char* shown;
  } types[] = {{49, "4", "SideType\tCircle\t"}, {49, "7", "SideType\t7\t"}, {49, "0", "SideType\tHollow\t"},
               {50, "2", "DeckType\tBezier\n"}, {50, "3", "DeckType\t3\n"}, {50, "0", "DeckType\tSemi-Ellipse\n"}};
  for (const auto& t : types) {
    const QString r = R::ParseQuendrelH8(h8File(86, {{t.line, t.code}}), "x");
    EXPECT_TRUE(r.contains(QString::fromLatin1(t.shown))) << t.line << " " << t.code;
  }
}

TEST(H8Report, DeckPointsAndShortFiles) {
  // Two pairs from lines 86 to 89.
  QString r = R::ParseQuendrelH8(h8File(90, {{85, "2"}}), "x");
  EXPECT_TRUE(r.endsWith("Total Deck Points\t2\nLocation\tv86\nHeight\tv87\nLocation\tv88\nHeight\tv89"));
  // A final line end gives an empty last line: the last height is empty.
  r = R::ParseQuendrelH8(h8File(87, {{85, "1"}}) + "\n", "x");
  EXPECT_TRUE(r.endsWith("Location\tv86\nHeight\t"));
  // Values stand exactly as in the file.
  r = R::ParseQuendrelH8(h8File(86, {{1, "  007 "}}), "x");
  EXPECT_TRUE(r.contains("\nName\t  007 \n"));

  SysLog::Capture log;
  EXPECT_EQ(R::ParseQuendrelH8(h8File(90, {{85, "3"}}), "x"), "");   // the third pair is not there
  EXPECT_EQ(R::ParseQuendrelH8(h8File(86, {}).section('\n', 0, 84), "x"), "");  // 85 lines
  // A count that is not a number fails the report instead of being taken as 0.
  EXPECT_EQ(R::ParseQuendrelH8(h8File(86, {{85, "many"}}), "x"), "");
  EXPECT_TRUE(log.contains("Exception - winEnterExit.ParseQuendrelH8"));
  // A huge count ends at the file's end, not after counting to it.
  EXPECT_EQ(R::ParseQuendrelH8(h8File(90, {{85, "9223372036854775807"}}), "x"), "");
}

// ---- the examiner's rules ----

TEST(OldFileExaminer, KindsAndLengths) {
  // Long enough to lift the short openings below over the lower limit of 100, so that their
  // beginning decides the kind.
  const QString pad = QString(200, 'x');
  // Lengths from 100 to 10000 are accepted, both ends included. Length is judged before content: a
  // proper design opening with 10000 more characters is still WrongLength. A text that starts with
  // "MorvaneH8" also starts with "Morvane", so the longer opening has to be tested first.
  const struct {
    QString text;
    R::OldFileKind kind;
  } cases[] = {
      {QString(99, 'x'), R::OldFileKind::WrongLength},
      {QString(100, 'x'), R::OldFileKind::Unknown},
      {QString(10000, 'x'), R::OldFileKind::Unknown},
      {QString(10001, 'x'), R::OldFileKind::WrongLength},
      {"{\n    \"Name\": \"Hull\"" + pad, R::OldFileKind::CurrentDesign},
      {"{\n    \"Name\": \"Hull\"" + QString(10000, 'x'), R::OldFileKind::WrongLength},
      {"<?xml" + pad, R::OldFileKind::XmlDesign},
      {"MorvaneH8" + pad, R::OldFileKind::H8Design},
      {"MorvaneX" + pad, R::OldFileKind::OtherMorvane},
      {" <?xml" + pad, R::OldFileKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(R::Classify(c.text), c.kind) << c.text.left(20).toStdString();

  // Line ends are normalised before the test, and counted after it.
  const QString crlf = R::NormalizeLineEnds("{\r\n    \"Name\":\r" + pad);
  // The opening of a current design is matched with a plain line feed, so a file saved with CR LF
  // would not be recognised without this step. A lone CR becomes a line feed too.
  EXPECT_EQ(R::Classify(crlf), R::OldFileKind::CurrentDesign);
  EXPECT_EQ(R::NormalizeLineEnds("a\r\nb\rc\n"), "a\nb\nc\n");
  // A character beyond the basic plane counts once.
  EXPECT_EQ(R::CharacterCount(QString::fromUtf8("🛶a")), 2);
}

TEST(OldFileExaminer, ReportNames) {
  // A name that begins with a digit gets "_" in front, so it cannot run into the digits of the
  // time stamp. Blanks are kept. For "a.TXT.txt" the first ".txt" in either letter case is removed
  // and the second stays, which leaves "a.txt".
  const struct {
    const char* file;
    const char* report;
  } cases[] = {
      {"Hull7.txt", "240307_0905Hull7🛶.txt"},
      {"2Seat.txt", "240307_0905_2Seat🛶.txt"},
      {"My Boat", "240307_0905My Boat🛶.txt"},
      {"a.TXT.txt", "240307_0905a.txt🛶.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(R::ReportFileName(R::ReportBaseName(QString::fromUtf8(c.file)), "240307_0905"), QString::fromUtf8(c.report))
        << c.file;
}

}  // namespace

namespace {

// The location column is ten characters wide, counted as a reader counts
// them: a boat emoji is one character though it takes two UTF-16 units.
TEST(OldReportColumns, DeckLocationsPadByCharacters) {
  // The first location is split after \xb6 because a hex escape would otherwise swallow the digits
  // 12 that follow.
  const QString xml = QString::fromUtf8(
      "<?xml version=\"1.0\"?><r><deckPoint><deckLoc>\xf0\x9f\x9b\xb6" "12</deckLoc><deckHt>7</deckHt>"
      "<deckLoc>\xc3\xa9t\xc3\xa9</deckLoc><deckHt>8</deckHt><deckLoc>1234567890</deckLoc><deckHt>9</deckHt>"
      "</deckPoint></r>");
  R::XmlDocument doc;
  QString error;
  // Goes straight to the parser and the line builder, so no file is written. The parse is asserted
  // because the lines below are built from doc.
  ASSERT_TRUE(R::ParseXml(xml, doc, &error)) << error.toStdString();
  const QStringList lines = R::XmlReportLines(doc, R::XmlForm::Text);
  // The emoji and "12" are three characters, so seven blanks follow; counted in UTF-16 units there
  // would be just six.
  EXPECT_TRUE(lines.contains(QString::fromUtf8("  \xf0\x9f\x9b\xb6" "12       7"))) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains(QString::fromUtf8("  \xc3\xa9t\xc3\xa9       8")));
  // Ten characters fill the column exactly, which leaves no blank before the height 9.
  EXPECT_TRUE(lines.contains(QStringLiteral("  12345678909")));
}

}  // namespace
