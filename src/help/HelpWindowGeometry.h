#pragma once
// Size and place of a help window. Both help windows share this rule:
// a page that asks for a size gets it (at least 340 x 200); a page that asks
// for none is measured at five column widths and gets the narrowest column
// after which widening still saves more than 80 pixels of height.
// Every size is kept within 80 % of the available screen area, and the window
// is placed near the top right corner, inside that area.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

namespace HelpWindowGeometry {

inline constexpr int kMinWidth = 340;
inline constexpr int kMinHeight = 200;
inline constexpr std::array<int, 5> kWrapWidths{300, 400, 600, 800, 1000};

// Heights of the text wrapped at each of kWrapWidths, in pixels.
using Heights = std::array<int, 5>;

// Height of text word-wrapped at width, in the given font (whole pixels).
int wrappedHeight(const QString& text, const QFont& font, int width);
Heights measure(const QString& text, const QFont& font);

// The column width chosen from the measured heights: each later test that
// passes (a fall of more than 80 pixels) overrides the earlier ones.
int chooseWrapWidth(const Heights& h);

// Window size for a page. requested: the page's width and height (0 in
// either: measure). available: the screen area left to windows.
QSize windowSize(qint64 requestedWidth, qint64 requestedHeight, const std::function<Heights()>& measureText,
                 const QRect& available);

// Top-left corner of a window of this size: 4 pixels from the right edge of
// the available area, 28 below its top, and never outside it.
QPoint windowPosition(const QSize& size, const QRect& available);

// The available area of the main display (a test may replace it).
QRect availableArea();
using AreaSource = std::function<QRect()>;
AreaSource setAvailableAreaSource(AreaSource source);

}  // namespace HelpWindowGeometry
