// The fade steps: opacity sequences per tick and the tick that removes an
// item, for every walker, and real timer ticks driving one window's steps.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <deque>

#include "CanvasTestSupport.h"
#include "canvas/FadeSteps.h"

using namespace CanvasTest;

namespace {

// The opacity goes into BorderOpacity alone, the value these steps are judged by. With shapes = 0
// the group would be empty, and firstBorder could not read it.
Group2DPtr groupAt(double opacity, int shapes = 1) {
  auto g = std::make_shared<Group2D>();
  for (int i = 0; i < shapes; ++i) {
    auto c = std::make_shared<CurveShape>();
    c->BorderOpacity = opacity;
    g->Append(c);
  }
  return g;
}

// Runs the step until the item is gone; returns the opacities seen after
// each tick that kept it, and the tick that removed it.
template <typename Step, typename Read>
std::pair<std::vector<double>, int> run(Step step, const Group2DPtr& layer, const Object2DPtr& item, Read read) {
  // Holds one opacity for each tick the item survived, so a removal on tick 12 leaves eleven
  // entries.
  std::vector<double> seen;
  // The cap of 100 ticks ends the loop when a step never removes the item; the returned tick is
  // then -1, which no expected value matches.
  for (int tick = 1; tick <= 100; ++tick) {
    step();
    bool present = false;
    // The pointers are compared, not the contents, so an equal-looking neighbour in the layer is
    // not taken for the item.
    for (const auto& i : layer->items()) present |= i == item;
    if (!present) return {seen, tick};
    seen.push_back(read(item));
  }
  return {seen, -1};
}

double border(const Object2DPtr& o) { return o->BorderOpacity; }
// The cast is unchecked: the item must really be a Group2D and hold at least one shape.
double firstBorder(const Object2DPtr& o) { return std::static_pointer_cast<Group2D>(o)->Item(0)->BorderOpacity; }

// A fixed random source for the seamline's line walker.
struct FixedRandom {
  // The installed lambda keeps a pointer to this object, so the object has to live as long as its
  // source is in use. The scripted values are the lambda's own copy, which is why it is mutable.
  explicit FixedRandom(std::deque<std::int64_t> values) {
    FadeSteps::setRandomSource([this, values](std::int64_t lo, std::int64_t hi) mutable {
      asked.push_back({lo, hi});
      // Once the scripted values run out, each further draw returns the lower bound, so later
      // calls stay predictable.
      const auto v = values.empty() ? lo : values.front();
      if (!values.empty()) values.pop_front();
      return v;
    });
  }
  // Puts an empty function back, so that no later step calls a lambda whose object is gone.
  ~FixedRandom() { FadeSteps::setRandomSource({}); }
  std::vector<std::pair<std::int64_t, std::int64_t>> asked;
};

// Eleven ticks of 7 take 80 down to 3, and the twelfth finds 3 and removes the group. The second
// half pins the limit: a first shape at 4 goes at once, while one at 5 is lowered once more, to
// -2. Opacities may therefore fall below zero.
TEST(FadeLines, WaterlineSequenceAndRemovalTick) {
  cnIsotropic c;
  auto g = groupAt(80, 3);
  c.g2D_FadeG2D_Lines->Append(g);
  auto [seen, removed] = run([&] { FadeSteps::Waterline::FadeTheFadeLines(c, 7); }, c.g2D_FadeG2D_Lines, g, firstBorder);
  EXPECT_EQ(seen, (std::vector<double>{73, 66, 59, 52, 45, 38, 31, 24, 17, 10, 3}));
  EXPECT_EQ(removed, 12);

  // Judged by the first shape alone.
  auto low = groupAt(4, 2);
  std::static_pointer_cast<Group2D>(low)->Item(1)->BorderOpacity = 80;
  auto high = groupAt(80, 2);
  high->Item(1)->BorderOpacity = 2;
  auto five = groupAt(5);
  for (const auto& x : {low, high, five}) c.g2D_FadeG2D_Lines->Append(x);
  FadeSteps::Waterline::FadeTheFadeLines(c, 7);
  ASSERT_EQ(c.g2D_FadeG2D_Lines->Count(), 2);
  EXPECT_EQ(high->Item(1)->BorderOpacity, -5);
  EXPECT_EQ(five->Item(0)->BorderOpacity, -2);
  // The group that started at 5 now stands at -2 and goes; the other one's first shape is at 73
  // and keeps it in the layer, although its second shape is at -5.
  FadeSteps::Waterline::FadeTheFadeLines(c, 7);
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 1);
}

TEST(FadeLines, SeamlineDrawsOneAmountPerGroup) {
  cnIsotropic c;
  {
    FixedRandom none({});
    FadeSteps::Seamline::FadeTheFadeLines(c, 7);  // an empty layer draws nothing
    EXPECT_TRUE(none.asked.empty());
  }
  auto a = groupAt(80, 2), b = groupAt(1);
  c.g2D_FadeG2D_Lines->Append(a);
  c.g2D_FadeG2D_Lines->Append(b);
  // The layer is walked from the last group to the first: b takes the 9 (1 - 9 = -8) and a takes
  // the 5 (80 - 5 = 75). Both shapes of a share one draw, hence two requests for three shapes.
  FixedRandom random({9, 5});
  FadeSteps::Seamline::FadeTheFadeLines(c, 7);
  ASSERT_EQ(random.asked.size(), 2u);
  EXPECT_EQ(random.asked[0], std::make_pair(std::int64_t(5), std::int64_t(9)));
  EXPECT_EQ(b->Item(0)->BorderOpacity, -8);  // at exactly 1 it is lowered once more
  EXPECT_EQ(a->Item(1)->BorderOpacity, 75);
  // The script is used up, so draws now give 5. The group at -8 is removed and a remains.
  FadeSteps::Seamline::FadeTheFadeLines(c, 7);
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 1);
}

TEST(FadeLines, EmptyGroupsAndStrangeItemsAreHandled) {
  cnIsotropic c;
  c.g2D_FadeG2D_Lines->Append(std::make_shared<Group2D>());
  // A plain shape in a layer meant for groups has no first item to judge by; both walkers have to
  // pass over it and leave it where it is.
  auto stray = std::make_shared<OvalShape>();
  c.g2D_FadeG2D_Lines->Append(stray);
  c.g2D_FadeG2D_Lines->Append(groupAt(80));
  FadeSteps::Waterline::FadeTheFadeLines(c, 7);
  FadeSteps::Profile::FadeTheFadeLines(c, 7);
  ASSERT_EQ(c.g2D_FadeG2D_Lines->Count(), 2);  // the empty group is gone
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Item(0), stray);
  // The empty group is the older of the two, so the walker reaches it; the group at 80 is the
  // newest and stays.
  c.g2D_CurveLines2->Append(std::make_shared<Group2D>());
  c.g2D_CurveLines2->Append(groupAt(80));
  FadeSteps::Profile::FadeCurveGroup2(c, 10);
  EXPECT_EQ(c.g2D_CurveLines2->Count(), 1);
}

TEST(FadeShapes, ByStepWithTheFillUntouched) {
  cnIsotropic c;
  auto s = std::make_shared<OvalShape>();
  s->BorderOpacity = 80;
  s->FillOpacity = 33;
  c.g2D_FadeShapes->Append(s);
  auto [seen, removed] =
      run([&] { FadeSteps::Waterline::FadeTheFadeShapes(c, 7); }, c.g2D_FadeShapes, s, border);
  // Single shapes leave earlier than line groups: ten ticks bring 80 to 10, and at 10 the shape is
  // removed instead of being lowered to 3.
  EXPECT_EQ(seen, (std::vector<double>{73, 66, 59, 52, 45, 38, 31, 24, 17, 10}));
  EXPECT_EQ(removed, 11);
  EXPECT_EQ(s->FillOpacity, 33);
  // The two sides of the limit for step 7: 11 is removed, 12 is lowered to 5 and kept.
  auto eleven = std::make_shared<OvalShape>(), twelve = std::make_shared<OvalShape>();
  eleven->BorderOpacity = 11;
  twelve->BorderOpacity = 12;
  c.g2D_FadeShapes->Append(eleven);
  c.g2D_FadeShapes->Append(twelve);
  FadeSteps::Seamline::FadeTheFadeShapes(c, 7);
  ASSERT_EQ(c.g2D_FadeShapes->Count(), 1);
  EXPECT_EQ(twelve->BorderOpacity, 5);
}

TEST(FadeShapes, ProfileAndAngleAmounts) {
  // The three results fit half of the excess over 16, but at least 2: 80 gives 64 / 2 = 32, 48
  // gives 32 / 2 = 16, and 17 would give less than 1, so it takes 2.
  EXPECT_EQ(FadeSteps::FadeAmount(17), 2);
  EXPECT_EQ(FadeSteps::FadeAmount(48), 16);
  EXPECT_EQ(FadeSteps::FadeAmount(80), 32);

  cnIsotropic c;
  auto s = std::make_shared<OvalShape>();
  s->BorderOpacity = 60;
  s->FillOpacity = 100;
  c.g2D_FadeShapes->Append(s);
  std::vector<std::pair<double, double>> seen;
  int removed = -1;
  // This loop replaces run because border and fill are both recorded at each tick.
  for (int tick = 1; tick <= 20 && removed < 0; ++tick) {
    FadeSteps::Profile::FadeTheFadeShapes(c, 7);
    if (c.g2D_FadeShapes->Count() == 0) removed = tick;
    else seen.emplace_back(s->BorderOpacity, s->FillOpacity);
  }
  // Each opacity shrinks by an amount worked out from its own value: on the first tick the border
  // loses 22 (60 to 38) and the fill 42 (100 to 58). Fractions are dropped, so 37 loses 10. From
  // 19 downwards each tick takes 2.
  const std::vector<std::pair<double, double>> expected{{38, 58}, {27, 37}, {22, 27}, {19, 22}, {17, 19}, {15, 17},
                                                        {13, 15}, {11, 13}, {9, 11},  {7, 9},   {5, 7},   {3, 5}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(removed, 13);

  auto ghost = std::make_shared<OvalShape>();
  ghost->BorderOpacity = 80;
  ghost->FillOpacity = 30;
  c.g2D_FadeShapes->Append(ghost);
  auto [angle, gone] = run([&] { FadeSteps::Angle::FadeTheFadeShapes(c, 8); }, c.g2D_FadeShapes, ghost, border);
  // The same shrinking amounts apply here: 32, 16, 8, 4, then 2 per tick. The step argument of 8
  // does not show in the sequence.
  EXPECT_EQ(angle, (std::vector<double>{48, 32, 24, 20, 18, 16, 14, 12, 10, 8, 6, 4}));
  EXPECT_EQ(gone, 13);
}

TEST(FadeCurveLayers, FactorAndStepSequences) {
  cnIsotropic c;
  auto old = groupAt(100, 2);
  c.g2D_CurveLines1->Append(old);
  c.g2D_CurveLines1->Append(groupAt(100));  // the newest is never touched
  auto [factor, removed] = run([&] { FadeSteps::Seamline::FadeCurveGroup1(c); }, c.g2D_CurveLines1, old, firstBorder);
  // Each tick keeps 70 % and drops the fraction: 49 becomes 34.3 and is stored as 34, and 34
  // becomes 23.8 and is stored as 23. At 7 the next call removes the group.
  EXPECT_EQ(factor, (std::vector<double>{70, 49, 34, 23, 16, 11, 7}));
  EXPECT_EQ(removed, 8);
  EXPECT_EQ(std::static_pointer_cast<Group2D>(c.g2D_CurveLines1->Item(0))->Item(0)->BorderOpacity, 100);

  // Seamline, step 7: the oldest takes half (3.5, truncated result).
  auto oldest = groupAt(80), middle = groupAt(80, 2);
  middle->Item(0)->BorderOpacity = 20;  // judged and set from the last shape
  c.g2D_CurveLines2->Append(oldest);
  c.g2D_CurveLines2->Append(middle);
  c.g2D_CurveLines2->Append(groupAt(80));
  FadeSteps::Seamline::FadeCurveGroup2(c, 7);
  EXPECT_EQ(middle->Item(0)->BorderOpacity, 73);
  // 80 - 3.5 = 76.5 is stored as 76, so in effect the oldest group loses 4 per call, not 3.5.
  EXPECT_EQ(oldest->Item(0)->BorderOpacity, 76);
  auto [mid, midGone] = run([&] { FadeSteps::Seamline::FadeCurveGroup2(c, 7); }, c.g2D_CurveLines2, middle, firstBorder);
  EXPECT_EQ(mid.back(), 3);
  EXPECT_EQ(midGone, 11);  // the 12th call counting the first above
  auto [old2, oldGone] = run([&] { FadeSteps::Seamline::FadeCurveGroup2(c, 7); }, c.g2D_CurveLines2, oldest, firstBorder);
  // By now the oldest has been lowered in every call that faded the middle group; its steps of 4
  // from 76 end at 4.
  EXPECT_EQ(old2.back(), 4);

  // Profile, step 10 on a greyed group at 70, not the oldest; then as the oldest.
  cnIsotropic p;
  auto first = groupAt(70), second = groupAt(70);
  p.g2D_CurveLines3->Append(first);
  p.g2D_CurveLines3->Append(second);
  p.g2D_CurveLines3->Append(groupAt(100));
  auto [ten, tenGone] = run([&] { FadeSteps::Profile::FadeCurveGroup3(p, 10); }, p.g2D_CurveLines3, second, firstBorder);
  // Between the oldest and the newest the full step applies. The seventh call removes the group at
  // 10, so 0 is not seen.
  EXPECT_EQ(ten, (std::vector<double>{60, 50, 40, 30, 20, 10}));
  EXPECT_EQ(tenGone, 7);
  // The oldest is lowered in the call that removes its neighbour too: 70 - 7 x 5 = 35.
  EXPECT_EQ(first->Item(0)->BorderOpacity, 35);  // 7 calls of 5
  cnIsotropic q;
  auto only = groupAt(70);
  q.g2D_CurveLines2->Append(only);
  q.g2D_CurveLines2->Append(groupAt(100));
  FadeSteps::Profile::FadeCurveGroup2(q, 5);
  EXPECT_EQ(only->Item(0)->BorderOpacity, 67);  // 2.5 with the fraction dropped takes 3
}

TEST(FadeCurveLayers, BorderOpacityOfAGroup) {
  auto g = groupAt(100, 3);
  // Sets the value on all shapes of the group, unlike the line steps, which only look at the first
  // one to decide on removal.
  Group2D_Extend::Border_opacity(*g, 0);
  for (const auto& s : g->items()) EXPECT_EQ(s->BorderOpacity, 0);
}

// The waterline window's timer: every tick fades its lines and asks for a
// repaint; a group handed over at 80 is gone on the 12th tick.
TEST(FadeTimer, RealTicksDriveTheWaterlineSteps) {
  auto c = opened(50, 50);
  auto g = groupAt(80);
  c->g2D_FadeG2D_Lines->Append(g);
  int ticks = 0, goneAt = -1;
  FadeTicker ticker(2, [&] {
    FadeSteps::Waterline::FadeTheFadeShapes(*c, 7);
    FadeSteps::Waterline::FadeTheFadeLines(*c, 7);
    c->PaintFire(true);
    ++ticks;
    // Keeps the first tick that finds the layer empty; later ticks must not overwrite it.
    if (goneAt < 0 && c->g2D_FadeG2D_Lines->Count() == 0) goneAt = ticks;
  });
  // Limits the wait to five seconds. If the group does not go, goneAt stays -1 and the expectation
  // fails instead of the loop hanging.
  QElapsedTimer clock;
  clock.start();
  while (goneAt < 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The callback refers to local variables, so no more ticks are wanted once the loop has its
  // answer.
  ticker.tiFade.stop();
  EXPECT_EQ(goneAt, 12);
}

}  // namespace
