#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>

#include "ControlTestSupport.h"
#include "controls/ccSlideAskSpecify.h"

using namespace ControlTest;

namespace {

// A slider control as the angle window sets it up; ticks are driven by hand.
struct Slider {
  ccSlideAskSpecify c;
  int requests = 0, snaps = 0;
  Slider(bool hostSetUp = true) {
    c.tiReady()->stop();
    QObject::connect(&c, &ccSlideAskSpecify::DoWindowRequest, [this] { ++requests; });
    QObject::connect(&c, &ccSlideAskSpecify::ShiftOption, [this] {
      ++snaps;
      const int v = c.slMain()->value();
      c.slMain()->setValue((v + 5) / 10 * 10);  // to a whole centimetre
    });
    if (hostSetUp)
      QObject::connect(&c, &ccSlideAskSpecify::Open_Instance, [this] {
        c.deltaUD = 10;
        c.deltaSftUD = 100;
        c.deltaOptUD = 1;
        c.slMain()->setRange(1001, 3999);
        c.slMain()->setValue(2000);
        c.isReady = false;
        c.isWaiting = false;
      });
    c.show();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) c.tiReady_Action();
  }
};

TEST(SliderControl, LayoutAndTheDefaultsOfAControlNoHostSetsUp) {
  UsLocale us;
  Slider s(false);
  EXPECT_EQ(s.c.size(), QSize(300, 50));
  EXPECT_EQ(s.c.slMain()->geometry(), QRect(30, 0, 240, 30));
  EXPECT_EQ(s.c.udSlide()->geometry(), QRect(180, 25, 15, 23));
  EXPECT_EQ(s.c.labValue()->geometry(), QRect(135, 25, 35, 20));
  EXPECT_EQ(s.c.labEnd()->geometry(), QRect(240, 25, 50, 15));
  EXPECT_EQ(textColor(s.c.labStart()), QColor(0x94, 0x52, 0x00));
  EXPECT_EQ(s.c.slMain()->minimum(), 0);
  EXPECT_EQ(s.c.slMain()->maximum(), 100);
  EXPECT_EQ(s.c.slMain()->value(), 50);
  EXPECT_EQ(s.c.labValue()->text(), "5");
  EXPECT_EQ(s.c.labImperial()->text(), QString::fromUtf8("2.0\u2033\u2009"));
  EXPECT_EQ(s.c.tiReady()->interval(), 100);
  // Nobody cleared the flags: the default value is asked for two ticks later.
  s.tick();
  EXPECT_EQ(s.requests, 0);
  s.tick();
  EXPECT_EQ(s.requests, 1);
}

TEST(SliderControl, ReadOutsFollowEveryChangeInCentimetres) {
  UsLocale us;
  Slider s;
  for (auto [v, cm] : {std::pair{1200, "120"}, {1205, "120.5"}, {3999, "399.9"}}) {
    s.c.slMain()->setValue(v);
    EXPECT_EQ(s.c.labValue()->text(), cm);
  }
}

struct ArrowCase {
  int start;
  bool up;
  Qt::KeyboardModifiers mods;
  int expected;
  int snaps;
};

TEST(SliderControl, ArrowsStepByTheKeysHeldAndStayInRange) {
  const auto shift = Qt::ShiftModifier, alt = Qt::AltModifier;
  const std::vector<ArrowCase> cases = {
      {2000, true, Qt::NoModifier, 2010, 0}, {2000, false, Qt::NoModifier, 1990, 0},
      {2000, true, shift, 2100, 0},          {2000, false, alt, 1999, 0},
      {2000, true, Qt::ControlModifier, 2001, 0},
      {2003, true, shift | alt, 2010, 1},    // plain step, then the host snaps 2013 to 2010
      {3950, true, shift, 3999, 0},          {1005, false, Qt::NoModifier, 1001, 0},
      {3999, true, shift | alt, 3999, 1},    // the snap comes also at a limit
  };
  for (const ArrowCase& k : cases) {
    Slider s;
    s.c.slMain()->setValue(k.start);
    k.up ? pressUp(s.c.udSlide(), k.mods) : pressDown(s.c.udSlide(), k.mods);
    EXPECT_EQ(s.c.slMain()->value(), k.expected) << k.start;
    EXPECT_EQ(s.snaps, k.snaps) << k.start;
    EXPECT_EQ(s.requests, 0);  // a press asks nothing itself
  }
}

TEST(SliderControl, RequestsAreGatedToOnePerTwoTicks) {
  Slider s;
  s.tick();  // gate opens after the host's set-up
  EXPECT_EQ(s.requests, 0);
  // Two changes between ticks become one request at the next tick.
  s.c.slMain()->setValue(2100);
  s.c.slMain()->setValue(2130);
  s.tick();
  EXPECT_EQ(s.requests, 1);
  // A change just after a request waits until the second tick.
  s.c.slMain()->setValue(2140);
  s.tick();
  EXPECT_EQ(s.requests, 1);
  s.tick();
  EXPECT_EQ(s.requests, 2);
  // A continuous drag asks every second tick.
  for (int i = 0; i < 6; ++i) {
    s.c.slMain()->setValue(2200 + i);
    s.tick();
  }
  EXPECT_EQ(s.requests, 5);
  // Quiet: nothing more.
  s.tick(5);
  EXPECT_EQ(s.requests, 5);
  // A host that clears isWaiting after its own write discards that request.
  s.c.slMain()->setValue(3000);
  s.c.isWaiting = false;
  s.tick(3);
  EXPECT_EQ(s.requests, 5);
}

TEST(SliderControl, TheRealTimerDeliversARequest) {
  Slider s;
  s.c.tiReady()->start();
  s.c.slMain()->setValue(2500);
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.requests == 1; }, 2000));
}

// Dark pixels of what label shows: its text's ink.
int inkOf(QLabel* label) {
  const QImage img = label->grab().toImage();
  int ink = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 128;
  return ink;
}

// The angle window's caption in the bold system font shows whole in its
// 85-px box: every letter the same text draws in a box of any width.
TEST(SliderControl, TheHostsCaptionIsDrawnWhole) {
  Slider s;
  QLabel* caption = s.c.labLabel();
  const QFont given = caption->font();
  caption->setText(QStringLiteral("Position (cm)"));
  QApplication::processEvents();
  EXPECT_LE(QFontMetricsF(caption->font()).horizontalAdvance(caption->text()),
            qreal(caption->contentsRect().width()));

  QLabel wide(caption->text());
  wide.setFont(caption->font());
  wide.setAlignment(caption->alignment());
  wide.resize(400, caption->height());
  EXPECT_EQ(inkOf(caption), inkOf(&wide));
  EXPECT_GT(inkOf(caption), 0);

  // A shorter caption gets the size it was given back.
  caption->setText(QStringLiteral("Cm"));
  QApplication::processEvents();
  EXPECT_EQ(caption->font().pointSizeF(), given.pointSizeF());
}

}  // namespace
