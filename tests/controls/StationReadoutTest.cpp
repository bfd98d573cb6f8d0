/*
 * Drives the ccPositionInfo panel through its own labels and arrows and checks the texts shown for
 * a stored station, how a press moves that station, and when the host hears Update_Position. The
 * station lives in CD::dctStateMemory under PositionMM, and the hull figures come from the source
 * given to setHullSource, indexed by that station. Building a Hull resets the dictionary, so a
 * test builds it first, then stores its station, and creates and shows the control last.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/ccPositionInfo.h"
#include "hull/Hy.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"
#include "util/UnitFormat.h"

using namespace ControlTest;

namespace {

// A 5000 mm hull whose arrays hold the worked values at station 2505 and
// simple ones elsewhere.
struct Hull {
  std::int64_t length = 5000;
  std::vector<std::int64_t> htDP, htHP, smS, smB, waL, uwA;
  ccPositionInfo::HullSource saved;
  Hull() {
    // Stations run from 0 to length inclusive, so 5000 mm needs 5001 entries and index 5000 is
    // still valid.
    const size_t n = static_cast<size_t>(length) + 1;
    htDP.assign(n, 30000);
    htHP.assign(n, 5000);  // out of the water at the ends
    smS.assign(n, 25000);
    smB.assign(n, 20000);
    waL.assign(n, 0);
    uwA.assign(n, 0);
    // 1000 units make a centimetre, so 35012 reads 35.01; the area is divided by 10000, so 3600000
    // reads 360.00.
    htDP[2505] = 35012;
    htHP[2505] = -12340;
    smS[2505] = 30050;
    smB[2505] = 27500;
    waL[2505] = 25000;
    uwA[2505] = 3600000;
    // The new source holds the addresses of these vectors and a lambda on this, so the Hull must
    // outlive the controls that read it. The old source is kept for the destructor to put back.
    saved = ccPositionInfo::hullSource();
    ccPositionInfo::setHullSource({[this] { return length; }, &htDP, &htHP, &smS, &smB, &waL, &uwA});
    CD::InitializeMemoryDictionary();
  }
  ~Hull() {
    ccPositionInfo::setHullSource(saved);
    CD::InitializeMemoryDictionary();
  }
};

// The order of the names here is the order of the expected lists in the tests; change both
// together.
QStringList values(const ccPositionInfo& c) {
  QStringList out;
  for (const char* n : {"labPos", "labDkHt", "labHuHt", "labDkHull", "labSmHt", "labSmWth", "labWaWth", "labUnWaAr"})
    out << c.label(n)->text();
  return out;
}

TEST(StationReadout, OpensOnTheStoredStationWithoutTellingTheHost) {
  UsLocale us;
  Hull hull;
  ccPositionInfo c;
  QSignalSpy spy(&c, &ccPositionInfo::Update_Position);
  c.show();
  EXPECT_EQ(c.size(), QSize(170, 145));
  EXPECT_EQ(c.udPosition()->geometry(), QRect(30, 10, 14, 23));
  EXPECT_EQ(c.label("labDeckHt")->geometry(), QRect(55, 30, 45, 20));
  EXPECT_EQ(c.label("labUnWaAr")->geometry(), QRect(115, 120, 45, 20));
  EXPECT_EQ(textColor(c.label("labCm")), QColor(0x7A, 0x81, 0xFF));
  EXPECT_EQ(c.label("labCm")->toolTip(), "Values are in centimeters");
  EXPECT_EQ(qobject_cast<labAsk*>(c.label("labDeckHull"))->ID, 9008);
  // Station 100 at start: out of the water there.
  EXPECT_EQ(values(c), (QStringList{"10.0", "30.00", "5.00", "25.00", "25.00", "40.00", "0.00", "0.00"}));
  EXPECT_EQ(spy.count(), 0);
}

TEST(StationReadout, ShowsTheWorkedStationInCentimetres) {
  UsLocale us;
  Hull hull;
  CD::dctStateMemory.set("PositionMM", 2505);
  ccPositionInfo c;
  c.show();
  // labDkHull is a difference, 35012 - (-12340) = 47352, shown as 47.35. labSmWth and labWaWth
  // show the stored figure doubled: 2 * 27500 gives 55.00 and 2 * 25000 gives 50.00.
  EXPECT_EQ(values(c), (QStringList{"250.5", "35.01", "-12.34", "47.35", "30.05", "55.00", "50.00", "360.00"}));
}

struct StepCase {
  std::int64_t station;
  Qt::KeyboardModifiers mods;
  std::int64_t up;    // -1: no change and no event
  std::int64_t down;  // -1: no change and no event
};

// A press rounds the station to the nearest multiple of the step (10 plain, 200 with Shift, 1 with
// Alt), then moves one step: 107 becomes 110 and goes to 120 or 100. Up is cut to length - 1 and
// down to 1, so 4993 up reaches 5000 and lands on 4999. Down has no upper check, hence 7000 to
// 6990. Shift wins over Alt.
TEST(StationReadout, ArrowsSnapToTheGridAndStayWithinTheHull) {
  Hull hull;
  const auto shift = Qt::ShiftModifier, alt = Qt::AltModifier, none = Qt::NoModifier;
  const std::vector<StepCase> cases = {
      {100, none, 110, 90},   {103, none, 110, 90},    {107, none, 120, 100},    {107, alt, 108, 106},
      {14, none, 20, 1},      {1000, shift, 1200, 800}, {1150, shift, 1400, 1000}, {150, shift, 400, 1},
      {4993, none, 4999, 4980}, {4999, none, -1, 4990}, {4999, shift | alt, -1, 4800}, {1, alt, 2, -1},
      {1, none, 10, -1},      {0, none, 10, 1},        {1000, shift | alt, 1200, 800},
      {5000, none, 4999, 4990}, {7000, none, 4999, 6990},  // beyond the (shortened) design
  };
  for (const StepCase& k : cases) {
    for (bool up : {true, false}) {
      CD::dctStateMemory.set("PositionMM", k.station);
      ccPositionInfo c;
      c.show();
      // Attached after show, so the count holds events of the press alone.
      QSignalSpy spy(&c, &ccPositionInfo::Update_Position);
      up ? pressUp(c.udPosition(), k.mods) : pressDown(c.udPosition(), k.mods);
      const std::int64_t expected = up ? k.up : k.down;
      const std::int64_t stored = CD::dctStateMemory.value("PositionMM");
      if (expected < 0) {
        EXPECT_EQ(stored, k.station) << k.station << (up ? " up" : " down");
        EXPECT_EQ(spy.count(), 0);
      } else {
        EXPECT_EQ(stored, expected) << k.station << (up ? " up" : " down");
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(c.label("labPos")->text(), UnitFormat::mask(expected * 0.1, "0.0"));
      }
    }
  }
}

TEST(StationReadout, AStationBeyondTheArraysReadsBlankNotPastTheirEnds) {
  UsLocale us;
  Hull hull;
  CD::dctStateMemory.set("PositionMM", 6000);
  ccPositionInfo c;
  c.show();
  EXPECT_EQ(values(c), (QStringList{"600.0", "", "", "", "", "", "", ""}));
  // The station itself is kept until the user moves it back in.
  pressUp(c.udPosition());
  EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), 4999);
  EXPECT_EQ(c.label("labDkHt")->text(), "30.00");
  // Both ends of the hull read like any other station.
  CD::dctStateMemory.set("PositionMM", 5000);
  // The dictionary was changed from outside the panel, so the test asks for the new reading
  // itself.
  c.FillData();
  EXPECT_EQ(c.label("labDkHt")->text(), "30.00");
  CD::dctStateMemory.set("PositionMM", -3);
  c.FillData();
  EXPECT_EQ(c.label("labDkHt")->text(), "");
}

TEST(StationReadout, ClickingPositionAsksForARedrawAndChangesNothing) {
  Hull hull;
  ccPositionInfo c;
  c.show();
  QSignalSpy spy(&c, &ccPositionInfo::Update_Position);
  QTest::mouseClick(c.label("labPosition"), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), 100);
}

TEST(StationReadout, WithoutADesignLengthAnUpPressIsReportedAndStoresNothing) {
  CapturedReports reports;
  Hull hull;
  // Replaces the source that Hull has just installed; its destructor still restores the one saved
  // before.
  ccPositionInfo::setHullSource({});
  ccPositionInfo c;
  c.show();
  QSignalSpy spy(&c, &ccPositionInfo::Update_Position);
  pressUp(c.udPosition());
  EXPECT_EQ(CD::dctStateMemory.value("PositionMM"), 100);
  EXPECT_EQ(spy.count(), 0);
  ASSERT_EQ(reports.reports.size(), 1);
  EXPECT_TRUE(reports.reports[0].contains("ccPositionInfo.udPosition.UpPressed"));
}

}  // namespace

namespace {

// With no Hull built, the control reads the static Hy vectors. 201 entries cover the starting
// station 100, and as htHP is 0 there, the difference equals the deck figure.
TEST(StationReadout, ReadsTheHullModulesArraysUnlessToldOtherwise) {
  UsLocale us;
  CD::InitializeMemoryDictionary();
  for (auto* a : {&Hy::htDP, &Hy::htHP, &Hy::smS, &Hy::smB, &Hy::waL, &Hy::uwA}) a->assign(201, 0);
  Hy::htDP[100] = 12340;
  ccPositionInfo c;
  c.show();
  EXPECT_EQ(c.label("labDkHt")->text(), "12.34");
  EXPECT_EQ(c.label("labDkHull")->text(), "12.34");
  // The Hy vectors are static and outlive this test, so they are emptied for the tests that
  // follow.
  Hy::ClearAll();
}

}  // namespace
