// The three-dimensional view's hull side: the section stack of the tutor
// design, its rotation and projection, the painting order and opacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HullTestSupport.h"
#include "hull/HullRebuild.h"
#include "hull/ThreeDView.h"
#include "hull/UWXS.h"
#include "util/ScriptedDialogService.h"

namespace {

using namespace ThreeDView;

// Wraps plain nodes as one section. An empty list gives a section that exists but has no nodes,
// which is a different case from the null entries some stacks below also hold.
PolylineGPtr outline(std::vector<Point> nodes) {
  auto p = std::make_shared<PolylineG>();
  p->apNuck = std::move(nodes);
  return p;
}

// ---- Stack size ----

struct SizeCase {
  std::int64_t length;
  // Whole centimetres, cut down and not rounded: 4999 mm gives 499.
  std::int64_t lengthCM;
  bool exact;
  // Highest index of the stack, where index m stands for the section 10 * m mm from the bow. It
  // equals lengthCM, less one when the length is exact, since a section at the full length is no
  // longer inside the hull: 5000 gives 499, 5005 gives 500.
  std::int64_t last;
};

TEST(ThreeDViewStack, StationsAreTheWholeCentimetresStrictlyInsideTheHull) {
  const SizeCase cases[] = {
      {5000, 500, true, 499},  // sections 10 .. 4990
      {5005, 500, false, 500}, // sections 10 .. 5000
      {4999, 499, false, 499}, // last section 4990
      {15, 1, false, 1},       // one section, at 10
      {10, 1, true, 0},        // only the empty element 0
      {0, 0, true, -1},        // no element at all
  };
  for (const SizeCase& c : cases) {
    DesignDict kd = KayakInfo::defaults();
    kd.set("Length", KDValue(static_cast<long long>(c.length)));
    const StackSize s = StackSizeOf(kd);
    EXPECT_EQ(s.lengthCM, c.lengthCM) << c.length;
    EXPECT_EQ(s.isExactCmLength, c.exact) << c.length;
    EXPECT_EQ(s.lastIndex, c.last) << c.length;
  }
}

class ThreeDViewBuild : public HullTest {
 protected:
  // The height and seam tables must be filled before a stack is built, and expectSoundStack reads
  // the same tables for its expected values.
  void SetUp() override {
    HullTest::SetUp();
    ASSERT_TRUE(Hy::FillAll(kd));
  }
  // The section table is shared state that outlives a test. Emptying it and dropping its flag
  // together keeps the next test from taking sections solved for another design.
  void TearDown() override {
    UWXS::acUWA.clear();
    UWXS::isInitialized = false;
    HullTest::TearDown();
  }
  // Every station's outline: closed at the left seam, starting there, and
  // reaching down exactly to the keel line and never below it.
  void expectSoundStack(const std::vector<PolylineGPtr>& stack, const char* what) {
    // A hull of 5000 mm gives indices 0 to 499, with element 0 as the empty one. The size is
    // asserted first because the loop and stack[0] rely on it.
    ASSERT_EQ(stack.size(), 500u) << what;
    EXPECT_TRUE(stack[0]->apNuck.empty()) << what;
    for (size_t m = 1; m < stack.size(); ++m) {
      const auto& n = stack[m]->apNuck;
      ASSERT_GE(n.size(), 4u) << what << " station " << 10 * m;
      // The tables hold hundredths of a millimetre and are indexed by millimetres from the bow, so
      // section m reads entry 10 * m.
      const double seamX = double(Hy::smB[10 * m]) / 100.0, seamY = double(Hy::smS[10 * m]) / 100.0;
      const double keel = double(Hy::htHP[10 * m]) / 100.0;
      // The table stores the half width as a positive number, and the outline starts on the left,
      // hence the minus sign.
      EXPECT_NEAR(n.front().x, -seamX, 0.01) << what << " station " << 10 * m;
      EXPECT_NEAR(n.front().y, seamY, 0.01) << what << " station " << 10 * m;
      EXPECT_NEAR(n.back().x, n.front().x, 0.01) << what << " station " << 10 * m;
      EXPECT_NEAR(n.back().y, n.front().y, 0.01) << what << " station " << 10 * m;
      const double lowest = std::min_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
      EXPECT_NEAR(lowest, keel, 0.01) << what << " station " << 10 * m;
    }
  }
};

// Stations from "Leave" on take no underwater outline of the last solved
// station: their lowest node is their own keel, not the one 10 mm forward.
TEST_F(ThreeDViewBuild, TutorStackIsClosedAndReachesEachStationsKeel) {
  // Index 300 below is the section at 3000 mm, well inside the waterline, where both underwater
  // halves must exist.
  const auto stack = BuildSectionStack(kd);
  expectSoundStack(stack, "tutor");
  // Inside the waterline both underwater halves are there: nodes under
  // water on each side of the centre line.
  const auto& mid = stack[300]->apNuck;
  EXPECT_TRUE(std::any_of(mid.begin(), mid.end(), [](auto& p) { return p.y < -1.0 && p.x > 10.0; }));
  EXPECT_TRUE(std::any_of(mid.begin(), mid.end(), [](auto& p) { return p.y < -1.0 && p.x < -10.0; }));
  // This table is indexed by millimetres, not by section, so section 300 is entry 3000. A bottom
  // type of zero or more shows that the build solved that section itself.
  EXPECT_TRUE(UWXS::acUWA[3000].bottomType >= 0);
}

// The cross-section view smooths the exit angles of the sections it solved;
// the stack built afterwards is the stack of a freshly built hull.
TEST_F(ThreeDViewBuild, StackAfterTheCrossSectionViewEqualsThatOfAFreshlyBuiltHull) {
  kd.set("DeckType", 3);
  kd.set("SideType", 3);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  // The order matters: the table is set up, every tenth millimetre is solved, and then the exit
  // angles are smoothed over the solved sections. The stack is built on what these three calls
  // leave behind.
  UWXS::Initialize_acUWA(kd, false);
  UWXS::FillAll_acUWA_cm(kd);
  UWXS::ExitAngleSmooth(kd);
  const auto after = BuildSectionStack(kd);
  // Rebuilding from the same design puts the shared tables back to a fresh state; without it the
  // second stack would be built on the smoothed table and the comparison would prove little.
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  const auto fresh = BuildSectionStack(kd);
  ASSERT_EQ(after.size(), fresh.size());
  // Nodes are compared exactly, without a tolerance, so even a tiny difference in an exit angle
  // fails here.
  for (size_t m = 0; m < after.size(); ++m) ASSERT_TRUE(after[m]->apNuck == fresh[m]->apNuck) << "station " << 10 * m;
}

TEST_F(ThreeDViewBuild, EveryDeckAndSideTypeGivesASoundStack) {
  for (std::int64_t t = 0; t <= 3; ++t) {
    kd.set("DeckType", KDValue(static_cast<long long>(t)));
    // Pairing t with 3 - t uses each deck type and each side type once in four builds (0/3, 1/2,
    // 2/1, 3/0) instead of running all sixteen pairs.
    kd.set("SideType", KDValue(static_cast<long long>(3 - t)));
    expectSoundStack(BuildSectionStack(kd), ("deck " + std::to_string(t)).c_str());
  }
}

TEST_F(ThreeDViewBuild, SecondBuildEqualsTheFirst) {
  // The first build leaves solved sections in the shared table. The second runs on that table with
  // no reset between, and must not be changed by it.
  const auto first = BuildSectionStack(kd);
  const auto second = BuildSectionStack(kd);
  ASSERT_EQ(first.size(), second.size());
  for (size_t m = 0; m < first.size(); ++m) EXPECT_EQ(first[m]->apNuck, second[m]->apNuck) << m;
}

TEST_F(ThreeDViewBuild, UnknownTypeShowsOneMessageAndAnEmptyStack) {
  const struct {
    const char* key;
    long long value;
    const char* message;
  } cases[] = {{"DeckType", 9, "Unexpected result DeckType: 9"}, {"SideType", -1, "Unexpected result SideType: -1"}};
  for (const auto& c : cases) {
    // Each case spoils one key in its own copy, so the other type stays valid and the message can
    // only come from the key under test.
    DesignDict bad = kd;
    bad.set(c.key, KDValue(c.value));
    ScriptedDialogService::Scope dialogs;
    const auto stack = BuildSectionStack(bad);
    ASSERT_EQ(dialogs->requests.size(), 1) << c.key;
    EXPECT_EQ(dialogs->requests[0].text, c.message);
    ASSERT_EQ(stack.size(), 500u);
    // A refused design still returns a full-length stack of non-null, empty outlines, so callers
    // can index it as usual.
    EXPECT_TRUE(std::all_of(stack.begin(), stack.end(), [](auto& p) { return p && p->apNuck.empty(); }));
  }
  EXPECT_TRUE(recorder.reports.isEmpty());
}

// ---- Rotation ----

struct TurnCase {
  const char* what;
  double pitch, yaw, roll;
  Point3D in, out;
  double tol;
};

TEST(ThreeDViewRotation, TurnsAboutXThenYThenZ) {
  // The three order cases use a point that tells the orders apart. For pitch before yaw, (0, 0, 1)
  // pitches to (0, -1, 0), which lies on the yaw axis and stays there; yawing first would give (1,
  // 0, 0), which pitch leaves alone.
  const TurnCase cases[] = {
      {"none", 0, 0, 0, {1, 2, 3}, {1, 2, 3}, 1e-12},
      {"yaw 90: side view, bow at small x", 0, 90, 0, {100, 50, 2000}, {2000, 50, -100}, 1e-3},
      {"pitch 90: from above", 90, 0, 0, {100, 50, 2000}, {100, -2000, 50}, 1e-3},
      {"roll 90 in the section's plane", 0, 0, 90, {100, 0, 700}, {0, 100, 700}, 1e-4},
      {"pitch before yaw", 90, 90, 0, {0, 0, 1}, {0, -1, 0}, 1e-6},
      {"pitch before roll", 90, 0, 90, {0, 0, 1}, {1, 0, 0}, 1e-6},
      {"yaw before roll", 0, 90, 90, {0, 0, 1}, {0, 1, 0}, 1e-6},
      // 180 × 0.017453293 overshoots pi: sin is -8.64e-8, not 0.
      {"yaw 180 keeps the program's constant", 0, 180, 0, {0, 0, 5000}, {-4.3205e-4, 0, -5000}, 2e-7},
  };
  for (const TurnCase& c : cases) {
    std::vector<Point3D> out;
    CalculateRotatedVertices({c.in}, out, c.pitch, c.yaw, c.roll);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].X, c.out.X, c.tol) << c.what;
    EXPECT_NEAR(out[0].Y, c.out.Y, c.tol) << c.what;
    EXPECT_NEAR(out[0].Z, c.out.Z, c.tol) << c.what;
  }
  // The output starts with five elements to show that the call replaces old contents instead of
  // appending. Empty input must likewise clear the two left over.
  std::vector<Point3D> out(5);
  CalculateRotatedVertices({{1, 1, 1}, {2, 2, 2}}, out, 10, 20, 30);
  EXPECT_EQ(out.size(), 2u);
  CalculateRotatedVertices({}, out, 10, 20, 30);
  EXPECT_TRUE(out.empty());
}

// ---- Projection ----

TEST(ThreeDViewProjection, StackWithoutNodesGivesEmptyResult) {
  for (const auto& stack : {std::vector<PolylineGPtr>{}, std::vector<PolylineGPtr>{outline({}), outline({}), nullptr}}) {
    const ProjectedBulkheadsData p = ProjectKayakBulkheads(stack, 10, 20, 30, 10, 10);
    // One projected entry is kept for each section, null ones included, so indices in the result
    // still match the stack.
    EXPECT_EQ(p.projectedPolys.size(), stack.size());
    for (const auto& poly : p.projectedPolys) EXPECT_TRUE(poly.apNuck.empty());
    EXPECT_EQ(p.minX, 0);
    EXPECT_EQ(p.maxX, 0);
    EXPECT_EQ(p.minY, 0);
    EXPECT_EQ(p.maxY, 0);
    EXPECT_FALSE(p.bowIsBackground);
    EXPECT_EQ(p.deltaBowSternZ, 0);
    EXPECT_FALSE(WorldBoxOf(p).HasExtent());
  }
}

std::vector<PolylineGPtr> boxStack(size_t count) {
  std::vector<PolylineGPtr> stack;
  for (size_t i = 0; i < count; ++i) {
    // The half width grows by 0.1 per section, reaching 152 at index 520, so bounds and depth
    // differences show which end they came from.
    const double w = 100.0 + double(i) * 0.1;  // widens toward the stern
    stack.push_back(outline({{-w, 30}, {w, 30}, {w, -120}, {-w, -120}}));
  }
  return stack;
}

TEST(ThreeDViewProjection, EndsAndBoundsAtTheStandardViews) {
  const auto stack = boxStack(521);  // sections 0 .. 520
  const double widest = 100.0 + 52.0;

  // The last two arguments are the first section's depth and the spacing. Section 520 therefore
  // lies at 10 + 520 * 10 = 5210, which is 5200 behind section 0.
  const ProjectedBulkheadsData astern = ProjectKayakBulkheads(stack, 0, 0, 0, 10, 10);
  EXPECT_EQ(astern.projectedPolys[7].apNuck, stack[7]->apNuck);
  EXPECT_DOUBLE_EQ(astern.minX, -widest);
  EXPECT_DOUBLE_EQ(astern.maxX, widest);
  EXPECT_DOUBLE_EQ(astern.minY, -120);
  EXPECT_DOUBLE_EQ(astern.maxY, 30);
  EXPECT_DOUBLE_EQ(astern.requiredWidth, 2 * widest);
  EXPECT_TRUE(astern.bowIsBackground);
  EXPECT_DOUBLE_EQ(astern.deltaBowSternZ, 5200);

  const ProjectedBulkheadsData bow = ProjectKayakBulkheads(stack, 0, 180, 0, 10, 10);
  // Half a turn negates the depths, to about -10 and -5210, so the stern now has the smaller depth
  // and the flag flips while the distance stays 5200.
  EXPECT_FALSE(bow.bowIsBackground);
  EXPECT_NEAR(bow.deltaBowSternZ, 5200, 1e-3);
  EXPECT_NEAR(bow.projectedPolys[520].apNuck[0].x, widest, 1e-3);  // mirrored

  const ProjectedBulkheadsData side = ProjectKayakBulkheads(stack, 0, 90, 0, 10, 10);
  EXPECT_NEAR(side.minX, 10, 1e-3);    // the bow section's depth
  EXPECT_NEAR(side.maxX, 5210, 1e-3);  // the stern's
  EXPECT_NEAR(side.deltaBowSternZ, 52, 1e-3);  // first nodes: x -100 at the bow, -152 at the stern

  // Roll turns each section in its own plane; the ends stay where they were.
  const ProjectedBulkheadsData rolled = ProjectKayakBulkheads(stack, 0, 0, 37, 10, 10);
  EXPECT_TRUE(rolled.bowIsBackground);
  EXPECT_NEAR(rolled.deltaBowSternZ, 5200, 1e-9);

  // The ends are the first and last sections with nodes.
  std::vector<PolylineGPtr> one{outline({}), outline({{1, 1}, {2, 2}}), outline({})};
  const ProjectedBulkheadsData single = ProjectKayakBulkheads(one, 0, 0, 0, 10, 10);
  // With a single section holding nodes, first and last are the same one, so there is no depth
  // difference and the bow does not count as background.
  EXPECT_FALSE(single.bowIsBackground);
  EXPECT_EQ(single.deltaBowSternZ, 0);
  EXPECT_EQ(single.minX, 1);
  EXPECT_EQ(single.maxY, 2);
}

// The projection turns each section as CalculateRotatedVertices does, to
// the last bit, at an oblique view where all three turns mix the axes.
TEST(ThreeDViewProjection, ObliqueViewMatchesTurningEachSection) {
  // The null and the empty section still take up an index: the two outlines are sections 1 and 3,
  // at depths 20 and 40, not 10 and 20.
  std::vector<PolylineGPtr> stack{nullptr, outline({{-80, 25}, {80, 25}, {0, -90}}), outline({}),
                                  outline({{-95.5, 31}, {95.5, 31}, {12, -101.25}, {-3, -7}})};
  const double pitch = 20, yaw = 35, roll = -15, firstZ = 10, deltaZ = 10;
  const ProjectedBulkheadsData p = ProjectKayakBulkheads(stack, pitch, yaw, roll, firstZ, deltaZ);
  std::vector<Point> all;
  std::vector<double> firstDepths;
  for (size_t i = 0; i < stack.size(); ++i) {
    std::vector<Point3D> lifted, turned;
    if (stack[i])
      for (const Point& n : stack[i]->apNuck) lifted.emplace_back(n.x, n.y, double(i) * deltaZ + firstZ);
    CalculateRotatedVertices(lifted, turned, pitch, yaw, roll);
    std::vector<Point> expected;
    for (const Point3D& t : turned) expected.emplace_back(t.X, t.Y);
    EXPECT_EQ(p.projectedPolys[i].apNuck, expected) << "section " << i;
    all.insert(all.end(), expected.begin(), expected.end());
    // Only the first node of each turned section counts for the end depths; sections without nodes
    // add nothing, which leaves exactly the bow and stern values.
    if (!turned.empty()) firstDepths.push_back(turned.front().Z);
  }
  const auto [minX, maxX] = std::minmax_element(all.begin(), all.end(), [](auto a, auto b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(all.begin(), all.end(), [](auto a, auto b) { return a.y < b.y; });
  EXPECT_EQ(p.minX, minX->x);
  EXPECT_EQ(p.maxX, maxX->x);
  EXPECT_EQ(p.minY, minY->y);
  EXPECT_EQ(p.maxY, maxY->y);
  ASSERT_EQ(firstDepths.size(), 2u);
  EXPECT_EQ(p.bowIsBackground, firstDepths[1] > firstDepths[0]);
  EXPECT_EQ(p.deltaBowSternZ, std::fabs(firstDepths[0] - firstDepths[1]));
}

// ---- Drawing choices ----

TEST(ThreeDViewDrawing, EveryTenthSectionFarEndFirst) {
  // True means the bow is the far end, so painting starts at the low indices. The upper limit is
  // included: 500 itself is drawn.
  const auto asc = DrawIndices(500, 10, 10, true);
  ASSERT_EQ(asc.size(), 50u);
  EXPECT_EQ(asc.front(), 10);
  EXPECT_EQ(asc[1], 20);
  EXPECT_EQ(asc.back(), 500);
  const auto desc = DrawIndices(500, 10, 10, false);
  ASSERT_EQ(desc.size(), 50u);
  EXPECT_EQ(desc.front(), 500);
  EXPECT_EQ(desc[1], 490);
  EXPECT_EQ(desc.back(), 10);
  // Index 510 would pass the limit of 505, so the list still ends at 500.
  EXPECT_EQ(DrawIndices(505, 10, 10, true), asc);
  EXPECT_TRUE(DrawIndices(9, 10, 10, true).empty());
  EXPECT_TRUE(DrawIndices(500, 10, 0.5, true).empty());  // a step below 1 never loops
}

TEST(ThreeDViewDrawing, FillOpacityThresholds) {
  // The ratio is the second argument over the first. Each threshold belongs to the lower opacity:
  // 0.4999 still gives 80, while 0.5 gives 60.
  const struct {
    double r;
    std::int64_t opacity;
  } cases[] = {{0.0, 80},  {0.4999, 80}, {0.5, 60}, {0.6, 50}, {0.65, 30}, {0.7499, 30},
               {0.75, 20}, {0.85, 10},   {0.95, 4}, {1.0, 4}};
  for (const auto& c : cases) EXPECT_EQ(FillOpacity(5000, c.r * 5000), c.opacity) << c.r;
  // A first argument of zero or less cannot be divided by and gets the lowest opacity, 4.
  EXPECT_EQ(FillOpacity(0, 0), 4);
  EXPECT_EQ(FillOpacity(-5, 100), 4);
}

TEST(ThreeDViewDrawing, WorldBoxTruncatesTowardZero) {
  ProjectedBulkheadsData p;
  p.minX = -12.7;
  p.maxX = 12.7;
  p.minY = -0.9;
  p.maxY = 0.9;
  const WorldBox b = WorldBoxOf(p);
  // Rounding down would give -13 here and -1 for yMin.
  EXPECT_EQ(b.xMin, -12);
  EXPECT_EQ(b.xMax, 12);
  EXPECT_EQ(b.yMin, 0);
  EXPECT_EQ(b.yMax, 0);
  EXPECT_TRUE(b.HasExtent());  // a flat box still fits by its width
}

TEST(ThreeDViewDrawing, DeckProfileEveryStepWithTheSternLast) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("Length", 5005);
  // Entries 0 to 5005 are needed, because the stern point reads the table at the full length.
  Hy::htDP.assign(5006, 30000);  // 300 mm
  // Steps of 0 and -5 must give the same points as 10.
  for (std::int64_t step : {10, 0, -5}) {
    const auto pts = DeckProfilePoints(kd, step);
    // Points at 0, 10, up to 5000 mm make 501, and the stern at 5005 mm adds one. Coordinates come
    // out in centimetres: 5005 mm is 500.5 and a height of 300 mm is 30.
    ASSERT_EQ(pts.size(), 502u) << step;
    EXPECT_DOUBLE_EQ(pts[1].Z, 1.0);
    EXPECT_DOUBLE_EQ(pts[500].Z, 500.0);
    EXPECT_DOUBLE_EQ(pts[501].Z, 500.5);
    EXPECT_DOUBLE_EQ(pts[501].Y, 30.0);
    EXPECT_EQ(pts[501].X, 0.0);
  }
  // This test has no fixture to tidy up after it, so it empties the shared height table itself.
  Hy::htDP.clear();
}

}  // namespace
