/*
 * Pins down how a message window gets its width, size and place. Canned text heights feed the
 * width search, and the widths it yields (265, 566, 291 and 210) return in the second table as
 * input for sizes and positions. The last test runs the real text measurement, so a canned
 * measurer must be gone by then.
 */
#include <gtest/gtest.h>

#include <map>

#include "util/widgets/MessageSizing.h"
#include "util/widgets/winShowText.h"

namespace {

using MessageSizing::Constants;

// Installs a measurer giving a height for each trial width while it lives.
struct FakeMeasure {
  MessageSizing::TextMeasurer previous;
  explicit FakeMeasure(std::function<double(int)> heightAt) {
    // setTextMeasurer hands back the measurer it replaces; the destructor needs it to undo the
    // swap.
    previous = MessageSizing::setTextMeasurer(
        [heightAt](const QString&, int w, const QFont&) { return heightAt(w); });
  }
  ~FakeMeasure() { MessageSizing::setTextMeasurer(previous); }
};

TEST(MessageSizing, BestWidthGoldenCases) {
  struct Row {
    const char* what;
    std::function<double(int)> height;
    Constants constants;
    std::int64_t best;
  };
  const Row rows[] = {
      {"17 high everywhere: the first trial wins", [](int) { return 17.9; }, Constants{}, 265},
      {"90000 / w: trial 400 wins and is widened", [](int w) { return 90000.0 / w; }, Constants{}, 566},
      {"trial 150 at 200 high is widened once", [](int w) { return w == 150 ? 200.0 : 1.0e5; }, Constants{},
       291},
      {"equal errors keep the narrower trial",
       [](int w) { return w == 150   ? 163.0
                          : w == 200 ? 213.0
                                     : 1.0e5; }, Constants{}, 291},
      {"text display window, 17 high", [](int) { return 17.0; }, winShowText::sizing(), 210},
  };
  for (const Row& r : rows) {
    FakeMeasure fake(r.height);
    EXPECT_EQ(MessageSizing::bestWidth("text", r.constants), r.best) << r.what;
  }
}

TEST(MessageSizing, WindowSizeAndPlaceGoldenCases) {
  struct Row {
    std::int64_t best;
    QSize available;
    QSize size;
    QPoint place;
  };
  // Half the spare width goes to the left and a third of the spare height above, rounded down: 291
  // x 164 on 1440 x 875 gives (1440 - 291) / 2 = 574 and (875 - 164) / 3 = 237. Widths under 300
  // grow by a tenth, so 299 becomes 328 while 300 stays; 1006 is held to four fifths of 1024 x
  // 640.
  const Row rows[] = {
      {265, QSize(1440, 875), QSize(291, 164), QPoint(574, 237)},
      {566, QSize(1440, 875), QSize(566, 351), QPoint(437, 174)},
      {1006, QSize(1024, 640), QSize(819, 512), QPoint(102, 42)},
      {299, QSize(1440, 875), QSize(328, 185), QPoint(556, 230)},
      {300, QSize(1440, 875), QSize(300, 186), QPoint(570, 229)},
      {291, QSize(1440, 875), QSize(320, 180), QPoint(560, 231)},
      {210, QSize(1440, 875), QSize(231, 130), QPoint(604, 248)},
      {0, QSize(1440, 875), QSize(0, 0), QPoint(720, 291)},
  };
  for (const Row& r : rows) {
    const QSize size = MessageSizing::windowSize(r.best, r.available);
    EXPECT_EQ(size, r.size) << r.best;
    EXPECT_EQ(MessageSizing::windowPosition(size, r.available), r.place) << r.best;
    // On a display whose usable area starts below a menu bar and beside a
    // dock, the place moves with the area's corner.
    EXPECT_EQ(MessageSizing::windowPosition(size, QRect(QPoint(80, 25), r.available)), r.place + QPoint(80, 25))
        << r.best;
  }
}

TEST(MessageSizing, RealMeasurementGrowsWithTheTextAndShrinksWithTheWidth) {
  QFont font("Helvetica");
  font.setPointSize(14);
  const QString one = "A short line";
  const QString many = QString("Paddle hard into the wind and keep the bow up. ").repeated(12);
  // Only orderings are compared, because exact heights depend on the fonts of the machine.
  EXPECT_GT(MessageSizing::measure(one, 150, font), 0.0);
  EXPECT_GT(MessageSizing::measure(many, 150, font), MessageSizing::measure(many, 800, font));
  EXPECT_GT(MessageSizing::measure(many, 400, font), MessageSizing::measure(one, 400, font));
}

}  // namespace
