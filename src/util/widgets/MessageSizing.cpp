/*
 * Works out how large a message window should be and where it goes. bestWidth measures the text at
 * trial widths and picks the one nearest kProportion, windowSize turns that width into a size
 * limited by the display, and windowPosition places the result. Text measuring and the display can
 * each be replaced through a setter; the replacements are shared by the whole process and set
 * without locking.
 */
#include "util/widgets/MessageSizing.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace MessageSizing {
namespace {

// Empty until a setter fills it, and measure takes empty to mean its own font metrics.
TextMeasurer& measurer() {
  static TextMeasurer m;
  return m;
}

AvailableSize& available() {
  static AvailableSize a;
  return a;
}

AvailableArea& area() {
  static AvailableArea a;
  return a;
}

// Truncation toward zero of a finite value; anything else counts as 0.
std::int64_t trunc64(double v) { return std::isfinite(v) && std::fabs(v) < 9.0e18 ? std::int64_t(v) : 0; }

}  // namespace

// Returns the former measurer so the caller can put it back; an empty one restores the built-in
// measuring.
TextMeasurer setTextMeasurer(TextMeasurer m) {
  TextMeasurer old = std::move(measurer());
  measurer() = std::move(m);
  return old;
}

AvailableSize setAvailableSize(AvailableSize a) {
  AvailableSize old = std::move(available());
  available() = std::move(a);
  return old;
}

AvailableArea setAvailableArea(AvailableArea a) {
  AvailableArea old = std::move(area());
  area() = std::move(a);
  return old;
}

double measure(const QString& text, int wrapWidth, const QFont& font) {
  if (measurer()) return measurer()(text, wrapWidth, font);
  // Metrics taken against an image use its resolution rather than a screen's.
  QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
  QFontMetricsF metrics(font, &picture);
  const QRectF box = metrics.boundingRect(QRectF(0, 0, wrapWidth, 1.0e6), Qt::TextWordWrap, text);
  return box.height();
}

QSize availableSize() { return availableArea().size(); }

// A replaced area wins over a replaced size, which is placed at the origin; the primary screen
// comes next, then a fixed size when there is none.
QRect availableArea() {
  if (area()) return area()();
  if (available()) return QRect(QPoint(0, 0), available()());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return QRect(0, 0, 1024, 768);
}

std::int64_t bestWidth(const QString& text, const Constants& c) {
  QFont font(c.fontName);
  font.setPointSize(c.fontPoints);
  // If no trial gets below this error, the chosen width stays 0 and the result rests on
  // c.horizontal alone.
  double bestError = 100.0;
  std::int64_t chosenWidth = 0;
  std::int64_t chosenHeight = 0;
  for (int w = c.firstTrial; w <= 800; w += 50) {
    const std::int64_t h = trunc64(measure(text, w, font));
    const double ratio = double(w + c.horizontal) / double(h + c.vertical);
    const double error = std::fabs(kProportion - ratio);
    if (error < bestError) {  // equal errors keep the narrower trial
      bestError = error;
      chosenWidth = w;
      chosenHeight = h;
    }
  }
  std::int64_t best = chosenWidth + c.horizontal;
  const std::int64_t heightForIt = trunc64(double(best) / kProportion);
  // Widens the window when the text height, enlarged by the slack, exceeds what the proportional
  // height leaves after c.vertical.
  if (double(chosenHeight) * c.slack > double(heightForIt - c.vertical))
    best = trunc64(double(best) * c.slack);
  return best;
}

QSize windowSize(std::int64_t best, const QSize& avail) {
  std::int64_t h = trunc64(double(best) / kProportion);  // from the width before widening
  // Narrow windows gain a tenth: 200 becomes 220, while 300 stays 300.
  std::int64_t w = best < 300 ? trunc64(double(best) * 1.1) : best;
  // Each side is capped separately, so a capped window can lose the proportion; 1024 x 768 allows
  // 819 x 614.
  const std::int64_t maxH = trunc64(avail.height() * 0.8);
  const std::int64_t maxW = trunc64(avail.width() * 0.8);
  if (maxH < h) h = maxH;
  if (maxW < w) w = maxW;
  return QSize(int(w), int(h));
}

// A 500 x 310 window in 1024 x 768 lands at 262, 152; one larger than the display gets negative
// offsets.
QPoint windowPosition(const QSize& actual, const QSize& avail) {
  return QPoint(int(trunc64((avail.width() - actual.width()) / 2.0)),
                int(trunc64((avail.height() - actual.height()) / 3.0)));
}

QPoint windowPosition(const QSize& actual, const QRect& area) {
  return area.topLeft() + windowPosition(actual, area.size());
}

}  // namespace MessageSizing
