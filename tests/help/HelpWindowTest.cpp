/*
 * Follows a help window from the choice of its size to its closing. The geometry functions are
 * called directly with made-up text heights and screen areas, which needs no window. The other
 * tests mostly open windows through Help::ShowHelp under a HelpHarness and act on them in
 * whileShown, which runs before ShowHelp returns. The Done test also writes a real file to the
 * desktop folder and removes it again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "HelpTestSupport.h"
#include "help/winHelpHTML.h"
#include "help/winHelpSimple.h"
#include "support/WindowCheck.h"
#include "util/Clock.h"

namespace HG = HelpWindowGeometry;

// The five heights belong to the wrap widths 300, 400, 600, 800 and 1000. A wider column is worth
// taking when the text gets more than 80 lower than at the width before. In the second case the
// falls are 81, 79, 80 and 80, so 400 is the last width that qualifies.
TEST(HelpWindowGeometry, WrapWidthIsDecidedByTheLastFallOverEighty) {
  const struct {
    HG::Heights h;
    int width;
  } cases[] = {
      {{500, 420, 340, 260, 180}, 300},   // falls of exactly 80 never count
      {{500, 419, 340, 260, 180}, 400},   // 81 does
      {{500, 490, 480, 300, 290}, 800},   // only 600 -> 800
      {{900, 700, 690, 680, 500}, 1000},  // 300 -> 400 and 800 -> 1000: the later wins
      {{0, 0, 0, 0, 0}, 300},
  };
  for (const auto& c : cases) EXPECT_EQ(HG::chooseWrapWidth(c.h), c.width);
}

TEST(HelpWindowGeometry, SizeFromPageOrText) {
  const QRect big(0, 0, 2560, 1600);
  // The heights are passed as a function so that measuring can be skipped. This one fails the test
  // if it is called although both sizes are stored.
  auto never = []() -> HG::Heights {
    ADD_FAILURE() << "a stored size must not be measured";
    return {};
  };
  EXPECT_EQ(HG::windowSize(394, 235, never, big), QSize(394, 235));
  EXPECT_EQ(HG::windowSize(200, 150, never, big), QSize(340, 200));
  EXPECT_EQ(HG::windowSize(100, 200, never, big), QSize(340, 200));

  auto flat = [] { return HG::Heights{100, 95, 90, 85, 80}; };
  EXPECT_EQ(HG::windowSize(0, 0, flat, big), QSize(340, 300));    // 100 * 1.2 + 180
  EXPECT_EQ(HG::windowSize(340, 0, flat, big), QSize(340, 300));  // one value alone is not used
  EXPECT_EQ(HG::windowSize(0, 999, flat, big), QSize(340, 300));
  // The falls are 200, 200, 100 and 95, all above 80, so the last column is chosen: 1000 + 40
  // wide, with its own height of 305 in the sum.
  auto wide = [] { return HG::Heights{900, 700, 500, 400, 305}; };
  EXPECT_EQ(HG::windowSize(0, 0, wide, big), QSize(1040, 582));  // 305 * 1.2 + 216
  auto tiny = [] { return HG::Heights{1, 1, 1, 1, 1}; };
  EXPECT_EQ(HG::windowSize(0, 0, tiny, big), QSize(340, 200));  // 181 is raised to the minimum
}

TEST(HelpWindowGeometry, SizesStayWithinEightyPercentOfTheScreenButNotBelowTheMinimum) {
  // Falls of 500 throughout lead to the 1000 column, so the text asks for 1040 by 1416 and is cut
  // to 80 % of 1280 by 700.
  auto tall = [] { return HG::Heights{3000, 2500, 2000, 1500, 1000}; };
  EXPECT_EQ(HG::windowSize(0, 0, tall, QRect(0, 0, 1280, 700)), QSize(1024, 560));
  // Here 80 % would be 240 by 160. The minimum wins over the screen limit, so the window may be
  // larger than the area.
  EXPECT_EQ(HG::windowSize(0, 0, tall, QRect(0, 0, 300, 200)), QSize(340, 200));
  // A stored size is held to the screen too, so Done stays reachable.
  EXPECT_EQ(HG::windowSize(
                1040, 1003, [] { return HG::Heights{}; }, QRect(0, 0, 1280, 700)),
            QSize(1024, 560));
}

TEST(HelpWindowGeometry, PlacedNearTheTopRightInsideTheArea) {
  // The right edge stays 4 pixels inside the area: 1280 - 340 - 4 = 936.
  EXPECT_EQ(HG::windowPosition(QSize(340, 200), QRect(0, 0, 1280, 800)), QPoint(936, 28));
  // A main display that does not start at the left edge of the desktop.
  EXPECT_EQ(HG::windowPosition(QSize(340, 200), QRect(1920, 30, 1280, 800)), QPoint(1920 + 936, 58));
  // Taller than the room below the 28-pixel gap: moved up to stay inside.
  EXPECT_EQ(HG::windowPosition(QSize(340, 790), QRect(0, 0, 1280, 800)), QPoint(936, 10));
  // Wider than the area: its left edge stays on screen.
  EXPECT_EQ(HG::windowPosition(QSize(340, 200), QRect(0, 0, 300, 200)), QPoint(0, 0));
}

TEST(HelpWindow, TitleCarriesIdAndSizeOnlyInDevelopMode) {
  const struct {
    int mode;
    // An id of -1 stands for no id and is left out of the title, while the size still appears in
    // develop mode.
    qint64 id;
    const char* title;
  } cases[] = {
      {1, 9003, "9003 Hull Ht 340 by 200"},
      {1, -1, "Hull Ht 340 by 200"},
      {0, 9003, "Hull Ht"},
  };
  for (const auto& c : cases) {
    HelpHarness h;
    AppGlobals::instance().developMode = c.mode;
    Help::ShowHelp("Height of the hull.", "Hull Ht", 340, 200, c.id);
    // The same text with and without a tag, so that both window classes are checked for the same
    // title.
    Help::ShowHelp("<p>Height of the hull.</p>", "Hull Ht", 340, 200, c.id);
    ASSERT_EQ(h.shown.size(), 2);
    EXPECT_EQ(h.shown[0].kind, "winHelpSimple");
    EXPECT_EQ(h.shown[1].kind, "winHelpHTML");
    for (const ShownWindow& w : h.shown) EXPECT_EQ(w.title, c.title);
  }
}

TEST(HelpWindow, ViewAndDoneFollowTheWindowSize) {
  HelpHarness h;
  h.whileShown = [](HelpWindowBase& w) {
    // At 640 by 480 the view is 600 by 413 and ends at y = 433, and Done starts at (540, 445), so
    // the two never overlap.
    EXPECT_EQ(w.view()->geometry(), QRect(20, 20, w.width() - 40, w.height() - 67));
    EXPECT_EQ(w.pbDone()->geometry(), QRect(w.width() - 100, w.height() - 35, 80, 20));
    EXPECT_TRUE(w.pbDone()->isDefault());
  };
  Help::ShowHelp("<p>x</p>", "T", 640, 480, 1);
  Help::ShowHelp("x", "T", 500, 300, 1);
  // The layout checks sit in the callback, so this count proves that they ran for both windows.
  EXPECT_EQ(h.shown.size(), 2);
}

// The expected strings are plain text for measuring heights, not a rendering of the page. They are
// compared to the character because blanks and line feeds change how the text wraps.
TEST(HelpWindow, RawTextOfHtmlForMeasuring) {
  winHelpHTML w;
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"<html><head><title>T</title></head><body><p>One</p></body></html>", "One"},
      {"no body tags\nkeep lines", "no body tags\nkeep lines"},
      {"</body>x<body>", "x"},            // closing before opening: measured whole, tags removed
      {"<body></body>rest", "rest"},      // nothing between the tags
      {"<p>a\nb</p><p>c", "a b\n\nc"},    // <p> turns source line feeds into blanks
      {"<p class=\"x\">a</p>b", "a\nb"},  // a <p> with attributes gives no line feed
      {"a&nbsp;b", "a ;b"},
      {"a<br>b<br/>c", "ab\nc"},
      {"a   b", "a  b"},
      {"a\n   b", "a\n b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(w.RawStringFromHTML(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST(HelpWindow, DoneWithOptionWritesASizeNoteAndCloses) {
  // Freezes the time so that the note's name is known in advance: 9 March 2026, 14:05:07 becomes
  // 260309_140507.
  const Clock::Fixed at(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)));
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  const QString note = QDir(desktop).filePath("260309_140507WindowSizeInfo.txt");
  QFile::remove(note);

  for (Qt::KeyboardModifier key : {Qt::NoModifier, Qt::AltModifier, Qt::ControlModifier}) {
    // A note left by the previous round would make the checks below pass or fail for the wrong
    // reason.
    QFile::remove(note);
    HelpHarness h;
    bool visibleAfter = true;
    // Serves both windows in turn, so visibleAfter holds the state of the second. Both write to
    // the same file name because the clock stands still.
    h.whileShown = [&](HelpWindowBase& w) {
      w.show();
      WindowCheck::clickAtCentre(w.pbDone(), key);
      visibleAfter = w.isVisible();
    };
    Help::ShowHelp("<p>page</p>", "Bow Curve", 446, 488, 312);
    Help::ShowHelp("page", "Open", 400, 300, 106);
    EXPECT_FALSE(visibleAfter);
    if (key == Qt::NoModifier) {
      EXPECT_FALSE(QFile::exists(note));
    } else {
      QFile f(note);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // The second window wrote last, in the same second.
      EXPECT_EQ(QString::fromUtf8(f.readAll()), "Width: 400   Height: 300  Title: Open");
    }
  }
  QFile::remove(note);
}

TEST(HelpWindow, LinksScrollInsideThePageOrOpenOnlyWebAddresses) {
  HelpHarness h;
  h.whileShown = [](HelpWindowBase& w) {
    // The cast is unchecked and is valid because the body below contains tags, which makes
    // ShowHelp open the HTML window.
    auto* browser = static_cast<winHelpHTML&>(w).HV_Help();
    // Emitting the signal stands in for a click and hands over the exact address. Of the four,
    // just the https one may reach the opener.
    emit browser->anchorClicked(QUrl("#fn1"));
    emit browser->anchorClicked(QUrl("https://en.wikipedia.org/wiki/Prismatic_coefficient"));
    emit browser->anchorClicked(QUrl("file:///etc/passwd"));
    emit browser->anchorClicked(QUrl("javascript:alert(1)"));
    // The source must stay empty: had the browser followed a link itself, the help page would have
    // been replaced.
    EXPECT_EQ(browser->source(), QUrl());
  };
  Help::ShowHelp("<p>x<sup><a href=\"#fn1\">1</a></sup></p><p id=\"fn1\">note</p>", "T", 400, 300, 1);
  EXPECT_EQ(h.opened, QList<QUrl>{QUrl("https://en.wikipedia.org/wiki/Prismatic_coefficient")});
}
