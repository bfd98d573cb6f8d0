// The waterline stage's rules: the plan-view halves against worked values,
// the shape-value and width write-backs, and the rule applied on leaving.
#include <algorithm>
#include <cmath>
#include <functional>

#include "HullTestSupport.h"
#include "hull/ChangeDetector.h"
#include "hull/HullRebuild.h"
#include "hull/UWXS.h"
#include "hull/WaterlineStage.h"
#include "util/UnitDisplay.h"

namespace {

using WaterlineStage::Half;

// ---- the halves (tutor design: Enter 229, Leave 4967, widest 530 at 3000,
// shape values 35, 145, 85, 50) ----

using WaterlineHalves = HullTest;

TEST_F(WaterlineHalves, TutorDesignMatchesTheWorkedPoints) {
  const auto bow = WaterlineStage::HalfPoints(kd, Half::Bow);
  const auto stern = WaterlineStage::HalfPoints(kd, Half::Stern);
  ASSERT_EQ(bow.size(), 26u);
  ASSERT_EQ(stern.size(), 26u);
  struct Case {
    const char* what;
    Point got, want;
    double tol;
  } cases[] = {
      {"bow end", bow.front(), {229.0, 2.0}, 0.0},
      {"bow point 12", bow[12], {771.806, 91.059}, 0.0005},
      {"bow widest", bow.back(), {3000.0, 265.0}, 0.0},
      {"stern end", stern.front(), {4967.0, 2.0}, 0.0},
      {"stern point 12", stern[12], {4356.080, 125.243}, 0.0005},
      {"stern widest", stern.back(), {3000.0, 265.0}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got.x, c.want.x, c.tol) << c.what;
    EXPECT_NEAR(c.got.y, c.want.y, c.tol) << c.what;
  }
  const auto mirror = WaterlineStage::MirrorY(bow);
  ASSERT_EQ(mirror.size(), bow.size());
  for (size_t i = 0; i < bow.size(); ++i) {
    EXPECT_EQ(mirror[i].x, bow[i].x);
    EXPECT_EQ(mirror[i].y, -bow[i].y);
  }
}

TEST_F(WaterlineHalves, ShapeValuesOf100GiveAQuarterEllipse) {
  kd.set("WW_B", 100);
  kd.set("WW_MB", 100);
  const double dx = 3000 - 229, dy = 263;
  for (const Point& p : WaterlineStage::HalfPoints(kd, Half::Bow)) {
    const double u = (p.x - 3000.0) / dx, v = (p.y - 2.0) / dy;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-9) << p.x << ", " << p.y;
  }
}

TEST_F(WaterlineHalves, DegenerateAndOddWidths) {
  // An odd full width: the half-width is cut to whole millimetres.
  kd.set("MaxWtrWth", 531);
  EXPECT_EQ(WaterlineStage::HalfPoints(kd, Half::Bow).back().y, 265.0);
  // The widest station at the bow's end: a straight line across.
  kd.set("LocMaxWtrWth", 229);
  for (const Point& p : WaterlineStage::HalfPoints(kd, Half::Bow)) EXPECT_EQ(p.x, 229.0);
  // Beyond the stern's end: the quarter runs outward, unclamped.
  kd.set("LocMaxWtrWth", 5000);
  const auto stern = WaterlineStage::HalfPoints(kd, Half::Stern);
  EXPECT_EQ(stern.back().x, 5000.0);
  EXPECT_GT(stern[12].x, 4967.0);
  // Shape values at the control's limits keep the ends exact.
  kd.set("LocMaxWtrWth", 3000);
  for (long long v : {10LL, 300LL}) {
    kd.set("WW_B", v);
    kd.set("WW_MB", v);
    const auto bow = WaterlineStage::HalfPoints(kd, Half::Bow);
    EXPECT_EQ(bow.front().x, 229.0);
    EXPECT_EQ(bow.back().x, 3000.0);
    EXPECT_EQ(bow.back().y, 265.0);
  }
}

TEST_F(WaterlineHalves, MissingKeyThrows) {
  kd.remove("WW_MS");
  EXPECT_ANY_THROW(WaterlineStage::HalfPoints(kd, Half::Stern));
  EXPECT_NO_THROW(WaterlineStage::HalfPoints(kd, Half::Bow));
}

// ---- the controls' write-backs ----

using WaterlineControls = HullTest;

TEST_F(WaterlineControls, ShapeValuesWriteOnlyTheHalfThatChanged) {
  struct Case {
    const char* what;
    WaterlineStage::ShapeValues v;
    bool bow, stern;
  } cases[] = {
      {"unchanged", {35, 145, 85, 50}, false, false},
      {"mid-stern only", {35, 145, 90, 50}, false, true},
      {"bow end only", {40, 145, 85, 50}, true, false},
      {"both", {36, 146, 86, 51}, true, true},
  };
  for (const Case& c : cases) {
    kd = KayakInfo::defaults();
    kd.set("WW_S", 50.0);  // a value read from a file as a double: written back as an integer when its half changes
    const auto r = WaterlineStage::ApplyShapeValues(kd, c.v);
    EXPECT_EQ(r.bow, c.bow) << c.what;
    EXPECT_EQ(r.stern, c.stern) << c.what;
    EXPECT_EQ(kd.int64("WW_B"), c.v.b) << c.what;
    EXPECT_EQ(kd.int64("WW_MS"), c.v.ms) << c.what;
    EXPECT_EQ(kd.value("WW_S").isInt64(), c.stern) << c.what;
  }
}

TEST_F(WaterlineControls, WidthRuleKeepsTwoMillimetresUnderTheSeam) {
  struct Case {
    long long seam, pressed, held;
  } cases[] = {
      {580, 580, 578}, {580, 579, 578}, {581, 580, 578}, {580, 578, 578}, {580, 577, 577}, {581, 579, 579},
  };
  for (const Case& c : cases) {
    kd.set("MaxSeamWth", c.seam);
    EXPECT_EQ(WaterlineStage::ApplyMaxWidth(kd, c.pressed), c.held) << c.seam << ", " << c.pressed;
    EXPECT_EQ(kd.value("MaxWtrWth"), KDValue(c.held)) << c.seam << ", " << c.pressed;
  }
  // The rule alone answers only a width it wrote.
  kd.set("MaxSeamWth", 580);
  kd.set("MaxWtrWth", 577);
  EXPECT_FALSE(WaterlineStage::MaxWaterlineLessThanMaxSeam(kd).has_value());
  kd.set("MaxWtrWth", 3000);
  EXPECT_EQ(WaterlineStage::MaxWaterlineLessThanMaxSeam(kd), 578);
  // Without the seam's width nothing is written.
  kd.remove("MaxSeamWth");
  EXPECT_ANY_THROW(WaterlineStage::ApplyMaxWidth(kd, 600));
  EXPECT_EQ(kd.int64("MaxWtrWth"), 578);
}

TEST_F(WaterlineControls, PressesStopWhereTheWaterlineWouldCrossTheSeam) {
  // The tutor design with its hull: every press below would cross the seam
  // somewhere; each stops at the last step that keeps the waterline inside.
  struct Case {
    const char* what;
    const char* key;
    long long pressed, grid;
    std::function<long long(DesignDict&, long long)> press;
    long long widest = 3000;  // "LocMaxWtrWth" before the press
  } cases[] = {
      {"location toward the bow", "LocMaxWtrWth", 1500, 10,
       [](DesignDict& d, long long v) { return WaterlineStage::ApplyLocMaxWidth(d, v); }},
      {"location toward the stern", "LocMaxWtrWth", 4957, 10,
       [](DesignDict& d, long long v) { return WaterlineStage::ApplyLocMaxWidth(d, v); }},
      {"width to the seam's, widest point forward", "MaxWtrWth", 578, 2,
       [](DesignDict& d, long long v) { return WaterlineStage::ApplyMaxWidth(d, v); }, 2500},
  };
  for (const Case& c : cases) {
    kd = KayakInfo::defaults();
    kd.set("LocMaxWtrWth", c.widest);
    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    const long long from = kd.int64(c.key);
    DesignDict pressedDesign = kd;
    pressedDesign.set(c.key, c.pressed);
    ASSERT_GT(WaterlineStage::SeamExcess(pressedDesign), 0) << c.what;
    const long long held = c.press(kd, c.pressed);
    EXPECT_EQ(kd.value(c.key), KDValue(held)) << c.what;
    EXPECT_EQ((held - from) % c.grid, 0) << c.what;
    EXPECT_NE(held, from) << c.what;  // it moved as far as it could
    EXPECT_EQ(WaterlineStage::SeamExcess(kd), 0) << c.what;
    DesignDict further = kd;
    further.set(c.key, held + (c.pressed > from ? c.grid : -c.grid));
    EXPECT_GT(WaterlineStage::SeamExcess(further), 0) << c.what;
  }
}

TEST_F(WaterlineControls, ShapeValuesStopWhereTheWaterlineWouldCrossTheSeam) {
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  const WaterlineStage::ShapeValues tutor{35, 145, 85, 50};
  std::int64_t WaterlineStage::ShapeValues::*fields[] = {
      &WaterlineStage::ShapeValues::b, &WaterlineStage::ShapeValues::mb, &WaterlineStage::ShapeValues::ms,
      &WaterlineStage::ShapeValues::s};
  const char* keys[] = {"WW_B", "WW_MB", "WW_MS", "WW_S"};
  int stopped = 0;
  for (int i = 0; i < 4; ++i) {
    for (long long pressed : {300LL, 10LL}) {
      WaterlineStage::ShapeValues p = tutor;
      p.*fields[i] = pressed;
      DesignDict d = kd;
      WaterlineStage::ApplyShapeValues(d, p);
      const auto held = WaterlineStage::ReadShapeValues(d);
      WaterlineStage::ShapeValues others = held;
      others.*fields[i] = tutor.*fields[i];
      EXPECT_TRUE(others == tutor) << keys[i];  // only the pressed value moves
      EXPECT_EQ(WaterlineStage::SeamExcess(d), 0) << keys[i] << " " << pressed;
      if (held.*fields[i] == pressed) continue;
      ++stopped;
      d.set(keys[i], static_cast<long long>(held.*fields[i] + 1));
      EXPECT_GT(WaterlineStage::SeamExcess(d), 0) << keys[i] << " " << pressed;
    }
  }
  EXPECT_GT(stopped, 0);  // at least one value at 300 would have crossed
}

TEST_F(WaterlineControls, ACrossingDesignTakesOnlyPressesThatDoNotWorsenIt) {
  kd.set("MaxWtrWth", 700);  // wider than the seam at its widest
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  EXPECT_EQ(WaterlineStage::ApplyMaxWidth(kd, 702), 578);  // the width rule still cuts it
  kd.set("LocMaxSeamWth", 1500);
  kd.set("MaxWtrWth", 530);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  ASSERT_GT(WaterlineStage::SeamExcess(kd), 0);
  EXPECT_EQ(WaterlineStage::ApplyMaxWidth(kd, 540), 530);       // wider: refused
  EXPECT_EQ(WaterlineStage::ApplyMaxWidth(kd, 520), 520);       // narrower: taken
  EXPECT_EQ(WaterlineStage::ApplyLocMaxWidth(kd, 3050), 3000);  // away from the seam's widest: refused
  EXPECT_EQ(WaterlineStage::ApplyLocMaxWidth(kd, 2950), 2950);  // toward it: taken
}

TEST_F(WaterlineControls, LocationLimitsAreThoseOfTheOpeningCheck) {
  const auto r = WaterlineStage::LocMaxWidthRange(kd);
  EXPECT_EQ(r.min, 239);  // 10 inside Enter 229
  EXPECT_EQ(r.max, 4957);  // 10 inside Leave 4967
  for (long long v : {r.min, r.max}) {
    DesignDict d = kd;
    d.set("LocMaxWtrWth", v);
    EXPECT_TRUE(DesignRanges::BringIntoRange(d).isEmpty()) << v;
  }
  for (long long v : {r.min - 1, r.max + 1}) {
    DesignDict d = kd;
    d.set("LocMaxWtrWth", v);
    EXPECT_FALSE(DesignRanges::BringIntoRange(d).isEmpty()) << v;
  }
}

// ---- leaving the stage ----

using WaterlineClosing = HullTest;

TEST_F(WaterlineClosing, NarrowingIsOnceAndWhole) {
  for (const auto& [before, after] : {std::pair<long long, long long>{530, 520}, {20, 10}, {15, 10}, {5, 10}}) {
    kd.set("MaxWtrWth", before);
    WaterlineStage::NarrowOnce(kd);
    EXPECT_EQ(kd.value("MaxWtrWth"), KDValue(after)) << before;  // 520, never 520.0
  }
}

TEST_F(WaterlineClosing, CorrectionPassesLowerOnlyTheLargestValues) {
  // The worked passes from the tutor design's 35, 145, 85, 50.
  const std::vector<std::vector<long long>> after = {
      {35, 135, 85, 50}, {35, 125, 85, 50}, {35, 115, 85, 50}, {35, 105, 85, 50}, {35, 95, 85, 50},
      {35, 85, 85, 50},  {35, 75, 75, 50},  {35, 65, 65, 50},  {35, 55, 55, 50},  {35, 45, 45, 45},
      {35, 35, 35, 35},  {25, 25, 25, 25},  {15, 15, 15, 15},  {10, 10, 10, 10},  {10, 10, 10, 10},
  };
  for (size_t pass = 0; pass < after.size(); ++pass) {
    WaterlineStage::CapShapeValuesOnce(kd);
    const std::vector<long long> got = {kd.int64("WW_B"), kd.int64("WW_MB"), kd.int64("WW_MS"), kd.int64("WW_S")};
    EXPECT_EQ(got, after[pass]) << "pass " << pass + 1;
  }
  // Values already at or under the floor are left alone.
  kd.set("WW_B", 5);
  WaterlineStage::CapShapeValuesOnce(kd);
  EXPECT_EQ(kd.int64("WW_B"), 5);
}

TEST_F(WaterlineClosing, NarrowerWaterlineIsLeftAsItIs) {
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  Hy::waL.clear();
  const DesignDict before = kd;
  const auto r = WaterlineStage::EnforceNarrowerThanSeam(kd);
  EXPECT_FALSE(r.wasWider);
  EXPECT_EQ(r.passes, 0);
  EXPECT_TRUE(kd == before);
  EXPECT_EQ(Hy::waL.size(), 5001u);  // refilled all the same
  EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(WaterlineClosing, WiderWaterlineIsToldThenCorrectedUntilItFits) {
  // Full curves are wider than the seam near the ends; each pass makes all
  // four finer by 10 until the waterline fits inside the seam.
  struct Case {
    long long shape, width;
    int passes;
  } cases[] = {
      {160, 560, 7},
      {300, 530, 20},  // fits on the last pass: no failure line
  };
  for (const Case& c : cases) {
    kd = KayakInfo::defaults();
    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    for (const char* k : {"WW_B", "WW_MB", "WW_MS", "WW_S"}) kd.set(k, c.shape);
    kd.set("MaxWtrWth", c.width);
    SysLog::Capture lines;
    QStringList told;
    const auto r = WaterlineStage::EnforceNarrowerThanSeam(kd, [&](const QString& text) {
      told << text;
      // Told before anything changes.
      EXPECT_EQ(kd.int64("MaxWtrWth"), c.width) << c.shape;
      EXPECT_EQ(kd.int64("WW_B"), c.shape) << c.shape;
    });
    EXPECT_TRUE(r.wasWider) << c.shape;
    EXPECT_TRUE(r.resolved) << c.shape;
    EXPECT_EQ(r.passes, c.passes) << c.shape;
    EXPECT_EQ(told, QStringList{WaterlineStage::TooWideMessage()}) << c.shape;
    EXPECT_FALSE(Hy::IsWaterlineWiderThanSeam()) << c.shape;
    EXPECT_EQ(kd.value("MaxWtrWth"), KDValue(c.width - 10)) << c.shape;
    EXPECT_EQ(kd.value("WW_S"), KDValue(c.shape - 10 * c.passes)) << c.shape;
    EXPECT_EQ(lines.lines(), QStringList{WaterlineStage::TooWideLogLine()}) << c.shape;
  }
}

TEST_F(WaterlineClosing, WaterlineTheCorrectionCannotCureIsLeftAsItWas) {
  // Wider than the seam at the waterline's own widest station, where it
  // keeps its full width whatever the shape values: once too wide, once
  // with the seam's widest point moved far forward.
  struct Case {
    const char* what;
    const char* key;
    long long value;
  } cases[] = {
      {"too wide", "MaxWtrWth", 700},
      {"seam widest far forward", "LocMaxSeamWth", 1500},
  };
  for (const Case& c : cases) {
    kd = KayakInfo::defaults();
    kd.set(c.key, c.value);
    ASSERT_TRUE(HullRebuild::FromDesign(kd));
    const DesignDict before = kd;
    for (int visit = 1; visit <= 2; ++visit) {
      SysLog::Capture lines;
      QStringList told;
      const auto r = WaterlineStage::EnforceNarrowerThanSeam(kd, [&](const QString& text) { told << text; });
      EXPECT_TRUE(r.wasWider) << c.what;
      EXPECT_FALSE(r.resolved) << c.what;
      ASSERT_TRUE(r.crossing) << c.what;
      EXPECT_TRUE(kd == before) << c.what << ", visit " << visit;  // nothing crushed, nothing narrowed
      EXPECT_TRUE(Hy::IsWaterlineWiderThanSeam()) << c.what;
      EXPECT_LE(r.crossing->first, 3000) << c.what;
      EXPECT_GE(r.crossing->last, 3000) << c.what;
      ASSERT_EQ(told.size(), 1) << c.what;
      EXPECT_EQ(told.front(), WaterlineStage::NotCuredMessage(kd, *r.crossing));
      EXPECT_TRUE(told.front().contains("nothing was changed")) << told.front().toStdString();
      EXPECT_EQ(lines.lines(), QStringList{WaterlineStage::NotCuredLogLine(*r.crossing)}) << c.what;
    }
  }
}

TEST_F(WaterlineClosing, NotCuredMessageSaysWhereAndWhatToChange) {
  kd.set("LocMaxSeamWth", 1500);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  const auto crossing = WaterlineStage::FindSeamCrossing(kd);
  ASSERT_TRUE(crossing);
  const QString text = WaterlineStage::NotCuredMessage(kd, *crossing);
  // The width it proposes fits, and 2 mm more does not.
  const QString proposal = text.section("narrow the Maximum Width to ", 1).section(" cm", 0, 0);
  bool ok = false;
  const long long width = std::llround(proposal.toDouble(&ok) * 10.0);
  ASSERT_TRUE(ok) << text.toStdString();
  DesignDict trial = kd;
  trial.set("MaxWtrWth", width);
  EXPECT_EQ(WaterlineStage::SeamExcess(trial), 0);
  trial.set("MaxWtrWth", width + 2);
  EXPECT_GT(WaterlineStage::SeamExcess(trial), 0);
  EXPECT_TRUE(text.contains("seamline's widest point at 150 cm")) << text.toStdString();
  EXPECT_TRUE(text.startsWith(QString("The waterline is wider than the seamline from %1 cm to %2 cm from the bow")
                                  .arg(UnitDisplay::Mm2Cm(double(crossing->first), 1),
                                       UnitDisplay::Mm2Cm(double(crossing->last), 1))))
      << text.toStdString();
}

TEST_F(WaterlineClosing, PolylineIsRebuiltOnlyAfterAChange) {
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  UWXS::isInitialized = UWXS::isUptoDate_acUWA = UWXS::isUptoDate_acUWA_cm = true;
  WaterlineStage::EnforceNarrowerThanSeam(kd);
  EXPECT_FALSE(WaterlineStage::RebuildIfChanged(kd));
  EXPECT_TRUE(UWXS::isInitialized);

  kd.set("LocMaxWtrWth", 2000);
  WaterlineStage::EnforceNarrowerThanSeam(kd);
  EXPECT_TRUE(WaterlineStage::RebuildIfChanged(kd));
  EXPECT_FALSE(UWXS::isInitialized || UWXS::isUptoDate_acUWA || UWXS::isUptoDate_acUWA_cm);
  // Nodes every 100 mm from Enter, the last at Leave, from the refilled array.
  const auto& nodes = Pyl::waterline->apNuck;
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes.front().x, 229.0);
  EXPECT_EQ(nodes.back().x, 4967.0);
  const auto widest = std::find_if(nodes.begin(), nodes.end(), [](const Point& p) { return p.x == 2029.0; });
  ASSERT_NE(widest, nodes.end());
  EXPECT_NEAR(widest->y, Hy::waL[2029] / 100.0, 1e-9);
  EXPECT_EQ(Pyl::waterlineMirror->apNuck.back().y, -nodes.back().y);
  EXPECT_GT(Pyl::waterline->lenPolyline, 4700.0);
  EXPECT_FALSE(ChangeDetector::IsGroupChanged(kd, ChangeDetector::Group::waL));

  EXPECT_FALSE(WaterlineStage::RebuildIfChanged(kd));
}

}  // namespace
