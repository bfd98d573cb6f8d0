/*
 * Checks the column gauges with four and two values: where their children stand, how the bars
 * follow the values, and what the arrows and the help glyph do. A host writes a value and its
 * limits into plain fields and calls the column's update, which sets the label and the bar. An
 * arrow press steps the value, holds it within the limits, refreshes the display if the value
 * changed, and raises NeedRedraw either way. Child widgets are looked up by name, so those names
 * are part of what the tests fix.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskInt.h"
#include "help/Help.h"
#include "util/ScriptedDialogService.h"

using namespace ControlTest;

namespace {

const QColor kGreen(0x00, 0x90, 0x51), kTurquoise(0x00, 0xFD, 0xFF), kBlue(0x00, 0x96, 0xFF),
    kOrange(0xFF, 0x93, 0x00);

struct ChildCase {
  const char* name;
  QRect rect;
};

// childAs throws NilObjectException for a name it cannot find, so a missing child ends the test
// instead of failing one comparison.
void checkGeometry(const ccContainer& c, const std::vector<ChildCase>& cases) {
  for (const ChildCase& k : cases)
    EXPECT_EQ(c.childAs<QWidget>(k.name)->geometry(), k.rect) << k.name;
}

TEST(GaugeFaces, FourValuesFaceHasItsThirtySixChildrenInPlace) {
  ccFourValues g;
  g.show();
  EXPECT_EQ(g.size(), QSize(270, 155));
  // Only direct children are counted, so widgets nested inside them do not disturb the total.
  EXPECT_EQ(g.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 36);
  checkGeometry(g, {{"ovalA", {25, 40, 32, 32}},   {"ovalD", {235, 40, 32, 32}}, {"labValA", {26, 45, 30, 20}},
                    {"labValD", {237, 45, 30, 20}}, {"rectC0", {150, 45, 10, 70}}, {"rectA1", {11, 84, 8, 30}},
                    {"udA", {35, 75, 15, 23}},     {"udD", {245, 75, 13, 23}},   {"labMaxB", {73, 25, 25, 20}},
                    {"labMinD", {213, 115, 25, 20}}, {"labBow", {25, 3, 35, 20}}, {"labStern", {210, 3, 35, 20}},
                    {"labFat", {115, 3, 40, 20}},  {"labSvelte", {115, 130, 40, 20}}, {"sep3", {195, 30, 20, 100}},
                    {"labHelp", {252, 0, 16, 16}}});
  // Placeholders until the host writes its texts.
  for (const char* name : {"labValA", "labValD", "labMaxA", "labMinC"}) EXPECT_EQ(g.label(name)->text(), "222") << name;
  EXPECT_EQ(g.shape("ovalB")->fillColor(), kTurquoise);
  EXPECT_EQ(g.shape("rectD1")->fillColor(), kOrange);
  EXPECT_EQ(textColor(g.label("labValD")), QColor(Qt::white));
  // The info mark, or its drawn stand-in where no font has the glyph.
  const QString mark = g.label("labHelp")->text();
  EXPECT_TRUE(mark == QString::fromUtf8("\u24D8") || mark == "i") << mark.toStdString();
  EXPECT_EQ(g.label("labHelp")->toolTip(), "Help information");
  // The cast gives null for a plain label, so this proves that captions and value labels alike are
  // labAsk.
  EXPECT_NE(qobject_cast<labAsk*>(g.label("labFat")), nullptr);
  EXPECT_NE(qobject_cast<labAsk*>(g.label("labValA")), nullptr);
}

TEST(GaugeFaces, MinimalFaceIsTheFourValuesFaceMovedUpWithoutCaptions) {
  ccFourValuesMinimal g;
  g.show();
  EXPECT_EQ(g.size(), QSize(270, 120));
  EXPECT_EQ(g.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 32);
  // The captions must be absent, not just hidden, and the lookup shows that by throwing.
  EXPECT_THROW(g.childAs<QWidget>("labBow"), NilObjectException);
  checkGeometry(g, {{"ovalA", {25, 30, 32, 32}}, {"labValD", {236, 35, 30, 20}}, {"rectA0", {10, 30, 10, 70}},
                    {"rectA1", {11, 69, 8, 30}}, {"udD", {245, 65, 15, 23}}, {"labMaxC", {143, 10, 25, 20}},
                    {"labMinA", {3, 100, 25, 20}}, {"sep1", {55, 15, 20, 100}}, {"labHelp", {253, 0, 16, 16}}});
  EXPECT_EQ(textColor(g.label("labValD")), QColor(Qt::black));
  // Limit labels of A and B are in the small system font, C and D in the system font, all at 10.
  EXPECT_EQ(g.label("labMaxA")->font().pointSize(), 10);
  EXPECT_EQ(g.label("labMaxD")->font().pointSize(), 10);

  ccTwoValues two;
  two.show();
  EXPECT_EQ(two.size(), QSize(135, 120));
  EXPECT_EQ(two.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 16);
  checkGeometry(two, {{"ovalB", {96, 30, 32, 32}}, {"labValA", {27, 35, 30, 20}}, {"rectB1", {81, 69, 8, 30}},
                      {"udB", {105, 65, 15, 23}}, {"labHelp", {120, 0, 16, 16}}});
}

// Sets a gauge's column A as the hosts do.
template <typename G>
void setA(G& g, std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  // Writing the fields leaves the display alone. UpdateUI_A reads all three, so it has to come
  // last.
  g.iMinA = minimum;
  g.iMaxA = maximum;
  g.iA = value;
  g.UpdateUI_A();
}

// The bar grows upwards from a fixed bottom edge, so height and top add up to 114 in each case.
struct FillCase {
  std::int64_t minimum, maximum, value;
  int height, top;  // on the seamline gauge, whose frames stand at 45
};

// The height is 68 * (value - minimum) / (maximum - minimum) with the fraction dropped, 68 being
// the 70-pixel frame less its two border lines. For 100 within 10..300 that is 68 * 90 / 290 =
// 21.1, so 21, and the top is 114 - 21 = 93.
TEST(GaugeColumns, BarHeightAndTopFollowTheValueAndStayInsideTheFrame) {
  const std::vector<FillCase> cases = {
      {10, 300, 10, 0, 114},  {10, 300, 11, 0, 114},  {10, 300, 100, 21, 93}, {10, 300, 155, 34, 80},
      {10, 300, 299, 67, 47}, {10, 300, 300, 68, 46}, {10, 200, 105, 34, 80}, {10, 200, 199, 67, 47},
      // Mended: a value outside its limits, or limits that leave no span, never pushes the bar out.
      {10, 200, 250, 68, 46}, {10, 200, 5, 0, 114},   {50, 50, 50, 0, 114},   {100, 50, 70, 0, 114},
  };
  ccFourValues four;
  ccFourValuesMinimal minimal;
  four.show();
  minimal.show();
  for (const FillCase& c : cases) {
    setA(four, c.value, c.minimum, c.maximum);
    setA(minimal, c.value, c.minimum, c.maximum);
    const QRect bar = four.shape("rectA1")->geometry();
    EXPECT_EQ(bar, QRect(11, c.top, 8, c.height)) << c.minimum << ".." << c.maximum << " value " << c.value;
    // This gauge's frames start at 30 instead of 45, so its bars sit 15 pixels higher with the
    // same height.
    EXPECT_EQ(minimal.shape("rectA1")->geometry(), QRect(11, c.top - 15, 8, c.height)) << c.value;
    EXPECT_EQ(four.label("labValA")->text(), QString::number(c.value));
  }
  // The two-value gauge: 10, 150, 300 give 0, 32, 68 at tops 99, 67, 31.
  ccTwoValues two;
  two.show();
  // Here the bottom edge is at 99: 150 gives 68 * 140 / 290 = 32.8, so height 32 and top 67.
  for (auto [v, h, top] : {std::tuple{10, 0, 99}, {150, 32, 67}, {300, 68, 31}}) {
    setA(two, v, 10, 300);
    EXPECT_EQ(two.shape("rectA1")->geometry(), QRect(11, top, 8, h)) << v;
  }
}

TEST(GaugeColumns, ANewPlacementKeepsTheBarsWhereTheDisplayPutThem) {
  ccFourValues g;
  g.show();
  setA(g, 155, 10, 300);
  // A resize places the children anew. The bar must keep the 34 pixels its value gave it and not
  // fall back to the initial 30 at top 84.
  g.setGeometry(40, 60, 300, 170);
  g.resize(270, 155);
  EXPECT_EQ(g.shape("rectA1")->geometry(), QRect(11, 80, 8, 34));
  ccTitleAskInt t;
  t.resize(170, 50);
  t.show();
  t.resize(150, 50);
  EXPECT_EQ(t.labUnit()->geometry(), QRect(85, 20, 55, 20));
}

TEST(GaugeColumns, TheBarIsDrawnInItsColumnColour) {
  ccFourValuesMinimal g;
  g.show();
  setA(g, 155, 10, 300);  // bar from 65 to 98 inside the frame 30..99
  QImage img(g.size(), QImage::Format_ARGB32);
  // Pixels that the gauge leaves unpainted can then not pass for white or green.
  img.fill(Qt::transparent);
  g.render(&img);
  EXPECT_EQ(QColor(img.pixel(15, 90)), kGreen);        // inside the bar
  EXPECT_EQ(QColor(img.pixel(15, 40)), QColor(Qt::white));  // frame above the bar
  EXPECT_EQ(QColor(img.pixel(10, 50)), QColor(Qt::black));  // frame border
}

struct PressCase {
  bool up;
  Qt::KeyboardModifiers mods;
  std::int64_t fourStep;     // ccFourValues and ccTwoValues
  std::int64_t minimalStep;  // ccFourValuesMinimal with steps 2 and 4
};

// Shift is looked at first and gives the large step even with Alt held. Alt or Ctrl alone gives 1,
// and no key gives the normal step. Only the normal and the Shift step follow deltaNoKey and
// deltaShiftKey; the fine step stays 1.
TEST(GaugeColumns, ArrowsStepByTheKeysHeldAtTheClick) {
  const auto shift = Qt::ShiftModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier;
  const std::vector<PressCase> cases = {
      {true, Qt::NoModifier, 5, 2}, {false, Qt::NoModifier, -5, -2}, {true, alt, 1, 1},      {false, ctrl, -1, -1},
      {true, shift, 10, 4},         {false, shift, -10, -4},         {true, shift | alt, 10, 4},
  };
  for (const PressCase& c : cases) {
    ccFourValues four;
    ccFourValuesMinimal minimal;
    ccTwoValues two;
    minimal.deltaNoKey = 2;
    minimal.deltaShiftKey = 4;
    four.show();
    minimal.show();
    two.show();
    // 100 is far enough from both limits for a step of 10 to pass uncut.
    four.iC = 100, four.iMinC = 10, four.iMaxC = 300;
    minimal.iD = 100, minimal.iMinD = 10, minimal.iMaxD = 300;
    two.iB = 100, two.iMinB = 10, two.iMaxB = 300;
    // Attached after show(), so the spy sees nothing but the press.
    QSignalSpy fourSpy(&four, &ccGaugeColumns::NeedRedraw);
    auto press = [&](UpDownArrows* ud) { c.up ? pressUp(ud, c.mods) : pressDown(ud, c.mods); };
    // A different column is pressed on each gauge, which also checks that each of these arrows is
    // wired to its own value.
    press(four.arrows("udC"));
    press(minimal.arrows("udD"));
    press(two.arrows("udB"));
    EXPECT_EQ(four.iC, 100 + c.fourStep);
    EXPECT_EQ(two.iB, 100 + c.fourStep);
    EXPECT_EQ(minimal.iD, 100 + c.minimalStep);
    EXPECT_EQ(four.label("labValC")->text(), QString::number(four.iC));
    EXPECT_EQ(fourSpy.count(), 1);
    // Only the pressed column moved.
    EXPECT_EQ(four.iA + four.iB + four.iD, 0);
    EXPECT_EQ(two.iA, 0);
  }
}

TEST(GaugeColumns, APressAtALimitChangesNothingButStillRaisesNeedRedraw) {
  ccFourValuesMinimal g;
  g.show();
  setA(g, 300, 10, 300);
  // A marker that UpdateUI_A would overwrite with the number, which shows whether the display was
  // refreshed.
  g.label("labValA")->setText("host text");
  const QRect bar = g.shape("rectA1")->geometry();
  QSignalSpy spy(&g, &ccGaugeColumns::NeedRedraw);
  pressUp(g.arrows("udA"), Qt::ShiftModifier);
  EXPECT_EQ(g.iA, 300);
  EXPECT_EQ(g.label("labValA")->text(), "host text");  // the display was not rerun
  EXPECT_EQ(g.shape("rectA1")->geometry(), bar);
  EXPECT_EQ(spy.count(), 1);

  // Overshoots land on the limit: 298 + 5 and 12 - 5 with limits 10..300.
  setA(g, 298, 10, 300);
  // 303 is brought back to 300, and below 7 is raised to 10, where the bar has no height left.
  pressUp(g.arrows("udA"));
  EXPECT_EQ(g.iA, 300);
  setA(g, 12, 10, 300);
  pressDown(g.arrows("udA"));
  EXPECT_EQ(g.iA, 10);
  EXPECT_EQ(g.shape("rectA1")->height(), 0);

  // A value written beyond a limit lands on it at the next press, either way.
  ccTwoValues two;
  two.show();
  setA(two, 400, 10, 300);
  // 400 - 5 = 395 is still above the maximum, so even a downward press ends on 300.
  pressDown(two.arrows("udA"));
  EXPECT_EQ(two.iA, 300);
  // Crossed limits: the minimum wins.
  setA(two, 70, 100, 50);
  // The step gives 75, above the maximum of 50 and below the minimum of 100. The result must be
  // 100, so the maximum may not have the last word.
  pressUp(two.arrows("udA"));
  EXPECT_EQ(two.iA, 100);

  // Nothing set by the host: the value stays 0 and the labels keep "222".
  ccFourValues blank;
  blank.show();
  QSignalSpy blankSpy(&blank, &ccGaugeColumns::NeedRedraw);
  // With no room between the limits the step falls back to 0. That is no change, so the label
  // keeps its placeholder, yet NeedRedraw is raised.
  pressUp(blank.arrows("udB"));
  EXPECT_EQ(blank.iB, 0);
  EXPECT_EQ(blank.label("labValB")->text(), "222");
  EXPECT_EQ(blankSpy.count(), 1);
}

TEST(GaugeColumns, TheHelpGlyphOpensTheHostsPageOnReleaseWherever) {
  ScriptedDialogService::Scope dialogs;
  // The one page loaded matches neither 236 nor 0, so each click ends in a dialog whose text names
  // the page asked for.
  Help::FillDictionaryFromText(QString::fromUtf8("1\u241FTitle\u241FBody\u241F300\u241F200\u2403"));
  ccFourValuesMinimal g;
  g.helpID = 516;
  g.show();
  QWidget* glyph = g.label("labHelp");
  QTest::mousePress(glyph, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  g.helpID = 236;  // the page held at the release counts
  // The point lies far outside the 16 by 16 glyph. The release still opens help, and only one
  // request comes from this press.
  QTest::mouseRelease(glyph, Qt::LeftButton, Qt::NoModifier, QPoint(200, 90));
  ccTwoValues two;
  two.show();
  // No helpID was set, so page 0 is asked for; the gauge does not skip the request.
  QTest::mouseClick(two.label("labHelp"), Qt::LeftButton);
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "No Help Found for ID: 236");
  EXPECT_EQ(dialogs->requests[1].text, "No Help Found for ID: 0");
  Help::ClearDictionary();
}

TEST(GaugeColumns, TheOpeningRaisesOpenInstanceOnce) {
  ccFourValuesMinimal g;
  int opened = 0;
  // Connected before show(), because the first showing raises the signal. Hiding and showing again
  // must not raise it a second time, or the host's set-up would overwrite later values.
  QObject::connect(&g, &ccGaugeColumns::Open_Instance, [&] {
    ++opened;
    g.helpID = 516;
    setA(g, 100, 10, 300);
  });
  g.show();
  g.hide();
  g.show();
  EXPECT_EQ(opened, 1);
  // 21 is the height for 100 within 10..300, so the bar set in the opening handler survives the
  // rest of the opening and the second show.
  EXPECT_EQ(g.shape("rectA1")->height(), 21);
}

}  // namespace
