/*
 * Sends mouse and hover events to the three help controls and checks what each opens, logs or
 * refuses. A click on labAsk passes its modifier rule before a page opens, labInfo goes straight
 * to the lookup, and StaticURL decides by the release point and the address. The label tests first
 * load a small dictionary, and a HelpHarness then catches the windows, messages and addresses that
 * result. The last test clicks nothing and therefore needs no harness.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <QEnterEvent>
#include <QTest>

#include "HelpTestSupport.h"
#include "help/StaticURL.h"
#include "help/labAsk.h"
#include "help/labInfo.h"

namespace {

const QString US = QString(Help::kFieldSeparator);
const QString ETX = QString(Help::kRecordMark);

// A small help text: an HTML page, a plain page and a damaged record.
void fillSmallHelp() {
  // Replaces the whole dictionary. Record 30 can be found by its id but has three fields instead
  // of five, so it fails when split and not when looked up.
  Help::FillDictionaryFromText("10" + US + "Html Page" + US + "<p>html</p>" + US + "400" + US + "300" + ETX +
                               "\n" + "20" + US + "Plain Page" + US + "plain" + US + "340" + US + "200" +
                               ETX + "\n" + "30" + US + "Damaged" + US + "only three" + ETX);
}

// Sends the event straight to the widget, independent of the real pointer. Delivery is
// synchronous, so the caller can read the new colour on its next line.
void hover(QWidget& w, bool in) {
  if (in) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&w, &e);
  } else {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
  }
}

}  // namespace

// The cases spell out the rules: 0 needs no key, 1 needs Shift, 2 Alt or Control, 3 Control, 4
// Meta, and 5 Shift or Alt. A key that belongs to another rule does not open the page, as with
// Shift under rule 2.
TEST(labAsk, ModifierRuleDecidesWhetherThePageOpens) {
  fillSmallHelp();
  const struct {
    qint64 rule;
    Qt::KeyboardModifiers keys;
    bool opens;
  } cases[] = {
      {0, Qt::NoModifier, true},      {0, Qt::ShiftModifier, true},  {1, Qt::NoModifier, false},
      {1, Qt::ShiftModifier, true},   {2, Qt::NoModifier, false},    {2, Qt::AltModifier, true},
      {2, Qt::ControlModifier, true}, {2, Qt::ShiftModifier, false}, {3, Qt::ControlModifier, true},
      {3, Qt::AltModifier, false},    {4, Qt::MetaModifier, true},   {4, Qt::NoModifier, false},
      {5, Qt::ShiftModifier, true},   {5, Qt::AltModifier, true},    {5, Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    HelpHarness h;
    labAsk label(QStringLiteral("Caption"));
    label.resize(80, 20);
    label.ID = 10;
    label.requireModifierKey = c.rule;
    label.show();
    QTest::mouseClick(&label, Qt::LeftButton, c.keys, QPoint(10, 10));
    // Stopping here on a mismatch protects the calls of first() below from an empty list.
    ASSERT_EQ(h.shown.size(), c.opens ? 1 : 0) << c.rule << " " << int(c.keys);
    if (c.opens) {
      EXPECT_EQ(h.shown.first().kind, "winHelpHTML");
      EXPECT_EQ(h.shown.first().title, "Html Page");
      EXPECT_EQ(h.shown.first().size, QSize(400, 300));
    }
    EXPECT_TRUE(h.messages().isEmpty());
  }
}

// Covers the ways a click can end without a window. Id 0 means that no page is assigned and leaves
// just a log line. Id 999 has rule 2 and no key is held, yet the message appears, so a missing
// page is noticed before the rule is applied. Rules 6 and -1 lie outside 0 to 5, and record 30
// passes its rule but cannot be split.
TEST(labAsk, NoPageMissingPageBadRuleAndDamagedRecord) {
  fillSmallHelp();
  const struct {
    qint64 id;
    qint64 rule;
    QStringList messages;
    bool reported;
  } cases[] = {
      {0, 0, {}, false},
      {999, 2, {"No Help Found for ID: 999"}, false},  // reported whatever the keys
      {20, 6, {"Unexpected result: labAsk.MouseUp"}, false},
      {20, -1, {"Unexpected result: labAsk.MouseUp"}, false},
      {30, 0, {}, true},
  };
  for (const auto& c : cases) {
    HelpHarness h;
    labAsk label(QStringLiteral("Caption"));
    label.resize(80, 20);
    label.ID = c.id;
    label.requireModifierKey = c.rule;
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(h.shown.isEmpty()) << c.id;
    EXPECT_EQ(h.messages(), c.messages) << c.id;
    EXPECT_EQ(h.reports.size(), c.reported ? 1 : 0) << c.id;
    if (c.id == 0) {
      ASSERT_EQ(h.log.lines().size(), 1);
      EXPECT_TRUE(h.log.lines().first().endsWith(" • labAsk.MouseUp no specific help has been assigned"));
    }
    // The failure is reported with the control and the handler named, and it does not escape from
    // the mouse event into the test.
    if (c.reported) {
      EXPECT_TRUE(
          h.reports.first().contains("labAsk.MouseUp\n\nCUSTOM CONTROL: labAsk\nEVENT HANDLER: MouseUp"));
    }
  }
}

TEST(labAsk, ReleaseOutsideStillOpensAndHoverSetsItsColours) {
  fillSmallHelp();
  HelpHarness h;
  labAsk label(QStringLiteral("Caption"));
  label.resize(80, 20);
  label.ID = 20;
  // Green differs from both hover colours, so each check below proves a change. Leaving sets
  // exitColor and does not bring the earlier colour back.
  label.setTextColor(QColor("#00FF00"));
  label.enterColor = QColor("#0433FF");
  label.exitColor = QColor("#000000");
  label.show();

  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The point lies outside the 80 by 20 label, and the page opens all the same. StaticURL behaves
  // differently and requires a release inside.
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(300, 90));
  ASSERT_EQ(h.shown.size(), 1);
  EXPECT_EQ(h.shown.first().kind, "winHelpSimple");
  EXPECT_EQ(h.shown.first().title, "Plain Page");

  hover(label, true);
  EXPECT_EQ(label.textColor(), QColor("#0433FF"));
  hover(label, false);
  EXPECT_EQ(label.textColor(), QColor("#000000"));
}

TEST(labInfo, ClickLooksItsIdUpEvenZero) {
  fillSmallHelp();
  HelpHarness h;
  labInfo info;
  // "ⓘ" where the font has it; otherwise a bold "i" in a drawn circle.
  const bool hasGlyph = QFontMetrics(info.font()).inFontUcs4(0x24D8);
  // Exactly one of the two forms is in use: the glyph without a border radius, or the letter with
  // one. The test follows the installed font, so it passes on machines with and without the glyph.
  EXPECT_EQ(info.text(), hasGlyph ? QString("ⓘ") : QString("i"));
  EXPECT_EQ(info.styleSheet().contains("border-radius"), !hasGlyph);
  info.ID = 20;
  // Alt is held here and released for the next click, because labInfo has no modifier rule.
  QTest::mouseClick(&info, Qt::LeftButton, Qt::AltModifier, QPoint(3, 3));
  ASSERT_EQ(h.shown.size(), 1);
  EXPECT_EQ(h.shown.first().title, "Plain Page");

  info.ID = 0;
  QTest::mouseClick(&info, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  // Still the one window from the first click. Id 0 is looked up like any other here, whereas
  // labAsk treats it as no page assigned.
  EXPECT_EQ(h.shown.size(), 1);
  EXPECT_EQ(h.messages(), QStringList{"No Help Found for ID: 0"});
}

// For a link of 100 by 20 the release must satisfy 0 < x < 100 and 0 < y < 20, so (99, 19) opens
// and (100, 10) does not. An empty URL falls back to the text, which then needs an http or https
// scheme too.
TEST(StaticURL, OpensOnlyOnAReleaseStrictlyInsideAndOnlyWebAddresses) {
  const struct {
    const char* url;
    const char* text;
    QPoint release;
    const char* opened;  // nullptr: nothing handed to the browser
  } cases[] = {
      {"https://example.org/k", "Home", QPoint(50, 10), "https://example.org/k"},
      {"", "http://example.org/", QPoint(99, 19), "http://example.org/"},  // Width-1, Height-1
      {"https://example.org/k", "Home", QPoint(0, 10), nullptr},
      {"https://example.org/k", "Home", QPoint(50, 0), nullptr},
      {"https://example.org/k", "Home", QPoint(100, 10), nullptr},
      {"https://example.org/k", "Home", QPoint(250, 60), nullptr},  // pressed inside, released outside
      {"", "www.example.org", QPoint(50, 10), nullptr},             // no scheme: refused
      {"file:///etc/passwd", "Home", QPoint(50, 10), nullptr},
      {"javascript:alert(1)", "Home", QPoint(50, 10), nullptr},
      {"", "", QPoint(50, 10), nullptr},
  };
  for (const auto& c : cases) {
    HelpHarness h;
    StaticURL link;
    link.resize(100, 20);
    link.setText(c.text);
    link.setURL(c.url);
    link.show();
    // Each case presses at the same inside point, so the release point and the address alone
    // decide. The link is red while pressed and blue again after the release, whether or not
    // anything opened.
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(link.textColor(), QColor("#FF0000"));
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, c.release);
    EXPECT_EQ(link.textColor(), QColor("#0000FF"));
    if (c.opened)
      EXPECT_EQ(h.opened, QList<QUrl>{QUrl(c.opened)}) << c.url << c.text;
    else
      EXPECT_TRUE(h.opened.isEmpty()) << c.url << c.text;
  }
}

TEST(StaticURL, OpeningSetsBlueUnderlinedOnceAndHoverTurnsPurple) {
  StaticURL link;
  QPalette pal = link.palette();
  // A colour the control does not use itself, so the blue found later must have been set on
  // opening.
  pal.setColor(QPalette::WindowText, Qt::green);
  link.setPalette(pal);
  int openings = 0;
  // The handler also sets the text, which shows that it can fill the link in when the link first
  // opens.
  QObject::connect(&link, &StaticURL::OpenStaticURL, [&] {
    ++openings;
    link.setText("Quendrel");
  });
  // The second show must not raise the signal again; otherwise a handler would overwrite later
  // changes each time the window reappears.
  link.show();
  link.hide();
  link.show();
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(link.text(), "Quendrel");
  EXPECT_EQ(link.textColor(), QColor("#0000FF"));
  EXPECT_TRUE(link.font().underline());
  hover(link, true);
  EXPECT_EQ(link.textColor(), QColor("#800080"));
  hover(link, false);
  EXPECT_EQ(link.textColor(), QColor("#0000FF"));
}
