/*
 * Works out how large a help window should be and where it goes, using only the page's wishes, the
 * text heights and the available screen area. The area is found first, then the size, then the
 * position, which depends on both. The source of the area is a replaceable static function; when
 * it is empty the primary screen is asked.
 */
#include "help/HelpWindowGeometry.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace HelpWindowGeometry {

namespace {

AreaSource& areaSource() {
  static AreaSource source;
  return source;
}

int clampToInt(qint64 v) {
  return static_cast<int>(
      std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int wrappedHeight(const QString& text, const QFont& font, int width) {
  const QFontMetrics fm(font);
  return fm.boundingRect(QRect(0, 0, width, 1'000'000), Qt::TextWordWrap, text).height();
}

Heights measure(const QString& text, const QFont& font) {
  Heights h{};
  for (std::size_t i = 0; i < kWrapWidths.size(); ++i) h[i] = wrappedHeight(text, font, kWrapWidths[i]);
  return h;
}

// The loop does not stop at the first small saving. Heights 900, 700, 650, 500, 480 fall by 200,
// 50, 150 and 20, so 400 is chosen first and then 800, although going from 400 to 600 saved only
// 50.
int chooseWrapWidth(const Heights& h) {
  int cw = kWrapWidths[0];
  for (std::size_t i = 0; i + 1 < h.size(); ++i)
    if (h[i] - h[i + 1] > 80) cw = kWrapWidths[i + 1];
  return cw;
}

QSize windowSize(qint64 requestedWidth, qint64 requestedHeight, const std::function<Heights()>& measureText,
                 const QRect& available) {
  // 80 % of the available area, so that the Done button is always on screen.
  const int capW = static_cast<int>(available.width() * 0.8);
  const int capH = static_cast<int>(available.height() * 0.8);
  int w = 0, h = 0;
  if (requestedWidth != 0 && requestedHeight != 0) {
    w = clampToInt(requestedWidth);
    h = clampToInt(requestedHeight);
  } else {
    // Measuring happens only here, so a page with both sizes set never pays for it. A column of
    // 400 with text 500 high gives 440 x 816; on a 1280 x 800 area the cap makes that 440 x 640.
    const Heights heights = measureText();
    const int cw = chooseWrapWidth(heights);
    // The search cannot fail, because chooseWrapWidth returns only elements of kWrapWidths.
    const int hcw = heights[static_cast<std::size_t>(std::find(kWrapWidths.begin(), kWrapWidths.end(), cw) -
                                                     kWrapWidths.begin())];
    // Measured windows get a little more room below the text once they are
    // wider than the narrowest column.
    h = static_cast<int>(hcw * 1.2 + (cw == kWrapWidths[0] ? 180 : 216));
    w = cw + 40;
  }
  w = std::min(w, capW);
  h = std::min(h, capH);
  // The minimum wins over the cap: a window narrower than 340 is no use.
  return {std::max(w, kMinWidth), std::max(h, kMinHeight)};
}

QPoint windowPosition(const QSize& size, const QRect& available) {
  int left = available.x() + available.width() - size.width() - 4;
  int top = available.y() + 28;
  if (top + size.height() > available.y() + available.height())
    top = available.y() + available.height() - size.height();
  // When the minimum size exceeds a small area, the left and top edges are kept inside and the
  // window runs over at the right or bottom.
  return {std::max(left, available.x()), std::max(top, available.y())};
}

QRect availableArea() {
  if (areaSource()) return areaSource()();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  // Without any screen a fixed area keeps the size calculation meaningful.
  return {0, 0, 1280, 800};
}

AreaSource setAvailableAreaSource(AreaSource source) {
  AreaSource old = areaSource();
  areaSource() = std::move(source);
  return old;
}

}  // namespace HelpWindowGeometry
