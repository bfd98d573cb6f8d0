// The wrapping arrows, pressed with the mouse and each modifier at the
// three-dimensional view's set-up (0 .. 360, steps 5, Shift 25, Option 1).
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/UpDownCircle.h"

using namespace ControlTest;

namespace {

struct Circle {
  UpDownCircle c;
  std::vector<std::int64_t> pre, post;
  Circle() {
    c.resize(14, 23);
    QObject::connect(&c, &UpDownCircle::PreClick, [this] { pre.push_back(c.valueNow); });
    QObject::connect(&c, &UpDownCircle::PostClick, [this] { post.push_back(c.valueNow); });
    c.show();
  }
  void press(bool up, Qt::KeyboardModifiers m) { up ? pressUp(&c, m) : pressDown(&c, m); }
};

TEST(UpDownCircle, StepsByModifierAndWrapsOnceLikeADial) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, option = Qt::AltModifier;
  const struct {
    bool up;
    Qt::KeyboardModifiers mods;
    std::int64_t before, after;
  } cases[] = {
      {true, none, 355, 360},  // lands on the end itself: no wrap
      {true, none, 358, 3},
      {false, none, 0, 355},
      {false, none, 5, 0},
      {true, shift, 350, 15},
      {false, shift, 0, 335},
      {true, option, 359, 360},
      {false, option, 0, 359},
      {false, shift | option, 20, 355},  // Shift wins
      {true, shift | option | Qt::ControlModifier, 100, 125},
  };
  for (const auto& k : cases) {
    Circle d;
    d.c.InitialValue(k.before, 0, 360, 5, 25, 1);
    d.press(k.up, k.mods);
    EXPECT_EQ(d.c.valueNow, k.after) << k.before << (k.up ? " up" : " down");
    EXPECT_EQ(d.pre, std::vector<std::int64_t>{k.before});
    EXPECT_EQ(d.post, std::vector<std::int64_t>{k.after});
  }
}

TEST(UpDownCircle, UnsetOrNarrowDialsNeitherStopNorClamp) {
  Circle unset;  // never set up: every press keeps 0 and still reports
  unset.press(true, Qt::NoModifier);
  unset.press(false, Qt::ShiftModifier);
  EXPECT_EQ(unset.c.valueNow, 0);
  EXPECT_EQ(unset.post.size(), 2u);

  Circle big;  // a step beyond the span wraps once only
  big.c.InitialValue(0, 0, 10, 25, 25, 25);
  big.press(true, Qt::NoModifier);
  EXPECT_EQ(big.c.valueNow, 15);

  Circle flat;  // no span: the value moves and never comes back
  flat.c.InitialValue(4, 4, 4, 3, 3, 3);
  flat.press(true, Qt::NoModifier);
  EXPECT_EQ(flat.c.valueNow, 7);
}

}  // namespace
