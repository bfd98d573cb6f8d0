// The arch's either-half operations and lookups, and the exponent searches
// of the arch and the one-ended curve: hand-worked heights, targets made by
// the closed form of a quadrant at known exponents, and the trace files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "geometry/curves/ArchSimple.h"
#include "geometry/curves/CurveSimple.h"
#include "geometry/curves/ExponentSearch.h"
#include "util/AppGlobals.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

using End = ArchSimple::enWhichEnd;

// Height above the base line of a quadrant of length a and height h at a
// distance d from its end-side hub, for exponent parameters m (x term) and
// n (y term): (d/a)^(m/50) + (y/h)^(n/50) = 1 solved for y.
double quadrantHeight(double d, double a, double h, double m, double n) {
  return h * std::pow(1.0 - std::pow(d / a, m / 50.0), 50.0 / n);
}

ArchSimple arch300() {
  ArchSimple a;
  a.xAxleHub = 300, a.axleBowX = 200, a.axleSternX = 160, a.axleOnlyY = 100;
  a.expBowEnd = a.expBowMid = a.expSternEnd = a.expSternMid = 100;
  a.enter = 100, a.leave = 500;
  return a;
}

TEST(ArchSimpleHalves, EitherHalfTermsPickTheirOwnParameters) {
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  ArchSimple a = arch300();
  a.expBowMid = 150, a.expBowEnd = 80, a.expSternMid = 200, a.expSternEnd = 50;
  const double t = 0.7;
  // Each half's point lies on its own superellipse: u^(m/50) + v^(n/50) = 1.
  const double u = a.xFromAngleBowSternProvided(t, End::Bow), v = a.yFromAngleBowSternProvided(t, End::Bow);
  EXPECT_NEAR(std::pow(u, 3.0) + std::pow(v, 1.6), 1.0, 1e-12);
  const double us = a.xLengthCosRadianBowSternProvided(t, End::Stern);
  const double vs = a.yLengthSinRadianBowSternProvided(t, End::Stern);
  EXPECT_NEAR(std::pow(us, 4.0) + vs, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(a.xLengthCosRadianBowSternProvided(t, End::Bow), u);
  EXPECT_DOUBLE_EQ(a.xrwFromAngleBowSternProvided(t, End::Bow), 300.0 - 200.0 * u);
  EXPECT_DOUBLE_EQ(a.yrwFromAngleBowSternProvided(t, End::Stern), 100.0 * vs);

  const auto other = static_cast<End>(2);  // neither Bow nor Stern
  EXPECT_EQ(a.xFromAngleBowSternProvided(t, other), 0.0);
  EXPECT_EQ(a.yFromAngleBowSternProvided(t, other), 0.0);
  EXPECT_DOUBLE_EQ(a.xLengthCosRadianBowSternProvided(t, other), us);
  EXPECT_DOUBLE_EQ(a.xrwFromAngleBowSternProvided(t, other), 300.0 + 160.0 * us);

  // Outside the angle band the terms are fixed, even for a bad parameter.
  a.expBowEnd = 0;
  EXPECT_EQ(a.yLengthSinRadianBowSternProvided(-1.0, End::Bow), 0.0);
  EXPECT_EQ(a.yLengthSinRadianBowSternProvided(1.5707, End::Bow), 1.0);
  EXPECT_EQ(a.xLengthCosRadianBowSternProvided(0.00005, End::Bow), 1.0);
  EXPECT_TRUE(log.lines().isEmpty());
  // Inside it, an End parameter of 0 is an error for the Length member and a
  // flat half for the forwarding one.
  EXPECT_EQ(a.yFromAngleBowSternProvided(t, End::Bow), 0.0);
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_EQ(a.yLengthSinRadianBowSternProvided(t, End::Bow), 20.0);
  a.expSternMid = -5;
  EXPECT_EQ(a.xLengthCosRadianBowSternProvided(t, End::Stern), 20.0);
  EXPECT_EQ(log.lines(), QStringList({"Error in ArchSimple/yLengthSinRadianBowSternProvided",
                                      "Error in ArchSimple/xLengthCosRadianBowSternProvided"}));
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST(ArchSimpleHalves, HeightAtXAndXAtHeight) {
  ArchSimple a = arch300();
  EXPECT_NEAR(a.yrwFromX(200.0), 50.0 * std::sqrt(3.0), 1e-9);
  EXPECT_DOUBLE_EQ(a.yrwFromX(300.05), 100.0);  // within 0.1 of the hub
  EXPECT_EQ(a.yrwFromX(100.05), 0.0);           // within 0.1 of the entry
  EXPECT_EQ(a.yrwFromX(499.95), 0.0);
  a.expSternMid = 200;
  EXPECT_NEAR(a.yrwFromX(380.0), 25.0 * std::sqrt(15.0), 1e-9);
  EXPECT_NEAR(a.xrwFromY(50.0, End::Bow), 300.0 - 100.0 * std::sqrt(3.0), 1e-9);
  EXPECT_EQ(a.xrwFromY(99.95, End::Stern), 300.0);
  EXPECT_DOUBLE_EQ(a.xrwFromY(0.0, End::Bow), 100.0);
  EXPECT_DOUBLE_EQ(a.xrwFromY(0.0, static_cast<End>(7)), 460.0);  // taken as the stern

  ArchSimple closed;  // enter and leave 0: nothing lies inside
  closed.axleOnlyY = 50;
  for (double x : {-1.0, 0.0, 0.05, 10.0}) EXPECT_EQ(closed.yrwFromX(x), 0.0) << x;
}

TEST(ArchSimpleHalves, LookupsGiveNoNotANumber) {
  ArchSimple a = arch300();
  a.enter = 0;  // the band reaches past the bow end at 100
  EXPECT_EQ(a.yrwFromX(50.0), 0.0);
  a.axleBowX = 0;
  EXPECT_EQ(a.yrwFromX(250.0), 0.0);
  a.axleBowX = 200;
  a.expBowMid = -40;
  EXPECT_FALSE(std::isnan(a.yrwFromX(250.0)));
  EXPECT_DOUBLE_EQ(a.xrwFromY(150.0, End::Bow), 300.0);   // above the top
  EXPECT_DOUBLE_EQ(a.xrwFromY(-20.0, End::Stern), 460.0);  // below the base line
  a.axleOnlyY = 0;
  EXPECT_FALSE(std::isnan(a.xrwFromY(5.0, End::Bow)));
  EXPECT_FALSE(std::isnan(a.angleFromX(250.0)));
  EXPECT_FALSE(std::isnan(a.angleFromY(5.0, End::Bow)));

  CurveSimple c;  // a bow half whose end is not at the origin
  c.xAxleHub = 1000, c.axleBowX = 400, c.axleOnlyY = 100, c.expMid = c.expEnd = 100;
  EXPECT_EQ(c.yFromX(300.0), 0.0);  // beyond the end at 600
  c.axleBowX = 0;
  EXPECT_FALSE(std::isnan(c.yFromX(900.0)));
}

// Trace files are a developer's tool: written only in development mode, to
// the support folder.
class ExponentSearchTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    AppGlobals::instance().developMode = 1;
    QDir(ExponentSearch::TraceFolder()).removeRecursively();
  }
  void TearDown() override {
    AppGlobals::instance().reset();
    QDir(ExponentSearch::TraceFolder()).removeRecursively();
  }
  static QString trace(const QString& name) {
    QFile f(QDir(ExponentSearch::TraceFolder()).filePath(name + ".txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  static int trials(const QString& text) { return int(text.count(QStringLiteral("Index: "))); }
  static QStringList traceFiles() { return QDir(ExponentSearch::TraceFolder()).entryList(QDir::Files); }
  static QStringList desktopFiles() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).entryList(QDir::Files);
  }
};

// A bow half with known exponents; the targets are its closed-form heights.
struct Fit {
  std::int64_t end, mid;  // the exponents that produced the targets
  double xBow, xMid;
};

ArchSimple bowArch() {
  ArchSimple a;
  a.xAxleHub = 1000, a.axleBowX = 1000, a.axleSternX = 500, a.axleOnlyY = 300;
  a.enter = 0, a.leave = 1500;
  a.expSternEnd = a.expSternMid = 100;
  return a;
}

double bowTarget(double x, const Fit& f) { return quadrantHeight(1000.0 - x, 1000.0, 300.0, double(f.mid), double(f.end)); }

// Lean exponents, where one unit moves the heights by more than the search's
// tolerance (a three-hundredth of the height), so only the stated exponent
// meets it.
TEST_F(ExponentSearchTrace, SingleSearchesLandOnTheExponentThatMadeTheTarget) {
  const Fit f{46, 58, 300.0, 700.0};
  ArchSimple a = bowArch();
  std::int64_t end = 100, mid = f.mid;
  a.BestBowEndOnly(f.xBow, bowTarget(f.xBow, f), f.xMid, bowTarget(f.xMid, f), end, mid);
  EXPECT_EQ(end, f.end);
  EXPECT_EQ(mid, f.mid);
  const QString endTrace = trace("EndOnly");
  EXPECT_GE(trials(endTrace), 2);
  EXPECT_LE(trials(endTrace), ExponentSearch::kMaxTrials);
  EXPECT_TRUE(endTrace.startsWith("Index: 0\tyNowBow: ")) << endTrace.left(200).toStdString();
  EXPECT_TRUE(endTrace.contains("\texpEnd: 100\t"));

  end = f.end, mid = 100;
  a.BestBowMidOnly(f.xBow, bowTarget(f.xBow, f), f.xMid, bowTarget(f.xMid, f), end, mid);
  EXPECT_EQ(end, f.end);
  EXPECT_EQ(mid, f.mid);
  EXPECT_LE(trials(trace("MidOnly")), ExponentSearch::kMaxTrials);
  EXPECT_TRUE(desktopFiles().isEmpty());
}

TEST_F(ExponentSearchTrace, ChainedSearchesFitBothBowExponents) {
  const Fit f{140, 90, 200.0, 750.0};
  ArchSimple a = bowArch();
  std::int64_t end = 100, mid = 100;
  a.BestBowCurveMatch(f.xBow, bowTarget(f.xBow, f), f.xMid, bowTarget(f.xMid, f), end, mid);
  // Full exponents are fitted to the search's tolerance: a three-hundredth
  // of the height at both points together, as the closed form measures it.
  const auto error = [&](std::int64_t e, std::int64_t m) {
    const Fit got{e, m, f.xBow, f.xMid};
    return std::abs(bowTarget(f.xBow, got) - bowTarget(f.xBow, f)) + std::abs(bowTarget(f.xMid, got) - bowTarget(f.xMid, f));
  };
  EXPECT_LT(error(end, mid), 1.0) << end << " " << mid;
  EXPECT_NEAR(double(end), double(f.end), 5.0);
  EXPECT_NEAR(double(mid), double(f.mid), 5.0);
  for (const char* name : {"EndOnly", "MidOnly", "Both"})
    EXPECT_LE(trials(trace(name)), ExponentSearch::kMaxTrials) << name;
  EXPECT_EQ(traceFiles().size(), 3);
  EXPECT_EQ(a.expSternEnd, 100);  // the stern is never touched
  EXPECT_EQ(a.expSternMid, 100);

  std::int64_t end2 = 100, mid2 = 100;
  a.BestCurveMatch(f.xBow, bowTarget(f.xBow, f), f.xMid, bowTarget(f.xMid, f), End::Bow, end2, mid2);
  EXPECT_LT(error(end2, mid2), 1.0) << end2 << " " << mid2;
  const QStringList stamped = traceFiles().filter(QRegularExpression("^\\d{6}_\\d{6}SaveFile\\.txt$"));
  EXPECT_EQ(stamped.size(), 1) << traceFiles().join(", ").toStdString();
}

TEST_F(ExponentSearchTrace, TargetAlreadyMetKeepsTheStartExponents) {
  const Fit f{130, 110, 250.0, 650.0};
  ArchSimple a = bowArch();
  a.expBowEnd = f.end, a.expBowMid = f.mid;
  const double yBow = a.yrwFromX(f.xBow), yMid = a.yrwFromX(f.xMid);
  EXPECT_NEAR(yBow, bowTarget(f.xBow, f), 1e-9);  // the lookup agrees with the closed form
  for (const char* which : {"EndOnly", "MidOnly", "Both"}) {
    std::int64_t end = f.end, mid = f.mid;
    const QString name = which;
    if (name == "EndOnly") a.BestBowEndOnly(f.xBow, yBow, f.xMid, yMid, end, mid);
    if (name == "MidOnly") a.BestBowMidOnly(f.xBow, yBow, f.xMid, yMid, end, mid);
    if (name == "Both") a.BestBowBoth(f.xBow, yBow, f.xMid, yMid, end, mid);
    EXPECT_EQ(end, f.end) << which;
    EXPECT_EQ(mid, f.mid) << which;
    EXPECT_EQ(a.expBowEnd, f.end) << which;
    EXPECT_EQ(a.expBowMid, f.mid) << which;
    EXPECT_EQ(trials(trace(name)), 1) << which;
  }
}

TEST_F(ExponentSearchTrace, SearchThatRecordsNothingKeepsTheCallersValues) {
  ArchSimple a = bowArch();
  std::int64_t end = 120, mid = 80;
  a.BestBowBoth(200.0, 1e6, 700.0, 1e6, end, mid);  // no trial comes within 9999
  EXPECT_EQ(end, 120);
  EXPECT_EQ(mid, 80);
  EXPECT_EQ(trials(trace("Both")), ExponentSearch::kMaxTrials);
  end = 0, mid = 0;  // the old "nothing found" answer must not appear
  a.BestBowEndOnly(200.0, 1e6, 700.0, 1e6, end, mid);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(mid, 0);
}

TEST_F(ExponentSearchTrace, TargetsNoExponentReachesRunEveryTrialAndKeepTheStart) {
  ArchSimple a = bowArch();
  std::int64_t end = 100, mid = 100;
  a.BestBowBoth(1200.0, 10.0, 1300.0, 10.0, end, mid);  // both points on the stern half
  EXPECT_EQ(end, 100);
  EXPECT_EQ(mid, 100);
  EXPECT_EQ(trials(trace("Both")), ExponentSearch::kMaxTrials);
}

TEST_F(ExponentSearchTrace, ExponentsNeverFallBelowOneAndNoWindowOpens) {
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  ArchSimple a = bowArch();
  std::int64_t end = 20, mid = 20;
  // Heights below the base line pull both exponents down without end.
  a.BestBowBoth(200.0, -10.0, 700.0, -10.0, end, mid);
  EXPECT_GE(end, 1);
  EXPECT_GE(mid, 1);
  EXPECT_GE(a.expBowEnd, 1);
  EXPECT_GE(a.expBowMid, 1);
  end = 3, mid = 3;
  a.BestBowEndOnly(200.0, -10.0, 700.0, -10.0, end, mid);
  EXPECT_GE(a.expBowEnd, 1);
  EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(ExponentSearchTrace, SternArchMatchAndReleaseModeWriteNothing) {
  ArchSimple a = bowArch();
  std::int64_t end = 100, mid = 100;
  a.BestCurveMatch(200.0, 100.0, 700.0, 200.0, End::Stern, end, mid);
  EXPECT_EQ(end, 100);
  EXPECT_EQ(a.expBowEnd, 0);  // untouched
  EXPECT_TRUE(traceFiles().isEmpty());

  AppGlobals::instance().developMode = 0;
  a.BestBowEndOnly(200.0, 100.0, 700.0, 200.0, end, mid);
  EXPECT_TRUE(traceFiles().isEmpty());
  EXPECT_TRUE(desktopFiles().isEmpty());
}

// A one-ended bow curve with known exponents, hub line at y 40.
CurveSimple bowCurve() {
  CurveSimple c;
  c.xAxleHub = 1000, c.yAxleHub = 40, c.axleBowX = 800, c.axleOnlyY = 300;
  return c;
}

double curveTarget(double x, std::int64_t end, std::int64_t mid) {
  return 40.0 + quadrantHeight(1000.0 - x, 800.0, 300.0, double(mid), double(end));
}

TEST_F(ExponentSearchTrace, OneEndedSearchAimsAtTheGivenTarget) {
  CurveSimple c = bowCurve();
  const double xBow = 350.0, xMid = 800.0;
  std::int64_t end = 150, mid = 120;
  // The start already meets the targets exactly: one trial, nothing moves.
  c.BestCurveMatch(xBow, curveTarget(xBow, 150, 120), xMid, curveTarget(xMid, 150, 120), end, mid);
  EXPECT_EQ(end, 150);
  EXPECT_EQ(mid, 120);
  EXPECT_EQ(c.expEnd, 150);
  const QStringList files = traceFiles();
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].endsWith("SaveFile.txt"));
  EXPECT_EQ(trials(trace(files[0].chopped(4))), 1);

  end = 100, mid = 100;
  c.BestCurveMatch(xBow, curveTarget(xBow, 150, 120), xMid, curveTarget(xMid, 150, 120), end, mid);
  EXPECT_NEAR(double(end), 150.0, 3.0);
  EXPECT_NEAR(double(mid), 120.0, 3.0);
}

TEST(CurveSimpleCompanion, TriesTheHundredPairsAroundTheCentre) {
  CurveSimple c = bowCurve();
  // Heights at a quarter and three quarters of axleBowX, made by (end 123, mid 96).
  const double yEnd = curveTarget(200.0, 123, 96), yMid = curveTarget(600.0, 123, 96);
  double smallest = 1e9;
  EXPECT_EQ(c.BestCompanion(100, 120, yEnd, yMid, smallest), 123.0);
  EXPECT_LT(smallest, 1e-9);
  EXPECT_EQ(c.expEnd, 125);  // the last pair tried
  EXPECT_EQ(c.expMid, 105);

  // The centre is never tried, and a bound no trial beats stays.
  double bound = smallest;
  EXPECT_EQ(c.BestCompanion(96, 123, yEnd, yMid, bound), 0.0);
  EXPECT_EQ(bound, smallest);

  // Centres near 1 skip the pairs below 1 instead of trying them.
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  double loose = 1e9;
  const double best = c.BestCompanion(2, 2, yEnd, yMid, loose);
  EXPECT_GE(best, 1.0);
  EXPECT_LE(best, 7.0);
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

}  // namespace
