/*
 * Exercises the help text from parsing through lookup to the window that opens, first on small
 * made-up texts and then on the program's own help. Text becomes a dictionary keyed by id,
 * ShowHelp looks an id up and splits its record, and the body decides which of two window kinds
 * appears. The dictionary is shared between tests, so each test fills or clears it before relying
 * on it; the HelpDatabase fixture does this for the tests of the real pages. Windows, messages,
 * reports and log lines are read back from a HelpHarness, which has to exist before ShowHelp is
 * called.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "HelpTestSupport.h"
#include "support/WindowCheck.h"

namespace {

const QString US = QString(Help::kFieldSeparator);
const QString ETX = QString(Help::kRecordMark);

// Joins the five fields in stored order and adds no record mark, so callers append ETX themselves.
// After parsing, the id becomes the key and the stored value holds just the remaining four fields.
QString record(const QString& id, const QString& title, const QString& body, const QString& w,
               const QString& h) {
  return id + US + title + US + body + US + w + US + h;
}

// Every help page of the program: id, title, requested size, whether HTML.
struct Expected {
  qint64 id;
  const char* title;
  // A 0 in either size field means that the size comes from the text. Page 9007 with 340 by 0 is
  // therefore measured like a page with 0 by 0.
  int width;
  int height;
  bool html;
};
// Must match the help text row for row, since its length is compared with the dictionary's size.
// Titles are compared exactly, so the double blanks in 310, 714 and 715 count, and the strings are
// read as UTF-8.
const Expected kPages[] = {
    {101, "Overview EnterExit", 446, 488, true},
    {104, "Name", 640, 627, true},
    {106, "Open", 0, 0, false},
    {108, "Save Default", 0, 0, true},
    {112, "Save …", 563, 631, true},
    {116, "Revert", 340, 217, false},
    {118, "Accessing QuendrelM2 Designs", 640, 673, true},
    {201, "Designer", 340, 200, false},
    {202, "Design Note", 563, 324, true},
    {204, "Curve of Areas", 844, 707, true},
    {212, "Length", 340, 200, true},
    {216, "Location of Maximum Underwater Area", 835, 666, true},
    {220, "Enter", 840, 605, true},
    {224, "Displacement", 638, 427, true},
    {228, "Leave", 640, 583, true},
    {232, "Waterline Length", 840, 663, true},
    {236, "Curve of Areas Adjuster", 700, 530, true},
    {240, "Displacement Length Ratio", 640, 763, true},
    {244, "Midship Coefficient", 726, 928, true},
    {246, "Block Coefficient", 0, 0, true},
    {248, "Prismatic Coefficient", 840, 784, true},
    {252, "Prismatic Coefficient Bow Only", 340, 200, true},
    {256, "Prismatic Coefficient Stern Only", 788, 605, true},
    {258, "Center of Buoyancy", 560, 420, true},
    {304, "Profile", 640, 443, true},
    {308, "Bow Tweak", 590, 454, true},
    {309, "Yellow Dot Distance from Bow", 0, 0, false},
    {310, "Yellow Dot  Distance from Waterline", 0, 0, false},
    {312, "Bow Curve", 0, 0, true},
    {316, "Bow Seam Height", 0, 0, false},
    {320, "Draft", 0, 0, true},
    {324, "Delete Deck Dock", 469, 287, true},
    {328, "Stern Seam Height", 0, 0, false},
    {332, "Stern Curve", 0, 0, true},
    {336, "Start Flat Section", 340, 200, true},
    {340, "End Flat Section", 340, 300, true},
    {344, "Enter", 840, 682, true},
    {348, "Leave", 840, 682, true},
    {404, "Seamline", 1040, 1003, true},
    {408, "Maximum Width", 480, 291, true},
    {412, "Location Maximum Width", 380, 226, true},
    {416, "Overhead Seamline Curve Adjuster", 640, 470, true},
    {420, "Seam Angle", 609, 465, true},
    {504, "Waterline", 665, 471, true},
    {508, "Maximum Width Waterline", 383, 317, true},
    {512, "Location Maximum Waterline Width", 450, 310, true},
    {516, "Waterline Curve Adjuster", 686, 612, true},
    {604, "CrossX (Cross-Section)", 701, 617, true},
    {608, "Deck Specfiy", 613, 238, true},
    {612, "Hex", 340, 364, true},
    {616, "Side Specify", 448, 322, true},
    {620, "Position Specify", 0, 0, false},
    {621, "Interval Between Stations", 0, 0, true},
    {624, "Deck Height", 0, 0, false},
    {628, "Seam Height", 0, 0, false},
    {632, "Seam Width", 0, 0, false},
    {636, "Waterline Width", 0, 0, false},
    {640, "Draft", 0, 0, false},
    {644, "Underwater Area", 0, 0, false},
    {648, "Wetted Surface", 0, 0, false},
    {704, "Angle", 732, 706, true},
    {708, "Position", 458, 384, true},
    {712, "Multiple Sections", 340, 220, false},
    {714, "Selected  Cross-Sections (Bow Half)", 394, 235, false},
    {715, "Selected  Cross-Sections (Stern Half)", 394, 239, false},
    {716, "Side Angle", 340, 200, true},
    {718, "Draft (cm)", 382, 235, true},
    {720, "Bottom Angle", 382, 336, true},
    {4000, "Help Overview RR66", 100, 200, true},
    {9001, "Position Line Units", 340, 314, true},
    {9002, "Deck Ht", 340, 200, false},
    {9003, "Hull Ht", 340, 200, false},
    {9004, "Seam Ht", 340, 200, false},
    {9005, "Seam Wth", 340, 200, false},
    {9006, "Waterline Wth", 340, 200, false},
    {9007, "Underwater Area", 340, 0, false},
    {9008, "Deck Hull Distance", 340, 200, false},
};

class HelpDatabase : public ::testing::Test {
 protected:
  // Runs before each test of this fixture. The plain tests replace or clear the same dictionary,
  // so without the refill the results would depend on the order of the tests.
  void SetUp() override { Help::FillDictionaryFromHELP_TEXT(); }
};

}  // namespace

TEST(HelpText, ParsesRecordsExactlyAndLaterDuplicatesWin) {
  // Two marks with nothing but a line feed between them form an empty record, which must add no
  // entry. The line feeds after the marks also stand in front of the ids 8 and 7 and must not
  // spoil reading them.
  const QString text = record("7", "Seven", "line one\n  line two  ", "340", "0") + ETX + "\n" + ETX + "\n" +
                       record("8", "Eight", "x", "1", "2") + ETX + "\n" +
                       record("7", "Again", "y", "3", "4") + ETX + "\n";
  Help::FillDictionaryFromText(text);
  const Help::Dictionary* d = Help::helpDict();
  ASSERT_NE(d, nullptr);
  // Two entries remain: the empty record is dropped and the second record 7 replaces the first.
  EXPECT_EQ(d->size(), 2);
  EXPECT_EQ(d->value(7), "Again" + US + "y" + US + "3" + US + "4");
  EXPECT_EQ(d->value(8), "Eight" + US + "x" + US + "1" + US + "2");

  // A body keeps its line feeds and blanks; the last record loses its mark.
  Help::FillDictionaryFromText(record("7", "Seven", "line one\n  line two  ", "340", "0") + ETX);
  EXPECT_EQ(Help::helpDict()->value(7), "Seven" + US + "line one\n  line two  " + US + "340" + US + "0");
  // The stored value no longer contains the id, so SplitRecord is given it separately.
  const Help::Page p = Help::SplitRecord(Help::helpDict()->value(7), 7);
  EXPECT_EQ(p.width, 340);
  EXPECT_EQ(p.height, 0);
}

TEST(HelpLookup, HtmlBodiesGoToTheHtmlWindowAndOthersToThePlainOne) {
  // An opening tag or an entity makes a body HTML, even in the middle of plain text. A lone
  // closing tag does not, nor do loose ampersands, semicolons and angle brackets.
  const struct {
    const char* body;
    bool html;
  } cases[] = {
      {"Look for a design file to open.", false},
      {"", false},
      {"  \n\t ", false},
      {"<p>Paragraph", true},
      {"text with <b>bold</b> words", true},
      {"only a closing </p> tag", false},
      {"a&nbsp;b", true},
      {"Tom & Jerry; 3 < 4 > 2", false},
  };
  for (const auto& c : cases) {
    // A fresh harness for each case starts with an empty list, so the count of one belongs to this
    // body alone.
    HelpHarness h;
    Help::FillDictionaryFromText("3" + US + "Kind" + US + QString::fromUtf8(c.body) + US + "400" + US +
                                 "300" + ETX);
    Help::ShowHelp(3);
    ASSERT_EQ(h.shown.size(), 1) << c.body;
    EXPECT_EQ(h.shown.first().kind, c.html ? "winHelpHTML" : "winHelpSimple") << c.body;
    EXPECT_EQ(h.shown.first().page, QString::fromUtf8(c.body));
  }
}

TEST_F(HelpDatabase, EveryPageOpensInItsWindowWithItsTitleAndSize) {
  HelpHarness h;
  // Catches a page that was added to the help text without a row here; the loop catches the
  // reverse, a row whose page does not exist.
  EXPECT_EQ(Help::helpDict()->size(), static_cast<qsizetype>(std::size(kPages)));
  // The cap also explains the 1024 in the list of text widths below: the widest column would give
  // 1000 + 40 = 1040 and is cut to 1024.
  const QSize cap(1024, 800);  // 80 % of the harness's 1280 x 1000 area
  for (const Expected& e : kPages) {
    // One harness serves all the pages, so the previous page's window has to go before the count
    // is checked.
    h.shown.clear();
    Help::ShowHelp(e.id);
    ASSERT_EQ(h.shown.size(), 1) << e.id;
    const ShownWindow& w = h.shown.first();
    EXPECT_EQ(w.kind, e.html ? "winHelpHTML" : "winHelpSimple") << e.id;
    EXPECT_EQ(w.title, QString::fromUtf8(e.title)) << e.id;
    EXPECT_FALSE(w.page.trimmed().isEmpty()) << e.id;
    EXPECT_TRUE(w.viewEnabled && w.viewReadOnly) << e.id;
    // Stored sizes are raised to 340 by 200 and cut to the cap, each side on its own. Page 404
    // asks for 1040 by 1003 and gets 1024 by 800; page 4000 asks for 100 by 200 and gets 340 by
    // 200.
    if (e.width != 0 && e.height != 0) {
      EXPECT_EQ(w.size, QSize(std::min(std::max(e.width, 340), cap.width()),
                              std::min(std::max(e.height, 200), cap.height())))
          << e.id;
    } else {
      // Sized from the text: one of the five column widths plus 40.
      EXPECT_TRUE(QList<int>({340, 440, 640, 840, 1024}).contains(w.size.width()))
          << e.id << " " << w.size.width();
      EXPECT_GE(w.size.height(), 200) << e.id;
      EXPECT_LE(w.size.height(), cap.height()) << e.id;
    }
    // Inside the area, near its top right corner.
    EXPECT_EQ(w.pos, QPoint(1280 - w.size.width() - 4, 28)) << e.id;
  }
  EXPECT_TRUE(h.reports.isEmpty()) << h.reports.join("\n").toStdString();
  EXPECT_TRUE(h.messages().isEmpty());
}

TEST_F(HelpDatabase, EveryPageIsReachableAndDoneClosesItByMouse) {
  HelpHarness h;
  for (const Expected& e : kPages) {
    SCOPED_TRACE(e.id);
    // Starts as true so that the test fails if the callback never runs.
    bool stillOpen = true;
    // Runs inside ShowHelp while the window still exists. The harness does not show the window
    // itself, so it is shown here before it can be clicked.
    h.whileShown = [&](HelpWindowBase& w) {
      w.show();
      WindowCheck::expectReachable(&w, w.size());
      WindowCheck::clickAtCentre(w.pbDone());
      stillOpen = w.isVisible();
    };
    Help::ShowHelp(e.id);
    EXPECT_FALSE(stillOpen);
  }
  EXPECT_TRUE(h.reports.isEmpty()) << h.reports.join("\n").toStdString();
}

TEST_F(HelpDatabase, CoefficientPagesSayTheValuesFollowEveryChange) {
  // The curve-of-areas window recomputes its coefficients after every change,
  // not only when it opens.
  for (qint64 id : {204, 244, 258}) {
    const QString body = Help::SplitRecord(Help::helpDict()->value(id), id).body;
    EXPECT_TRUE(body.contains("recomputed after every change")) << id;
  }
  // The opposite wording is searched for on all pages, not just on the three that must carry the
  // new sentence.
  for (const Expected& e : kPages) {
    const QString body = Help::SplitRecord(Help::helpDict()->value(e.id), e.id).body;
    EXPECT_FALSE(body.contains("when this window opens") || body.contains("when the window opens")) << e.id;
  }
}

TEST_F(HelpDatabase, MissingPageIsReportedAndOpensNothing) {
  // Zero and negative ids take the same path as an unknown one: one message, one log line and no
  // window.
  for (qint64 id : {999LL, 0LL, -1LL}) {
    HelpHarness h;
    Help::ShowHelp(id);
    EXPECT_TRUE(h.shown.isEmpty());
    EXPECT_EQ(h.messages(), QStringList{"No Help Found for ID: " + QString::number(id)});
    ASSERT_EQ(h.log.lines().size(), 1);
    // The date and time are compared as literal text, so this holds only while the log's stamp
    // under test is that fixed moment.
    EXPECT_TRUE(h.log.lines().first().startsWith("2025 § 07/01/25 2246 ¢ • "));
    EXPECT_TRUE(h.log.lines().first().endsWith(" • No Help Entry found: ID -> " + QString::number(id)));
  }
}

TEST(HelpLookup, DamagedRecordOrNoDictionaryIsReportedNotShown) {
  HelpHarness h;
  // With no dictionary at all, the lookup ends in a failure report, not in the message used for an
  // unknown id.
  Help::ClearDictionary();
  Help::ShowHelp(101);
  EXPECT_EQ(h.reports.size(), 1);

  // Four fields instead of five: the height is missing. The id is found, and the failure comes
  // when the record is taken apart.
  Help::FillDictionaryFromText("5" + US + "Title" + US + "body" + US + "300" + ETX);
  Help::ShowHelp(5);
  // Reports add up within one harness, so this is the second one. Stopping here on a wrong count
  // also keeps last() from being called on an empty list.
  ASSERT_EQ(h.reports.size(), 2);
  EXPECT_TRUE(h.reports.last().contains("OutOfBoundsException in Help.ShowHelp"));
  EXPECT_TRUE(h.shown.isEmpty());
  EXPECT_TRUE(h.log.contains("Exception - Help.ShowHelp"));
}

TEST_F(HelpDatabase, PagesLoadNothingAndLinkOnlyToTheWeb) {
  // Group 1 captures what stands between the double quotes of a link, so the loop below can judge
  // the bare target.
  static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
  for (const Expected& e : kPages) {
    const QString body = Help::SplitRecord(Help::helpDict()->value(e.id), e.id).body;
    EXPECT_FALSE(body.contains("<script", Qt::CaseInsensitive)) << e.id;
    EXPECT_FALSE(body.contains("src=", Qt::CaseInsensitive)) << e.id;
    // Goes through every match in the body, since a page may hold several links. A target starting
    // with # points into the same page.
    for (auto it = href.globalMatch(body); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(target.startsWith('#') || target.startsWith("https://"))
          << e.id << " " << target.toStdString();
    }
  }
}

TEST_F(HelpDatabase, BackupPageStatesTheStampTheProgramWrites) {
  // Page 104 must describe the stamp as hours and minutes; the second check rejects a text that
  // puts seconds right after the hours.
  const QString body = Help::SplitRecord(Help::helpDict()->value(104), 104).body;
  EXPECT_TRUE(body.contains("YYMMDD_HHMM"));
  EXPECT_FALSE(body.contains("HHSS"));
}
