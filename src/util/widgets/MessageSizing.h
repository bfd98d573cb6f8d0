#pragma once
// The sizing rule of the small message windows: the window width at which
// the wrapped message comes closest to a width-to-height proportion of 1.61,
// then a size and place on the main display (centred across, a third of the
// free height down). Pixels throughout; every cut is toward zero.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace MessageSizing {

struct Constants {
  QString fontName = QStringLiteral("Helvetica");
  int fontPoints = 14;
  int firstTrial = 150;  // trial wrap widths run firstTrial, +50, ..., 800
  int horizontal = 115;  // window width less the message area's width
  int vertical = 102;
  double slack = 1.1;  // widening when the text is too tall for the proportion
};

inline constexpr double kProportion = 1.61;

// Height of a text laid out in lines no wider than wrapWidth.
using TextMeasurer = std::function<double(const QString& text, int wrapWidth, const QFont& font)>;
// The display's available size (the part windows may use).
using AvailableSize = std::function<QSize()>;
// The display's available area in global coordinates: a menu bar or a panel
// on the top or left edge moves its corner away from (0, 0).
using AvailableArea = std::function<QRect()>;

// Replace the measurer or the display (tests); an empty function restores the
// real one. Each returns the previous one.
TextMeasurer setTextMeasurer(TextMeasurer measurer);
AvailableSize setAvailableSize(AvailableSize available);
AvailableArea setAvailableArea(AvailableArea area);

// The wrapped height of the text on a fresh 1 x 1 off-screen picture.
double measure(const QString& text, int wrapWidth, const QFont& font);
QSize availableSize();
// The main display's available area (a fixed size from setAvailableSize
// stands at (0, 0)).
QRect availableArea();

// The best window width for a text (the trial search and its widening).
std::int64_t bestWidth(const QString& text, const Constants& c);
// The window size for a best width on a display of the given available size.
QSize windowSize(std::int64_t bestWidth, const QSize& available);
// The top-left corner for the size the window really took, measured from
// the corner of the available area.
QPoint windowPosition(const QSize& actual, const QSize& available);
// The same in global coordinates: the area's offset is added.
QPoint windowPosition(const QSize& actual, const QRect& area);

}  // namespace MessageSizing
