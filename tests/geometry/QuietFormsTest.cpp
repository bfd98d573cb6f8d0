// The quiet forms of the kernel functions the hull calls: they answer nullopt
// where the reporting forms put up a message or a failure report, and they
// never open, report or throw anything themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/MathMethods.h"
#include "geometry/MathRtrnDou.h"
#include "geometry/curves/Catmull.h"
#include "support/ReportRecorder.h"
#include "util/ScriptedDialogService.h"

namespace {

TEST(QuietForms, RefusalsAreNulloptWithoutAMessageOrReport) {
  ScriptedDialogService::Scope dialogs;
  ReportRecorder recorder;
  using Points = std::vector<Point>;
  for (const Points& p : {Points{}, Points{{1, 1}}, Points{{0, 0}, {NAN, 1}, {4, 0}}, Points{{0, 0}, {1e15, 1}},
                          Points{{0, 0}, {1, 1e300}}})
    EXPECT_FALSE(MathMethods::TryPointArrayEveryIntegerX(p, 100).has_value()) << p.size();
  EXPECT_FALSE(Catmull::TryMultiSegment({{0, 0}, {5, 1}, {3, 2}, {8, 0}}, 5, 20).has_value());
  EXPECT_FALSE(MathRtrnDou::TryBezierY_FromKnownX({0, 0}, {0, 5}, {0, 1}, {0, 2}, 0).has_value());
  EXPECT_FALSE(MathRtrnDou::TryBezierY_FromKnownX({0, 0}, {10, 5}, {2, 1}, {8, 2}, 11).has_value());
  EXPECT_TRUE(dialogs->requests.isEmpty());
  EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST(QuietForms, AnswerWhatTheReportingFormsAnswer) {
  const std::vector<Point> chain{{-10, 280}, {0, 330.4}, {60, 430}, {1740, 360}, {5000, 180.4}, {5010, 130}};
  const auto quiet = Catmull::TryMultiSegment(chain, 5, 100);
  ASSERT_TRUE(quiet.has_value());
  std::vector<Point> loud;
  Catmull c;
  ASSERT_TRUE(c.CatmullMultiSegment(chain, 5, loud, 100));
  EXPECT_EQ(*quiet, loud);

  const auto table = MathMethods::TryPointArrayEveryIntegerX(*quiet, 100);
  ASSERT_TRUE(table.has_value());
  std::vector<std::int64_t> loudTable;
  ASSERT_TRUE(MathMethods::CalcPointArrayEveryIntegerX(*quiet, loudTable, 100));
  EXPECT_EQ(*table, loudTable);
  // The fractional end heights survive the scaling.
  EXPECT_EQ(table->front(), 33040);
  EXPECT_EQ(table->back(), 18040);

  bool ok = false;
  const double y = MathRtrnDou::BezierY_FromKnownX({0, 330}, {229, 0}, {50, 200}, {180, 0}, 100, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(MathRtrnDou::TryBezierY_FromKnownX({0, 330}, {229, 0}, {50, 200}, {180, 0}, 100), y);
}

}  // namespace
