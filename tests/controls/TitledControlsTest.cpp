/*
 * Checks four titled read-out controls as a host sees them: child geometry after a resize,
 * placeholder texts, the opening event, unit texts and the stepping arrows. The host sets valNow
 * and unitChoice, and showMetric and showUnit turn these into texts without touching the labels.
 * The stepper's arrows do rewrite its labels, and they do so before NeedRedraw is raised. Reports
 * of unknown unit choices are remembered outside the controls, so tests that count dialogs reset
 * that memory first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/ccTitleAskData.h"
#include "controls/ccTitleAskInt.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "controls/ccTitleMetricImperial.h"
#include "util/RuntimeException.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

using namespace ControlTest;

namespace {

// A double prime and a thin space, the ending of the inch texts expected below.
const QString IM = QStringLiteral("\u2033\u2009");

QRect geo(ccContainer* c, const char* child) { return c->childAs<QWidget>(QString::fromLatin1(child))->geometry(); }

TEST(TitledControls, ChildrenKeepTheirAnchoredDistancesAtTheHostsWidths) {
  ccTitleAskData data;
  data.resize(315, 30);
  data.show();
  // The data label keeps 20 px free at the right, 315 - 60 - 20 = 235, and the title takes the
  // host's width less 100.
  EXPECT_EQ(geo(&data, "labData"), QRect(235, 0, 60, 20));
  EXPECT_EQ(geo(&data, "labTitle"), QRect(0, 0, 215, 20));  // taller host: labels stay at the top, 20 high

  ccTitleAskInt askInt;
  askInt.resize(170, 50);
  askInt.show();
  EXPECT_EQ(geo(&askInt, "labTitle"), QRect(10, 0, 150, 20));
  EXPECT_EQ(geo(&askInt, "labMetric"), QRect(20, 20, 65, 20));
  EXPECT_EQ(geo(&askInt, "labUnit"), QRect(105, 20, 55, 20));

  ccTitleMetricImperial mi;
  mi.resize(260, 24);
  mi.show();
  EXPECT_EQ(geo(&mi, "labTitle"), QRect(0, 0, 130, 20));
  EXPECT_EQ(geo(&mi, "labMetric"), QRect(135, 0, 65, 20));
  EXPECT_EQ(geo(&mi, "labUnit"), QRect(205, 0, 55, 20));

  ccTitleAskIntUpDown stepper;
  EXPECT_EQ(stepper.size(), QSize(150, 50));
  stepper.resize(180, 50);
  stepper.show();
  EXPECT_EQ(geo(&stepper, "labTitle"), QRect(5, 0, 170, 20));
  EXPECT_EQ(geo(&stepper, "udChangeVal"), QRect(96, 20, 20, 25));
  // Anchored to the right edge with a 5 px gap: 180 - 55 - 5 = 120.
  EXPECT_EQ(geo(&stepper, "labUnit"), QRect(120, 21, 55, 20));
  EXPECT_EQ(geo(&stepper, "labMetric"), QRect(0, 21, 90, 20));
}

TEST(TitledControls, UnconfiguredFacesShowTheirPlaceholdersInTheirColours) {
  ccTitleMetricImperial mi;
  mi.show();
  EXPECT_EQ(mi.labTitle()->text(), "Title");
  EXPECT_TRUE(mi.labTitle()->font().bold());
  EXPECT_TRUE(mi.labTitle()->alignment() & Qt::AlignRight);
  EXPECT_EQ(mi.labMetric()->text(), "metric");
  EXPECT_EQ(textColor(mi.labMetric()), QColor(0x94, 0x11, 0x00));
  EXPECT_EQ(textColor(mi.labUnit()), QColor(0x66, 0x66, 0x66));
  EXPECT_EQ(mi.valNow, 0);

  ccTitleAskInt askInt;
  askInt.show();
  EXPECT_TRUE(askInt.labTitle()->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(askInt.labUnit()->text(), "unit");
  EXPECT_EQ(textColor(askInt.labUnit()), QColor(0x5E, 0x5E, 0x5E));

  ccTitleAskData data;
  data.show();
  EXPECT_EQ(data.labData()->text(), "Data");
  EXPECT_EQ(textColor(data.labData()), QColor(0x4C, 0x4C, 0x4C));
}

TEST(TitledControls, ReadOutsOpenAtZeroAndTheHostFillsThem) {
  UsLocale us;
  ccTitleMetricImperial mi;
  mi.valNow = 555;  // a layout value: the opening clears it before the host runs
  // The opening cannot produce -1, so a 0 here proves both that the handler ran and that 555 was
  // cleared before it.
  std::int64_t seen = -1;
  QObject::connect(&mi, &ccTitleMetricImperial::Open_Instance, [&] {
    seen = mi.valNow;
    mi.labTitle()->setText("Draft");
    mi.valNow = 100;
    mi.unitChoice = 1;
    mi.labMetric()->setText(mi.showMetric());
    mi.labUnit()->setText(mi.showUnit());
  });
  EXPECT_TRUE(mi.IsEventImplemented("Open_Instance"));
  mi.show();
  EXPECT_EQ(seen, 0);
  // Choice 1 takes millimetres: 100 / 25.4 = 3.94, shown with one decimal. The smaller value 25
  // below gets two decimals in both texts.
  EXPECT_EQ(mi.labMetric()->text(), "10 cm");
  EXPECT_EQ(mi.labUnit()->text(), "3.9" + IM);

  // Writing the value changes the texts but not the labels.
  mi.valNow = 25;
  EXPECT_EQ(mi.showMetric(), "2.50 cm");
  EXPECT_EQ(mi.showUnit(), "0.98" + IM);
  EXPECT_EQ(mi.labMetric()->text(), "10 cm");
}

// Qt does not support exceptions that pass through its event handling, so the opening has to catch
// what a host's slot throws. The failure shows up in the report and in the log, and the control
// still counts as opened.
TEST(TitledControls, AFailingOpeningHandlerIsReportedOnceAndTheOpeningEnds) {
  CapturedReports reports;
  SysLog::Capture log;
  ccTitleAskInt askInt;
  QObject::connect(&askInt, &ccTitleAskInt::Open_Instance, [] { throw RuntimeException("host failed", 3); });
  askInt.show();
  ASSERT_EQ(reports.reports.size(), 1);
  EXPECT_TRUE(reports.reports[0].contains("ccTitleAskInt.Opening\n\nCONTAINER CONTROL: ccTilteInt\nEVENT HANDLER: Open"));
  EXPECT_TRUE(log.contains("Exception - ccTitleAskInt.Opening"));
  EXPECT_TRUE(askInt.isOpened());
}

struct ReadoutCase {
  const char* control;  // "int", "updown" or "mi"
  std::int64_t choice;
  std::int64_t value;
  QString metric;
  QString unit;
};

// The same choice can mean a different scale in each control: with choice 3, ccTitleAskInt reads 5
// as 5 kg, while the stepper needs 5000 for the same 11.0 lbs. With choice 1 the stepper splits
// feet and inches: 1500 / 25.4 = 59.06 inches, which is 4 * 12 + 11. ccTitleMetricImperial blanks
// both texts at zero or below for its length and area choices, but still prints a plain negative
// number for choices 3 and 7.
TEST(TitledControls, ReadOutTextsFollowTheUnitChoiceOfEachControl) {
  UsLocale us;
  ScriptedDialogService::Scope dialogs;
  UnitDisplay::ResetReportedChoices();
  const std::vector<ReadoutCase> cases = {
      {"int", 1, 0, "0", ""},
      {"int", 1, 987, "98.7", "38.9" + IM},
      {"int", 3, 5, "5", "11.0 lbs"},
      {"int", 0, 42, "42", ""},
      {"int", 2, 1000, "100", "3.3\u2032\u2009"},
      {"updown", 3, 0, "0", "0 lbs"},
      {"updown", 3, 5000, "5", "11.0 lbs"},
      {"updown", 1, 1500, "150", "4\u2032\u2009 11" + IM},
      {"mi", 1, 0, "", ""},
      {"mi", 1, -40, "", ""},
      {"mi", 4, -40, "", ""},
      {"mi", 1, 100, "10 cm", "3.9" + IM},
      {"mi", 4, 456, "4.56 cm\u00B2", "0.7 in\u00B2"},
      {"mi", 3, -3, "-3", ""},
      {"mi", 7, -12, "-12", ""},
  };
  for (const ReadoutCase& c : cases) {
    QString metric, unit;
    if (QString(c.control) == "int") {
      // The controls are not shown here: the texts need only valNow and unitChoice, and opening
      // would clear the value of a ccTitleMetricImperial.
      ccTitleAskInt w;
      w.valNow = c.value;
      w.unitChoice = c.choice;
      metric = w.showMetric();
      unit = w.showUnit();
    } else if (QString(c.control) == "updown") {
      ccTitleAskIntUpDown w;
      w.valNow = c.value;
      w.unitChoice = c.choice;
      metric = w.showMetric();
      unit = w.showUnit();
    } else {
      ccTitleMetricImperial w;
      w.valNow = c.value;
      w.unitChoice = c.choice;
      metric = w.showMetric();
      unit = w.showUnit();
    }
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(metric.toStdString(), c.metric.toStdString()) << c.control << " choice " << c.choice << " value " << c.value;
    EXPECT_EQ(unit.toStdString(), c.unit.toStdString()) << c.control << " choice " << c.choice << " value " << c.value;
  }
  // This includes the row with choice 7 and -12, whose unit text is blank without a dialog.
  EXPECT_TRUE(dialogs->requests.isEmpty());  // none of these choices is unknown where it was read
}

TEST(TitledControls, AnUnknownUnitChoiceIsReportedOnceNotAtEveryRead) {
  ScriptedDialogService::Scope dialogs;
  UnitDisplay::ResetReportedChoices();
  ccTitleMetricImperial area;
  area.valNow = 456;
  area.unitChoice = 5;  // an area with no imperial form
  EXPECT_EQ(area.showMetric(), "4.56 cm\u00B2");
  // Three reads of the same unknown choice add one dialog between them; the later reads return the
  // blank text silently.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(area.showUnit(), "");
  EXPECT_EQ(area.UnitConvert(456, 3), "");  // another conversion mode: silent
  ccTitleAskIntUpDown stepper;
  stepper.valNow = 10;
  stepper.unitChoice = 7;
  EXPECT_EQ(stepper.showUnit(), "");
  EXPECT_EQ(stepper.showMetric(), "10");
  EXPECT_EQ(stepper.showUnit(), "");
  // One dialog for each control: the second read of the stepper's choice 7 added none.
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "Unexpected result: ccTitleMetricImperial.UnitConvert");
  EXPECT_EQ(dialogs->requests[1].text, "Unexpected result: ccTitleAskIntUpDown.UnitConvert");
  // Feet and inches are refused in conversion mode 2.
  area.unitChoice = 1;
  EXPECT_EQ(area.UnitConvert(456, 2), "");
  // Choice 1 is known, but the refused mode is reported as well, which makes the third dialog.
  EXPECT_EQ(dialogs->requests.size(), 3);
  // Clears the remembered choices again, so that a later test gets its first report.
  UnitDisplay::ResetReportedChoices();
}

// A stepper set up as a host would set it.
struct Stepper {
  ccTitleAskIntUpDown w;
  int redraws = 0;
  QString metricAtRedraw;
  Stepper(std::int64_t value, std::int64_t minV, std::int64_t maxV, std::int64_t jump, std::int64_t shift,
          std::int64_t option) {
    // Set before show because this control, unlike ccTitleMetricImperial, keeps valNow through its
    // opening.
    w.valNow = value;
    w.minValue = minV;
    w.maxValue = maxV;
    w.jump = jump;
    w.jumpShift = shift;
    w.jumpOption = option;
    w.unitChoice = 1;
    QObject::connect(&w, &ccTitleAskIntUpDown::NeedRedraw, [this] {
      ++redraws;
      // Copied while the event runs, which lets a test tell whether the label was already
      // rewritten at that moment.
      metricAtRedraw = w.labMetric()->text();
    });
    w.show();
  }
};

// The unnamed namespace matters: another test source has a StepCase with different fields, and two
// such types with external linkage would clash.
struct StepCase {
  std::int64_t start, minV, maxV;
  bool up;
  Qt::KeyboardModifiers mods;
  std::int64_t expected;
};

// Up gives the smaller of value + step and maxValue, down the larger of value - step and minValue,
// and neither looks at the other bound. So 3500 up is 3510, cut to 3000, while 3500 down is simply
// 3490. With the limits crossed at 100 and 50, 70 goes up to 50 and down to 100.
TEST(TitledControls, StepperStepsByModifierAndHoldsTheBoundInItsDirection) {
  const auto shift = Qt::ShiftModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier, none = Qt::NoModifier;
  const std::vector<StepCase> cases = {
      {1000, 300, 3000, true, none, 1010},
      {1000, 300, 3000, true, shift, 1050},
      {1000, 300, 3000, true, alt, 1001},
      {1000, 300, 3000, true, ctrl, 1001},      // Ctrl serves as Option
      {1000, 300, 3000, false, shift | alt, 950},  // Shift wins
      {2995, 300, 3000, true, none, 3000},      // overshoot lands on the bound
      {305, 300, 3000, false, none, 300},
      {3000, 300, 3000, true, none, 3000},
      {3500, 300, 3000, true, none, 3000},      // above the maximum: up lowers it
      {3500, 300, 3000, false, none, 3490},     // down has no upper check
      {200, 300, 3000, true, none, 210},        // up has no lower check
      {70, 100, 50, true, none, 50},            // crossed limits: each arrow its own bound
      {70, 100, 50, false, none, 100},
  };
  for (const StepCase& c : cases) {
    Stepper s(c.start, c.minV, c.maxV, 10, 50, 1);
    if (c.up)
      pressUp(s.w.udChangeVal(), c.mods);
    else
      pressDown(s.w.udChangeVal(), c.mods);
    EXPECT_EQ(s.w.valNow, c.expected) << "from " << c.start << (c.up ? " up" : " down");
    // The event comes once for each press, even when the bound leaves the value where it was, as
    // with 3000 up.
    EXPECT_EQ(s.redraws, 1);
    EXPECT_EQ(s.metricAtRedraw, s.w.showMetric());  // read-outs are rewritten before the host hears
  }
}

TEST(TitledControls, StepperWithoutAHostStillPressesAndRewritesTheReadOuts) {
  ccTitleAskIntUpDown w;
  w.show();
  EXPECT_FALSE(w.IsEventImplemented("NeedRedraw"));
  pressUp(w.udChangeVal(), Qt::AltModifier);
  // No step or limits were set, so the press keeps 0, but the placeholder texts are still
  // replaced.
  EXPECT_EQ(w.valNow, 0);
  EXPECT_EQ(w.labMetric()->text(), "0");
  EXPECT_EQ(w.labUnit()->text(), "");

  // A stepper whose host never set jumpOption: Option leaves the value but still redraws.
  Stepper length(5000, 300, 15000, 10, 50, 0);
  pressDown(length.w.udChangeVal(), Qt::AltModifier);
  EXPECT_EQ(length.w.valNow, 5000);
  EXPECT_EQ(length.redraws, 1);
}

// The start lies 5 from the end and the step is 10, so a plain addition would overflow, which is
// undefined for signed integers. The bound has to be applied without ever forming that sum.
TEST(TitledControls, StepperNeverOverflowsAtTheInt64Ends) {
  Stepper s(INT64_MAX - 5, INT64_MIN, INT64_MAX, 10, 50, 1);
  pressUp(s.w.udChangeVal());
  EXPECT_EQ(s.w.valNow, INT64_MAX);
  Stepper t(INT64_MIN + 5, INT64_MIN, INT64_MAX, 10, 50, 1);
  pressDown(t.w.udChangeVal());
  EXPECT_EQ(t.w.valNow, INT64_MIN);
}

TEST(TitledControls, ArrowsNeverTakeTheFocus) {
  ccTitleAskIntUpDown w;
  w.show();
  pressUp(w.udChangeVal());
  EXPECT_EQ(w.udChangeVal()->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(w.udChangeVal()->hasFocus());
}

}  // namespace

namespace {

TEST(TitledControls, AHostTooNarrowForAMomentLosesNoLayout) {
  ccTitleAskData data;
  data.show();
  data.resize(40, 20);  // the title would be 160 - 220 wide
  // The width is cut to 0, but the true distance must survive. Growing the cut width by the 275 px
  // regained would give 275 instead of the 215 expected below.
  EXPECT_EQ(geo(&data, "labTitle").width(), 0);
  data.resize(315, 20);
  EXPECT_EQ(geo(&data, "labTitle"), QRect(0, 0, 215, 20));
  EXPECT_EQ(geo(&data, "labData"), QRect(235, 0, 60, 20));
}

}  // namespace
